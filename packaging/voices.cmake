# Installs every voice under voices/ (a folder holding a description file
# named "voice") into share/speakfront/voices/<name>/.
#
# The data files, example carriers (*.pho), data licences (LICENSE*) and IPA
# maps (ipa.map) are copied as they are. The description is not: the script
# made from install_voice.cmake.in writes it at install time, naming the data
# files by their absolute installed paths and keeping the lines after the
# fifth (the voice's option lines) as they are, and compiles the voice's
# image beside it.

# Reads a voice description and checks that its data files lie in its folder,
# which is what lets the installed description name them by base name.
function(speak_install_voice voice_folder)
  get_filename_component(name "${voice_folder}" NAME)
  set(description "${voice_folder}/voice")
  file(READ "${description}" text)
  if(NOT text MATCHES "^([^\n]*)\n([^\n]*)\n([^\n]*)\n([^\n]*)\n([^\n]*)\n?(.*)")
    message(FATAL_ERROR "${description}: a voice description needs five lines")
  endif()
  set(SPEAK_VOICE_LANGUAGE "${CMAKE_MATCH_1}")
  set(SPEAK_VOICE_VARIABLE "${CMAKE_MATCH_5}")
  # Escaped to sit inside a quoted argument of the install script.
  string(REPLACE "\\" "\\\\" SPEAK_VOICE_MORE_LINES "${CMAKE_MATCH_6}")
  string(REPLACE "\"" "\\\"" SPEAK_VOICE_MORE_LINES "${SPEAK_VOICE_MORE_LINES}")
  string(REPLACE "$" "\\$" SPEAK_VOICE_MORE_LINES "${SPEAK_VOICE_MORE_LINES}")
  set(data_lines "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_4}")
  set(SPEAK_VOICE_FILES "")
  foreach(path IN LISTS data_lines)
    get_filename_component(file "${path}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
    get_filename_component(folder "${file}" DIRECTORY)
    get_filename_component(base "${file}" NAME)
    if(NOT folder STREQUAL voice_folder OR NOT EXISTS "${file}")
      message(FATAL_ERROR "${description}: data file '${path}' must be a file "
                          "in ${voice_folder} to be installed")
    endif()
    install(FILES "${file}" DESTINATION "${SPEAK_VOICE_DESTINATION}/${name}")
    list(APPEND SPEAK_VOICE_FILES "${base}")
  endforeach()
  # Example carrier sentences, the licences of the data and the IPA map travel
  # with their voice.
  file(GLOB carriers "${voice_folder}/*.pho" "${voice_folder}/LICENSE*" "${voice_folder}/ipa.map")
  install(FILES ${carriers} DESTINATION "${SPEAK_VOICE_DESTINATION}/${name}")
  list(GET SPEAK_VOICE_FILES 0 SPEAK_VOICE_PHONEMES)
  list(GET SPEAK_VOICE_FILES 1 SPEAK_VOICE_LEXICON)
  list(GET SPEAK_VOICE_FILES 2 SPEAK_VOICE_LETTER2PHONE)
  set(SPEAK_VOICE_FOLDER "${SPEAK_VOICE_DESTINATION}/${name}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/install_voice_${name}.cmake")
  configure_file(install_voice.cmake.in "${script}" @ONLY)
  install(SCRIPT "${script}")
endfunction()

# The install scripts compile each voice's image with the speak_compile of
# this build.
if(TARGET speak_compile)
  install(CODE "set(SPEAK_COMPILE \"$<TARGET_FILE:speak_compile>\")")
endif()
file(GLOB speak_voice_descriptions CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/voices/*/voice")
foreach(description IN LISTS speak_voice_descriptions)
  get_filename_component(folder "${description}" DIRECTORY)
  speak_install_voice("${folder}")
endforeach()
