// Reading a rewrite model and converting words with it (see rewrite.h).
// The rules are kept by the symbol their focus starts with, so a place of a
// word tries only the rules that could match there, still in file order.
#include "letter2phone/rewrite.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <sstream>

#include "base/fatal.h"
#include "base/scan.h"

namespace {

// The words are views into the line, so the caller must keep its text alive while using them. Runs
// of white space separate words without making empty ones, and a blank line gives an empty list.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    while (at < line.size() && isWhiteSpace(line[at])) ++at;
    if (at == line.size()) return words;
    size_t end = at;
    while (end < line.size() && !isWhiteSpace(line[end])) ++end;
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

bool isComment(std::string_view line) {
  size_t start = line.find_first_not_of(" \t\r");
  return start != std::string_view::npos && line.substr(start, 2) == "##";
}

// The byte a two-digit hexadecimal word names, or -1.
int hexByte(std::string_view word) {
  // Exactly two digits are taken: "C7" gives 12 * 16 + 7 = 199, while "7" and "0xC7" give -1.
  if (word.size() != 2) return -1;
  int value = 0;
  for (char c : word) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Fills the model one line at a time. Class names are turned into indices as soon as a context is
// read, so a class line must stand before the rules that name it. Letter lines can stand anywhere,
// because the symbol table is not applied until a word is converted.
class Reader {
 public:
  explicit Reader(RewriteModel& model) : model_(model) {
    // Starting from the identity lets a byte without a letter line stand for itself.
    for (int b = 0; b < 256; ++b) model_.symbolOf[b] = static_cast<unsigned char>(b);
  }

  void line(std::string_view text, long number) {
    // Kept in a member so that errors found deep inside a context can still name the file line.
    number_ = number;
    if (isComment(text)) return;
    std::vector<std::string_view> words = wordsOf(text);
    if (words.empty()) return;
    if (words[0] == "letter") return letter(words);
    if (words[0] == "class") return addClass(words);
    if (words[0] == "rule") return rule(words);
    modelLineError(number_, "expected \"letter\", \"class\" or \"rule\"");
  }

 private:
  void letter(const std::vector<std::string_view>& words) {
    int byte = words.size() == 3 ? hexByte(words[1]) : -1;
    // A wrong number of words has already set byte to -1, so this test stops before it reads a
    // words[2] that may not exist.
    if (byte < 0 || words[2].size() != 1)
      modelLineError(number_, "expected \"letter HEX SYMBOL\", a byte in two hexadecimal digits and one symbol");
    // A later letter line for the same byte replaces the earlier one.
    model_.symbolOf[byte] = static_cast<unsigned char>(words[2][0]);
  }

  void addClass(const std::vector<std::string_view>& words) {
    if (words.size() != 3) modelLineError(number_, "expected \"class NAME SYMBOLS\"");
    if (classIndex(words[1]) >= 0) modelLineError(number_, "class %.*s named twice", int(words[1].size()), words[1].data());
    // An element stores its class index in an unsigned char, so 255 is the highest index that
    // fits.
    if (model_.classes.size() == 256) modelLineError(number_, "more than 256 classes");
    std::array<bool, 256> members{};
    // Each character counts as itself here, including ',' and '#', and a repeated one changes
    // nothing.
    for (char c : words[2]) members[static_cast<unsigned char>(c)] = true;
    model_.classes.push_back(members);
    model_.classNames.emplace_back(words[1]);
  }

  int classIndex(std::string_view name) const {
    for (size_t i = 0; i < model_.classNames.size(); ++i) {
      if (model_.classNames[i] == name) return static_cast<int>(i);
    }
    return -1;
  }

  // The spellings of a context, each nearest first: reversed for a left one.
  RewriteRule::Context context(std::string_view text, bool left) {
    RewriteRule::Context spellings;
    // The empty list means no restriction: fits() accepts it at once.
    if (text == "-") return spellings;
    while (true) {
      size_t comma = text.find(',');
      // Without a comma, substr takes the whole rest. A trailing or doubled comma leaves an empty
      // piece, which spelling() rejects.
      spellings.push_back(spelling(text.substr(0, comma)));
      // For a left context "ab" the symbol next to the focus is b, so the elements become b, a and
      // matching can step outward from the focus.
      if (left) std::reverse(spellings.back().begin(), spellings.back().end());
      if (comma == std::string_view::npos) return spellings;
      text.remove_prefix(comma + 1);
    }
  }

  // The elements of one spelling, in the order they are written.
  std::vector<RewriteRule::Element> spelling(std::string_view text) {
    std::vector<RewriteRule::Element> elements;
    // A spelling without elements would fit at every place and make its whole context meaningless.
    if (text.empty()) modelLineError(number_, "an empty spelling in a context");
    for (size_t at = 0; at < text.size(); ++at) {
      char c = text[at];
      if (c == '#') {
        elements.push_back({RewriteRule::Element::kEdge, 0});
      } else if (c == '[') {
        size_t close = text.find(']', at);
        if (close == std::string_view::npos) modelLineError(number_, "a class has no closing ]");
        std::string_view name = text.substr(at + 1, close - at - 1);
        bool negated = name.starts_with('!');
        if (negated) name.remove_prefix(1);
        int index = classIndex(name);
        if (index < 0) modelLineError(number_, "no class %.*s", int(name.size()), name.data());
        elements.push_back({negated ? RewriteRule::Element::kNotInClass : RewriteRule::Element::kInClass,
                            static_cast<unsigned char>(index)});
        // Leaves the index on the closing bracket; the loop's own step then moves past it.
        at = close;
      } else {
        elements.push_back({RewriteRule::Element::kSymbol, static_cast<unsigned char>(c)});
      }
    }
    return elements;
  }

  // A rule line; a focus of several spellings is a rule for each.
  void rule(const std::vector<std::string_view>& words) {
    if (words.size() < 5) modelLineError(number_, "expected \"rule LEFT FOCUS RIGHT PHONE...\"");
    RewriteRule rule;
    rule.line = number_;
    rule.left = context(words[1], true);
    rule.right = context(words[3], false);
    for (size_t i = 4; i < words.size(); ++i) {
      // "_" adds nothing, so a rule with "_" alone keeps an empty phone list and takes its focus
      // silently.
      if (words[i] != "_") rule.phones.emplace_back(words[i]);
    }
    std::string_view focus = words[2];
    while (true) {
      size_t comma = focus.find(',');
      rule.focus = std::string(focus.substr(0, comma));
      if (rule.focus.empty() || rule.focus == "-" || rule.focus.find_first_of("#[]") != std::string::npos)
        modelLineError(number_, "a focus holds symbols only");
      // Stores a copy for each spelling, with the same contexts, phones and line number. The focus
      // "a,b" becomes two neighbouring rules, a before b, so the priority by file order is kept.
      model_.rules.push_back(rule);
      if (comma == std::string_view::npos) return;
      focus.remove_prefix(comma + 1);
    }
  }

  RewriteModel& model_;
  long number_ = 0;
};

}  // namespace

bool isRewriteKindLine(std::string_view line) {
  std::vector<std::string_view> words = wordsOf(line);
  return words.size() == 1 && words[0] == "rewrite";
}

RewriteModel parseRewriteModel(std::string_view text, long firstLine) {
  RewriteModel model;
  model.text = std::string(text);
  Reader reader(model);
  long number = firstLine;
  size_t at = text.find('\n');  // past the kind line
  at = at == std::string_view::npos ? text.size() : at + 1;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    reader.line(text.substr(at, end - at), ++number);
    // A last line without a line feed ends at text.size(), so this steps one past it and the loop
    // stops.
    at = end + 1;
  }
  if (model.rules.empty()) modelLineError(number, "a rewrite model without rules");
  return model;
}

