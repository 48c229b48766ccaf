# Reads the Debian changelog CHANGELOG with dpkg-parsechangelog: it must parse without a
# warning, and its latest entry must be for VERSION, the version being built and packed.
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} -S Version
                RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE warnings
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(status OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "dpkg-parsechangelog on ${CHANGELOG}:\n${warnings}")
endif()
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "The changelog's latest entry is for version '${version}', but the "
                      "version being built is ${VERSION}: add an entry for ${VERSION} at its top")
endif()
