# Manual pages: man/<name>.<section>.scd, with @PROJECT_VERSION@ filled in,
# become roff pages through scdoc and are installed gzipped in share/man/.
# A program's page (section 1) is installed only with the program.
find_program(SCDOC_PROGRAM scdoc)
find_program(GZIP_PROGRAM gzip)
set(SPEAK_MANPAGES "")
if(NOT SCDOC_PROGRAM OR NOT GZIP_PROGRAM)
  message(WARNING "scdoc or gzip not found: the manual pages are not built")
  return()
endif()

file(GLOB speak_manpage_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/man/*.scd")
foreach(source IN LISTS speak_manpage_sources)
  get_filename_component(page "${source}" NAME_WLE)   # speak_text.1
  string(REGEX MATCH "[^.]+$" section "${page}")
  string(REGEX REPLACE "\\.[^.]+$" "" name "${page}")
  set(configured "${CMAKE_CURRENT_BINARY_DIR}/man/${page}.scd")
  set(roff "${CMAKE_CURRENT_BINARY_DIR}/man/${page}")
  configure_file("${source}" "${configured}" @ONLY)
  add_custom_command(
    OUTPUT "${roff}" "${roff}.gz"
    COMMAND sh -c "\"$1\" < \"$2\" > \"$3\" && \"$4\" -9 -n -c \"$3\" > \"$3.gz\""
            sh "${SCDOC_PROGRAM}" "${configured}" "${roff}" "${GZIP_PROGRAM}"
    DEPENDS "${configured}"
    COMMENT "Writing manual page ${page}"
    VERBATIM)
  list(APPEND SPEAK_MANPAGES "${roff}")
  # A program packaged apart names its component in SPEAK_COMPONENT_<name>.
  set(component "")
  if(DEFINED SPEAK_COMPONENT_${name})
    set(component COMPONENT ${SPEAK_COMPONENT_${name}})
  endif()
  if(NOT section STREQUAL "1" OR TARGET ${name})
    install(FILES "${roff}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}" ${component})
  endif()
endforeach()
add_custom_target(manpages ALL DEPENDS ${SPEAK_MANPAGES})