RewriteModel readRewriteModel(std::istream& in, std::string_view kindLine, long lineNumber) {
  // Puts the kind line, already taken from the stream, back in front, since the parser expects it
  // there and the model keeps the full text.
  std::string text(kindLine);
  text += '\n';
  text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return parseRewriteModel(text, lineNumber);
}

Letter2PhoneRewrite::Letter2PhoneRewrite(RewriteModel model) : model_(std::move(model)) {
  for (size_t i = 0; i < model_.rules.size(); ++i) {
    // The reader refuses an empty focus, so focus[0] exists. Going through the rules in ascending
    // order keeps each list in file order, which ruleAt() relies on for priority.
    rulesByFirst_[static_cast<unsigned char>(model_.rules[i].focus[0])].push_back(static_cast<uint32_t>(i));
  }
}

bool Letter2PhoneRewrite::fits(const RewriteRule::Context& context, std::string_view symbols,
                               std::ptrdiff_t at, int step) const {
  if (context.empty()) return true;
  for (const std::vector<RewriteRule::Element>& spelling : context) {
    if (fitsSpelling(spelling, symbols, at, step)) return true;
  }
  return false;
}

// Walks outward from the focus, with step -1 for a left context and 1 for a right one. The
// position is signed because a left context can run to -1 and below.
bool Letter2PhoneRewrite::fitsSpelling(const std::vector<RewriteRule::Element>& spelling,
                                       std::string_view symbols, std::ptrdiff_t at,
                                       int step) const {
  const auto size = static_cast<std::ptrdiff_t>(symbols.size());
  for (const RewriteRule::Element& element : spelling) {
    bool inside = at >= 0 && at < size;
    unsigned char symbol = inside ? static_cast<unsigned char>(symbols[at]) : 0;
    switch (element.kind) {
      case RewriteRule::Element::kEdge:
        // Every place outside the word counts as an edge, so after one edge element has fitted, a
        // further one fits too.
        if (inside) return false;
        break;
      case RewriteRule::Element::kSymbol:
        if (!inside || symbol != element.symbol) return false;
        break;
      case RewriteRule::Element::kInClass:
        if (!inside || !model_.classes[element.symbol][symbol]) return false;
        break;
      case RewriteRule::Element::kNotInClass:
        // A place outside the word holds no symbol and therefore fits a negated class.
        if (inside && model_.classes[element.symbol][symbol]) return false;
        break;
    }
    at += step;
  }
  return true;
}

