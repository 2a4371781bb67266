/*
 * Checks how a token becomes a Phone, how phones are written as synthesizer text, and how
 * UtteranceWriter passes on a whole utterance. The format tests fill in phones by hand and compare
 * the text from written() with literal strings. The number tests put one value into a duration and
 * a pitch target and use snprintf or a default stream as the reference. The last test feeds a
 * writer its head, segments and tail in that order, collects the pieces and compares their sum
 * with composeUtterance.
 */
#include "segments/phone.h"
#include "segments/utterance.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(PhoneToken, TrailingOneBecomesStressMark) {
  // One trailing "1" at most is taken off: "a11" keeps the name "a1" and gets the mark "1". A "1"
  // that is not last stays in the name, and a token of just "1" leaves the name empty.
  const struct { const char* token; const char* name; const char* marks; } kCases[] = {
      {"a1", "a", "1"}, {"a11", "a1", "1"}, {"a2", "a2", ""},
      {"1", "", "1"},   {"", "", ""},       {"1a", "1a", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.token);
    Phone phone(c.token);
    EXPECT_EQ(phone.name, c.name);
    EXPECT_EQ(phone.marks, c.marks);
    EXPECT_EQ(phone.duration, 0);
    EXPECT_TRUE(phone.pitch.empty());
  }
}

TEST(AppendPhones, SplitsOnWhiteSpaceOfAnyLength) {
  PhoneList list;
  appendPhones(list, "  p  a1 t ");
  // An ASSERT, because the lines below step through three elements and would run past the end of a
  // shorter list.
  ASSERT_EQ(list.size(), 3u);
  auto it = list.begin();
  EXPECT_EQ(it->name, "p");
  EXPECT_EQ((++it)->name, "a");
  EXPECT_EQ(it->marks, "1");
  EXPECT_EQ((++it)->name, "t");

  PhoneList none;
  appendPhones(none, " \t\n ");
  EXPECT_TRUE(none.empty());

  // A token this long would show a fixed-size buffer by being cut or split.
  PhoneList longToken;
  appendPhones(longToken, std::string(100000, 'x') + "1 y");
  ASSERT_EQ(longToken.size(), 2u);
  EXPECT_EQ(longToken.front().name, std::string(100000, 'x'));
  EXPECT_EQ(longToken.front().marks, "1");
}

TEST(PhoneWriter, WritesTheSynthesizerFormat) {
  // The constructor moves the "1" into marks, which is why a "; Proso 1" line comes before the
  // segment. The silence below has no marks and so gets no such line.
  Phone a("a1");
  a.duration = 87.5;
  a.pitch = {{0, 120}, {100, 110}};
  EXPECT_EQ(written({a}), "; Proso 1\na 87.5 (0, 120) (100, 110)  \n");

  Phone silence("_");
  silence.duration = 100;
  EXPECT_EQ(written({silence}), "_ 100  \n");

  Phone marked("o");
  marked.marks = "1:=&";
  marked.duration = 156;
  EXPECT_EQ(written({marked, silence}), "; Proso 1:=&\no 156  \n_ 100  \n");

  Phone marker(";;INSERT");
  marker.duration = 1;
  marker.pitch = {{40, 130}};
  EXPECT_EQ(written({marker}), ";;INSERT 1 (40, 130)  \n");

  EXPECT_EQ(written({}), "");
}

TEST(PhoneWriter, NumbersUseSixSignificantDigits) {
  // Six digits turn 1234567 into 1.23457e+06. As with "%g", exponent notation starts at 1e6 and
  // below 1e-4, so 0.00001 reads 1e-05.
  const struct { double value; const char* text; } kCases[] = {
      {100, "100"}, {87.5, "87.5"}, {1.0 / 3, "0.333333"},
      {1234567, "1.23457e+06"}, {1e6, "1e+06"}, {0.00001, "1e-05"}, {-4.5, "-4.5"},
  };
  for (const auto& c : kCases) {
    Phone phone("x");
    phone.duration = c.value;
    EXPECT_EQ(written({phone}), std::string("x ") + c.text + "  \n");
  }
}

// Every number reads as the C library's "%g" writes it, whatever its size.
TEST(PhoneWriter, NumbersMatchPrintfG) {
  // Some values sit where rounding changes the notation: 999999.5 rounds to seven digits before
  // the point and is written 1e+06. Signed zeros, the smallest denormal and both infinities are
  // covered as well.
  std::vector<double> values = {0.0, -0.0, 0.5, 99999.95, 999999.5, 1e-4, 9.999995e-5,
                                1e300, -1e-300, 5e-324, 1.0 / 0.0, -1.0 / 0.0};
  double x = 1.0;
  for (int i = 0; i < 2000; ++i) {
    x = x * 1.37 + 0.013;
    // Growth of about 37% a step carries x up to 1e12, and the division then drops it to just
    // above 0.1, so the values sweep that range again and again.
    if (x > 1e12) x /= 1e13;
    values.push_back(i % 2 ? x : -x / 97);
  }
  for (double value : values) {
    Phone phone("x");
    phone.duration = value;
    phone.pitch = {{value, value}};
    char expected[64];
    std::snprintf(expected, sizeof expected, "%g", value);
    std::string number = expected;
    ASSERT_EQ(written({phone}), "x " + number + " (" + number + ", " + number + ")  \n");
  }
}

