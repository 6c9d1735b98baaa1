include(GNUInstallDirs)

# Where the installed package keeps the headers of every layer.
set(BRISQUEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/brisquel)

# A layer is a static library built from every source below its folder, so a new
# file needs no edit here. Each layer links the ones it stands on. Layers are
# installed as Brisquel::<name>, with the headers of their folder that lie in
# their public include folder, unless BUILD_ONLY says they belong to this build.
function(brisquel_layer name)
  cmake_parse_arguments(L "BUILD_ONLY" "" "SOURCES_UNDER;DEPENDS;PUBLIC_INCLUDE;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_SOURCES_UNDER)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(includes "$<BUILD_INTERFACE:${L_PUBLIC_INCLUDE}>" "$<INSTALL_INTERFACE:${BRISQUEL_INSTALL_INCLUDEDIR}>")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${L_DEPENDS})
    # So that a program built against the installed package compiles the headers as C++20 too.
    target_compile_features(${name} PUBLIC cxx_std_20)
    brisquel_warnings(${name})
  else()
    # A layer that has no sources yet still carries its includes and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includes})
    target_link_libraries(${name} INTERFACE ${L_DEPENDS})
  endif()
  if(NOT L_BUILD_ONLY)
    brisquel_install_layer(${name} "${L_PUBLIC_INCLUDE}")
  endif()
endfunction()

function(brisquel_install_layer name public_include)
  add_library(Brisquel::${name} ALIAS ${name})
  # Named so that the installed archives sit beside other libraries without a clash.
  set_target_properties(${name} PROPERTIES OUTPUT_NAME brisquel_${name})
  install(TARGETS ${name} EXPORT BrisquelTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    foreach(root IN LISTS public_include)
      cmake_path(IS_PREFIX root "${header}" NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH relative ${root} ${header})
        cmake_path(GET relative PARENT_PATH folder)
        install(FILES ${header} DESTINATION ${BRISQUEL_INSTALL_INCLUDEDIR}/${folder})
        break()
      endif()
    endforeach()
  endforeach()
endfunction()

# The Win32 libraries a layer above platform/win32 links against, and the
# system libraries our Win32 layer draws on. SDL is opened only when a window
# is, so only its headers are needed to build.
set(WIN32_PLATFORM_MODULES freetype2 fontconfig libpng pixman-1)
set(WIN32_WINDOW_MODULE sdl2)
if(PORTABILITY_CHECK)
  set(WIN32_LIBS user32 gdi32 kernel32)
else()
  set(WIN32_LIBS win32)
endif()
