/* speakfront: text to phones, from C and through foreign-function
 * interfaces.
 *
 * A plain C layer over the C++ Voice (speakfront/voice.h). Every function
 * that can fail returns NULL (or -1) and, when `error` is not NULL, sets
 * *error to a message that the caller frees with speakfront_free; returned
 * strings are freed the same way. A voice may be used from several threads
 * at once. */
#ifndef SPEAKFRONT_SPEAKFRONT_H
#define SPEAKFRONT_SPEAKFRONT_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct speakfront_voice speakfront_voice;

/* How speakfront_phonemize writes a line; speakfront_default_format gives
 * phone names with stress, the separators NULL for their defaults ("" and
 * " " for IPA, " " and " | " for names). */
typedef struct speakfront_format {
  int ipa;               /* IPA from the voice's ipa.map, else phone names */
  int stress;            /* stress marks */
  int keep_punctuation;  /* boundary tokens stay, next to their word */
  const char* phone_separator;
  const char* word_separator;
} speakfront_format;

speakfront_format speakfront_default_format(void);

/* Opens the voice described at `path` (NULL: the installed American voice). */
speakfront_voice* speakfront_open(const char* path, char** error);
void speakfront_close(speakfront_voice* voice);

/* The words of `text` as one line, written as `format` says (NULL: the
 * default format). */
char* speakfront_phonemize(const speakfront_voice* voice, const char* text,
                           const speakfront_format* format, char** error);
/* The segments of `text` as the speaking programs' phonetic text. */
char* speakfront_utterance(const speakfront_voice* voice, const char* text, char** error);

void speakfront_free(void* memory);
const char* speakfront_version(void);

#ifdef __cplusplus
}
#endif

#endif
