#!/bin/sh
# Measures this front end against its peers on one English text, in one run:
#   ours      speak_file (the front end over the whole file in one process),
#             speak_text given the text as one line, and speak_text line by
#             line with the command "cat > /dev/null";
#   eSpeak NG `espeak-ng -q -x -v en-us -f TEXT` and its library call
#             espeak_TextToPhonemes line by line (bench/espeak_phonemes.c);
#   Festival  its front end without waveform: text, lexicon, letter-to-sound,
#             durations and intonation.
# Times are hyperfine medians; peak memory comes from /usr/bin/time -v.
# The peers are installed from Debian when missing; they are benchmark peers
# only, never dependencies of the programs.
#
#   bench/compare.sh [TEXT]      (run from anywhere, as root or with sudo)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
text=$(realpath "${1:-$root/bench/text/moby_dick.txt}")
# SPEAK_BENCH_VOICE names another voice description, for trying one out.
voice=${SPEAK_BENCH_VOICE:-voices/american/voice}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# ---- peers and tools ----
need=""
for package in espeak-ng libespeak-ng-dev festival festlex-cmu hyperfine time \
               python3 cmake g++ libbenchmark-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
    need="$need $package"
done
if [ -n "$need" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing:$need"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $need >/dev/null
fi

# ---- builds ----
cmake --workflow --preset bench >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
bin=$root/build/bench
cc -O2 -o "$work/espeak_phonemes" bench/espeak_phonemes.c -lespeak-ng

# ---- inputs ----
tr '\n' ' ' <"$text" >"$work/one_line.txt"
echo >>"$work/one_line.txt"
head -n 1 "$text" >"$work/first_line.txt"
: >"$work/empty.txt"
# Festival reads a Scheme script: the front-end modules in order, every
# module of a Text utterance but the waveform, then one call per line.
festival_script() {
  cat <<'SCHEME'
(define (frontend text)
  (let ((utt (eval (list 'Utterance 'Text text))))
    (Initialize utt) (Text utt) (Token_POS utt) (Token utt) (POS utt)
    (Phrasify utt) (Word utt) (Pauses utt) (Intonation utt) (PostLex utt)
    (Duration utt) (Int_Targets utt)
    utt))
SCHEME
  sed -e 's/\\/\\\\/g' -e 's/"/\\"/g' -e 's/^/(frontend "/' -e 's/$/")/' "$1"
}
festival_script "$text" >"$work/festival.scm"
festival_script "$work/first_line.txt" >"$work/festival_start.scm"

export SPEAK_AMERICAN="cat > /dev/null"
words=$("$bin/bench/speak_file" "$voice" "$text" | sed 's/.* words \([0-9]*\) .*/\1/')
lines=$(wc -l <"$text")

# name|command to time on the text|command for start-up (one short line)
cat >"$work/cases" <<CASES
speak_file (ours, in-process)|$bin/bench/speak_file $voice $text|$bin/bench/speak_file $voice $work/first_line.txt
speak_text, one line (ours)|$bin/speak_text $voice <$work/one_line.txt >/dev/null 2>&1|$bin/speak_text $voice <$work/first_line.txt >/dev/null 2>&1
speak_text, per line, cat (ours)|$bin/speak_text $voice <$text >/dev/null 2>&1|$bin/speak_text $voice <$work/first_line.txt >/dev/null 2>&1
espeak_TextToPhonemes|$work/espeak_phonemes $text|$work/espeak_phonemes $work/first_line.txt
espeak-ng -q -x|espeak-ng -q -x -v en-us -f $text >/dev/null|espeak-ng -q -x -v en-us -f $work/first_line.txt >/dev/null
festival front end|festival -b $work/festival.scm|festival -b $work/festival_start.scm
CASES

n=0
while IFS='|' read -r name full start; do
  n=$((n + 1))
  echo "Measuring $name" >&2
  hyperfine --shell=sh --warmup 1 --min-runs 3 --max-runs 10 --style none \
    --export-json "$work/full$n.json" "$full" >"$work/hyperfine.log" 2>&1 ||
    { cat "$work/hyperfine.log"; exit 1; }
  hyperfine --shell=sh --warmup 1 --min-runs 5 --max-runs 20 --style none \
    --export-json "$work/start$n.json" "$start" >"$work/hyperfine.log" 2>&1 ||
    { cat "$work/hyperfine.log"; exit 1; }
  /usr/bin/time -v sh -c "$full" 2>"$work/time$n.txt" >/dev/null
  printf '%s\n' "$name" >"$work/name$n"
done <"$work/cases"

# The command's own start-up, paid once a line by speak_text.
hyperfine --shell=sh --warmup 3 --min-runs 20 --style none \
  --export-json "$work/command.json" "sh -c 'cat > /dev/null' </dev/null" >/dev/null
"$bin/bench/speak_file" "$voice" "$text" >"$work/inprocess.txt"

python3 - "$work" "$n" "$words" "$lines" "$voice" <<'PYTHON'
import json, os, re, sys
work, count, words, lines, voice = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
data_bytes = sum(os.path.getsize(p) for p in open(voice).read().split("\n")[1:4])
def median(path): return json.load(open(path))["results"][0]["median"]
def rss_kb(path):
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(path).read()).group(1))
rows = []
for i in range(1, count + 1):
    rows.append(dict(name=open(f"{work}/name{i}").read().strip(), full=median(f"{work}/full{i}.json"),
                     start=median(f"{work}/start{i}.json"), rss=rss_kb(f"{work}/time{i}.txt")))
