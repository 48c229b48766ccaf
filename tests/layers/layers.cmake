# The layers' tests: every include of the tree points down, and both the layer check and the
# build refuse a wrong one, whichever way it is written.
set(kbx_layers_dir ${PROJECT_SOURCE_DIR}/tests/layers)
set(kbx_check_layers ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh)

add_test(NAME Layers.IncludesPointDown COMMAND ${kbx_check_layers})
add_test(NAME Layers.DownwardIncludesPass COMMAND ${kbx_check_layers} ${kbx_layers_dir}/downward)

# The layer check refuses each fixture tree with the complaint about its one file.
set(kbx_refused
  quoted "core/reaches_up.h includes sim/turn.h, from the higher folder sim/"
  relative "core/climbs.h includes ../sim/turn.h, from the higher folder sim/"
  dotted "files/detour.h includes core/../sim/turn.h, from the higher folder sim/"
  angled "market/angled.h includes sim/turn.h, from the higher folder sim/"
  tools "sim/uses_tool.h includes tools/autoplay/play_game.h, from tools/, which no layer may use"
  qt "sim/uses_qt.h includes a Qt header below ui/ (QString)"
  qt_lower "views/lower_qt.h includes a Qt header below ui/ (qstring.h)")
while(kbx_refused)
  list(POP_FRONT kbx_refused fixture complaint)
  add_test(NAME Layers.CheckRefuses.${fixture}
    COMMAND ${kbx_layers_dir}/expect-refused.sh ${kbx_check_layers} ${kbx_layers_dir}/${fixture}
            ${complaint})
endwhile()

# The build refuses them too: a fixture compiled with the include folders of the layer it sits
# in does not find the header. (A path that climbs out of its folder, "../sim/turn.h", is
# found beside the file whatever the include folders are; the layer check refuses it.)
function(kbx_compile_fixture name library fixture expect missing)
  add_test(NAME Layers.Build${name}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
            "-DINCLUDES=$<JOIN:$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>,|>"
            -DFIXTURE=${kbx_layers_dir}/${fixture} -DEXPECT=${expect} -DMISSING=${missing}
            -P ${kbx_layers_dir}/compile_fixture.cmake)
endfunction()
kbx_compile_fixture(SeesItsOwnFolderAndBelow files downward/files/sees_below.h pass "")
kbx_compile_fixture(RefusesAHigherFolder core downward/files/sees_below.h fail
                    files/sectioned_file.h)
kbx_compile_fixture(Refuses.quoted core quoted/core/reaches_up.h fail sim/turn.h)
kbx_compile_fixture(Refuses.angled market angled/market/angled.h fail sim/turn.h)
kbx_compile_fixture(Refuses.tools sim tools/sim/uses_tool.h fail tools/autoplay/play_game.h)
kbx_compile_fixture(Refuses.qt sim qt/sim/uses_qt.h fail QString)
kbx_compile_fixture(Refuses.qt_lower views qt_lower/views/lower_qt.h fail qstring.h)
