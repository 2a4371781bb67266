// Drawing utterances as SVG.
//
// An utterance is first laid out on a timeline in ms (segments one after the
// other, targets at their position within their segment, sorted by time).
// Each panel then maps time and frequency to pixels with a linear scale. The
// segment edges are rounded to pixels before widths are taken from them, so
// the intervals tile the axis exactly. Labels that would overlap go to a
// second row, and those that fit neither row are left out (every interval
// still names itself in a tooltip). Text from the input is made valid XML:
// UTF-8 is kept, other bytes are taken as Latin-1, and characters that XML
// forbids become U+FFFD.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plot/plot.h"
#include "segments/carrier.h"

namespace {

// Panel layout, in pixels from the panel's top left corner.
constexpr double kLeft = 70, kRight = 30;
constexpr double kTitleBaseline = 28;
constexpr double kMarkRows[] = {54, 66};
constexpr double kPitchTop = 76, kPitchBottom = 256;
constexpr double kBandBottom = 298;
constexpr double kLabelRows[] = {274, 291};
constexpr double kLabelAlone = 281;  // the baseline when no label needs a second row
constexpr double kTickLabelBaseline = 316, kTimeCaptionBaseline = 336;
constexpr double kPanelHeight = 350;
// The plot area grows with the utterance's duration between these widths.
constexpr double kPixelsPerMs = 1.2, kMinPlotWidth = 560, kMaxPlotWidth = 1600;
constexpr double kTitleSize = 16, kLabelSize = 12.5, kMarkSize = 11;
constexpr double kCharWidth = 0.62;  // average glyph width per font size
constexpr double kLabelGap = 3;
constexpr double kMinHzSpan = 20;  // a flat contour still gets a readable scale
constexpr const char* kSilenceName = "_";

const char kStyle[] =
    "text{font-family:'DejaVu Sans',Verdana,Arial,sans-serif;fill:#333}"
    ".title{font-size:16px;font-weight:bold;fill:#111}"
    ".tick{font-size:11px;fill:#555}.caption{font-size:11px;fill:#777}"
    ".label{font-size:12.5px;text-anchor:middle}.mark{font-size:11px;fill:#8e44ad;text-anchor:middle;font-weight:bold}"
    ".grid{stroke:#e6e6e6;stroke-width:1}.edge{stroke:#d8dde6;stroke-width:1}"
    ".axis{stroke:#888;stroke-width:1}"
    ".seg{fill:#dfe8f5;stroke:#fff;stroke-width:1}.seg.odd{fill:#cbd9ee}"
    ".sil{fill:#d6d6d6;stroke:#fff;stroke-width:1}.silshade{fill:#f2f2f2}"
    ".marker{stroke:#8e44ad;stroke-width:1.5;stroke-dasharray:4 3}"
    ".contour{fill:none;stroke:#c0392b;stroke-width:2;stroke-linejoin:round}"
    ".target{fill:#c0392b;stroke:#fff;stroke-width:1.2}"
    ".note{font-size:12px;fill:#999;font-style:italic;text-anchor:middle}";

// Numbers in coordinates: at most two decimals, no trailing zeros.
std::string num(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

// Tick labels: the value as "%g" writes it.
std::string tickText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value == 0 ? 0.0 : value);
  return buffer;
}

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0x7F) ||
         (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Decodes one UTF-8 sequence at `i`; 0 when the bytes there are not one.
size_t utf8Length(std::string_view bytes, size_t i, char32_t& c) {
  unsigned char lead = bytes[i];
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > bytes.size()) return 0;
  c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = bytes[i + k];
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0 : length;
}

// The characters of a byte string as drawn.
std::u32string decodeText(std::string_view bytes) {
  std::u32string text;
  for (size_t i = 0; i < bytes.size();) {
    char32_t c = static_cast<unsigned char>(bytes[i]);
    size_t length = 1;
    if (c >= 0x80 && (length = utf8Length(bytes, i, c)) == 0) {
      c = static_cast<unsigned char>(bytes[i]);  // a lone byte: Latin-1
      length = 1;
    }
    text += isXmlChar(c) && c != '\n' && c != '\r' ? c : U'\uFFFD';
    i += length;
  }
  return text;
}

