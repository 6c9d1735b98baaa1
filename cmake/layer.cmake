# A layer is a static library built from every source below its folder, so a new
# file needs no edit here. Each layer links the ones it stands on.
function(brisquel_layer name)
  cmake_parse_arguments(L "" "" "SOURCES_UNDER;DEPENDS;PUBLIC_INCLUDE;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_SOURCES_UNDER)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${L_PUBLIC_INCLUDE})
  target_link_libraries(${name} PUBLIC ${L_DEPENDS})
  brisquel_warnings(${name})
endfunction()

# The Win32 libraries a layer above platform/win32 links against.
if(PORTABILITY_CHECK)
  set(WIN32_LIBS user32 gdi32 kernel32)
else()
  set(WIN32_LIBS win32)
endif()
