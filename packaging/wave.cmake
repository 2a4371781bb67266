# phonetic_wave, its manual page and the voices' Festival maps make a Debian
# package of their own, speakfront-wave, which depends on Festival and its
# American voice; the main package stays free of them. Only where the program
# is built (Festival installed at build time).
if(NOT TARGET phonetic_wave)
  return()
endif()

set(SPEAK_COMPONENT_phonetic_wave wave)  # read by manpages.cmake
install(TARGETS phonetic_wave RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT wave)
file(GLOB speak_festival_maps CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/voices/*/festival.map")
foreach(map IN LISTS speak_festival_maps)
  get_filename_component(folder "${map}" DIRECTORY)
  get_filename_component(voice "${folder}" NAME)
  install(FILES "${map}" DESTINATION "${SPEAK_VOICE_DESTINATION}/${voice}" COMPONENT wave)
endforeach()

# One package per component: everything else (CMake's "Unspecified") keeps
# the main package's name and file name.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_DEBIAN_WAVE_PACKAGE_NAME ${PROJECT_NAME}-wave)
set(CPACK_DEBIAN_WAVE_PACKAGE_DEPENDS
    "festival, festvox-kallpc16k, ${PROJECT_NAME} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_WAVE_DESCRIPTION
    "Hear speakfront's phonetic text through Festival's American diphone voice")
