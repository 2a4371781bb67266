#!/bin/sh
# Phrasing figures of a voice on a text, from speak_text's own output.
#
#   bench/phrasing_stats.sh [SPEAK_TEXT [VOICE [TEXT]]]
#
# Defaults: build/release/speak_text, voices/american/voice,
# bench/text/moby_dick.txt. Every line is spoken (the command is
# `cat > /dev/null`) and its echoed phonetic text read back. The text is cut
# into phrases here with its own rules:
#
# - inner punctuation places: , ; : ( ) a dash (" - ", "--", en or em dash)
#   and . ! ? followed by white space (closing quotes may come between), with
#   words on both sides in the same line; marks with no word between them are
#   one place. A place is covered when the line has at least as many
#   silences of 100 ms or more between its first and last segment as places
#   (or as many as it has, if fewer).
# - Where a line has exactly one such silence per place, the n-th phrase of
#   the text is the n-th run of segments between silences, and each
#   sentence end is checked: a yes/no question (ending in '?', its sentence
#   opened by an English auxiliary verb, or, with QUESTION_WORDS set to a
#   language's question words, by any word not among them, as Dutch puts
#   its verb first) should end with its last pitch target above
#   the one before it, a statement (ending in '.' or '!', or at the end of a
#   line without punctuation) never.
#   With SHOW_RISING set, each rising statement is printed on standard
#   error with its line.
# - Accent targets (at 20 % of a phone) per word (runs of letters, digits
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
BEGIN {
  n = split("am is are was were do does did have has had can could will would shall " \
            "should may might must isn\047t aren\047t wasn\047t weren\047t don\047t " \
            "doesn\047t didn\047t haven\047t hasn\047t hadn\047t can\047t cannot " \
            "couldn\047t won\047t wouldn\047t shan\047t shouldn\047t mustn\047t ain\047t " \
            "art hast hath dost doth didst wilt shalt canst", list, " ")
  for (i = 1; i <= n; i++) auxiliary[list[i]] = 1
  byQuestionWords = ENVIRON["QUESTION_WORDS"] != ""
  n = split(ENVIRON["QUESTION_WORDS"], list, " ")
  for (i = 1; i <= n; i++) questionWord[list[i]] = 1
  strength["C"] = 1; strength["S"] = 2; strength["Q"] = 3
}
function stronger(a, b) { return strength[b] > strength[a] ? b : a }
function firstWord(s) {
  if (!match(s, /[A-Za-z0-9\047]+/)) return ""
  return tolower(substr(s, RSTART, RLENGTH))
}
# Cuts `line` into phrase[1..count], after[k] being the strongest boundary
# after phrase k: Q question, S full stop or exclamation, C any other, ""
# none (the end of a line without punctuation).
function cut(line,    s, pieces, n, i, piece, pending) {
  s = line
  gsub(/\342\200\223|\342\200\224|--+| - /, " |C ", s)
  gsub(/[()]/, " |C ", s)
  gsub(/[,;:.!?]*\?[,;:.!?]*["\047)\]]*([ \t]|$)/, " |Q ", s)
  gsub(/[,;:.!?]*[.!][,;:.!?]*["\047)\]]*([ \t]|$)/, " |S ", s)
  gsub(/[,;:]+["\047)\]]*([ \t]|$)/, " |C ", s)
  n = split(s, pieces, "|")
  count = 0; pending = ""
  for (i = 1; i <= n; i++) {
    piece = pieces[i]
    if (i > 1) { pending = stronger(pending, substr(piece, 1, 1)); piece = substr(piece, 2) }
    if (piece !~ /[A-Za-z0-9]/) continue
    if (count > 0) after[count] = pending
    phrase[++count] = piece; pending = ""
  }
  if (count > 0) after[count] = pending
}
function finish(    inner, i, k, opener, rising) {
  if (target == "") return
  lines++
  cut(target)
  places = count > 0 ? count - 1 : 0
  totalPlaces += places
  inner = 0
  for (i = 2; i < silenceCount; i++) {
    if (silence[i] >= 100) { inner++; pauses++; pauseMs += silence[i] }
  }
  totalCovered += inner < places ? inner : places
  extra += inner > places ? inner - places : 0
  s = target; totalWords += gsub(/[A-Za-z0-9\047]+/, "", s)
  if (silenceCount - 2 != places) { unaligned++; return }
  for (k = 1; k <= count; k++) {
    if (k == 1 || after[k - 1] == "S" || after[k - 1] == "Q") opener = firstWord(phrase[k])
    rising = (k in last) && (k in before) && last[k] > before[k]
    yesNo = byQuestionWords ? opener != "" && !(opener in questionWord) : auxiliary[opener]
    if (after[k] == "Q" && yesNo) { questions++; risingQuestions += rising }
    if (after[k] == "S" || (k == count && after[k] == "")) { statements++; risingStatements += rising; if (rising && ENVIRON["SHOW_RISING"] != "") print "rising statement: " phrase[k] " | " target > "/dev/stderr" }
  }
}
/^; Target / {
  finish()
  target = substr($0, 10); silenceCount = 0
  split("", last); split("", before)
  next
}
/^;/ || /^#/ || /^$/ { next }
{
  if ($1 == "_") silence[++silenceCount] = $2
  rest = $0
  while (match(rest, /\([^,]*, [^)]*\)/)) {
    pair = substr(rest, RSTART + 1, RLENGTH - 2)
    split(pair, parts, ", ")
    if (silenceCount in last) before[silenceCount] = last[silenceCount]
    last[silenceCount] = parts[2] + 0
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
  printf "lines checked phrase by phrase: %d (the others have a silence count unlike their places)\n",
         lines - unaligned
  printf "yes/no questions %d, rising %d (%.1f %%)\n",
         questions, risingQuestions, 100 * risingQuestions / (questions ? questions : 1)
  printf "statements %d, rising %d\n", statements, risingStatements
  printf "accent targets %d, per word %.3f\n", accents, accents / (totalWords ? totalWords : 1)
}' "$output"
