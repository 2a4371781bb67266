#!/usr/bin/env bash
# Fuzzes every reader: builds the libFuzzer harnesses of fuzz/ with
# AddressSanitizer and UndefinedBehaviorSanitizer (preset "fuzz", clang) and
# runs each for SECONDS seconds, one after the other.
#
#   fuzz/fuzz.sh SECONDS [HARNESS...]
#
# Corpora grow in build/fuzz/corpus/HARNESS and are kept between runs; they
# start from fuzz/seeds/HARNESS, fuzz/regressions/HARNESS and seeds made from
# the small voices (the test fixture's American voice, the French and Arabic
# demo voices; the full American voice's megabytes of data would only slow
# every run of a harness down). Logs go to build/fuzz/logs, inputs that found
# something to build/fuzz/findings. Exits non-zero when any harness found
# something (a crash, a sanitizer report, a leak, a hang or runaway memory).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/fuzz.sh SECONDS [HARNESS...]}
shift
out=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

if [ $# -gt 0 ]; then
  harnesses=("$@")
else
  harnesses=()
  for binary in "$out"/fuzz/fuzz_*; do harnesses+=("${binary##*/fuzz_}"); done
fi

# Seeds made from the small voices and the test fixtures: the files a harness
# reads, joined as it expects them (sections separated by NUL bytes).
small_voices=(tests/fixtures/demo_american voices/french tests/fixtures/demo_arabic)
voice_seeds() {
  local harness=$1 dir=$2 sample=$'hello world, say 42 again.\n\\N3 Paris\n'
  mkdir -p "$dir"
  for voice in "${small_voices[@]}"; do
    local name language
    name=$(basename "$voice")
    language=$(head -n 1 "$voice/voice")
    case $harness in
      phonetic_file|plot) if [ -f "$voice/carrier.pho" ]; then cp "$voice/carrier.pho" "$dir/$name"; fi ;;
      decision_tree) grep -v '^[[:space:]]*##' "$voice/letter2phone" | tail -n +2 > "$dir/$name" ;;
      letter2phone) { cat "$voice/letter2phone"; printf '\0%s' "$sample"; } > "$dir/$name" ;;
      phoneme_table) cp "$voice/phonemes" "$dir/$name" ;;
      lexicon) cp "$voice/lexicon" "$dir/$name" ;;
      voice)
        { printf '%s\nphonemes\nlexicon\nletter2phone\nSPEAK_FUZZ\n\0' "$language"
          cat "$voice/phonemes"; printf '\0'; cat "$voice/lexicon"; printf '\0'
          cat "$voice/letter2phone"; } > "$dir/$name" ;;
      pipeline)
        # The American seed reads numbers and phrases, as the American voice does.
        if [ "$language" = American ]; then language+=$'\nnumbers english\nphrasing english'; fi
        { printf '%s\0' "$language"
          cat "$voice/phonemes"; printf '\0'; cat "$voice/lexicon"; printf '\0'
          cat "$voice/letter2phone"; printf '\0%s' "$sample"
          if [ -f "$voice/carrier.pho" ]; then printf '\0'; cat "$voice/carrier.pho"; fi
        } > "$dir/$name" ;;
    esac
  done
  # Utterances the programs wrote and pictures were drawn from.
  case $harness in
    phonetic_file|plot)
      for fixture in tests/golden/*.expected tests/golden/*.pho docs/*.pho; do
        if [ -f "$fixture" ]; then cp "$fixture" "$dir/fixture_${fixture//\//_}"; fi
      done ;;
  esac
}

# The voice harness writes its files for every input: keep them in memory.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p "$out/logs" "$out/findings" "$out/running"
failed=()
for harness in "${harnesses[@]}"; do
  [ -x "$out/fuzz/fuzz_$harness" ] || { echo "no harness $harness" >&2; exit 2; }
  # A copy runs, so that the build can go on while a harness runs for long.
  binary=$out/running/fuzz_$harness.$$
  cp "$out/fuzz/fuzz_$harness" "$binary"
  corpus=$out/corpus/$harness
  generated=$out/seeds/$harness
  mkdir -p "$corpus"
  rm -rf "$generated"
  voice_seeds "$harness" "$generated"
  options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
           -artifact_prefix="$out/findings/$harness-")
  [ -f "fuzz/dicts/$harness.dict" ] && options+=(-dict="fuzz/dicts/$harness.dict")
  dirs=("$corpus" "$generated")
  for extra in "fuzz/seeds/$harness" "fuzz/regressions/$harness"; do
    [ -d "$extra" ] && dirs+=("$extra")
  done
  log=$out/logs/$harness.log
  status=0
  "$binary" "${options[@]}" "${dirs[@]}" >"$log" 2>&1 || status=$?
  rm -f "$binary"
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
  if [ "$status" -eq 0 ]; then
    echo "$harness: ${seconds}s, ${coverage:-no coverage line}, no finding"
  else
    echo "$harness: FINDING (status $status), see $log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|harness check failed)' "$log" | head -n 5 || true
    failed+=("$harness")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]}" >&2
  exit 1
fi
