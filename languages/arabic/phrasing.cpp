// Arabic phrasing: its tables, in UTF-8 for reading, are turned into the
// voice's bytes once, as sets of bare spellings: vowel signs left out and
// every alif with a hamza or madda written as a plain alif, as typists often
// write them. A word is looked up in the same bare spelling.
#include "languages/arabic/phrasing.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "languages/arabic/table_bytes.h"
#include "languages/intonation.h"

namespace {

// Silence after a phrase, in ms, by its boundary: as English at a comma or
// a colon, a little longer between sentences, where read Arabic takes a
// full breath.
struct PauseRow {
  Boundary end;
  double ms;
};
constexpr PauseRow kPauses[] = {
    {Boundary::none, 0},  // ends the text: the utterance's own silence follows
    {Boundary::comma, 200},
    {Boundary::colon, 250},
    {Boundary::stop, 450},
    {Boundary::question, 450},
};

constexpr std::string_view kFunctionWords[] = {
    // Prepositions and adverbs of place and time that govern a noun.
    "في", "من", "إلى", "على", "عن", "مع", "حتى", "منذ", "مذ", "عند", "لدى", "بين",
    "حول", "نحو", "دون", "بدون", "ضد", "خلال", "عبر", "تحت", "فوق", "أمام", "خلف",
    "وراء", "قبل", "بعد", "مثل", "غير", "سوى", "ضمن", "وفق", "حسب", "لدى",
    // Conjunctions and particles.
    "و", "ف", "ب", "ل", "ك", "أو", "أم", "ثم", "بل", "لكن", "لكنه", "لكنها", "إن", "أن",
    "كأن", "لأن", "لعل", "ليت", "إذا", "إذ", "لو", "لولا", "كي", "لكي", "حيث", "كما",
    "مما", "عما", "فيما", "بما", "لما", "إنما", "أما", "إما", "ألا", "إلا", "لا", "لم",
    "لن", "ما", "قد", "لقد", "سوف", "يا", "أي", "عندما", "بينما", "بأن",
    // Pronouns.
    "أنا", "نحن", "أنت", "أنتم", "أنتن", "أنتما", "هو", "هي", "هم", "هن", "هما",
    // Demonstratives and relatives.
    "هذا", "هذه", "ذلك", "تلك", "هؤلاء", "أولئك", "ذاك", "هذان", "هاتان", "الذي",
    "التي", "الذين", "اللذان", "اللتان", "اللواتي", "اللاتي", "بهذا", "بهذه", "لهذا",
    "لهذه", "لذلك", "بذلك", "كذلك",
    // Prepositions and particles with a pronoun attached.
    "له", "لها", "لهم", "لهما", "لك", "لكم", "لنا", "لي", "منه", "منها", "منهم",
    "منك", "منكم", "منا", "مني", "فيه", "فيها", "فيهم", "فيك", "فينا", "عليه", "عليها",
    "عليهم", "عليك", "عليكم", "علينا", "إليه", "إليها", "إليهم", "إليك", "إلينا",
    "عنه", "عنها", "عنهم", "به", "بها", "بهم", "بك", "بنا", "بي", "معه", "معها",
    "معهم", "معك", "معنا", "معي", "عنده", "عندها", "عندهم", "عندي", "لديه", "لديها",
    "لديهم", "إنه", "إنها", "إنهم", "أنه", "أنها", "أنهم", "لأنه", "لأنها",
};

// Question words that make a question fall; the conjunctions written onto
// them are taken off first.
constexpr std::string_view kQuestionWords[] = {
    "ماذا", "لماذا", "كيف", "أين", "متى", "كم", "أي", "من", "ما", "بكم", "لمن",
};

// The bare spelling of `word`: no vowel signs (0xEB to 0xF3), and a plain
// alif (0xC7) for an alif with madda (0xC2) or hamza (0xC3, 0xC5).
std::string bare(std::string_view word) {
  std::string letters;
  for (char c : word) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xEB && byte <= 0xF3) continue;
    letters += (byte == 0xC2 || byte == 0xC3 || byte == 0xC5) ? '\xC7' : c;
  }
  return letters;
}

template <size_t N>
std::unordered_set<std::string> bareSet(const std::string_view (&words)[N]) {
  std::unordered_set<std::string> set;
  for (std::string_view word : words) set.insert(bare(arabicTableBytes(word)));
  return set;
}

// True when `word`, or `word` without a conjunction و or ف written onto it,
// is in `set`.
bool inSet(const std::unordered_set<std::string>& set, std::string_view word) {
  std::string letters = bare(word);
  if (set.contains(letters)) return true;
  bool conjoined = letters.size() > 2 && (letters[0] == '\xE8' || letters[0] == '\xE1');
  return conjoined && set.contains(letters.substr(1));
}

bool isQuestionWord(std::string_view word) {
  static const std::unordered_set<std::string> kSet = bareSet(kQuestionWords);
  return inSet(kSet, word);
}

}  // namespace

double arabicPauseAfter(Boundary end) {
  for (const PauseRow& row : kPauses) {
    if (row.end == end) return row.ms;
  }
  return 0;
}

bool isArabicFunctionWord(std::string_view word) {
  static const std::unordered_set<std::string> kSet = bareSet(kFunctionWords);
  return inSet(kSet, word);
}

char arabicTuneMark(Boundary end, std::string_view sentenceOpener, std::string_view phraseOpener) {
  switch (end) {
    case Boundary::comma:
    case Boundary::colon:
      return kContinuationMark;
    case Boundary::question:
      if (isQuestionWord(sentenceOpener) || isQuestionWord(phraseOpener)) return 0;
      return kQuestionMark;
    case Boundary::none:
    case Boundary::stop:
      return 0;
  }
  return 0;
}
