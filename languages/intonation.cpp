#include "languages/intonation.h"

#include <algorithm>
#include <utility>

#include "languages/languages.h"

namespace {

void appendTarget(Phone& phone, const TargetRule& rule, double basePitch,
                  double pitchRange) {
  phone.pitch.emplace_back(rule.position, rule.level.at(basePitch, pitchRange));
}

// The model's tune for the first tune mark of `marks`, if it has one.
const PhraseTune* findTune(const ProsodyModel& model, const std::string& marks) {
  for (const PhraseTune& tune : model.tunes) {
    if (marks.find(tune.mark) != std::string::npos) return &tune;
  }
  return nullptr;
}

}  // namespace

double PitchLevel::at(double basePitch, double pitchRange) const {
  // A level without a share of the range ignores it, even an infinite one.
  double pitch = basePitch + offsetHz;
  if (rangeShare != 0) pitch += rangeShare * pitchRange;
  return pitch;
}

double durationFactorForVowels(int vowels) {
  switch (vowels) {
    case 1: return 1.0;
    case 2: return 0.95;
    case 3: return 0.9;
    case 4: return 0.88;
    default: return 0.86;  // no vowel, or five and more
  }
}

// One walk over the phones. `previous` is the phone visited last (folded "~"
// phones aside); list elements keep their addresses while others are erased.
double markSegments(PhoneList& phones, const PhonemeTable& table,
                    const ProsodyModel& model) {
  int vowels = 0;
  Phone* firstVowel = nullptr;
  Phone* lastVowel = nullptr;
  Phone* previous = nullptr;
  for (auto it = phones.begin(); it != phones.end();) {
    if (model.foldsTildePhones && it->name == "~") {
      if (previous != nullptr) previous->marks += '1';
      it = phones.erase(it);
      continue;
    }
    Phone& phone = *it++;
    bool vowel = table.hasFeature(phone.name, 'V');
    if (vowel) {
      ++vowels;
      if (firstVowel == nullptr) firstVowel = &phone;
      lastVowel = &phone;
    }
    // A lengthening consonant right after a vowel lengthens that vowel; a
    // phone that is itself a vowel is never "right after" the last vowel.
    if (table.hasFeature(phone.name, 'Z') && previous != nullptr && previous == lastVowel) {
      lastVowel->marks += ':';
    }
    if (model.lengthensConsonantPairs && vowels > 0 && !vowel &&
        !table.hasFeature(previous->name, 'V')) {
      previous->marks += ':';
    }
    previous = &phone;
  }
  if (vowels > 0) {
    if (model.marksFirstVowel) firstVowel->marks += '=';
    lastVowel->marks += '&';
    phones.back().marks += '>';
  }
  return durationFactorForVowels(vowels);
}

void applyIntonation(PhoneList& phones, const PhonemeTable& table,
                     const ProsodyModel& model, double basePitch,
                     double pitchRange, double durationFactor) {
  if (phones.empty()) return;
  appendTarget(phones.front(), model.start, basePitch, pitchRange);
  // The last phone says how the phrase ends; its '&' target comes earlier.
  const PhraseTune* tune = findTune(model, phones.back().marks);
  const TargetRule& lastVowel = tune ? tune->lastVowel : model.lastVowel;
  const TargetRule& last = tune ? tune->last : model.last;
  double carried = 0;  // lengthening units every later phone starts with
  for (Phone& phone : phones) {
    const PhonemeInfo& timing = table.timing(phone.name);
    double units = carried;
    for (char mark : phone.marks) {
      switch (mark) {
        case '1':
          appendTarget(phone, model.accent, basePitch, pitchRange);
          units += model.accentUnits;
          break;
        case ':':
          units += model.lengthenedUnits;
          break;
        case '=':
          if (model.firstVowel) appendTarget(phone, *model.firstVowel, basePitch, pitchRange);
          break;
        case '&':
          units += model.lastVowelUnits;
          carried += model.lastVowelCarried;
          appendTarget(phone, lastVowel, basePitch, pitchRange);
          break;
        case '>':
          appendTarget(phone, last, basePitch, pitchRange);
          carried = 0;
          break;
        default:
          break;  // marks of other models
      }
    }
    carried = std::clamp(carried, -model.carriedLimit, model.carriedLimit);
    phone.duration = (units * timing.stretch + timing.baseDuration) * durationFactor;
  }
}

ModelledSpeak::ModelledSpeak(const ProsodyModel& model, VoiceData data,
                             std::string commandVariable)
    : Speak(std::move(data), std::move(commandVariable)), model_(model) {}

double ModelledSpeak::segmentRules(PhoneList& phones) const {
  return markSegments(phones, *phonemeTable, model_);
}

void ModelledSpeak::prosody(PhoneList& phones, double basePitch, double pitchRange,
                            double durationFactor) const {
  applyIntonation(phones, *phonemeTable, model_, basePitch, pitchRange, durationFactor);
}
