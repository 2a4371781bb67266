// Arabic phrasing. The word tables, in UTF-8 for reading, are turned into
// the voice's bytes once, as sets of bare spellings: vowel signs left out and
// every alif with a hamza or madda written as a plain alif, as typists often
// write them. A word is looked up in the same bare spelling.
#include "languages/arabic/phrasing.h"

#include <string>
#include <unordered_set>

#include "languages/arabic/table_bytes.h"
#include "languages/phrasing_rules.h"

namespace {

constexpr std::string_view kFunctionWords[] = {
    // Prepositions and adverbs of place and time that govern a noun.
    "في", "من", "إلى", "على", "عن", "مع", "حتى", "منذ", "مذ", "عند", "لدى", "بين",
    "حول", "نحو", "دون", "بدون", "ضد", "خلال", "عبر", "تحت", "فوق", "أمام", "خلف",
    "وراء", "قبل", "بعد", "مثل", "غير", "سوى", "ضمن", "وفق", "حسب",
    // Conjunctions and particles.
    "و", "ف", "ب", "ل", "ك", "أو", "أم", "ثم", "بل", "لكن", "لكنه", "لكنها", "إن", "أن",
    "كأن", "لأن", "لعل", "ليت", "إذا", "إذ", "لو", "لولا", "كي", "لكي", "حيث", "كما",
    "مما", "عما", "فيما", "بما", "لما", "إنما", "أما", "إما", "ألا", "إلا", "لا", "لم",
    "لن", "ما", "قد", "لقد", "سوف", "هل", "يا", "أي", "عندما", "بينما", "بأن",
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
    "ماذا", "لماذا", "كيف", "أين", "متى", "كم", "أي", "من", "ما", "لمن",
};

// Words standing alone before the word that opens a sentence or a phrase.
constexpr std::string_view kLeadingWords[] = {"و", "ف", "ثم", "أو", "بل", "لكن"};

constexpr char kWaw = '\xE8', kFa = '\xE1';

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

// A set of words in their bare spelling, looked up with or without a
// conjunction written onto the word.
class BareWords {
 public:
  template <size_t N>
  explicit BareWords(const std::string_view (&words)[N]) {
    for (std::string_view word : words) words_.insert(bare(arabicTableBytes(word)));
  }
  bool has(std::string_view word, bool conjoined) const {
    std::string letters = bare(word);
    if (words_.contains(letters)) return true;
    return conjoined && letters.size() > 2 && (letters[0] == kWaw || letters[0] == kFa) &&
           words_.contains(letters.substr(1));
  }

 private:
  std::unordered_set<std::string> words_;
};

class ArabicPhrasing : public PhrasingRules {
 public:
  // Silence after a phrase, in ms: as English at a comma or a colon, a
  // little longer between sentences, where read Arabic takes a full breath.
  double pauseAfter(Boundary end) const override {
    return PhrasePauses{.comma = 200, .colon = 250, .sentence = 450}.after(end);
  }

  bool isFunctionWord(std::string_view word) const override {
    return functionWords_.has(word, /*conjoined=*/true);
  }
  bool isLeadingWord(std::string_view word) const override {
    return leadingWords_.has(word, /*conjoined=*/false);
  }

  char tuneMark(Boundary end, std::string_view sentenceOpener,
                std::string_view phraseOpener) const override {
    return questionWordTune(end, [&] {
      return questionWords_.has(sentenceOpener, true) || questionWords_.has(phraseOpener, true);
    });
  }

 private:
  BareWords functionWords_{kFunctionWords};
  BareWords questionWords_{kQuestionWords};
  BareWords leadingWords_{kLeadingWords};
};

}  // namespace

const PhrasingRules& arabicPhrasing() {
  static const ArabicPhrasing rules;
  return rules;
}