std::string escapeXml(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    switch (c) {
      case '&': out += "&amp;"; continue;
      case '<': out += "&lt;"; continue;
      case '>': out += "&gt;"; continue;
      case '"': out += "&quot;"; continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string xmlText(std::string_view bytes) { return escapeXml(decodeText(bytes)); }

// The text cut with an ellipsis to fit `width` pixels at `fontSize`.
std::string fittedText(std::string_view bytes, double width, double fontSize) {
  std::u32string text = decodeText(bytes);
  size_t fits = std::max(1.0, width / (fontSize * kCharWidth));
  if (text.size() > fits) text = text.substr(0, fits - 1) + U"\u2026";
  return escapeXml(text);
}

// A linear map from data values onto pixels.
struct Scale {
  double lo, hi, from, to;
  double operator()(double value) const { return from + (value - lo) * (to - from) / (hi - lo); }
};

// Multiples of 1, 2 or 5 times a power of ten between lo and hi, about
// `wanted` of them. Needs lo < hi, both finite.
std::vector<double> roundTicks(double lo, double hi, int wanted) {
  double raw = (hi - lo) / wanted;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double ratio = raw / magnitude;
  double step = magnitude * (ratio < 1.5 ? 1 : ratio < 3 ? 2 : ratio < 7 ? 5 : 10);
  std::vector<double> ticks;
  double first = std::ceil(lo / step - 1e-9);
  for (int k = 0; k < 4 * wanted; ++k) {
    double value = (first + k) * step;
    if (value > hi + step * 1e-9) break;
    ticks.push_back(value);
  }
  return ticks;
}

// A label centred at `centre`, `width` pixels wide.
struct Label {
  double centre;
  double width;
};

// The row of each label (-1: left out). Labels come in order along the axis
// and each takes the first row where it clears the last label placed there.
std::vector<int> placeLabels(const std::vector<Label>& labels, int rows) {
  std::vector<double> rowEnd(rows, -1e300);
  std::vector<int> placed;
  for (const Label& label : labels) {
    double start = label.centre - label.width / 2;
    int row = 0;
    while (row < rows && start < rowEnd[row] + kLabelGap) ++row;
    if (row == rows) {
      placed.push_back(-1);
      continue;
    }
    rowEnd[row] = label.centre + label.width / 2;
    placed.push_back(row);
  }
  return placed;
}

double textWidth(std::string_view bytes, double fontSize) {
  return decodeText(bytes).size() * fontSize * kCharWidth;
}

// Everything one panel needs to place its parts.
struct Panel {
  const PlotUtterance& utterance;
  Timeline timeline;
  Scale x;  // ms to pixels
  Scale y;  // Hz to pixels
  double width;
};

Scale timeScale(const Timeline& timeline) {
  double lo = 0, hi = timeline.end;
  for (const TimedTarget& target : timeline.targets) {
    lo = std::min(lo, target.time);
    hi = std::max(hi, target.time);
  }
  if (hi - lo < 1) hi = lo + 1;
  double plotWidth = std::clamp((hi - lo) * kPixelsPerMs, kMinPlotWidth, kMaxPlotWidth);
  return {lo, hi, kLeft, kLeft + plotWidth};
}

Scale frequencyScale(const Timeline& timeline) {
  double lo = 80, hi = 200;  // an empty contour still shows a voice's range
  if (!timeline.targets.empty()) {
    auto [low, high] = std::minmax_element(
        timeline.targets.begin(), timeline.targets.end(),
        [](const TimedTarget& a, const TimedTarget& b) { return a.frequency < b.frequency; });
    lo = low->frequency;
    hi = high->frequency;
  }
  double middle = (lo + hi) / 2;
  double span = std::max(hi - lo, kMinHzSpan);
  lo = middle - span * 0.6;
  hi = middle + span * 0.6;
  return {lo, hi, kPitchBottom, kPitchTop};
}

void drawTitle(const Panel& panel, std::string& out) {
  std::string_view title = panel.utterance.title;
  out += "<text class=\"title\" x=\"" + num(kLeft) + "\" y=\"" + num(kTitleBaseline) + "\">";
  out += title.empty() ? std::string("(no target text)")
                       : fittedText(title, panel.width - kLeft - kRight, kTitleSize);
  out += "<title>" + xmlText(title) + "</title></text>\n";
}

void drawFrequencyAxis(const Panel& panel, std::string& out) {
  double left = panel.x.from, right = panel.x.to;
  for (double value : roundTicks(panel.y.lo, panel.y.hi, 5)) {
    std::string y = num(panel.y(value));
    out += "<line class=\"grid\" x1=\"" + num(left) + "\" y1=\"" + y + "\" x2=\"" +
           num(right) + "\" y2=\"" + y + "\"/>";
    out += "<text class=\"tick\" x=\"" + num(left - 6) + "\" y=\"" + y +
           "\" text-anchor=\"end\" dy=\"0.35em\">" + tickText(value) + "</text>\n";
  }
  double middle = (kPitchTop + kPitchBottom) / 2;
  out += "<text class=\"caption\" transform=\"translate(18 " + num(middle) +
         ") rotate(-90)\" text-anchor=\"middle\">pitch (Hz)</text>\n";
}

// Segment intervals with their labels, silence shading and boundary lines.
void drawSegments(const Panel& panel, std::string& out) {
  std::vector<Label> labels;
  std::vector<const TimedSegment*> labelled;
  int count = 0;
  for (const TimedSegment& segment : panel.timeline.segments) {
    double left = std::round(panel.x(segment.start)), right = std::round(panel.x(segment.end));
    if (segment.marker) {
      out += "<line class=\"marker\" x1=\"" + num(left) + "\" y1=\"" + num(kPitchTop) +
             "\" x2=\"" + num(left) + "\" y2=\"" + num(kBandBottom) + "\">" +
             "<title>insertion marker</title></line>\n";
      continue;
    }
    bool silence = segment.name == kSilenceName;
    std::string tip = "<title>" + xmlText(segment.name) + " " +
                      tickText(segment.end - segment.start) + " ms</title>";
    std::string x = num(left), width = num(right - left);
    if (silence)
      out += "<rect class=\"silshade\" x=\"" + x + "\" y=\"" + num(kPitchTop) + "\" width=\"" +
             width + "\" height=\"" + num(kPitchBottom - kPitchTop) + "\"/>";
    out += "<line class=\"edge\" x1=\"" + x + "\" y1=\"" + num(kPitchTop) + "\" x2=\"" + x +
           "\" y2=\"" + num(kPitchBottom) + "\"/>";
    out += std::string("<rect class=\"") + (silence ? "sil" : count % 2 ? "seg odd" : "seg") +
           "\" x=\"" + x + "\" y=\"" + num(kPitchBottom) + "\" width=\"" + width +
           "\" height=\"" + num(kBandBottom - kPitchBottom) + "\">" + tip + "</rect>\n";
    if (!silence) ++count;
    labels.push_back({(left + right) / 2, textWidth(segment.name, kLabelSize)});
    labelled.push_back(&segment);
  }
  std::vector<int> rows = placeLabels(labels, 2);
  bool oneRow = std::find(rows.begin(), rows.end(), 1) == rows.end();
  for (size_t i = 0; i < labels.size(); ++i) {
    if (rows[i] < 0) continue;
    double baseline = oneRow ? kLabelAlone : kLabelRows[rows[i]];
    out += "<text class=\"label\" x=\"" + num(labels[i].centre) + "\" y=\"" + num(baseline) +
           "\">" + xmlText(labelled[i]->name) + "</text>\n";
  }
}

void drawMarks(const Panel& panel, std::string& out) {
  std::vector<Label> labels;
  std::vector<const TimedSegment*> marked;
  for (const TimedSegment& segment : panel.timeline.segments) {
    if (segment.marks.empty()) continue;
    double centre = (panel.x(segment.start) + panel.x(segment.end)) / 2;
    labels.push_back({centre, textWidth(segment.marks, kMarkSize)});
    marked.push_back(&segment);
  }
  if (labels.empty()) return;
  out += "<text class=\"caption\" x=\"" + num(kLeft - 6) + "\" y=\"" + num(kMarkRows[0]) +
         "\" text-anchor=\"end\">marks</text>\n";
  std::vector<int> rows = placeLabels(labels, 2);
  for (size_t i = 0; i < labels.size(); ++i) {
    if (rows[i] < 0) continue;
    out += "<text class=\"mark\" x=\"" + num(labels[i].centre) + "\" y=\"" +
           num(kMarkRows[rows[i]]) + "\">" + xmlText(marked[i]->marks) + "<title>marks of " +
           xmlText(marked[i]->name) + "</title></text>\n";
  }
}

void drawContour(const Panel& panel, std::string& out) {
  const std::vector<TimedTarget>& targets = panel.timeline.targets;
  if (targets.empty()) {
    out += "<text class=\"note\" x=\"" + num((panel.x.from + panel.x.to) / 2) + "\" y=\"" +
           num((kPitchTop + kPitchBottom) / 2) + "\">no pitch targets</text>\n";
    return;
  }
  out += "<polyline class=\"contour\" points=\"";
  for (const TimedTarget& target : targets)
    out += num(panel.x(target.time)) + "," + num(panel.y(target.frequency)) + " ";
  out.back() = '"';
  out += "/>\n";
  for (const TimedTarget& target : targets) {
    out += "<circle class=\"target\" cx=\"" + num(panel.x(target.time)) + "\" cy=\"" +
           num(panel.y(target.frequency)) + "\" r=\"3.5\"><title>" + tickText(target.time) +
           " ms, " + tickText(target.frequency) + " Hz</title></circle>\n";
  }
}

void drawTimeAxis(const Panel& panel, std::string& out) {
  out += "<line class=\"axis\" x1=\"" + num(panel.x.from) + "\" y1=\"" + num(kBandBottom) +
         "\" x2=\"" + num(panel.x.to) + "\" y2=\"" + num(kBandBottom) + "\"/>";
  out += "<line class=\"axis\" x1=\"" + num(panel.x.from) + "\" y1=\"" + num(kPitchTop) +
         "\" x2=\"" + num(panel.x.from) + "\" y2=\"" + num(kPitchBottom) + "\"/>\n";
  int wanted = std::max(2, static_cast<int>((panel.x.to - panel.x.from) / 90));
  for (double value : roundTicks(panel.x.lo, panel.x.hi, wanted)) {
    std::string x = num(panel.x(value));
    out += "<line class=\"axis\" x1=\"" + x + "\" y1=\"" + num(kBandBottom) + "\" x2=\"" + x +
           "\" y2=\"" + num(kBandBottom + 5) + "\"/>";
    out += "<text class=\"tick\" x=\"" + x + "\" y=\"" + num(kTickLabelBaseline) +
           "\" text-anchor=\"middle\">" + tickText(value) + "</text>\n";
  }
  out += "<text class=\"caption\" x=\"" + num((panel.x.from + panel.x.to) / 2) + "\" y=\"" +
         num(kTimeCaptionBaseline) + "\" text-anchor=\"middle\">time (ms)</text>\n";
}

void drawPanel(const Panel& panel, double top, std::string& out) {
  out += "<g transform=\"translate(0 " + num(top) + ")\">\n";
  drawTitle(panel, out);
  drawFrequencyAxis(panel, out);
  drawSegments(panel, out);
  drawMarks(panel, out);
  drawContour(panel, out);
  drawTimeAxis(panel, out);
  out += "</g>\n";
}

}  // namespace

Timeline utteranceToTimeline(const PhoneList& phones) {
  Timeline timeline;
  for (const Phone& phone : phones) {
    bool marker = phone.name == kMarkerName;
    double start = timeline.end;
    if (!marker) timeline.end += phone.duration;
    timeline.segments.push_back({phone.name, phone.marks, start, timeline.end, marker});
    if (marker) continue;
    for (const PitchPoint& point : phone.pitch)
      timeline.targets.push_back({start + phone.duration * point.position / 100, point.frequency});
  }
  std::stable_sort(timeline.targets.begin(), timeline.targets.end(),
                   [](const TimedTarget& a, const TimedTarget& b) { return a.time < b.time; });
  return timeline;
}

std::string utterancesToSvg(const std::vector<PlotUtterance>& utterances) {
  std::vector<Panel> panels;
  double width = 0;
  for (const PlotUtterance& utterance : utterances) {
    Timeline timeline = utteranceToTimeline(utterance.phones);
    Scale x = timeScale(timeline);
    Scale y = frequencyScale(timeline);
    panels.push_back({utterance, std::move(timeline), x, y, x.to + kRight});
    width = std::max(width, x.to + kRight);
  }
  double height = kPanelHeight * panels.size();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "\" height=\"" +
         num(height) + "\" viewBox=\"0 0 " + num(width) + " " + num(height) + "\">\n";
  out += std::string("<style>") + kStyle + "</style>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  for (size_t i = 0; i < panels.size(); ++i) drawPanel(panels[i], kPanelHeight * i, out);
  out += "</svg>\n";
  return out;
}