const RewriteRule* Letter2PhoneRewrite::ruleAt(std::string_view symbols, size_t position) const {
  for (uint32_t index : rulesByFirst_[static_cast<unsigned char>(symbols[position])]) {
    const RewriteRule& rule = model_.rules[index];
    // Near the end of the word compare() sees fewer symbols than the focus has, so a focus that
    // would run past the end is unequal and skipped.
    if (symbols.compare(position, rule.focus.size(), rule.focus) != 0) continue;
    auto at = static_cast<std::ptrdiff_t>(position);
    // At position 0 the left context starts at -1, and a focus that ends the word starts the right
    // one at symbols.size(); fitsSpelling() treats both as outside.
    if (fits(rule.left, symbols, at - 1, -1) &&
        fits(rule.right, symbols, at + static_cast<std::ptrdiff_t>(rule.focus.size()), 1)) {
      return &rule;
    }
  }
  return nullptr;
}

void Letter2PhoneRewrite::convertLetters(PhoneList& phones, std::string_view word,
                                         const std::string_view*) {
  // The buffer is a member reused from word to word, so one converter can handle just one call at
  // a time.
  symbols_.assign(word);
  for (char& c : symbols_) c = static_cast<char>(model_.symbolOf[static_cast<unsigned char>(c)]);
  for (size_t at = 0; at < symbols_.size();) {
    const RewriteRule* rule = ruleAt(symbols_, at);
    if (!rule) {
      // The symbol gives no phones but stays in the buffer, where the contexts of its neighbours
      // still see it.
      ++at;
      continue;
    }
    for (const std::string& phone : rule->phones) phones.emplace_back(phone);
    // The focus is never empty, so the loop always advances. The symbols passed over are left
    // unchanged and can still serve as left context for later rules.
    at += rule->focus.size();
  }
}