ours = rows[0]
print(f"Text: {words} words in {lines} lines. Machine: {os.cpu_count()} cores, "
      + re.search(r"model name\s*: (.*)", open("/proc/cpuinfo").read()).group(1))
print()
print("| program | median s | words/s | start-up ms | peak RSS MB | speak_file faster by |")
print("|---|---:|---:|---:|---:|---:|")
for r in rows:
    print(f"| {r['name']} | {r['full']:.3f} | {words / r['full']:,.0f} | {r['start'] * 1000:.1f} | "
          f"{r['rss'] / 1024:.1f} | {r['full'] / ours['full']:.1f}x |")
one_line = rows[1]
espeak_x = next(r for r in rows if r["name"].startswith("espeak-ng"))
library = next(r for r in rows if r["name"].startswith("espeak_Text"))
festival = next(r for r in rows if r["name"].startswith("festival"))
fields = dict(re.findall(r"(\w+) ([\d.]+)", open(f"{work}/inprocess.txt").read()))
front_s = float(fields["speak_ms"]) / 1000
print()
print(f"Front end alone (speak_file, load excluded): {words / front_s:,.0f} words/s; "
      f"{(words / front_s) / (words / (library['full'] - library['start'])):.1f}x espeak_TextToPhonemes "
      f"without its start-up, {library['full'] / ours['full']:.1f}x with both start-ups.")
print(f"speak_text given one line: {espeak_x['full'] / one_line['full']:.0f}x faster than espeak-ng -q -x, "
      f"{festival['full'] / one_line['full']:.0f}x faster than the festival front end.")
print(f"Voice load: {fields['load_ms']} ms; peak RSS of speak_text (one line) "
      f"{one_line['rss'] / 1024:.1f} MB vs espeak-ng -q -x {espeak_x['rss'] / 1024:.1f} MB "
      f"({one_line['rss'] / espeak_x['rss']:.2f}x); voice data files {data_bytes / 2**20:.1f} MB "
      f"({one_line['rss'] * 1024 / data_bytes:.2f}x).")
per_line = rows[2]
command = median(f"{work}/command.json")
line_cost = (per_line["full"] - per_line["start"]) / lines
own = front_s / lines
print(f"Per line with 'cat > /dev/null': {line_cost * 1e3:.3f} ms, of which the command's start-up "
      f"{command * 1e3:.3f} ms and the front end {own * 1e3:.4f} ms ({100 * own / line_cost:.2f} %).")
PYTHON