// The writer against a default stream, which writes doubles as "%g" does,
// on random values of every magnitude and on values that round at the
// sixth significant digit, in both directions and across a power of ten.
TEST(PhoneWriter, NumbersMatchStreamOutputOnRandomValues) {
  // 9.9999949 stays 9.99999, while 9.9999951e-5 rounds up to the next power of ten and so leaves
  // exponent notation, as 0.0001.
  std::vector<double> values = {-0.0, 1.234565, 1.234575, 9.999995, 9.9999949, 0.00012345650,
                                123456.5, 999999.4, 999999.5, 1e-5, 9.9999951e-5, 1e16,
                                std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min()};
  // The fixed seed repeats the same engine output on each run, so a failing value turns up again.
  std::mt19937_64 random(42);
  std::uniform_int_distribution<uint64_t> bits;
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_real_distribution<double> usual(-4.5, 6.5);
  for (int i = 0; i < 20000; ++i) {
    uint64_t pattern = bits(random);
    double raw;
    // Random bits taken as a double reach exponents that a uniform range of numbers would hardly
    // ever hit. Patterns that form infinities or NaN are dropped on the next line.
    std::memcpy(&raw, &pattern, sizeof raw);
    if (std::isfinite(raw)) values.push_back(raw);
    values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    // For example, 1234565 / 10 gives 123456.5, an exact tie between two six-digit results.
    values.push_back(std::round(unit(random) * 1e7) / 10);  // ends in 5 often: ties at the 6th digit
    // Durations and pitch targets: 1e-4 to 1e6, and binary fractions there.
    values.push_back(std::pow(10.0, usual(random)));
    // The shift leaves 40 bits, and scaling by 2^-20 gives exact binary fractions below 2^20,
    // about a million.
    values.push_back(std::ldexp(static_cast<double>(pattern >> 24), -20));
  }
  for (double power = 1e-4; power <= 1e6; power *= 10) {
    // These factors land just below, on and just above each power, where rounding may carry into
    // one more digit.
    for (double near : {0.9999994, 0.9999995, 0.99999951, 1.0, 1.0000005, 1.0000015}) {
      values.push_back(power * near);
    }
  }
  for (double value : values) {
    Phone phone("x");
    phone.duration = value;
    phone.pitch = {{value, -value}};
    std::ostringstream plain, negated;
    plain << value;
    negated << -value;
    // On failure the value is shown in hexadecimal, which gives its exact bits where six decimal
    // digits would not.
    ASSERT_EQ(written({phone}), "x " + plain.str() + " (" + plain.str() + ", " + negated.str() + ")  \n")
        << std::hexfloat << value;
  }
}

// The writer hands on the text composeUtterance makes, whatever the parts
// the segments come in, in pieces of about a chunk: an utterance shorter
// than a chunk in one piece, a target of a chunk or more as it is.
TEST(UtteranceWriter, HandsOnTheComposedTextInPiecesOfAboutAChunk) {
  PhoneList phones;
  for (int i = 0; i < 20000; ++i) {
    Phone phone(i % 3 == 0 ? "a1" : "t");
    phone.duration = 70 + i % 50 * 0.37;
    if (i % 2 == 0) phone.pitch = {{20, 120.5}, {100, 98}};
    phones.push_back(phone);
  }
  PhoneList few(phones.begin(), std::next(phones.begin(), 10));
  const std::string longTarget(100000, 't');
  const struct {
    const char* name;
    // The temporary PhoneList() in the "no segments" row lives as long as kCases, because a
    // reference member set in a braced aggregate extends its life.
    const PhoneList& phones;
    std::string_view target;
    size_t pieces;  // 0: more than one
  } kCases[] = {
      {"short", few, "hello world", 1},
      {"no segments", PhoneList(), "", 1},
      {"long segments", phones, "hello world", 0},
      {"long target", few, longTarget, 0},
  };
  // A piece may pass the chunk size by up to one segment's text, so the bound below allows this
  // much extra.
  constexpr size_t kLongestLine = 64;  // of these segments
  for (const auto& c : kCases) {
    for (Framing framing : {Framing::kSpeaker, Framing::kCarrier}) {
      SCOPED_TRACE(c.name);
      std::vector<std::string> pieces;
      // Each piece is copied at once, so the checks do not depend on how long the view stays
      // valid.
      UtteranceWriter out([&pieces](std::string_view piece) { pieces.emplace_back(piece); });
      out.head(c.target, framing);
      // Parts of uneven sizes, an empty one among them.
      auto from = c.phones.begin();
      // The size is cut to what remains. The ten phones of `few` go out as 0, 1, 7 and 2, which
      // leaves an empty range for the last segments call; the long list leaves 14992 phones for
      // it.
      for (size_t size : {size_t{0}, size_t{1}, size_t{7}, size_t{5000}}) {
        auto to = std::next(from, std::min<size_t>(size, std::distance(from, c.phones.end())));
        out.segments(from, to);
        from = to;
      }
      out.segments(from, c.phones.end());
      out.tail();

      std::string text;
      for (const std::string& piece : pieces) {
        text += piece;
        // A long target is handed on whole, so the size bound cannot apply to it.
        if (piece != c.target) {
          EXPECT_LE(piece.size(), UtteranceWriter::kChunkBytes + kLongestLine);
        }
      }
      EXPECT_EQ(text, composeUtterance(c.target, c.phones, framing));
      if (c.pieces != 0) {
        EXPECT_EQ(pieces.size(), c.pieces);
      } else {
        // The long target needs at least three pieces: the text before it, the target itself and
        // the text after it.
        EXPECT_GT(pieces.size(), 2u);
      }
    }
  }
}

}  // namespace
