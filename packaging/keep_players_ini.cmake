# Run by cmake --install before the shipped files are installed. Installed with
# --prefix ~/.local, share/kbx is also the player's per-user folder, where an earlier version
# kept the player's own kbx.ini: the difficulty, the disclaimer answer and the Hall of Fame.
# Installing the shipped kbx.ini would replace it, so a kbx.ini there that is not the one being
# installed moves first into the subfolder where the game now keeps the player's files (the
# game moves the saved game over itself at its next start). A kbx.ini already in that
# subfolder is never replaced; any other install is left as it is.
#
# KBX_SHIPPED_INI: the kbx.ini this install ships.

set(data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/kbx")
set(player "${data}/player")
if(NOT EXISTS "${data}/kbx.ini" OR EXISTS "${player}/kbx.ini")
  return()
endif()

# The per-user folder as the game finds it: $XDG_DATA_HOME/kbx, else ~/.local/share/kbx.
if(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(per_user "$ENV{XDG_DATA_HOME}/kbx")
elseif(IS_ABSOLUTE "$ENV{HOME}")
  set(per_user "$ENV{HOME}/.local/share/kbx")
else()
  return()
endif()
file(REAL_PATH "${data}" data_real)
file(REAL_PATH "${per_user}" per_user_real)
if(NOT data_real STREQUAL per_user_real)
  return()
endif()

file(SHA256 "${data}/kbx.ini" players)
file(SHA256 "${KBX_SHIPPED_INI}" shipped)
if(players STREQUAL shipped)
  return()
endif()
if(NOT IS_DIRECTORY "${player}")
  file(MAKE_DIRECTORY "${player}")
  file(CHMOD "${player}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(RENAME "${data}/kbx.ini" "${player}/kbx.ini" NO_REPLACE RESULT moved)
if(NOT moved STREQUAL "0")
  message(FATAL_ERROR "Your kbx.ini in ${data} could not be kept in ${player}: ${moved}. "
                      "Nothing was installed; copy it there yourself and install again.")
endif()
message(STATUS "Your kbx.ini is kept in ${player}")
