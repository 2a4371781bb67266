// Drawing utterances of phonetic text as an SVG picture.
//
// Phonetic text is split into utterances at lines "#". Within one utterance
// the "; Target " comment gives the title, each "; Proso " comment gives the
// marks of the segment that follows, and every other line goes to the
// phonetic-file reader. Each utterance becomes one panel: segments as
// labelled intervals along a time axis in ms, pitch targets placed at their
// position within their segment and joined in time order, a frequency axis
// in Hz, and the marks above their segments.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "segments/phone.h"

// One utterance as read for drawing. Marker segments keep the name
// ";;INSERT"; their numbers are prosody settings, not timing.
struct PlotUtterance {
  std::string title;  // the text of the "; Target " line, empty when none
  PhoneList phones;   // with the marks of the "; Proso " lines
  std::vector<size_t> lines;  // the line number each of `phones` was read from
};

// Reads every utterance of the text. Fatal, naming the line, for text that is
// not phonetic text or whose numbers cannot be drawn; fatal when the text
// holds no utterance at all.
std::vector<PlotUtterance> readPlotUtterances(std::istream& in);

// The same, but text without any utterance gives an empty list, for readers
// that word that error their own way.
std::vector<PlotUtterance> readPhoneticUtterances(std::istream& in);

// Where a segment and a pitch target fall on the time axis, in ms.
struct TimedSegment {
  std::string name;
  std::string marks;
  double start;
  double end;
  bool marker;  // an insertion marker: a point in time, drawn as a dashed line
};

struct TimedTarget {
  double time;
  double frequency;
};

struct Timeline {
  std::vector<TimedSegment> segments;  // in order; each starts where the last ended
  std::vector<TimedTarget> targets;    // sorted by time, as a synthesizer joins them
  double end = 0;                      // the sum of the durations
};

Timeline utteranceToTimeline(const PhoneList& phones);

// One standalone SVG document with one panel per utterance, top to bottom.
std::string utterancesToSvg(const std::vector<PlotUtterance>& utterances);

// Reads phonetic text and draws it: readPlotUtterances, then utterancesToSvg.
std::string phoneticTextToSvg(std::istream& in);
