#!/bin/sh
# Measures phonemize and the Python module against eSpeak NG on the novel
# split into sentences (one a line), in one run:
#   phonemize --ipa            one thread and -j 2, against
#   espeak-ng -q --ipa -f      the same file, its American voice;
#   speakfront.Voice.phonemize over the list of sentences, against a Python
#                              loop over espeak_TextToPhonemes through ctypes
#                              (bench/python_bench.py).
# Times are hyperfine medians (the Python figures are medians of repeated
# runs inside one process); one thread and two are timed in alternating
# rounds. eSpeak NG is a peer to compare with, never a
# dependency. The programs come from BUILD (default build/release, made with
# `cmake --workflow --preset release` and the Python module).
#
#   bench/phonemize_bench.sh [TEXT]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
text=$(realpath "${1:-$root/bench/text/moby_dick.txt}")
build=$(realpath "${BUILD:-$root/build/release}")
voice=$root/voices/american/voice
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# One sentence a line: a sentence ends at . ! or ? before white space and a
# capital letter or a quote.
python3 - "$text" >"$work/sentences.txt" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
for paragraph in text.split("\n"):
    for sentence in re.split(r'(?<=[.!?])\s+(?=["\'A-Z])', paragraph.strip()):
        if sentence:
            print(sentence)
PY
lines=$(wc -l <"$work/sentences.txt")
echo "sentences: $lines lines, $(wc -w <"$work/sentences.txt") words"

phonemize="$build/phonemize -v $voice --ipa $work/sentences.txt"
hyperfine -N --warmup 1 --min-runs 5 --style none --export-json "$work/ours.json" \
  "$phonemize" >/dev/null
hyperfine --shell=sh --min-runs 3 --max-runs 3 --style none --export-json "$work/espeak.json" \
  "espeak-ng -q --ipa -v en-us -f $work/sentences.txt > /dev/null" >/dev/null
# One thread against two, in ten short rounds of both: the ratio of each
# round's medians, so that the machine's speed drifting between the rounds
# does not weigh on one side only.
for round in 1 2 3 4 5 6 7 8 9 10; do
  hyperfine -N --warmup 1 --runs 5 --style none --export-json "$work/threads$round.json" \
    "$phonemize" "$phonemize -j 2" >/dev/null 2>&1
done

python3 - "$work" <<'PY'
import json, statistics, sys
work = sys.argv[1]
def medians(name):
    return [r["median"] for r in json.load(open(f"{work}/{name}.json"))["results"]]
ours = medians("ours")[0]
espeak = medians("espeak")[0]
rounds = [medians(f"threads{i}") for i in range(1, 11)]
one = statistics.median(r[0] for r in rounds)
two = statistics.median(r[1] for r in rounds)
ratio = statistics.median(r[0] / r[1] for r in rounds)
print(f"phonemize --ipa          {ours:8.3f} s   {espeak / ours:.1f}x faster than espeak-ng")
print(f"phonemize --ipa -j 2     {two:8.3f} s   {ratio:.2f}x one thread ({one:.3f} s), median of 10 rounds")
print(f"espeak-ng -q --ipa -f    {espeak:8.3f} s")
PY

PYTHONPATH="$build/python/module" /usr/bin/python3 bench/python_bench.py "$work/sentences.txt" "$voice"
