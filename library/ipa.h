// A voice's IPA map and the transcription of words with it.
//
// An ipa.map file, beside a voice description, has one line a phone, "NAME
// IPA", or "NAME IPA STRESSED" when the stressed phone is written otherwise
// (American "r=": ɚ, stressed ɝ); a name alone maps the phone to nothing,
// as the pause "_". Lines "onset NAME NAME..." list the consonant clusters
// the language lets begin a syllable; '#' starts a comment line. Blank lines are fine.
//
// IPA writes the primary stress mark ˈ before the stressed syllable, so the
// mark goes before the consonants that begin it. Syllables are cut by the
// maximal onset rule: of the consonants between the vowel before and the
// stressed vowel, the longest run ending at the stressed vowel that is a
// listed onset begins its syllable (a single consonant always may); at the
// start of a word, all of them do.
#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "speakfront/voice.h"

struct IpaPhone {
  std::string plain;
  std::string stressed;
};

struct IpaMap {
  std::unordered_map<std::string, IpaPhone> ipa;     // by phone name
  std::set<std::vector<std::string>> onsets;         // clusters of two or more
};

inline constexpr std::string_view kIpaStress = "\xCB\x88";  // ˈ U+02C8

// Reads an ipa.map; `path` names it in messages. Errors are fatal.
IpaMap readIpaMap(std::istream& in, const std::string& path);
// The map file beside the voice description at `descriptionPath`.
std::string ipaMapPath(const std::string& descriptionPath);

// Where the stress mark goes in `phones`: the index of the phone it stands
// before for each stressed vowel, in order.
std::vector<size_t> stressMarkPositions(const IpaMap& map,
                                        const std::vector<speakfront::WordPhone>& phones);

// Appends `word` written as `format` asks (IPA through `map`) to `out`.
// Fatal when a phone is not in the map; `mapPath` names it.
void appendWord(std::string& out, const speakfront::Word& word, const speakfront::Format& format,
                const IpaMap* map, const std::string& mapPath);
// Appends `words` as one line: words joined by the format's separator, a
// boundary token next to its word (after the word before it, or before
// the word after an opening bracket).
void appendWords(std::string& out, const std::vector<speakfront::Word>& words,
                 const speakfront::Format& format, const IpaMap* map, const std::string& mapPath);
