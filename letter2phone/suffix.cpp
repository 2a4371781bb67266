// Suffix rules: a word's ending pronounced by a fixed list of phones, the
// rest of the word by the model. A rule stands for the words that are
// another word with an ending, whose two parts keep their own stress.
#include <charconv>

#include "base/scan.h"
#include "letter2phone/letter2phone.h"

namespace {

// The next blank-separated field of `line` from `at`; empty at the end.
std::string_view nextField(std::string_view line, size_t& at) {
  while (at < line.size() && isWhiteSpace(line[at])) ++at;
  size_t start = at;
  while (at < line.size() && !isWhiteSpace(line[at])) ++at;
  return line.substr(start, at - start);
}

bool isPhoneToken(std::string_view token) {
  return token != "_" && token != "1" && token.find('+') == std::string_view::npos;
}

}  // namespace

std::optional<SuffixRule> parseSuffixRule(std::string_view line) {
  SuffixRule rule;
  size_t at = 0;
  rule.letters = nextField(line, at);
  std::string_view minStem = nextField(line, at);
  auto [end, error] = std::from_chars(minStem.data(), minStem.data() + minStem.size(), rule.minStem);
  if (rule.letters.empty() || error != std::errc() || end != minStem.data() + minStem.size() ||
      rule.minStem < 1 || rule.minStem > SuffixRule::kMaxMinStem) {
    return std::nullopt;
  }
  for (std::string_view phone = nextField(line, at); !phone.empty(); phone = nextField(line, at)) {
    if (!isPhoneToken(phone)) return std::nullopt;
    rule.phones.append(phone).push_back(' ');
  }
  if (rule.phones.empty()) return std::nullopt;
  return rule;
}

std::string formatSuffixRule(const SuffixRule& rule) {
  std::string line = rule.letters + ' ' + std::to_string(rule.minStem) + ' ' + rule.phones;
  line.pop_back();  // the blank after the last phone
  return line;
}

std::string formatSuffixRules(const std::vector<SuffixRule>& rules) {
  std::string text;
  for (const SuffixRule& rule : rules) text += formatSuffixRule(rule) + '\n';
  return text;
}

std::optional<std::vector<SuffixRule>> parseSuffixRules(std::string_view text) {
  std::vector<SuffixRule> rules;
  while (!text.empty()) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::optional<SuffixRule> rule = parseSuffixRule(text.substr(0, end));
    if (!rule) return std::nullopt;
    rules.push_back(std::move(*rule));
    text.remove_prefix(end + 1);
  }
  return rules;
}

void SuffixRule::appendPhones(PhoneList& list) const {
  size_t at = 0;
  for (std::string_view phone = nextField(phones, at); !phone.empty(); phone = nextField(phones, at))
    list.emplace_back(phone);
}

void Letter2Phone::convert(PhoneList& phones, std::string_view word,
                           const std::string_view* extra) {
  for (const SuffixRule& rule : suffixRules) {
    if (word.size() >= rule.letters.size() + rule.minStem && word.ends_with(rule.letters)) {
      convertLetters(phones, word.substr(0, word.size() - rule.letters.size()), extra);
      rule.appendPhones(phones);
      return;
    }
  }
  convertLetters(phones, word, extra);
}
