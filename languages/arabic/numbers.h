// Arabic number words, fully vowelled, in the voice's ISO-8859-6 letters.
//
// Numbers are read in their plain counted form, as one reads a number aloud
// on its own: وَاحِد، اثْنَان، ثَلَاثَة ... أَحَدَ عَشَرَ ... عِشْرُون، وَاحِد وَعِشْرُون ...
// مِئَة، مِئَتَان، ثَلَاثُمِئَة ... أَلْف، أَلْفَان، ثَلَاثَةُ آلَاف ... مَلْيُون. Groups are
// said from the highest down: millions, thousands, then hundreds, and below a
// hundred the units before the tens, each part after the first joined by the
// conjunction written onto its first word (وَعِشْرُون). A thousand or a million
// takes the form its count asks for: the dual for two, the plural after three
// to ten (ثَلَاثَةُ آلَاف), the accusative singular after eleven to ninety-nine
// (عِشْرُون أَلْفًا), the genitive singular after a round hundred (مِئَةُ أَلْف);
// after a hundred and one or two the extra one or two is said as a thousand or
// two thousands of its own (مِئَةُ أَلْف وَأَلْف). Years are cardinals. Words
// carry no case endings of their own except where the construct needs the t
// of the ta marbuta to be heard; the reader of the vowelled text drops final
// vowels at a pause.
//
// Digits are the ASCII digits 0 to 9: the script decoder maps the
// Arabic-Indic digits onto them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of `digits` as a cardinal: up to nine digits without a leading
// zero (so up to 999,999,999); a leading zero or a longer run is read digit by
// digit (صِفْر صِفْر سَبْعَة). The output is proportional to the input, whatever its
// length. Empty unless `digits` is a non-empty run of ASCII digits.
std::vector<std::string> arabicNumberWords(std::string_view digits);

// The words of a decimal number: the whole part, the word فَاصِلَة (the decimal
// comma), then the fraction read as a number of its own by
// `arabicNumberWords` ("3.14" is ثَلَاثَة فَاصِلَة أَرْبَعَةَ عَشَرَ; "0.05" ends
// صِفْر خَمْسَة, since a leading zero reads digit by digit). Empty unless both
// parts are digit runs.
std::vector<std::string> arabicDecimalWords(std::string_view whole, std::string_view fraction);

// The word said after a number to make it a percentage: بِالْمِئَة.
std::string arabicPercentWord();

// The word said before a negative number: سَالِب.
std::string arabicMinusWord();

