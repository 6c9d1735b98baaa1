# The CMake package of the installed layers: find_package(Brisquel) gives the
# Brisquel:: targets. Built for Windows, they link the system's user32 and
# gdi32; otherwise our Win32 layer and the system libraries it draws on.
set(BRISQUEL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Brisquel)
if(PORTABILITY_CHECK)
  set(BRISQUEL_OWN_WIN32 FALSE)
else()
  set(BRISQUEL_OWN_WIN32 TRUE)
endif()
list(JOIN WIN32_PLATFORM_MODULES " " WIN32_PLATFORM_MODULES_TEXT)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BrisquelConfig.cmake.in ${brisquel_BINARY_DIR}/BrisquelConfig.cmake @ONLY)
install(FILES ${brisquel_BINARY_DIR}/BrisquelConfig.cmake DESTINATION ${BRISQUEL_PACKAGE_DIR})
install(EXPORT BrisquelTargets NAMESPACE Brisquel:: DESTINATION ${BRISQUEL_PACKAGE_DIR})
