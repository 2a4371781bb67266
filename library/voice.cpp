// The library's Voice over the speaking road.
//
// A Voice owns a pool of loaded copies of one voice. Each call borrows one
// (loading another when every copy is busy) and gives it back, so copies are
// never shared between threads: the converters keep scratch space and
// caches. Copies loaded from one compiled image share its mapping and the
// graphone memo of decoded words, both safe to share. Every entry point
// turns the road's fatal errors into speakfront::Error at the boundary.
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "base/fatal.h"
#include "library/ipa.h"
#include "library/speak_guard.h"
#include "segments/phone.h"
#include "speak/speak.h"
#include "speak/speaker.h"
#include "voice/voice.h"

using speakfront::Error;

struct speakfront::Voice::State {
  std::string path;
  std::optional<IpaMap> ipa;
  std::string ipaPath;
  std::mutex mutex;
  std::vector<std::unique_ptr<Speak>> idle;  // loaded copies no call holds

  // A loaded copy for the caller's use alone, until it is handed back.
  std::unique_ptr<Speak> borrow() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (!idle.empty()) {
        std::unique_ptr<Speak> speak = std::move(idle.back());
        idle.pop_back();
        return speak;
      }
    }
    return initSpeak(path);
  }
  void giveBack(std::unique_ptr<Speak> speak) {
    std::lock_guard<std::mutex> lock(mutex);
    idle.push_back(std::move(speak));
  }
};

namespace {

// Runs `body` with a borrowed copy of the voice, handed back afterwards
// even when the body throws.
template <typename Body>
auto withSpeak(speakfront::Voice::State& state, Body&& body) {
  struct Loan {
    speakfront::Voice::State& state;
    std::unique_ptr<Speak> speak;
    ~Loan() {
      if (speak) state.giveBack(std::move(speak));
    }
  } loan{state, state.borrow()};
  return body(*loan.speak);
}

std::vector<speakfront::Word> wordsOf(Speak& speak, std::string_view text, bool keepPunctuation) {
  std::vector<speakfront::Word> words;
  speak.readWords(text, keepPunctuation,
                  [&](std::string_view read, PhoneList& phones, bool boundary) {
                    speakfront::Word& word = words.emplace_back();
                    word.text = read;
                    word.boundary = boundary;
                    word.phones.reserve(phones.size());
                    for (Phone& phone : phones) {
                      bool vowel = speak.phonemeTable->hasFeature(phone.name, 'V');
                      bool stressed = phone.marks.find('1') != std::string::npos;
                      word.phones.push_back({std::move(phone.name), stressed, vowel});
                    }
                  });
  return words;
}

// One line written as `format` says, with a borrowed copy of the voice.
std::string transcribeWith(const speakfront::Voice::State& state, Speak& speak,
                           std::string_view text, const speakfront::Format& format) {
  if (format.ipa && !state.ipa) {
    fatal(kExitFailure, "The voice has no IPA map: %s\n", state.ipaPath.c_str());
  }
  std::string line;
  appendWords(line, wordsOf(speak, text, format.keepPunctuation), format,
              state.ipa ? &*state.ipa : nullptr, state.ipaPath);
  return line;
}

}  // namespace

namespace speakfront {

Voice::Voice(const std::string& descriptionPath) : state_(std::make_unique<State>()) {
  guardFatal([&] {
    state_->path = descriptionPath;
    state_->idle.push_back(initSpeak(descriptionPath));
    state_->ipaPath = ipaMapPath(descriptionPath);
    std::ifstream map(state_->ipaPath);
    if (map) state_->ipa = readIpaMap(map, state_->ipaPath);
  });
}

Voice::Voice(Voice&&) noexcept = default;
Voice& Voice::operator=(Voice&&) noexcept = default;
Voice::~Voice() = default;

std::vector<Word> Voice::phonemize(std::string_view text, bool keepPunctuation) const {
  return guardFatal([&] {
    return withSpeak(*state_, [&](Speak& speak) { return wordsOf(speak, text, keepPunctuation); });
  });
}

std::string Voice::transcribe(std::string_view text, const Format& format) const {
  return guardFatal([&] {
    return withSpeak(*state_, [&](Speak& speak) { return transcribeWith(*state_, speak, text, format); });
  });
}

std::vector<std::string> Voice::transcribe(const std::vector<std::string>& lines,
                                           const Format& format, unsigned threads) const {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(lines.size(), 1)));
  std::vector<std::string> out(lines.size());
  // Each thread takes every threads-th line; the first error wins.
  std::mutex errorMutex;
  std::optional<Error> error;
  auto work = [&](unsigned first) {
    try {
      guardFatal([&] {
        withSpeak(*state_, [&](Speak& speak) {
          for (size_t i = first; i < lines.size(); i += threads) {
            out[i] = transcribeWith(*state_, speak, lines[i], format);
          }
          return 0;
        });
      });
    } catch (const Error& e) {
      std::lock_guard<std::mutex> lock(errorMutex);
      if (!error) error = e;
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work, t);
  work(0);
  for (std::thread& worker : workers) worker.join();
  if (error) throw *error;
  return out;
}

std::vector<Segment> Voice::utterance(std::string_view text) const {
  return guardFatal([&] {
    std::vector<Segment> segments;
    withSpeak(*state_, [&](Speak& speak) {
      speak.speak(text, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor,
                  [&](PhoneList& part) {
                    for (const Phone& phone : part) {
                      Segment& segment = segments.emplace_back();
                      segment.name = phone.name;
                      segment.duration = phone.duration;
                      for (const PitchPoint& point : phone.pitch) {
                        segment.pitch.push_back({point.position, point.frequency});
                      }
                    }
                  });
      return 0;
    });
    return segments;
  });
}

std::string Voice::utteranceText(std::string_view text) const {
  return guardFatal([&] {
    std::string out;
    withSpeak(*state_, [&](Speak& speak) {
      speak.speak(text, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor,
                  [&](PhoneList& part) { appendPhoneText(out, part); });
      return 0;
    });
    return out;
  });
}

std::string Voice::ipa(std::string_view phone) const {
  return guardFatal([&] {
    if (!state_->ipa) fatal(kExitFailure, "The voice has no IPA map: %s\n", state_->ipaPath.c_str());
    auto it = state_->ipa->ipa.find(std::string(phone));
    if (it == state_->ipa->ipa.end()) {
      fatal(kExitFailure, "Phone \"%.*s\" is not in the IPA map %s\n", static_cast<int>(phone.size()),
            phone.data(), state_->ipaPath.c_str());
    }
    return it->second.plain;
  });
}

bool Voice::hasIpa() const { return state_->ipa.has_value(); }
const std::string& Voice::path() const { return state_->path; }

std::string defaultVoicePath() {
  // An installed tree keeps the voices in share/ beside lib/ (or beside
  // lib/<triplet>/ or lib/python3/dist-packages/): look up from the file
  // that holds this code.
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&defaultVoicePath), &info) && info.dli_fname) {
    std::error_code ignored;
    std::filesystem::path folder =
        std::filesystem::weakly_canonical(info.dli_fname, ignored).parent_path();
    for (int up = 0; up < 4 && folder.has_parent_path(); ++up, folder = folder.parent_path()) {
      std::filesystem::path voice =
          folder.parent_path() / "share/speakfront/voices/american/voice";
      if (std::filesystem::is_regular_file(voice, ignored)) return voice.string();
    }
  }
  return SPEAKFRONT_DEFAULT_VOICE;
}

const char* version() { return SPEAKFRONT_VERSION; }

}  // namespace speakfront
