// The speaker speak_text speaks with, and the tests, fuzz harnesses and
// benchmarks that speak as it does: a base pitch and a pitch range in Hz and
// a factor on every duration.
#pragma once

inline constexpr double kDefaultBasePitch = 130.0;
inline constexpr double kDefaultPitchRange = 40.0;
inline constexpr double kDefaultDurationFactor = 1.0;
