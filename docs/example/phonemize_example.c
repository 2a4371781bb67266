/* The same from C, built with pkg-config:
 *   cc phonemize_example.c $(pkg-config --cflags --libs speakfront) */
#include <speakfront/speakfront.h>
#include <stdio.h>

int main(int argc, char** argv) {
  char* error = NULL;
  speakfront_voice* voice = speakfront_open(argc > 1 ? argv[1] : NULL, &error);
  if (!voice) {
    fprintf(stderr, "%s\n", error);
    speakfront_free(error);
    return 1;
  }
  speakfront_format format = speakfront_default_format();
  format.ipa = 1;
  format.keep_punctuation = 1;
  char* line = speakfront_phonemize(voice, "Hello, world!", &format, &error);
  if (line) printf("%s\n", line);
  speakfront_free(line ? line : error);
  speakfront_close(voice);
  return line ? 0 : 1;
}
