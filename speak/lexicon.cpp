// Loading reads the whole file into one string, skips the comment header,
// then walks the entries once: a word ends at the first space, its
// pronunciation at the next line feed. Each entry becomes a pair of offsets
// placed in a hash table sized from the number of lines (an entry never has
// fewer than one line to itself, bar the last), so the table never grows.
// A word already present keeps its slot, which makes the first entry win.
#include "speak/lexicon.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <istream>

#include "speak/fatal.h"

namespace {

// The rest of the stream as one string, read in one go when the stream
// can tell its size.
std::string readAll(std::istream& in) {
  std::string text;
  std::streampos here = in.tellg();
  if (here != std::streampos(-1) && in.seekg(0, std::ios::end)) {
    std::streamoff size = in.tellg() - here;
    in.seekg(here);
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
  }
  in.clear();
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, in.gcount());
  return text;
}

bool isStreamSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Where the entries start: white space is skipped, and as long as a '#'
// follows, the line up to and including its line feed and the white space
// after it. Comments are recognised only here.
size_t skipHeader(std::string_view text) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && isStreamSpace(text[i])) ++i;
    if (i == text.size() || text[i] != '#') return i;
    size_t end = text.find('\n', i);
    i = end == std::string_view::npos ? text.size() : end + 1;
  }
}

size_t hashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }

}  // namespace

Lexicon::Lexicon(std::istream& in) : text_(readAll(in)) {
  // Offsets are 32 bits wide; the +1 leaves room for the pronunciation
  // offset of a last word without a space after it.
  if (text_.size() >= kEmpty - 1) fatal(-1, "Lexicon: file of %zu bytes is too large\n", text_.size());
  size_t lines = std::count(text_.begin(), text_.end(), '\n') + 1;
  slots_.resize(std::bit_ceil(2 * lines));
  const char* text = text_.data();
  const size_t size = text_.size();
  size_t i = skipHeader(text_);
  while (i < size) {
    // A tab or a line feed does not end a word: only a space does.
    const void* space = std::memchr(text + i, ' ', size - i);
    size_t wordEnd = space ? static_cast<const char*>(space) - text : size;
    Entry entry{static_cast<uint32_t>(i), static_cast<uint32_t>(wordEnd + 1)};
    addEntry(entry);
    if (wordEnd >= size) break;
    const void* newline = std::memchr(text + wordEnd + 1, '\n', size - wordEnd - 1);
    i = newline ? static_cast<const char*>(newline) - text + 1 : size;
  }
}

std::string_view Lexicon::wordOf(Entry entry) const {
  return std::string_view(text_).substr(entry.word, entry.pronunciation - 1 - entry.word);
}

std::string_view Lexicon::pronunciationOf(Entry entry) const {
  if (entry.pronunciation >= text_.size()) return {};
  std::string_view rest = std::string_view(text_).substr(entry.pronunciation);
  return rest.substr(0, rest.find('\n'));
}

// Linear probing; the table always has empty slots, so the walk ends.
size_t Lexicon::slotOf(std::string_view word) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hashOf(word) & mask;; slot = (slot + 1) & mask) {
    const Entry& entry = slots_[slot];
    if (entry.word == kEmpty || wordOf(entry) == word) return slot;
  }
}

void Lexicon::addEntry(Entry entry) {
  Entry& slot = slots_[slotOf(wordOf(entry))];
  if (slot.word != kEmpty) return;  // a later entry of a word is ignored
  slot = entry;
  ++count_;
}

bool Lexicon::find(std::string_view word, std::string& pronunciation) const {
  const Entry& entry = slots_[slotOf(word)];
  if (entry.word == kEmpty) return false;
  pronunciation = pronunciationOf(entry);
  return true;
}

bool Lexicon::lookup(std::string_view word, PhoneList& phones) const {
  const Entry& entry = slots_[slotOf(word)];
  if (entry.word == kEmpty) return false;
  appendPhones(phones, pronunciationOf(entry));
  return true;
}
