# Tests of the manual pages, the installation and the package, each
# registered only when the tools it needs are present. The install and
# package tests both install from this build folder, so they run one at a time.
find_program(MAN_PROGRAM man)
find_program(DPKG_DEB_PROGRAM dpkg-deb)

if(SPEAK_MANPAGES AND MAN_PROGRAM)
  add_test(NAME manpages_have_no_warnings
           COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/check_manpages.sh" ${SPEAK_MANPAGES})
endif()

if(SPEAK_MANPAGES)
  set(speak_expect_manpages yes)
else()
  set(speak_expect_manpages no)
endif()

# The examples link the installed library, which a sanitized build makes
# usable only from sanitized programs: they are built from plain builds.
set(speak_example_source "${PROJECT_SOURCE_DIR}")
if(SPEAK_SANITIZE OR SPEAK_TSAN OR SPEAK_FUZZ)
  set(speak_example_source "")
endif()

add_test(NAME install_voices_work_from_any_folder
         COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/test_install.sh"
                 "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}"
                 "${CMAKE_CURRENT_BINARY_DIR}/install-test" ${speak_expect_manpages}
                 "${speak_example_source}"
                 "$<$<TARGET_EXISTS:speakfront_python>:${SPEAK_PYTHON}>")
set_tests_properties(install_voices_work_from_any_folder PROPERTIES RESOURCE_LOCK speak_install)

if(DPKG_DEB_PROGRAM)
  add_test(NAME debian_package_runs_from_scratch_root
           COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/test_package.sh"
                   "${CMAKE_CPACK_COMMAND}" "${PROJECT_BINARY_DIR}"
                   "${CMAKE_CURRENT_BINARY_DIR}/package-test" ${speak_expect_manpages}
                   "${PROJECT_VERSION}" $<IF:$<TARGET_EXISTS:phonetic_wave>,yes,no>)
  set_tests_properties(debian_package_runs_from_scratch_root PROPERTIES RESOURCE_LOCK speak_install)
endif()
