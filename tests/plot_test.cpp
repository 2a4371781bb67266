// The plotter's library: splitting phonetic text into utterances, laying
// them out in time, and the SVG drawn from them.
#include "plot/plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>

#include "base/fatal.h"
#include "program_runner.h"

namespace {

std::vector<PlotUtterance> read(const std::string& text) {
  std::istringstream in(text);
  return readPlotUtterances(in);
}

std::string svgFor(const std::string& text) {
  std::istringstream in(text);
  return phoneticTextToSvg(in);
}

// "title|name duration marks (position,frequency)...;" per utterance.
std::string dump(const std::vector<PlotUtterance>& utterances) {
  // Writes all fields with separators, so that one string comparison shows a wrong, missing or
  // surplus phone, mark or target.
  std::ostringstream out;
  for (const PlotUtterance& utterance : utterances) {
    out << utterance.title << '|';
    for (const Phone& phone : utterance.phones) {
      out << phone.name << ' ' << phone.duration << ' ' << phone.marks;
      for (const PitchPoint& point : phone.pitch)
        out << '(' << point.position << ',' << point.frequency << ')';
      out << ';';
    }
    out << '\n';
  }
  return out.str();
}

TEST(PlotReading, SplitsUtterancesAndTakesTheirComments) {
  // In the last case the three numbers of the INSERT line land in one phone: 130 as frequency, 40
  // as position and 2 as duration. Utterances without title and segments leave no entry, so the
  // lone "#" lines there add nothing to the dump.
  const struct { const char* text; const char* dump; } kCases[] = {
      // What speak_text sends.
      {"; Target hi\n_ 100\nhh 60 (0, 118)  \n; Proso 1\nay 90  \n\n_ 100\n#\n",
       "hi|_ 100 ;hh 60 (0,118);ay 90 1;_ 100 ;\n"},
      // Two utterances, the second without its "#"; an empty target.
      {"; Target a\n_ 10\n#\n; Target \nb 20\n", "a|_ 10 ;\n|b 20 ;\n"},
      // Marks gather over several lines; marks before "#" belong to nothing.
      {"; Proso 1\n; Proso &\na 5\n; Proso >\n#\n", "|a 5 1&;\n"},
      // Carriage returns, other comments, markers, empty utterances.
      {"#\n; Target x\r\n; note\r\n;; INSERT 130 40 2\r\na 5 (0,1)\r\n#\r\n#\n",
       "x|;;INSERT 2 (40,130);a 5 (0,1);\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(dump(read(c.text)), c.dump);
  }
}

TEST(PlotReading, ReportsTextThatCannotBeDrawn) {
  // Line numbers count every line, the title included. In "100ms" the number is read up to the "m"
  // and the rest is taken for a pitch pair, hence the wording of that message. 1e400 is too large
  // for a double and arrives as infinity.
  const struct { const char* text; const char* message; } kCases[] = {
      {"hello world\n", "Line 1: Error in hello world\n"},
      {"; Target x\n_ 100\na 100ms\n#\n",
       "Line 3: Fatal error in line:a 100ms\nAt the pitch pair:ms????\n"},
      {"", "No utterance to draw: the text holds no segment\n"},
      {"#\n\n; comment\n#\n", "No utterance to draw: the text holds no segment\n"},
      {"_ 100\na -5\n", "Line 2: the duration -5 cannot be drawn\n"},
      {"a 1e400\n", "Line 1: the duration inf cannot be drawn\n"},
      {"a 10 (0, 1e10)\n", "Line 1: the pitch target (0, 1e+10) cannot be drawn\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    try {
      read(c.text);
      // Reached only when read() accepts the text. ADD_FAILURE does not leave the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), std::string(c.message));
    }
  }
}

TEST(PlotTimeline, TargetsSitAtTheirPositionAndSegmentsTileTheAxis) {
  PlotUtterance utterance = read(
      "_ 200\n"
      "a 100 (50, 120) (0, 110)\n"  // out of time order within the segment
      ";;INSERT 130 40 1\n"         // a point in time: no duration, no target
      "b 0 (100, 90)\n"
      "c 80.5 (100, 100)\n"
      "_ 100\n")[0];
  // The segments run 0-200, 200-300, the marker at 300, b at 300 with no length, 300-380.5 and
  // 380.5-480.5 ms.
  Timeline timeline = utteranceToTimeline(utterance.phones);
  ASSERT_EQ(timeline.targets.size(), 4u);
  // Position 0 of a is 200 ms and position 50 is 250 ms, so its two targets come out swapped. For
  // b, 100 % of a zero duration is still 300 ms. The times are whole or half milliseconds, which a
  // double holds exactly, so they can be compared without a tolerance.
  const double kTimes[] = {200, 250, 300, 380.5};
  const double kFrequencies[] = {110, 120, 90, 100};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(timeline.targets[i].time, kTimes[i]);
    EXPECT_EQ(timeline.targets[i].frequency, kFrequencies[i]);
  }
  ASSERT_EQ(timeline.segments.size(), 6u);
  // Each segment must start exactly where the one before ended, the marker and the zero-length b
  // included; a gap or an overlap fails here.
  double end = 0;
  for (const TimedSegment& segment : timeline.segments) {
    EXPECT_EQ(segment.start, end) << segment.name;
    end = segment.end;
  }
  EXPECT_EQ(end, 480.5);
  EXPECT_EQ(timeline.end, 480.5);
  EXPECT_TRUE(timeline.segments[2].marker);
  EXPECT_EQ(timeline.segments[2].start, timeline.segments[2].end);
}

// Gives NAN for a missing attribute. NAN equals nothing, not even itself, and is near nothing, so
// the caller's EXPECT_EQ or EXPECT_NEAR then fails. The blank before the name keeps "x" from
// matching inside "cx".
double attribute(const std::string& element, const std::string& name) {
  std::smatch match;
  std::regex pattern(" " + name + "=\"([-0-9.]+)\"");
  if (!std::regex_search(element, match, pattern)) return NAN;
  return std::stod(match[1]);
}

// Collects the opening tags in document order. `start` is used as a regular expression, so it may
// hold alternatives, but its special characters need escaping.
std::vector<std::string> elements(const std::string& svg, const std::string& start) {
  std::vector<std::string> found;
  std::regex pattern(start + "[^>]*>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

// The pixel x of the time axis tick labelled `label`.
double tickX(const std::string& svg, const std::string& label) {
  std::smatch match;
  // The label must stand between "middle">" and "<", so that "20" does not match the tick "200".
  std::regex pattern("<text class=\"tick\" x=\"([-0-9.]+)\"[^>]*middle\">" + label + "<");
  if (!std::regex_search(svg, match, pattern)) return NAN;
  return std::stod(match[1]);
}

TEST(PlotSvg, DrawsTargetsAndIntervalsWhereTheTimeAxisSays) {
  // The durations are chosen so that the points to check fall on labelled ticks or midway between
  // two: b starts at 300 ms, 37 + 63 brings c to 400 ms, and the whole ends at 500 ms.
  std::string svg = svgFor("_ 200\na 100 (50, 120)\nb 37 (0, 100)\nc 63\n_ 100\n");
  std::vector<std::string> circles = elements(svg, "<circle");
  ASSERT_EQ(circles.size(), 2u);
  double x200 = tickX(svg, "200"), x300 = tickX(svg, "300");
  EXPECT_NEAR(attribute(circles[0], "cx"), (x200 + x300) / 2, 0.01);  // at 250 ms
  EXPECT_NEAR(attribute(circles[1], "cx"), x300, 0.01);

  // Pauses and other segments have different classes; the alternatives pick up both kinds, five in
  // all, and leave other rectangles out.
  std::vector<std::string> intervals = elements(svg, "<rect class=\"(seg[^\"]*|sil)\"");
  ASSERT_EQ(intervals.size(), 5u);
  EXPECT_EQ(attribute(intervals[0], "x"), tickX(svg, "0"));
  for (size_t i = 1; i < intervals.size(); ++i) {
    double previousEnd = attribute(intervals[i - 1], "x") + attribute(intervals[i - 1], "width");
    EXPECT_NEAR(attribute(intervals[i], "x"), previousEnd, 1e-9) << i;
  }
  EXPECT_NEAR(attribute(intervals[4], "x") + attribute(intervals[4], "width"), tickX(svg, "500"),
              1e-9);
}

TEST(PlotSvg, KeepsLabelsOfShortSegmentsApart) {
  std::string text;
  for (int i = 0; i < 80; ++i) text += "ng 2\n";  // far narrower than their labels
  std::string svg = svgFor(text);
  std::vector<std::string> labels = elements(svg, "<text class=\"label\"");
  // Some labels must be drawn and some dropped: 80 labels of about 16 pixels do not all fit.
  EXPECT_GT(labels.size(), 2u);
  EXPECT_LT(labels.size(), 80u);
  std::map<double, double> rowEnds;  // baseline: right end of the last label
  for (const std::string& label : labels) {
    // x is the middle of a label, so it reaches 8 pixels to each side. The check relies on the
    // labels of one row coming in order from left to right.
    double x = attribute(label, "x"), y = attribute(label, "y");
    if (rowEnds.count(y)) {
      EXPECT_GT(x - 8, rowEnds[y]) << label;
    }
    rowEnds[y] = x + 8;  // "ng" is about 16 pixels wide
  }
}

TEST(PlotSvg, MatchesTheGoldenPicture) {
  // The source directory is compiled in, so unlike a relative path this one does not depend on
  // where the test is started.
  const std::string golden = SPEAK_SOURCE_DIR "/tests/golden/plot_small";
  std::ifstream in(golden + ".pho");
  // Regenerate after a deliberate change of the picture with
  // build/test/phonetic_plot -o tests/golden/plot_small.svg tests/golden/plot_small.pho
  EXPECT_EQ(phoneticTextToSvg(in), readFile(golden + ".svg"));
}

// Inputs meant to trip the drawing: markup and bytes that are not UTF-8 in
// the text, extreme but drawable numbers, empty and zero-length panels.
const char* const kAwkwardTexts[] = {
    "; Target <b>&amp;\"x\"</b> \xe9t\xe9 \xff\xfe \x01\x7f \xed\xa0\x80 \xef\xbf\xbf "
    "\xf4\x90\x80\x80 \xc3\xa9\n; Proso <&>\n<a&> 10 (50, 100)\n#\n",
    "; Target only a title\n#\n",
    "a 0\nb 0 (0, 1e9) (100, -1e9)\n#\nc 1e9 (-1e9, 1e-30)\n#\n",
    "a 1e-30 (0, 100) (100, 100.000001)\n",
    ";;INSERT\n;;INSERT 1 2 3\nx 1\n",
    "; Target \xe2\x82\n\xc3 5 (50, 5)\n",
};

TEST(PlotSvg, EscapesTextAndNeverDrawsNonNumbers) {
  for (const char* text : kAwkwardTexts) {
    SCOPED_TRACE(text);
    std::string svg = svgFor(text);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    // The phone's name as it was typed; it may appear only in its escaped form, which is checked
    // below.
    EXPECT_EQ(svg.find("<a&>"), std::string::npos);
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
  }
  std::string svg = svgFor(kAwkwardTexts[0]);
  // The title is plain text, so its "&amp;" is escaped again to "&amp;amp;". The byte e9 is not
  // valid UTF-8 here and is taken as Latin-1, which gives c3 a9.
  EXPECT_NE(svg.find("&lt;b&gt;&amp;amp;&quot;x&quot;&lt;/b&gt; \xc3\xa9t\xc3\xa9 "), std::string::npos);
  EXPECT_NE(svg.find(">&lt;a&amp;&gt;<"), std::string::npos);
}

#ifdef SPEAK_XMLLINT
TEST(PlotSvg, IsWellFormedXml) {
  ScratchDir dir;
  std::vector<std::string> texts(std::begin(kAwkwardTexts), std::end(kAwkwardTexts));
  texts.push_back(readFile(SPEAK_SOURCE_DIR "/tests/golden/plot_small.pho"));
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    std::string file = dir.write("plot" + std::to_string(i) + ".svg", svgFor(texts[i]));
    // With --noout xmllint only parses, and its exit status is nonzero when the file is not well
    // formed.
    std::string command = std::string(SPEAK_XMLLINT) + " --noout " + file;
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
}
#endif

// Mangled phonetic text either draws or gives a fatal error; anything else
// (a crash, another exception, a sanitizer report) fails the test.
TEST(PlotSvg, SurvivesMangledText) {
  const std::string seed = readFile(SPEAK_SOURCE_DIR "/tests/golden/plot_small.pho");
  // Mostly characters that mean something in the format, so that edits hit numbers, pairs,
  // comments and markers; c3 alone is half a UTF-8 character. The array ends in a NUL, which the -
  // 1 below leaves out.
  const char kAlphabet[] = "0123456789.-+e(),; \n#_aINSERT\t\xc3";
  // The fixed seed makes each run try the same 3000 texts, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text = seed;
    for (int edits = random() % 6 + 1; edits > 0; --edits) {
      // `at` may equal the size, which is a valid place to insert but not to erase, hence the
      // check on the next line. An erase that runs past the end is cut short by std::string.
      size_t at = random() % (text.size() + 1);
      if (random() % 2 && at < text.size()) text.erase(at, 1 + random() % 4);
      else text.insert(at, 1, kAlphabet[random() % (sizeof kAlphabet - 1)]);
    }
    try {
      std::string svg = svgFor(text);
      // ASSERT ends the test at the first bad text and prints it, so one fault is not reported
      // again in later rounds.
      ASSERT_EQ(svg.find("nan"), std::string::npos) << text;
    } catch (const FatalError&) {
    }
  }
}

}  // namespace
