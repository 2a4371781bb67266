# Functions shared by the scripts that make a voice from a Debian word list
# (make_spanish_voice.sh, make_dutch_voice.sh, make_french_voice.sh); they
# source this file and set PACKAGE, VERSION, WORDLIST, COPYRIGHT, VOICE, BUILD
# and TRAINING_SETTINGS first.

die() {
  echo "$(basename "$0" .sh): $*" >&2
  exit 1
}

# check_package: stops unless the word list's package is installed at the
# pinned version, with its list and copyright file.
check_package() {
  local installed
  installed=$(dpkg-query -W -f='${Version}' "$PACKAGE" 2>/dev/null) ||
    die "the Debian package $PACKAGE is not installed (apt-get install $PACKAGE)"
  [ "$installed" = "$VERSION" ] ||
    die "$PACKAGE $installed is installed, but this script is pinned to $VERSION;" \
        "check the new word list and update VERSION"
  [ -r "$WORDLIST" ] && [ -r "$COPYRIGHT" ] || die "$WORDLIST or $COPYRIGHT is missing"
}

# build_tools: the release build, which makes the transcribers and the
# trainer; a script may define its own after sourcing this file.
build_tools() {
  cmake --workflow --preset release >/dev/null || die "the release build failed"
}

# start_work: from the top folder of the repository, checks the word list's
# package, builds the tools and makes WORK, a scratch folder removed at exit.
start_work() {
  cd "$(dirname "$0")/.."
  check_package
  build_tools
  mkdir -p "$VOICE"
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
}

# write_description NAME OUT [OPTION...]: the description of the voice
# called NAME (Dutch, French...) with the option line "input utf-8" and then
# one line for each OPTION ("text dutch"...).
write_description() {
  local name=$1 out=$2 symbol
  shift 2
  symbol=SPEAK_$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')
  {
    printf '%s\n%s/phonemes\n%s/lexicon\n%s/letter2phone\n%s\ninput utf-8\n' \
      "$name" "$VOICE" "$VOICE" "$VOICE" "$symbol"
    if [ $# -gt 0 ]; then printf '%s\n' "$@"; fi
  } >"$out"
}

# append_entries OUT PROGRAM [ARGUMENT...]: appends to OUT the entries that
# PROGRAM, a transcriber of this build, makes with ARGUMENTs; its counts go
# to standard output, indented.
append_entries() {
  local out=$1 program=$2
  shift 2
  "$BUILD/$program" "$@" >>"$out" 2>"$out.summary" ||
    die "$program failed: $(cat "$out.summary")"
  sed 's/^/  /' "$out.summary"
  rm "$out.summary"
}

# The lexicon's entries, without its header.
lexicon_entries() {
  grep -av '^#' "$VOICE/lexicon"
}

# train_graphones ENTRIES MODEL: trains MODEL on the lexicon lines ENTRIES.
train_graphones() {
  "$BUILD/letter2phone_train" "${TRAINING_SETTINGS[@]}" --phonemes "$VOICE/phonemes" \
    "$1" "$2" 2>/dev/null || die "training failed"
}

# hold_out WORK: splits the lexicon's entries into WORK/train and, every
# tenth entry, WORK/test.
hold_out() {
  lexicon_entries | awk -v test="$1/test" -v train="$1/train" \
    '{ print > (NR % 10 == 0 ? test : train) }'
}

# score HEADING ENTRIES MODEL: how MODEL converts the words of ENTRIES.
score() {
  echo "$1 ($(wc -l <"$2")):"
  "$BUILD/letter2phone_eval" "$2" "$3" | sed 's/^/  /'
}

# install_voice WORK NAME LICENSE [OPTION...]: moves WORK/lexicon and
# WORK/phonemes into the voice, with the package's copyright file as LICENSE
# and the description of the voice NAME with its OPTION lines.
install_voice() {
  local work=$1 name=$2 license=$3
  shift 3
  mv "$work/lexicon" "$VOICE/lexicon"
  mv "$work/phonemes" "$VOICE/phonemes"
  cp "$COPYRIGHT" "$VOICE/$license"
  write_description "$name" "$VOICE/voice" "$@"
}

# The graphone model of a voice trained on its lexicon alone (Dutch, French).

# train_on_lexicon WORK: trains the voice's model on its lexicon.
train_on_lexicon() {
  lexicon_entries >"$1/entries"
  echo "training on $(wc -l <"$1/entries") entries"
  train_graphones "$1/entries" "$VOICE/letter2phone"
  sed -i "s|of $1/entries\\.|of $VOICE/lexicon.|" "$VOICE/letter2phone"
}

# measure_on_lexicon WORK: trains on nine entries in ten and scores the tenth.
measure_on_lexicon() {
  hold_out "$1"
  train_graphones "$1/train" "$1/model"
  score "held-out entries" "$1/test" "$1/model"
}
