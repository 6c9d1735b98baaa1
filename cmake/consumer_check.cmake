# Installs a build into a fresh prefix and builds the plain Win32 example
# against it, as a program of someone else's would: only find_package and
# the installed files. Run as
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DTOOLCHAIN=...] -P consumer_check.cmake
foreach(required BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "consumer_check: ${required} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "consumer_check: '${command}' failed (${result}):\n${output}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(consumer ${WORK_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(options -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix})
if(TOOLCHAIN)
  list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
# Nothing of the source tree but the example itself is in reach.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/plain_win32 -B ${consumer} ${options})
run(${CMAKE_COMMAND} --build ${consumer} -j 2)

# The example links what its platform offers: our Win32 layer here, the
# system's user32 and gdi32 on Windows.
file(READ ${consumer}/build.ninja ninja)
if(TOOLCHAIN)
  set(wanted "-luser32" "-lgdi32")
  set(unwanted "libbrisquel_win32.a")
else()
  set(wanted "libbrisquel_win32.a")
  set(unwanted "-luser32")
endif()
foreach(library IN LISTS wanted)
  string(FIND "${ninja}" "${library}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "consumer_check: the example does not link ${library}")
  endif()
endforeach()
foreach(library IN LISTS unwanted)
  string(FIND "${ninja}" "${library}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "consumer_check: the example links ${library}")
  endif()
endforeach()
message(STATUS "consumer_check: the example built against ${prefix}")
