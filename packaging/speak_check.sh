# Shell helpers for the install and package tests (sourced, not run).

fail() {
  echo "FAIL: $*" >&2
  exit 1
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
