#!/bin/sh
# Installs the build twice and checks the installed voice descriptions (and
# that the programs, tools and manual pages are there):
#  - staged with DESTDIR for the prefix /usr, the description must name the
#    final /usr paths, not the staging folder;
#  - installed into a scratch prefix, every voice must have an image that
#    matches its installed files, and speak_text must speak with the
#    installed voice from an unrelated working folder.
# Usage: test_install.sh CMAKE BUILD_DIR SCRATCH EXPECT_MANPAGES(yes|no)
cmake=$1 build=$2 scratch=$3 manpages=$4
. "$(dirname "$0")/speak_check.sh"
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1

DESTDIR="$scratch/stage" "$cmake" --install "$build" --prefix /usr >/dev/null ||
  fail "staged install failed"
voices=/usr/share/speakfront/voices
expect_voice_paths "$scratch/stage$voices/american/voice" "$voices/american"
[ "$(sed -n '6,$p' "$scratch/stage$voices/american/voice")" = "text english
phrasing english" ] || fail "the installed American voice lost its option lines"
# The voices made from word lists: UTF-8 input and the list's licence.
for voice in spanish:LICENSE.wspanish french:LICENSE.wfrench; do
  name=${voice%%:*} licence=${voice#*:}
  expect_voice_paths "$scratch/stage$voices/$name/voice" "$voices/$name"
  [ "$(sed -n 6p "$scratch/stage$voices/$name/voice")" = "input utf-8" ] ||
    fail "the installed $name voice lost its line input utf-8"
  [ -f "$scratch/stage$voices/$name/$licence" ] ||
    fail "the $name voice was installed without the word list's licence"
done
expect_installed "$scratch/stage" "in the staged install" "$manpages"

prefix="$scratch/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "install failed"
expect_voice_paths "$prefix/share/speakfront/voices/american/voice" \
                   "$prefix/share/speakfront/voices/american"
for voice in american arabic french; do
  [ -f "$scratch/stage$voices/$voice/voice.image" ] || fail "no staged image of the $voice voice"
  expect_current_image "$prefix/bin/speak_compile" "$prefix/share/speakfront/voices/$voice/voice"
done
speak_hello "$prefix/bin/speak_text" "$prefix/share/speakfront/voices/american/voice" "$scratch"
echo "installed voices work from any folder"
