# Sets the man page PAGE with groff and fails on any warning it gives.
find_program(GROFF groff REQUIRED)
execute_process(COMMAND ${GROFF} -man -ww -z -Tutf8 ${PAGE}
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(status OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE}:\n${warnings}")
endif()
