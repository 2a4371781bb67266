// From read utterances to Festival's Segments utterances and the Scheme
// program that renders them.
#include <algorithm>
#include <cstdio>

#include "base/fatal.h"
#include "speak/speaker.h"
#include "wave/wave.h"

namespace {

constexpr std::string_view kSilence = "_";
constexpr const char* kPause = "pau";
constexpr const char* kVoice = "kal_diphone";
// An utterance without pitch targets is spoken flat at speak_text's base pitch.
constexpr double kFlatPitch = kDefaultBasePitch;
// Festival places a pitch mark every period: pitches outside these are taken
// as mistakes, not rendered.
constexpr double kLowestPitch = 20;
constexpr double kHighestPitch = 2000;
constexpr double kLongestSeconds = 3600;

void checkPitch(const Phone& phone, size_t line) {
  for (const PitchPoint& point : phone.pitch) {
    // Written as a negated range test so that a NaN frequency, for which both comparisons are
    // false, is rejected too.
    if (!(point.frequency >= kLowestPitch && point.frequency <= kHighestPitch))
      fatal(kExitFailure, "Line %zu: the pitch target (%g, %g) is outside %g to %g Hz\n", line,
            point.position, point.frequency, kLowestPitch, kHighestPitch);
  }
}

std::string festivalName(const Phone& phone, size_t line, const FestivalMap& map,
                         std::string_view mapName) {
  // Silence is settled before the lookup, so the map needs no entry for it, and one that exists
  // has no effect.
  if (phone.name == kSilence) return kPause;
  auto found = map.find(phone.name);
  if (found == map.end())
    fatal(kExitFailure, "Line %zu: the phone %s has no Festival name in %.*s\n", line, phone.name.c_str(),
          static_cast<int>(mapName.size()), mapName.data());
  return found->second;
}

// Puts each target, in time order, into the segment it falls in; targets
// before the start or after the end are moved onto them. `starts` holds the
// start in ms of each of `segments`.
void placeTargets(const std::vector<TimedTarget>& targets, const std::vector<double>& starts,
                  double end, std::vector<FestivalSegment>& segments) {
  for (const TimedTarget& target : targets) {
    double time = std::clamp(target.time, 0.0, end);
    // upper_bound gives the first segment starting after `time`; the one before it holds the
    // target. With starts 0, 100 and 250, time 180 gives k = 1 and an offset of 0.08 s, while time
    // 100 falls at the start of segment 1, not the end of segment 0. `starts` must be ascending
    // and begin at 0, or k could wrap below zero.
    size_t k = std::upper_bound(starts.begin(), starts.end(), time) - starts.begin() - 1;
    segments[k].targets.push_back({(time - starts[k]) / 1000, target.frequency});
  }
}

std::string number(double value) {
  char text[32];
  // Nine significant digits, with no trailing zeros, take at most 16 characters, so the buffer
  // can't overflow.
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string schemeString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Quotes and backslashes would end or alter the Scheme string, so a"b is written as "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void appendSegment(std::string& out, const FestivalSegment& segment) {
  // The name goes in unquoted, which relies on readFestivalMap admitting only symbol characters. A
  // 0.05 s pause with one target becomes (pau 0.05 (0.025 120)).
  out += "  (" + segment.name + " " + number(segment.duration);
  for (const FestivalTarget& target : segment.targets)
    out += " (" + number(target.time) + " " + number(target.frequency) + ")";
  out += ")\n";
}

}  // namespace

FestivalUtterance utteranceToFestival(const PlotUtterance& utterance, size_t number,
                                      const FestivalMap& map, std::string_view mapName) {
  Timeline timeline = utteranceToTimeline(utterance.phones);
  FestivalUtterance out;
  std::vector<FestivalSegment> segments;
  std::vector<double> starts;
  size_t i = 0;
  for (const Phone& phone : utterance.phones) {
    size_t line = utterance.lines[i];
    // `i` moves on before markers are skipped, keeping the phones, their lines and the timeline's
    // segments in step. `segments` and `starts` leave markers out and share an index of their own.
    const TimedSegment& timed = timeline.segments[i++];
    if (timed.marker) continue;
    checkPitch(phone, line);
    segments.push_back({festivalName(phone, line, map, mapName), phone.duration / 1000, {}});
    starts.push_back(timed.start);
    // One segment other than a pause makes this false for good. The test is on Festival's name, so
    // a phone the map turns into "pau" counts as silence too.
    out.silent = out.silent && segments.back().name == kPause;
  }
  if (segments.empty()) fatal(kExitFailure, "Utterance %zu holds no segment to speak\n", number);
  out.seconds = timeline.end / 1000;
  if (out.seconds > kLongestSeconds)
    fatal(kExitFailure, "Utterance %zu lasts %g s, longer than the %g s that can be rendered\n", number,
          out.seconds, kLongestSeconds);
  // This must come before the padding is added and the segments are moved out, since `starts` has
  // no entry for the leading pause.
  placeTargets(timeline.targets, starts, timeline.end, segments);

  double first = timeline.targets.empty() ? kFlatPitch : timeline.targets.front().frequency;
  double last = timeline.targets.empty() ? kFlatPitch : timeline.targets.back().frequency;
  // The target sits mid-pause, at 0.025 s, which keeps it off time 0. The pauses aren't counted in
  // `seconds`, which the renderer uses to cut them off.
  out.segments.push_back({kPause, kFestivalPadding, {{kFestivalPadding / 2, first}}});
  for (FestivalSegment& segment : segments) out.segments.push_back(std::move(segment));
  out.segments.push_back({kPause, kFestivalPadding, {{kFestivalPadding / 2, last}}});
  return out;
}

std::string festivalScript(const std::vector<FestivalUtterance>& utterances,
                           const std::vector<std::string>& waveFiles) {
  std::string out = std::string("(voice_") + kVoice + ")\n";
  for (size_t i = 0; i < utterances.size(); ++i) {
    // Skipping keeps `i` in step with `waveFiles`, which needs an entry even for a silent
    // utterance, though no sound is saved there.
    if (utterances[i].silent) continue;
    out += "(set! utterance (Utterance Segments (\n";
    for (const FestivalSegment& segment : utterances[i].segments) appendSegment(out, segment);
    out += ")))\n(utt.synth utterance)\n";
    out += "(utt.save.wave utterance " + schemeString(waveFiles[i]) + " 'riff)\n";
  }
  return out;
}
