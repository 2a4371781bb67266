/*
 * Checks the reader that takes phones from text with `>>`, and loadPhoneFile, which appends a
 * file's segments to a list and counts its markers. Most tests read text through readAll and
 * compare what written() makes of the result, so that different spellings of a segment reduce to
 * one form. Where six written digits would hide a difference, the fields are compared directly.
 * Lines that cannot be read as segments end in a FatalError, whose code and message are checked.
 */
#include "segments/phonetic_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/fatal.h"
#include "program_runner.h"
#include "support.h"

namespace {

// Reads every segment of `text`, each into a fresh Phone.
PhoneList readAll(const std::string& text) {
  std::istringstream in(text);
  PhoneList phones;
  Phone phone;
  while (in >> phone) {
    phones.push_back(phone);
    // The reader appends pitch targets to those already in the phone, so without this reset each
    // segment would also carry the targets of the ones before it.
    phone = Phone();
  }
  return phones;
}

// A marker line gives pitch, position and duration in that order: "130 40 1" is written back as
// duration 1 with the target (40, 130). Numbers that are missing or unreadable become 0, so
// ";;INSERTED 1 2 3" stops at "ED" and yields zeros. In segments the brackets and commas are
// optional, and a sign can start a new number: "0-120" is the pair 0 and -120.
TEST(PhoneReader, ReadsEverySpellingOfSegmentsAndMarkers) {
  // Each line, read alone, compared through the writer's form.
  const struct { std::string line; const char* segment; } kCases[] = {
      {"_ 100", "_ 100  \n"},
      {"a 87.5 (0, 120) (100, 110)  ", "a 87.5 (0, 120) (100, 110)  \n"},
      {"a 100 (0,120)(50,130) 100 110", "a 100 (0, 120) (50, 130) (100, 110)  \n"},
      {"a 100 0 120 (50 , 130)50 140", "a 100 (0, 120) (50, 130) (50, 140)  \n"},
      {"a 100 ( 0 ,120 )( 50,130)", "a 100 (0, 120) (50, 130)  \n"},
      {"a 100 0-120", "a 100 (0, -120)  \n"},
      {"  a   100", "a 100  \n"},
      {"a 100\r", "a 100  \n"},
      {"a 100 (0, 120)\r", "a 100 (0, 120)  \n"},
      {"\ta\t1e2\t+5\t.5e3 5. -1E-1", "a 100 (5, 500) (5, -0.1)  \n"},
      {"a1:x 0.125", "a1:x 0.125  \n"},
      {"a 100 (0, 120)\0trailing", "a 100 (0, 120)  \n"},
      {";;INSERT 130 40 1", ";;INSERT 1 (40, 130)  \n"},
      {";; INSERT 130 40 1", ";;INSERT 1 (40, 130)  \n"},
      {"  ; ; INSERT 130 40 1", ";;INSERT 1 (40, 130)  \n"},
      {";;\tINSERT130\t40 1 and a comment", ";;INSERT 1 (40, 130)  \n"},
      {";;INSERT 120.5 30 1.5\r", ";;INSERT 1.5 (30, 120.5)  \n"},
      {";;INSERT 130", ";;INSERT 0 (0, 130)  \n"},
      {";;INSERT", ";;INSERT 0 (0, 0)  \n"},
      {";;INSERTED 1 2 3", ";;INSERT 0 (0, 0)  \n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(written(readAll(c.line)), c.segment);
    // The same line must read alike whether a newline or the end of the input closes it.
    EXPECT_EQ(written(readAll(c.line + "\n")), c.segment);
  }
}

TEST(PhoneReader, SkipsCommentAndBlankLines) {
  // The keyword must be in capitals and follow two semicolons; otherwise the line is a comment.
  // The text also ends in comments, so the reader must reach the end without making up a segment.
  const char* kText =
      "; Proso 1\n"
      "\n"
      "   \t\r\n"
      ";;insert 130 40 1\n"
      "; INSERT 130 40 1 needs two semicolons\n"
      ";\n"
      "a 100\n"
      "; Target\n"
      "\n";
  EXPECT_EQ(written(readAll(kText)), "a 100  \n");
  EXPECT_EQ(written(readAll("; only\n\n; comments")), "");
}

TEST(PhoneReader, KeepsPrecisionOfEachField) {
  PhoneList phones = readAll("a 0.1 (0.1, 0.1)\n;;INSERT 0.1 0.2 0.3\n");
  ASSERT_EQ(phones.size(), 2u);
  EXPECT_EQ(phones.front().duration, 0.1);  // durations in double precision
  // Targets, and all three numbers of a marker, are read in float precision: 0.1f widened to
  // double is not equal to 0.1. The marker's first number, 0.1, ends up second in its pitch point.
  EXPECT_EQ(phones.front().pitch.front(), PitchPoint(0.1f, 0.1f));
  EXPECT_EQ(phones.back().pitch.front(), PitchPoint(0.2f, 0.1f));
  EXPECT_EQ(phones.back().duration, 0.3f);
}

TEST(PhoneReader, StreamFailsAtEndAndLeavesPhoneAlone) {
  std::istringstream in("a 100 (0, 120)\nb 50 (10, 90)");  // no final newline
  Phone phone;
  phone.marks = "1";
  ASSERT_TRUE(in >> phone);
  ASSERT_TRUE(in >> phone);
  // Name and duration replaced, targets appended, marks never touched.
  EXPECT_EQ(written({phone}), "; Proso 1\nb 50 (0, 120) (10, 90)  \n");
  // This failure at the end of the input is what stops the loop in readAll.
  EXPECT_FALSE(in >> phone);
  EXPECT_EQ(written({phone}), "; Proso 1\nb 50 (0, 120) (10, 90)  \n");
}

TEST(PhoneReader, ReadsLinesOfAnyLength) {
  std::string line = "a 100";
  // The segment line grows to about 50000 characters, so neither it nor the longer comment line
  // fits a small fixed buffer.
  for (int i = 0; i < 5000; ++i) line += " (50, 120)";
  std::string comment = "; " + std::string(100000, 'x');
  PhoneList phones = readAll(comment + "\n" + line + "\n;; INSERT" +
                             std::string(1000, ' ') + "130 40 1\n");
  ASSERT_EQ(phones.size(), 2u);
  EXPECT_EQ(phones.front().pitch.size(), 5000u);
  EXPECT_EQ(phones.back().name, ";;INSERT");
  EXPECT_EQ(phones.back().pitch.front(), PitchPoint(40, 130));
}

TEST(PhoneReader, BadSegmentLinesAreFatal) {
  // A missing or unreadable duration gives the short "Error in" message, without the line's
  // leading spaces. Once the duration is read, trouble in the targets gives the longer one, which
  // quotes the text from the pair that failed. A lone number has no partner and fails, and so does
  // a comment after the targets.
  const struct { const char* line; const char* message; } kCases[] = {
      {"a", "Error in a\n"},
      {"#", "Error in #\n"},
      {"   a x 100", "Error in a x 100\n"},
      {"a -", "Error in a -\n"},
      {"a 100ms", "Fatal error in line:a 100ms\nAt the pitch pair:ms????\n"},
      {"a 100 (0, 120", "Fatal error in line:a 100 (0, 120\nAt the pitch pair: (0, 120????\n"},
      {"a 100 (0 120)", "Fatal error in line:a 100 (0 120)\nAt the pitch pair: (0 120)????\n"},
      {"a 100 (0, 120) 5", "Fatal error in line:a 100 (0, 120) 5\nAt the pitch pair:5????\n"},
      {"a 100 0 120 ; note",
       "Fatal error in line:a 100 0 120 ; note\nAt the pitch pair: ; note????\n"},
      {";;INSERT 1 (40, 130)", nullptr},  // a written marker is a marker, not an error
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    if (c.message == nullptr) {
      // The marker takes its first number, 1, as the pitch and stops at the bracket, so position
      // and duration are 0. A written marker therefore does not read back as the same marker.
      EXPECT_EQ(written(readAll(c.line)), ";;INSERT 0 (0, 1)  \n");
      continue;
    }
    try {
      // The good line in front shows that the message quotes just the line that failed.
      readAll(std::string("b 10\n") + c.line + "\n");
      // Reached only when readAll returns without throwing.
      ADD_FAILURE() << "no error";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.code(), -10);
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(PhoneReader, ReadsBackWhatTheWriterWrites) {
  PhoneList phones;
  // The values survive both the six digits of the writer and the float targets of the reader;
  // others, such as 1234567, would come back changed.
  const struct { const char* token; double duration; std::vector<PitchPoint> pitch; } kPhones[] = {
      {"_", 100, {}},
      {"a1", 87.5, {{0, 120}, {100, 110}}},
      {"ch", 1e6, {{50, 0.25}}},
      {"x:y", 0.001, {{-12.5, 0.5}, {33, 1234}, {0, 0}}},  // targets float-exact
  };
  for (const auto& p : kPhones) {
    Phone phone(p.token);
    phone.duration = p.duration;
    phone.pitch = p.pitch;
    phone.marks += "&>";
    phones.push_back(phone);
  }
  PhoneList back = readAll(written(phones));
  ASSERT_EQ(back.size(), phones.size());
  auto it = back.begin();
  for (const auto& p : kPhones) {
    SCOPED_TRACE(p.token);
    // The written name has lost its stress digit, so "a1" comes back as "a".
    EXPECT_EQ(it->name, Phone(p.token).name);
    EXPECT_EQ(it->duration, p.duration);
    EXPECT_EQ(it->pitch, p.pitch);
    EXPECT_EQ(it->marks, "");  // prosody marks are comments and are lost
    ++it;
  }
}

TEST(LoadPhoneFile, AppendsSegmentsAndCountsMarkers) {
  ScratchDir dir;
  std::string path = dir.write("carrier.pho",
                               "; carrier\n"
                               "s1 10\ns2 20\n;;INSERT 130 40 1\ns3 30\ns4 40\ns5 50\n"
                               "s6 60\n; ; INSERT 120 30 2\ns7 70\ns8 80\ns9 90\ns10 100\n");
  PhoneList phones = {Phone("before")};
  // Starting from 1 shows that the count is added to, not set: two markers make 3. In the same way
  // the phone already in the list and the 12 read make 13.
  int markers = 1;
  ASSERT_TRUE(loadPhoneFile(path, phones, markers));
  EXPECT_EQ(phones.size(), 13u);
  EXPECT_EQ(markers, 3);
  EXPECT_EQ(written(phones),
            "before 0  \ns1 10  \ns2 20  \n;;INSERT 1 (40, 130)  \ns3 30  \ns4 40  \n"
            "s5 50  \ns6 60  \n;;INSERT 2 (30, 120)  \ns7 70  \ns8 80  \ns9 90  \n"
            "s10 100  \n");

  PhoneList none;
  int noMarkers = 0;
  // A file with nothing but comments still loads with success and adds nothing.
  ASSERT_TRUE(loadPhoneFile(dir.write("empty.pho", "; nothing\n\n"), none, noMarkers));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(noMarkers, 0);
}

TEST(LoadPhoneFile, ReportsFilesItCannotRead) {
  ScratchDir dir;
  // The second path is a directory, which must be reported like a missing file.
  for (const std::string& path : {dir.file("missing.pho"), dir.path()}) {
    SCOPED_TRACE(path);
    PhoneList phones = {Phone("kept")};
    int markers = 1;
    EXPECT_FALSE(loadPhoneFile(path, phones, markers));
    // A failed load leaves both the list and the counter as they were.
    EXPECT_EQ(phones.size(), 1u);
    EXPECT_EQ(markers, 1);
  }
}

}  // namespace
