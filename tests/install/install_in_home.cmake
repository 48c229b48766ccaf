# The README's own install, `cmake --install BUILD --prefix ~/.local`, into a scratch home, done
# twice with the player's files in between: once as an earlier version left them (everything in
# ~/.local/share/kbx) and once as the game now keeps them. After each install the game's
# start-up (PROBE) must find the player's difficulty, Hall of Fame and saved game whole.
#
# BUILD: the build folder; PROBE: game_folder_probe; SHIPPED: the shipped kbx.ini; WORK: a
# scratch folder, emptied first.

file(REMOVE_RECURSE "${WORK}")
set(home "${WORK}/home")
set(data "${home}/.local/share/kbx")
set(player "${data}/player")
file(MAKE_DIRECTORY "${home}")
file(READ "${SHIPPED}" shipped)

function(install_in_home)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=DESTDIR HOME=${home}
            ${CMAKE_COMMAND} --install ${BUILD} --prefix ${home}/.local
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install into ${home}/.local failed:\n${out}")
  endif()
endfunction()

# The game's start-up, as the installed program (in bin/ or games/) does it.
function(start_game)
  set(program "${home}/.local/bin")
  if(NOT EXISTS "${program}/kbx")
    set(program "${home}/.local/games")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=${home} ${PROBE} ${program}
    RESULT_VARIABLE result OUTPUT_VARIABLE folder ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR NOT folder STREQUAL player)
    message(FATAL_ERROR "The game started from ${folder} (wanted ${player}): ${err}")
  endif()
endfunction()

function(expect_file path contents)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${path} is missing")
  endif()
  file(READ "${path}" got)
  if(NOT got STREQUAL contents)
    message(FATAL_ERROR "${path} holds\n${got}\nnot\n${contents}")
  endif()
endfunction()

# An earlier version's player: their kbx.ini (a harder game, their name in the Hall of Fame)
# and their saved game in the install's own folder.
install_in_home()
string(REPLACE "Skill=<EASY>" "Skill=<HARD>" played "${shipped}")
string(REPLACE "HOF1N=Ada Quill/Quillsoft" "HOF1N=Ann Lee/Lee Soft" played "${played}")
if(played STREQUAL shipped)
  message(FATAL_ERROR "The shipped kbx.ini no longer holds the lines this test changes")
endif()
file(WRITE "${data}/kbx.ini" "${played}")
file(WRITE "${data}/kbx.sav" "the saved game")

install_in_home()
expect_file("${data}/kbx.ini" "${shipped}")
expect_file("${player}/kbx.ini" "${played}")
start_game()
expect_file("${player}/kbx.ini" "${played}")
expect_file("${player}/kbx.sav" "the saved game")
if(EXISTS "${data}/kbx.sav")
  message(FATAL_ERROR "The saved game was copied, not moved: ${data}/kbx.sav is still there")
endif()

# Played on, then installed once more: nothing of the player's changes.
string(REPLACE "Skill=<HARD>" "Skill=<NORMAL>" played "${played}")
file(WRITE "${player}/kbx.ini" "${played}")
file(WRITE "${player}/kbx.sav" "saved again")
install_in_home()
start_game()
expect_file("${data}/kbx.ini" "${shipped}")
expect_file("${player}/kbx.ini" "${played}")
expect_file("${player}/kbx.sav" "saved again")
file(REMOVE_RECURSE "${WORK}")
