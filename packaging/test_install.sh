#!/bin/sh
# Installs the build twice and checks the installed voice descriptions (and
# that the programs, tools and manual pages are there):
#  - staged with DESTDIR for the prefix /usr, the description must name the
#    final /usr paths, not the staging folder;
#  - installed into a scratch prefix, every voice must have an image that
#    matches its installed files, and speak_text must speak with the
#    installed voice from an unrelated working folder; phonemize, the
#    examples in docs/example built against the installed library (CMake
#    package, static archive, pkg-config) and, given a Python, the module's
#    tests must work from the prefix (the examples only given SOURCE_DIR:
#    a sanitized library links only into sanitized programs).
# Usage: test_install.sh CMAKE BUILD_DIR SCRATCH EXPECT_MANPAGES(yes|no) [SOURCE_DIR [PYTHON]]
cmake=$1 build=$2 scratch=$3 manpages=$4 source=${5:-} python=${6:-}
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

# The library and phonemize from the prefix: the default voice is the
# prefix's own American voice, found beside the library or the program.
lib="$prefix/$(cd "$prefix" && ls -d lib*/libspeakfront.so.0 lib/*/libspeakfront.so.0 2>/dev/null | head -n 1)"
[ -f "$lib" ] || fail "no libspeakfront.so.0 in $prefix"
libdir=$(dirname "$lib")
[ -f "$libdir/libspeakfront.a" ] || fail "no static libspeakfront.a beside $lib"
hello_ipa="həˈloʊ, ˈwɝld!"
[ "$(echo 'Hello, world!' | (cd "$scratch/elsewhere" && "$prefix/bin/phonemize" --ipa --keep-punctuation))" = "$hello_ipa" ] ||
  fail "phonemize from the prefix did not give $hello_ipa"
[ -n "$source" ] || exit 0
"$cmake" -S "$source/docs/example" -B "$scratch/example" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$scratch/example.log" 2>&1 && "$cmake" --build "$scratch/example" >>"$scratch/example.log" 2>&1 ||
  fail "the examples did not build against the installed package: $(tail -n 20 "$scratch/example.log")"
expected="doctor: d A1 k t r=
smith: s m I1 T
paid: p EI1 d
five: f AI1 v
dollars: d A1 l r= z
ˈdɑktɚ ˈsmɪθ ˈpeɪd ˈfaɪv ˈdɑlɚz"
[ "$("$scratch/example/phonemize_example")" = "$expected" ] ||
  fail "the installed example printed: $("$scratch/example/phonemize_example" 2>&1)"
[ "$("$scratch/example/phonemize_example_static" "$prefix/share/speakfront/voices/american/voice")" = "$expected" ] ||
  fail "the static example printed something else"
[ "$("$scratch/example/phonemize_example_c")" = "$hello_ipa" ] || fail "the C example failed"
if command -v pkg-config >/dev/null && command -v cc >/dev/null; then
  PKG_CONFIG_PATH="$libdir/pkgconfig" cc -o "$scratch/example_pc" "$source/docs/example/phonemize_example.c" \
    $(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs speakfront) ||
    fail "the C example did not build with pkg-config"
  [ "$(LD_LIBRARY_PATH="$libdir" "$scratch/example_pc")" = "$hello_ipa" ] || fail "the pkg-config example failed"
fi
echo "the installed library, its examples and phonemize work"

[ -n "$python" ] || exit 0
module=$(ls -d "$prefix"/lib/python3/dist-packages 2>/dev/null)
[ -n "$module" ] || fail "no Python module under $prefix/lib/python3/dist-packages"
(cd "$scratch/elsewhere" && PYTHONPATH="$module" SPEAKFRONT_VOICES="$prefix/share/speakfront/voices" \
  "$python" -m pytest -q -p no:cacheprovider "$source/python/test_speakfront.py" >"$scratch/pytest.log" 2>&1) ||
  fail "the Python tests failed from the prefix: $(tail -n 30 "$scratch/pytest.log")"
[ "$(cd "$scratch/elsewhere" && PYTHONPATH="$module" "$python" -c 'import speakfront; print(speakfront.Voice().phonemize("Hello, world!", keep_punctuation=True))')" = "$hello_ipa" ] ||
  fail "the installed module's default voice did not speak"
echo "the installed Python module works"
