// Helpers the tests share: the writer's text of a segment list, words joined
// with spaces, the message of a fatal error, and the smallest converter model.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.h"
#include "segments/phone.h"
#include "tree/decision.h"

// A converter model that turns every letter into the phone "a".
inline constexpr const char* kTinyModel = "T\n[ 1 _ a a ]\n";

// The phone names of each utterance in speak_text's echo (the phones
// between its opening and closing "_ 100", pauses left out), one string
// each, every name followed by a space.
std::vector<std::string> phonesOfUtterances(const std::string& echo);

// The phonetic text the writer makes of `phones`.
std::string written(const PhoneList& phones);

// The parts joined with single spaces.
template <typename Parts>
std::string joined(const Parts& parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += ' ';
    text += std::string_view(part);
  }
  return text;
}
std::string joined(const FeatureVector& features);

// The message of the fatal error `body` raises, or nullopt when it raises
// none; the error's code must be `code`.
template <typename Body>
std::optional<std::string> fatalMessage(Body body, int code = kExitFailure) {
  try {
    body();
  } catch (const FatalError& error) {
    if (error.code() != code) return "code " + std::to_string(error.code()) + ": " + error.what();
    return error.what();
  }
  return std::nullopt;
}
