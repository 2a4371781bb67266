// Reading phonetic text back into segments.
//
// A segment line is a name, a duration and pitch pairs, "(pos, freq)" or bare
// "pos freq", in any mix. Lines beginning with ';' are comments, except marker
// lines (";; INSERT base range factor", any spacing) which give a marker
// segment. Blank lines are skipped. Malformed segment lines are fatal
// (code -10). Lines may be of any length.
#pragma once

#include <iosfwd>
#include <string>

#include "segments/carrier.h"
#include "segments/phone.h"

// Reads the next segment or marker; the stream fails at end of input and
// `phone` is then unchanged. Name and duration are replaced; pitch targets are
// appended to those `phone` already holds.
std::istream& operator>>(std::istream& in, Phone& phone);

// Appends every segment of the file to `phones` and adds the number of marker
// segments to `markers`. False, with nothing loaded, when the file cannot be
// opened or read (a folder, say).
[[nodiscard]] bool loadPhoneFile(const std::string& fileName, PhoneList& phones,
                                 int& markers);
