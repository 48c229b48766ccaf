# Run by CPack once the package's files are staged, before it packs them: removes from every
# program the .comment and .note sections that stripping keeps (the compilers' names and
# versions), as Debian does for its own packages. The programs run the same without them.
#
# CPACK_TEMPORARY_INSTALL_DIRECTORY: the staging folder; CPACK_KBX_OBJCOPY: objcopy.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(programs 0)
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")  # "\x7fELF"
    continue()
  endif()
  execute_process(COMMAND "${CPACK_KBX_OBJCOPY}" --remove-section=.comment --remove-section=.note
                          "${file}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(status)
    message(FATAL_ERROR "objcopy on ${file} failed: ${errors}")
  endif()
  math(EXPR programs "${programs} + 1")
endforeach()
if(programs EQUAL 0)
  message(FATAL_ERROR "No program in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
