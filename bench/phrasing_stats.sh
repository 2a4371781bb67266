#!/bin/sh
# Phrasing figures of a voice on a text, from speak_text's own output.
#
#   bench/phrasing_stats.sh [SPEAK_TEXT [VOICE [TEXT]]]
#
# Defaults: build/release/speak_text, voices/american/voice,
# bench/text/moby_dick.txt. Every line is spoken (the command is
# `cat > /dev/null`) and its echoed phonetic text read back:
#
# - inner punctuation places: , ; : ( ) a dash (" - ", "--", en or em dash)
#   and . ! ? followed by white space, with words on both sides in the same
#   line (boundaries with no word between them are one place); covered when
#   the line has at least as many silences of 100 ms or more between its
#   first and last segment as places, else as many as it has;
# - yes/no questions: lines ending in '?' whose last sentence starts with an
#   auxiliary verb; rising when the last pitch target is above the one before;
#   statements: lines ending in '.' or '!', which should never rise so;
# - accent targets (at 20 % of a phone) per word (runs of letters, digits
#   and apostrophes).
set -eu
speak_text=${1:-build/release/speak_text}
voice=${2:-voices/american/voice}
text=${3:-bench/text/moby_dick.txt}
variable=$(sed -n 5p "$voice")
output=$(mktemp)
trap 'rm -f "$output"' EXIT
env "$variable=cat > /dev/null" "$speak_text" "$voice" < "$text" > /dev/null 2> "$output"

LC_ALL=C awk '
function lower(s) { return tolower(s) }
# Inner punctuation places of a line: boundaries between pieces with words.
function places(line,    s, n, i, pieces, count) {
  s = line
  gsub(/\342\200\223|\342\200\224|--+| - /, " | ", s)
  gsub(/[()]/, " | ", s)
  gsub(/[,;:.!?]+["\047)\]]*([ \t]|$)/, " | ", s)
  n = split(s, pieces, "|")
  count = 0
  for (i = 1; i <= n; i++) if (pieces[i] ~ /[A-Za-z0-9]/) count++
  return count > 0 ? count - 1 : 0
}
function words(line,    s) {
  s = line
  return gsub(/[A-Za-z0-9\047]+/, "", s)
}
# The first word of the last sentence of a line.
function lastSentenceOpener(line,    s, w) {
  s = line
  sub(/[.!?"\047) \t]+$/, "", s)
  while (match(s, /[.!?]["\047)]*[ \t]+/)) s = substr(s, RSTART + RLENGTH)
  if (!match(s, /[A-Za-z\047]+/)) return ""
  return lower(substr(s, RSTART, RLENGTH))
}
BEGIN {
  n = split("am is are was were do does did have has had can could will would shall " \
            "should may might must isn\047t aren\047t wasn\047t weren\047t don\047t " \
            "doesn\047t didn\047t haven\047t hasn\047t hadn\047t can\047t cannot " \
            "couldn\047t won\047t wouldn\047t shan\047t shouldn\047t mustn\047t ain\047t " \
            "art hast hath dost doth didst wilt shalt canst", list, " ")
  for (i = 1; i <= n; i++) auxiliary[list[i]] = 1
}
function finish(    inner, i, covered, rising) {
  if (target == "") return
  lines++
  p = places(target); totalPlaces += p
  inner = 0
  for (i = 2; i < silenceCount; i++) {
    if (silence[i] >= 100) { inner++; pauses++; pauseMs += silence[i] }
  }
  covered = inner < p ? inner : p
  totalCovered += covered
  extra += inner > p ? inner - p : 0
  totalWords += words(target)
  rising = targetCount >= 2 && freq[targetCount] > freq[targetCount - 1]
  if (target ~ /\?["\047)]*[ \t]*$/ && auxiliary[lastSentenceOpener(target)]) {
    questions++; risingQuestions += rising
  }
  if (target ~ /[.!]["\047)]*[ \t]*$/) { statements++; risingStatements += rising }
}
/^; Target / { finish(); target = substr($0, 10); silenceCount = 0; targetCount = 0; next }
/^;/ || /^#/ || /^$/ { next }
{
  if ($1 == "_") silence[++silenceCount] = $2
  rest = $0
  while (match(rest, /\([^,]*, [^)]*\)/)) {
    pair = substr(rest, RSTART + 1, RLENGTH - 2)
    split(pair, parts, ", ")
    freq[++targetCount] = parts[2] + 0
    if (parts[1] + 0 == 20) accents++
    rest = substr(rest, RSTART + RLENGTH)
  }
}
END {
  finish()
  printf "lines %d, words %d\n", lines, totalWords
  printf "inner punctuation places %d, with a silence >= 100 ms: %d (%.1f %%); silences elsewhere: %d\n",
         totalPlaces, totalCovered, 100 * totalCovered / (totalPlaces ? totalPlaces : 1), extra
  printf "inner silences >= 100 ms: %d, mean %.0f ms\n", pauses, pauses ? pauseMs / pauses : 0
  printf "yes/no questions at line end %d, rising %d (%.1f %%)\n",
         questions, risingQuestions, 100 * risingQuestions / (questions ? questions : 1)
  printf "statements at line end %d, rising %d\n", statements, risingStatements
  printf "accent targets %d, per word %.3f\n", accents, accents / (totalWords ? totalWords : 1)
}' "$output"
