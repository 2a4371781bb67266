# Shell helpers for the install and package tests (sourced, not run).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_installed ROOT WHERE EXPECT_MANPAGES(yes|no): the programs, the
# training tools and (when built) their manual pages are under ROOT/usr;
# WHERE names the installation in messages.
expect_installed() {
  for program in speak_text speak_carrier speak_compile phonetic_plot letter2phone_train letter2phone_eval phonemize; do
    [ -x "$1/usr/bin/$program" ] || fail "no usr/bin/$program $2"
  done
  [ "$3" = yes ] || return 0
  for page in man1/speak_text.1.gz man1/phonemize.1.gz man1/speak_compile.1.gz man1/letter2phone_train.1.gz man1/letter2phone_eval.1.gz \
              man5/speakfront-voice.5.gz man5/speakfront-phonetic.5.gz; do
    [ -f "$1/usr/share/man/$page" ] || fail "no usr/share/man/$page $2"
  done
}

# expect_voice_paths DESCRIPTION FOLDER: lines 2 to 4 of the voice
# description must name its data files in FOLDER by absolute path.
expect_voice_paths() {
  expected=$(printf '%s/phonemes\n%s/lexicon\n%s/letter2phone' "$2" "$2" "$2")
  actual=$(sed -n 2,4p "$1")
  [ "$actual" = "$expected" ] ||
    fail "$1 names its data files as
$actual
instead of
$expected"
}

# speak_hello PROGRAM DESCRIPTION SCRATCH: speaks "hello" from a folder that
# holds nothing of the voice and checks what the synthesizer command received.
speak_hello() {
  mkdir -p "$3/elsewhere"
  rm -f "$3/received"
  out=$(cd "$3/elsewhere" &&
        echo hello | SPEAK_AMERICAN="cat > '$3/received'" "$1" "$2" 2>"$3/stderr")
  status=$?
  [ $status -eq 0 ] || fail "$1 $2 exited with $status: $(cat "$3/stderr")"
  [ "$out" = "Wait while loading data
Ready:" ] || fail "unexpected standard output: $out"
  [ "$(head -n 1 "$3/received")" = "; Target hello" ] ||
    fail "the command received: $(cat "$3/received")"
  grep -q '^h ' "$3/received" || fail "no phones from the lexicon: $(cat "$3/received")"
}

# expect_current_image SPEAK_COMPILE DESCRIPTION: the voice has an image
# beside its description, made from its data files as they are.
expect_current_image() {
  [ -f "$2.image" ] || fail "no image beside $2"
  "$1" --check "$2" || fail "the image of $2 does not match its data files"
}
