# Compiles one fixture with exactly the include folders a library's own files get, and checks
# that the compiler takes it (EXPECT=pass) or refuses it for not finding MISSING (EXPECT=fail).
#   cmake -DCOMPILER=... -DINCLUDES=a|b -DFIXTURE=... -DEXPECT=pass|fail [-DMISSING=...] -P
string(REPLACE "|" ";" folders "${INCLUDES}")
set(flags)
foreach(folder IN LISTS folders)
  list(APPEND flags "-I${folder}")
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -x c++ ${flags} ${FIXTURE}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(EXPECT STREQUAL "pass")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FIXTURE} does not compile with ${INCLUDES}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "${FIXTURE} compiles with ${INCLUDES}: the include root lets it through")
# g++ says "x.h: No such file or directory", clang "'x.h' file not found".
elseif(NOT output MATCHES "${MISSING}: No such file or directory" AND
       NOT output MATCHES "'${MISSING}' file not found")
  message(FATAL_ERROR "${FIXTURE} fails to compile, but not for want of ${MISSING}")
endif()
