/* The eSpeak NG peer at its fastest: the library call espeak_TextToPhonemes
 * on every line of a file, with the en-us voice, no sound. Each call takes
 * one clause and advances the text pointer, so a line is done when it is
 * null. Prints the lines and the bytes of phoneme text made.
 *
 *   espeak_phonemes FILE
 *
 * Built and run by bench/compare.sh only; never part of the programs. */
#include <espeak-ng/speak_lib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "Usage: %s FILE\n", argv[0]);
    return 1;
  }
  FILE* in = fopen(argv[1], "r");
  if (in == NULL) {
    perror(argv[1]);
    return 1;
  }
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, NULL, 0) < 0 ||
      espeak_SetVoiceByName("en-us") != EE_OK) {
    fprintf(stderr, "eSpeak NG does not start\n");
    return 1;
  }
  char* line = NULL;
  size_t room = 0;
  long lines = 0, bytes = 0;
  while (getline(&line, &room, in) >= 0) {
    const void* text = line;
    while (text != NULL) {
      const char* phonemes = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, 0);
      if (phonemes != NULL) bytes += (long)strlen(phonemes);
    }
    ++lines;
  }
  printf("lines %ld bytes %ld\n", lines, bytes);
  free(line);
  fclose(in);
  espeak_Terminate();
  return 0;
}
