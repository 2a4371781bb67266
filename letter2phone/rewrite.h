// Letter-to-phone conversion by ordered rewrite rules.
//
// For scripts whose spelling says how a word sounds (vowelled Arabic), a
// short list of rules written by hand is exact where a trained model only
// comes close. The model file, after its "##" comment lines:
//
//   rewrite                         the kind
//   letter C7 A                     byte 0xC7 is read as the symbol A; every
//   ...                             byte not named stays as it is
//   class SUN tvd*rzs$SDTZln        a named set of symbols
//   rule # A l[!V] _                LEFT FOCUS RIGHT PHONE...
//   ...
//
// A word is first read as symbols through the letter lines, so rules are
// written in printable ASCII and text typed in those symbols reads alike.
// Then, from its first symbol to its last, the first rule in file order
// whose FOCUS is spelled at that place and whose contexts fit gives its
// phones ("_" for none), and conversion goes on after the FOCUS; a symbol
// no rule takes gives nothing. LEFT is matched leftward from the symbol
// before FOCUS, RIGHT rightward from the one after it; "-" is no context.
// In a context, "#" is the word's edge, "[NAME]" a symbol of the class,
// "[!NAME]" any place that does not hold one (the edge and beyond
// included), and any other character that symbol itself; a context of
// several spellings separated by "," fits when one of them does. FOCUS is
// symbols only; a FOCUS of several spellings separated by "," makes a rule
// of each. A class may name symbols no letter line gives.
//
// The word tag plays no part.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "letter2phone/letter2phone.h"

struct RewriteRule {
  // One place of a context.
  struct Element {
    enum Kind : uint8_t { kSymbol, kEdge, kInClass, kNotInClass } kind;
    unsigned char symbol;  // kSymbol: the symbol; otherwise the class index
  };
  using Context = std::vector<std::vector<Element>>;  // spellings, each nearest first
  Context left;               // empty: any
  std::string focus;          // never empty
  Context right;
  std::vector<std::string> phones;
  long line = 0;              // in the model file
};

struct RewriteModel {
  std::array<unsigned char, 256> symbolOf{};         // byte -> symbol
  std::vector<std::array<bool, 256>> classes;        // by index
  std::vector<std::string> classNames;
  std::vector<RewriteRule> rules;                    // file order
  std::string text;                                  // the file from its kind line on
};

// True for the line that names a rewrite model: "rewrite" as its only word.
bool isRewriteKindLine(std::string_view line);

// Reads the rest of a rewrite model file; `kindLine` is its "rewrite" line,
// line `lineNumber` of the file. Errors are fatal (code -1) and name the
// file line.
RewriteModel readRewriteModel(std::istream& in, std::string_view kindLine, long lineNumber);
// The model whose text (from the kind line on) is `text`, as a compiled
// voice image keeps it.
RewriteModel parseRewriteModel(std::string_view text, long firstLine = 1);

class Letter2PhoneRewrite : public Letter2Phone {
 public:
  explicit Letter2PhoneRewrite(RewriteModel model);

  void convertLetters(PhoneList& phones, std::string_view word,
                      const std::string_view* extra) override;

  // The rule that reads `symbols` (a word already read as symbols) at
  // `position`, or null.
  const RewriteRule* ruleAt(std::string_view symbols, size_t position) const;

  const RewriteModel& model() const { return model_; }

 private:
  bool fits(const RewriteRule::Context& context, std::string_view symbols, std::ptrdiff_t at,
            int step) const;
  bool fitsSpelling(const std::vector<RewriteRule::Element>& spelling, std::string_view symbols,
                    std::ptrdiff_t at, int step) const;

  RewriteModel model_;
  std::array<std::vector<uint32_t>, 256> rulesByFirst_;  // indices, file order
  std::string symbols_;                                  // scratch
};
