include(GNUInstallDirs)

# Where the installed package keeps the headers of every layer:
# <brisquel/engine/engine.h> and the like.
set(BRISQUEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/brisquel)
# The public headers as a program includes them, inside this build: one link
# per layer, brisquel/<layer> to the folder of its headers.
set(BRISQUEL_STAGED_INCLUDE ${brisquel_BINARY_DIR}/include)

# The folders our own code includes from ("engine/engine.h", "forms/form.h").
# A program that takes the library in never sees them.
function(brisquel_internal_includes target scope)
  target_include_directories(${target} ${scope} ${brisquel_SOURCE_DIR} ${brisquel_SOURCE_DIR}/platform/forms/include)
endfunction()

# A layer is a static library built from every source below its folder, so a new
# file needs no edit here. Each layer links the ones it stands on. Layers are
# the targets brisquel_<name>, named Brisquel::<name> (in the build too, so
# that a project that takes the library in meets no plain target names of
# ours), installed with their public headers, unless BUILD_ONLY
# says they belong to this build: HEADERS (relative to HEADER_FOLDER, the
# layer's folder when not given; every header there when not listed), included
# as <brisquel/<name>/...>, or by their own names with ROOT_HEADERS, the way
# <windows.h> is.
function(brisquel_layer name)
  cmake_parse_arguments(L "BUILD_ONLY;ROOT_HEADERS" "HEADER_FOLDER" "SOURCES_UNDER;DEPENDS;HEADERS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_SOURCES_UNDER)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT L_HEADER_FOLDER)
    set(L_HEADER_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(L_BUILD_ONLY)
    set(includes)
  elseif(L_ROOT_HEADERS)
    set(includes "$<BUILD_INTERFACE:${L_HEADER_FOLDER}>" "$<INSTALL_INTERFACE:${BRISQUEL_INSTALL_INCLUDEDIR}/${name}>")
  else()
    file(MAKE_DIRECTORY ${BRISQUEL_STAGED_INCLUDE}/brisquel)
    file(CREATE_LINK ${L_HEADER_FOLDER} ${BRISQUEL_STAGED_INCLUDE}/brisquel/${name} SYMBOLIC)
    set(includes "$<BUILD_INTERFACE:${BRISQUEL_STAGED_INCLUDE}>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
  endif()
  # The demo's own libraries are used only inside this build, by their plain names.
  if(L_BUILD_ONLY)
    set(target ${name})
  else()
    set(target brisquel_${name})
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    if(L_BUILD_ONLY)
      brisquel_internal_includes(${target} PUBLIC)
    else()
      brisquel_internal_includes(${target} PRIVATE)
    endif()
    target_link_libraries(${target} PUBLIC ${L_DEPENDS})
    # So that a program built against the installed package compiles the headers as C++20 too.
    target_compile_features(${target} PUBLIC cxx_std_20)
    brisquel_warnings(${target})
  else()
    # A layer that has no sources yet still carries its includes and dependencies.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${includes})
    target_link_libraries(${target} INTERFACE ${L_DEPENDS})
  endif()
  if(NOT L_BUILD_ONLY)
    if(NOT L_HEADERS)
      file(GLOB_RECURSE L_HEADERS RELATIVE ${L_HEADER_FOLDER} CONFIGURE_DEPENDS ${L_HEADER_FOLDER}/*.h)
    endif()
    brisquel_install_layer(${name} ${L_HEADER_FOLDER} "${L_HEADERS}")
  endif()
endfunction()

function(brisquel_install_layer name folder headers)
  add_library(Brisquel::${name} ALIAS brisquel_${name})
  set_target_properties(brisquel_${name} PROPERTIES EXPORT_NAME ${name})
  install(TARGETS brisquel_${name} EXPORT BrisquelTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH below)
    install(FILES ${folder}/${header} DESTINATION ${BRISQUEL_INSTALL_INCLUDEDIR}/${name}/${below})
  endforeach()
endfunction()

# The Win32 libraries a layer above platform/win32 links against, and the
# system libraries our Win32 layer draws on. SDL is opened only when a window
# is, and fontconfig only when a font is not in the cache of its answers, so
# only their headers are needed to build.
set(WIN32_PLATFORM_MODULES freetype2 libpng pixman-1)
set(WIN32_WINDOW_MODULE sdl2)
set(WIN32_FONT_MATCH_MODULE fontconfig)
if(PORTABILITY_CHECK)
  set(WIN32_LIBS user32 gdi32 kernel32)
else()
  set(WIN32_LIBS Brisquel::win32)
endif()
