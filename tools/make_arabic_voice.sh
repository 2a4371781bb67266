#!/usr/bin/env bash
# Regenerates the Arabic voice's lexicon, voices/arabic/lexicon, from the
# table of frequent words typed without vowels. Run it from anywhere; it
# works in the project root.
#
#   tools/make_arabic_voice.sh [TABLE] [BUILD]
#
# TABLE (tools/arabic/frequent.tsv by default) holds rows
# "unvowelled<TAB>vowelled" in UTF-8, written from knowledge of the language
# ('#' lines are comments). Each row's vowelled spelling is read by the
# voice's own rules (voices/arabic/letter2phone) in its pausal form, so the
# lexicon and the rules never disagree on a word's vowels; a word that
# starts with a hamzat al-wasl also gets its phrase-initial entry. The
# voice's other files (phonemes, rules, description) are written by hand.
# BUILD is a build folder holding arabic_lexicon, or is configured and
# built with the release preset (build/release) when left out.
set -euo pipefail

readonly VOICE=voices/arabic
out=''  # the lexicon being written

die() {
  echo "make_arabic_voice: $*" >&2
  exit 1
}

main() {
  [ $# -le 2 ] || die "usage: tools/make_arabic_voice.sh [TABLE] [BUILD]"
  cd "$(dirname "$0")/.."
  local table=${1:-tools/arabic/frequent.tsv} build=${2:-}
  [ -r "$table" ] || die "no table of frequent words at $table"
  if [ -z "$build" ]; then
    build=build/release
    cmake --preset release >/dev/null && cmake --build "$build" --target arabic_lexicon >/dev/null ||
      die "the release build failed"
  fi
  [ -x "$build/arabic_lexicon" ] || die "no $build/arabic_lexicon"
  out=$(mktemp)
  trap 'rm -f "$out" "$out.summary"' EXIT
  cat >"$out" <<HEADER
# Arabic lexicon: frequent words as they are usually typed, without vowels,
# in ISO-8859-6 bytes (the voice's "input utf-8" decodes typed text so),
# with the phones the voice's rules give their vowelled spelling in pausal
# form. A word with hamzat al-wasl also has its phrase-initial entry, spelled
# with the hamza as the text reader spells it. Written from knowledge of
# the language; generated from $table by tools/make_arabic_voice.sh with
# arabic_lexicon, do not edit.
HEADER
  "$build/arabic_lexicon" "$VOICE/letter2phone" "$table" >>"$out" 2>"$out.summary" ||
    die "arabic_lexicon failed: $(cat "$out.summary")"
  cat "$out.summary"
  mv "$out" "$VOICE/lexicon"
  chmod 644 "$VOICE/lexicon"
}

main "$@"
