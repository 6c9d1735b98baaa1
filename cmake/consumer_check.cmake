# Builds a consumer of the library as a program of someone else's would
# (cmake/consumer): FROM=package installs BUILD_DIR into a fresh prefix and
# uses only find_package and the installed files, every installed header
# compiled on its own; FROM=subdirectory and FROM=fetch build the source tree
# inside the consumer. Each must give the same targets. Run as
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DFROM=package] [-DTOOLCHAIN=...] -P consumer_check.cmake
foreach(required BUILD_DIR SOURCE_DIR WORK_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "consumer_check: ${required} is not set")
  endif()
endforeach()
if(NOT FROM)
  set(FROM package)
endif()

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
set(options -G Ninja -DBRISQUEL_FROM=${FROM} -DBRISQUEL_SOURCE=${SOURCE_DIR}
            -DBRISQUEL_EXAMPLE=${SOURCE_DIR}/examples/plain_win32)
if(FROM STREQUAL "package")
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  list(APPEND options -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix} -DBRISQUEL_HEADERS=${prefix}/include)
endif()
if(TOOLCHAIN)
  list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
# Nothing of the source tree but the consumer, the example and (when asked
# for) the library itself is in reach.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/cmake/consumer -B ${consumer} ${options})
run(${CMAKE_COMMAND} --build ${consumer} -j 2)

set(expected Brisquel::win32 Brisquel::forms Brisquel::winapi Brisquel::events Brisquel::engine Brisquel::layout)
if(TOOLCHAIN)
  list(REMOVE_ITEM expected Brisquel::win32)
endif()
file(READ ${consumer}/brisquel_targets.txt given)
if(NOT given STREQUAL expected)
  message(FATAL_ERROR "consumer_check: ${FROM} gave the targets '${given}' instead of '${expected}'")
endif()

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
message(STATUS "consumer_check: the example built with the library taken in by ${FROM}")
