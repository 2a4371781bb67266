// Splitting phonetic text into utterances for drawing.
//
// The text is taken line by line. Blank lines are skipped, a line "#" closes
// the utterance, and the two comments that carry meaning for a picture
// ("; Target " and "; Proso ") are taken here, because the phonetic-file
// reader skips comments. Every other line goes to that reader on its own, so
// its messages can be prefixed with the line number; it skips the other
// comments and gives marker segments for marker lines. Numbers are checked so that drawing never
// meets an infinity or a value beyond any sensible scale.
#include <cmath>
#include <istream>
#include <sstream>
#include <string_view>

#include "base/fatal.h"
#include "base/scan.h"
#include "plot/plot.h"
#include "segments/carrier.h"
#include "segments/phonetic_file.h"

namespace {

// Durations, positions and frequencies beyond this are taken as garbage; it
// also keeps every sum and padding of the scales exact enough to draw.
constexpr double kLargestNumber = 1e9;
constexpr std::string_view kTargetComment = "; Target";
constexpr std::string_view kProsoComment = "; Proso";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The text after a comment's keyword: one separating blank and a trailing
// carriage return are not part of it.
std::string commentText(std::string_view line, std::string_view keyword) {
  line.remove_prefix(keyword.size());
  if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return std::string(line);
}

bool isDrawable(double value) {
  return std::isfinite(value) && std::fabs(value) <= kLargestNumber;
}

void checkNumbers(const Phone& phone, size_t lineNumber) {
  if (!isDrawable(phone.duration) || phone.duration < 0)
    fatal(kExitFailure, "Line %zu: the duration %g cannot be drawn\n", lineNumber, phone.duration);
  for (const PitchPoint& point : phone.pitch) {
    if (!isDrawable(point.position) || !isDrawable(point.frequency))
      fatal(kExitFailure, "Line %zu: the pitch target (%g, %g) cannot be drawn\n", lineNumber,
            point.position, point.frequency);
  }
}

class UtteranceReader {
 public:
  void readLine(std::string_view line);
  std::vector<PlotUtterance> finish();

 private:
  void readSegment(std::string_view line);
  void closeUtterance();

  std::vector<PlotUtterance> utterances_;
  PlotUtterance current_;
  bool hasTitle_ = false;
  std::string pendingMarks_;
  size_t lineNumber_ = 0;
};

void UtteranceReader::readLine(std::string_view line) {
  ++lineNumber_;
  std::string_view text = trimmed(line);
  if (text.empty()) return;
  if (text == "#") return closeUtterance();
  if (text.starts_with(kTargetComment)) {
    if (!hasTitle_) current_.title = commentText(text, kTargetComment);
    hasTitle_ = true;
  } else if (text.starts_with(kProsoComment)) {
    pendingMarks_ += commentText(text, kProsoComment);
  } else {
    readSegment(line);  // a segment or marker line, or a comment the reader skips
  }
}

// Hands one line to the phonetic-file reader, which skips comment lines.
void UtteranceReader::readSegment(std::string_view line) {
  std::istringstream in{std::string(line)};
  Phone phone;
  try {
    if (!(in >> phone)) return;
  } catch (const FatalError& error) {
    fatal(error.code(), "Line %zu: %s", lineNumber_, error.what());
  }
  if (phone.name != kMarkerName) checkNumbers(phone, lineNumber_);
  phone.marks = std::move(pendingMarks_);
  pendingMarks_.clear();
  current_.phones.push_back(std::move(phone));
  current_.lines.push_back(lineNumber_);
}

// Marks with no segment after them belong to nothing and are dropped.
void UtteranceReader::closeUtterance() {
  if (hasTitle_ || !current_.phones.empty()) utterances_.push_back(std::move(current_));
  current_ = PlotUtterance();
  hasTitle_ = false;
  pendingMarks_.clear();
}

std::vector<PlotUtterance> UtteranceReader::finish() {
  closeUtterance();  // text that ends without "#" still counts
  return std::move(utterances_);
}

}  // namespace

std::vector<PlotUtterance> readPhoneticUtterances(std::istream& in) {
  UtteranceReader reader;
  std::string line;
  while (std::getline(in, line)) reader.readLine(line);
  if (in.bad()) fatal(kExitFailure, "Cannot read the phonetic text\n");
  return reader.finish();
}

std::vector<PlotUtterance> readPlotUtterances(std::istream& in) {
  std::vector<PlotUtterance> utterances = readPhoneticUtterances(in);
  if (utterances.empty()) fatal(kExitFailure, "No utterance to draw: the text holds no segment\n");
  return utterances;
}

std::string phoneticTextToSvg(std::istream& in) {
  return utterancesToSvg(readPlotUtterances(in));
}
