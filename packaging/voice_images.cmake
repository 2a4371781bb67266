# Compiles every bundled voice into its image (voices/<name>/voice.image,
# beside its description, where speak_text and speak_carrier look for it)
# with the speak_compile of this build, again whenever the description, a
# data file or the program changes. An image that a data file has outgrown
# is never used, so an image left over from another build does no harm.
# At install time install_voice.cmake.in compiles each installed voice anew
# from its installed files, which is what the Debian package ships.
if(NOT TARGET speak_compile)
  return()
endif()
set(SPEAK_VOICE_IMAGES "")
foreach(description IN LISTS speak_voice_descriptions)
  get_filename_component(folder "${description}" DIRECTORY)
  file(GLOB data "${folder}/phonemes" "${folder}/lexicon" "${folder}/letter2phone")
  add_custom_command(
    OUTPUT "${description}.image"
    COMMAND speak_compile "${description}"
    DEPENDS speak_compile "${description}" ${data}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Compiling voice ${description}"
    VERBATIM)
  list(APPEND SPEAK_VOICE_IMAGES "${description}.image")
endforeach()
add_custom_target(voice_images ALL DEPENDS ${SPEAK_VOICE_IMAGES})
