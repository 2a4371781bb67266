# The public library for other programs: the headers in include/speakfront/,
# the shared library (SONAME libspeakfront.so.0) and the static archive, a
# CMake package (find_package(speakfront), targets speakfront::speakfront and
# speakfront::speakfront_static) and a pkg-config file, speakfront.pc. The
# phonemize program and its voices' IPA maps go with the programs; the
# Python module makes a Debian package of its own, python3-speakfront.
install(TARGETS speakfront speakfront_static EXPORT speakfrontTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
set_target_properties(speakfront_static PROPERTIES EXPORT_NAME speakfront_static)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/speakfront
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(speak_cmake_destination ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_NAME})
install(EXPORT speakfrontTargets NAMESPACE speakfront:: DESTINATION ${speak_cmake_destination})
include(CMakePackageConfigHelpers)
configure_package_config_file(speakfrontConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/speakfrontConfig.cmake INSTALL_DESTINATION ${speak_cmake_destination})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/speakfrontConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/speakfrontConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/speakfrontConfigVersion.cmake
        DESTINATION ${speak_cmake_destination})

# The prefix as seen from the installed .pc file, so that a prefix moved
# whole (or staged with DESTDIR) still finds its library.
file(RELATIVE_PATH SPEAK_PC_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" SPEAK_PC_PREFIX "${SPEAK_PC_PREFIX}")
configure_file(speakfront.pc.in ${CMAKE_CURRENT_BINARY_DIR}/speakfront.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/speakfront.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS phonemize RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET speakfront_python)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME ${PROJECT_NAME})
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-${PROJECT_NAME})
  set(CPACK_DEBIAN_PYTHON_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3, ${PROJECT_NAME} (= ${PROJECT_VERSION})")
  set(CPACK_COMPONENT_PYTHON_DESCRIPTION
      "Text to phones (phone names or IPA) with speakfront voices, from Python")
endif()
