// Rendering phonetic text to sound through Festival's diphone voice.
//
// The text is split into utterances as the plotter splits it. Each utterance
// becomes one Festival utterance of type Segments: every segment a Festival
// phone name, found in the voice's map file, with its duration in seconds and
// its pitch targets as (seconds into the segment, Hz). Silence `_` is
// Festival's pause; insertion markers are left out. Festival runs as a
// separate program on a script that saves one WAV per utterance; each is cut
// to the exact sum of its durations and they are joined into one 16-bit WAV.
//
// Festival needs some help to render our timing and pitch exactly: a pitch
// target at time 0 or beyond the last segment breaks it, and it holds the
// first target's frequency flat up to the second target instead of joining
// them. So each utterance is rendered between two short pauses that carry a
// copy of its first and last pitch targets, and those pauses are cut off again.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plot/plot.h"

// Our phone name to Festival's.
using FestivalMap = std::map<std::string, std::string, std::less<>>;

// A map file: "#" comment lines, blank lines, and one phone a line, our name
// then Festival's. Fatal, naming the line and `fileName`, for anything else.
FestivalMap readFestivalMap(std::istream& in, const std::string& fileName);
FestivalMap loadFestivalMap(const std::string& fileName);

struct FestivalTarget {
  double time;       // seconds from the start of the segment
  double frequency;  // Hz
};

struct FestivalSegment {
  std::string name;  // Festival's phone name
  double duration;   // seconds
  std::vector<FestivalTarget> targets;
};

struct FestivalUtterance {
  std::vector<FestivalSegment> segments;  // with the two padding pauses
  double seconds = 0;                     // the sum of our durations, without the padding
  bool silent = true;                     // pauses only: no need to ask Festival
};

// The pause that frames every utterance sent to Festival, in seconds.
inline constexpr double kFestivalPadding = 0.05;

// Maps one utterance (the `number`th of the text, from 1). Fatal, naming the
// line, for a phone the map lacks or a pitch Festival cannot render; fatal
// for an utterance without segments. `mapName` names the map in messages.
FestivalUtterance utteranceToFestival(const PlotUtterance& utterance, size_t number,
                                      const FestivalMap& map, std::string_view mapName);

// The Scheme program that selects the voice, synthesizes each utterance that
// is not silent and saves it as a WAV in `waveFiles[i]`.
std::string festivalScript(const std::vector<FestivalUtterance>& utterances,
                           const std::vector<std::string>& waveFiles);

// Sound as 16-bit mono samples.
struct Sound {
  int rate = 16000;
  std::vector<int16_t> samples;
};

// A RIFF WAV of 16-bit mono PCM; fatal for anything else.
Sound readWav(std::string_view bytes);
std::string wavBytes(const Sound& sound);

// Renders every utterance with the `festival` program found on the path and
// joins them, each exactly as long as its durations.
Sound renderWithFestival(const std::vector<FestivalUtterance>& utterances);

// The whole job: phonetic text in, WAV file contents out.
std::string phoneticTextToWav(std::istream& in, const FestivalMap& map, std::string_view mapName);

// Plays a WAV file with the first sound player found on the path. Fatal when
// there is none or it fails.
void playWavFile(const std::string& fileName);
