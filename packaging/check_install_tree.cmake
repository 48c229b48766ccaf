# Installs the build folder BUILD into the scratch folder TREE and checks what landed: every
# file of a desktop application in its place (the programs in BINDIR), the programs' version,
# and the desktop entry and AppStream data as the validators see them in the installed tree.
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${TREE}/usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(status)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(usr ${TREE}/usr)
foreach(file ${BINDIR}/kbx ${BINDIR}/kbx-sim
             share/kbx/kbx.ini share/kbx/names.ini share/kbx/countries.ini
             share/applications/${APP_ID}.desktop
             share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/metainfo/${APP_ID}.metainfo.xml
             share/man/man6/kbx.6.gz share/man/man6/kbx-sim.6.gz
             share/doc/kbx/copyright share/doc/kbx/changelog.gz)
  if(NOT EXISTS ${usr}/${file})
    message(FATAL_ERROR "The install tree lacks ${file}")
  endif()
endforeach()

foreach(program kbx kbx-sim)
  execute_process(COMMAND ${usr}/${BINDIR}/${program} --version OUTPUT_VARIABLE version
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT version STREQUAL "${program} ${VERSION}")
    message(FATAL_ERROR "${program} --version says '${version}', not '${program} ${VERSION}'")
  endif()
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${usr}/share/applications/${APP_ID}.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status)
  message(FATAL_ERROR "desktop-file-validate on the installed entry:\n${out}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${TREE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status)
  message(FATAL_ERROR "appstreamcli validate-tree on the install tree:\n${out}")
endif()
file(REMOVE_RECURSE ${TREE})
