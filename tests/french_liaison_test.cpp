// French liaison and the joins of number words: a table of word pairs with
// the first word's phones before and after.
#include "languages/french/liaison.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string latin1(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC5 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x93) {
      out += '\xBD';  // œ
      ++i;
    } else if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size()) {
      out += static_cast<char>((c & 0x03) << 6 | (utf8[++i] & 0x3F));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string phoneNames(const PhoneList& phones) {
  std::string names;
  for (const Phone& phone : phones) names += (names.empty() ? "" : " ") + phone.name + phone.marks;
  return names;
}

struct Case {
  const char* word;
  const char* next;
  const char* phones;  // of `word` alone, as a lexicon gives them
  const char* linked;  // before `next`
};

void expectLinks(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.next);
    PhoneList phones;
    appendPhones(phones, c.phones);
    linkFrenchWord(latin1(c.word), latin1(c.next), phones);
    EXPECT_EQ(phoneNames(phones), c.linked);
  }
}

TEST(FrenchLiaison, ObligatoryContexts) {
  expectLinks({
      // Determiners and numerals before a noun or an adjective.
      {"les", "amis", "l e", "l e z"},
      {"des", "enfants", "d e", "d e z"},
      {"ces", "hommes", "s e", "s e z"},
      {"aux", "armes", "o", "o z"},
      {"deux", "enfants", "d 2", "d 2 z"},
      {"trois", "heures", "t R w a", "t R w a z"},
      {"vingt", "ans", "v e~", "v e~ t"},
      {"cent", "ans", "s a~", "s a~ t"},
      {"cents", "euros", "s a~", "s a~ z"},
      {"quatre", "amis", "k a t R", "k a t R"},  // its consonants are sounded anyway
      {"un", "ami", "9~", "9~ n"},
      {"mon", "ami", "m o~", "m o~ n"},
      {"son", "histoire", "s o~", "s o~ n"},
      {"aucun", "effort", "o k 9~", "o k 9~ n"},
      // Pronoun and verb, verb and pronoun.
      {"nous", "avons", "n u", "n u z"},
      {"vous", "êtes", "v u", "v u z"},
      {"ils", "ont", "i l", "i l z"},
      {"on", "a", "o~", "o~ n"},
      {"en", "avez", "a~", "a~ n"},
      {"vont", "ils", "v o~", "v o~ t"},
      {"dit", "on", "d i", "d i t"},
      {"prend", "elle", "p R a~", "p R a~ t"},
      {"est", "il", "E", "E t"},
      // After est, prepositions and adverbs.
      {"est", "arrivé", "E", "E t"},
      {"dans", "un", "d a~", "d a~ z"},
      {"chez", "elle", "S e", "S e z"},
      {"sans", "arrêt", "s a~", "s a~ z"},
      {"sous", "un", "s u", "s u z"},
      {"très", "important", "t R E", "t R E z"},
      {"plus", "âgé", "p l y", "p l y z"},
      {"plus", "ancien", "p l y s", "p l y z"},
      {"quand", "il", "k a~", "k a~ t"},
      // Fixed phrases.
      {"tout", "à", "t u", "t u t"},
      {"temps", "en", "t a~", "t a~ z"},
      {"pas", "à", "p a", "p a z"},
      // Adjectives before a noun; the nasal vowel opens in bon, certain, ancien.
      {"petit", "enfant", "p @ t i", "p @ t i t"},
      {"grand", "homme", "g R a~", "g R a~ t"},
      {"bon", "ami", "b o~1", "b O1 n"},
      {"certain", "âge", "s E R t e~", "s E R t E n"},
      {"ancien", "élève", "a~ s j e~", "a~ s j E n"},
      {"premier", "étage", "p R @ m j e", "p R @ m j E R"},
      {"dernier", "acte", "d E R n j e", "d E R n j E R"},
      // A mute h, a y before a consonant sound in "yeux".
      {"les", "heures", "l e", "l e z"},
      {"les", "yeux", "l e", "l e z"},
      {"les", "œufs", "l e", "l e z"},
  });
}

TEST(FrenchLiaison, ForbiddenContexts) {
  expectLinks({
      {"et", "il", "e", "e"},            // never after et
      {"et", "un", "e", "e"},
      {"les", "héros", "l e", "l e"},    // aspirated h
      {"les", "haricots", "l e", "l e"},
      {"des", "hauteurs", "d e", "d e"},
      {"en", "haut", "a~", "a~"},
      {"les", "hiboux", "l e", "l e"},
      {"un", "hasard", "9~", "9~"},
      {"les", "hall", "l e", "l e"},
      {"les", "onze", "l e", "l e"},     // onze, oui
      {"mais", "oui", "m E", "m E"},
      {"les", "yaourts", "l e", "l e"},  // a consonant y
      {"les", "", "l e", "l e"},         // the end of the phrase
      {"chat", "est", "S a", "S a"},     // a singular noun
      {"vont", "partir", "v o~", "v o~"},
      {"les", "héroïnes", "l e", "l e z"},  // mute h: only héros is aspirated
  });
}

TEST(FrenchLiaison, NumberWordsJoinAsSpoken) {
  expectLinks({
      {"dix", "huit", "d i s", "d i z"},
      {"dix", "neuf", "d i s", "d i z"},
      {"dix", "sept", "d i s", "d i"},
      {"dix", "ans", "d i s", "d i z"},
      {"dix", "jours", "d i s", "d i"},
      {"dix", "", "d i s", "d i s"},
      {"six", "cents", "s i s", "s i"},
      {"six", "heures", "s i s", "s i z"},
      {"huit", "cents", "H i t", "H i"},
      {"huit", "ans", "H i t", "H i t"},
      {"vingt", "et", "v e~", "v e~ t"},
      {"vingt", "deux", "v e~", "v e~ t"},
      {"vingt", "neuf", "v e~", "v e~ t"},
      {"vingt", "un", "v e~", "v e~"},      // quatre vingt un
      {"vingt", "mille", "v e~", "v e~"},
      {"vingts", "ans", "v e~", "v e~ z"},  // quatre vingts ans
      {"cent", "un", "s a~", "s a~"},
      {"cent", "onze", "s a~", "s a~"},
      {"neuf", "ans", "n 9 f", "n 9 v"},
      {"neuf", "heures", "n 9 f", "n 9 v"},
      {"neuf", "amis", "n 9 f", "n 9 f"},
  });
}

}  // namespace
