#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a scratch
# root with dpkg -x and runs speak_text from there on the American voice.
# The installed description names /usr paths, which do not exist under the
# scratch root: the test checks them, then speaks with a copy of the
# description whose /usr prefix is mapped into the scratch root.
# With phonetic_wave built, it must come in a package of its own that alone
# depends on Festival, and render from the scratch root with its default map.
# Usage: test_package.sh CPACK BUILD_DIR SCRATCH EXPECT_MANPAGES(yes|no) VERSION [EXPECT_WAVE(yes|no)]
cpack=$1 build=$2 scratch=$3 manpages=$4 version=$5 wave=${6:-no}
. "$(dirname "$0")/speak_check.sh"
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
set -- "$scratch"/out/speakfront_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one package, found: $*"
deb=$1
[ "$(dpkg-deb -f "$deb" Package)" = speakfront ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

root="$scratch/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
expect_installed "$root" "in the package" "$manpages"

voices=/usr/share/speakfront/voices
expect_voice_paths "$root$voices/american/voice" "$voices/american"
sed "2,4s|^/usr/|$root/usr/|" "$root$voices/american/voice" >"$scratch/voice"
# The shipped image matches the unpacked data files.
cp "$root$voices/american/voice.image" "$scratch/voice.image"
expect_current_image "$root/usr/bin/speak_compile" "$scratch/voice"
speak_hello "$root/usr/bin/speak_text" "$scratch/voice" "$scratch"
echo "the package speaks from a scratch root"

[ "$wave" = yes ] || exit 0
case $(dpkg-deb -f "$deb" Depends) in *festival*) fail "the main package depends on Festival" ;; esac
[ ! -e "$root/usr/bin/phonetic_wave" ] || fail "phonetic_wave is in the main package"
wavedeb=$scratch/out/speakfront-wave_${version}_$(dpkg-deb -f "$deb" Architecture).deb
[ -f "$wavedeb" ] || fail "no package speakfront-wave: $(ls "$scratch/out")"
case $(dpkg-deb -f "$wavedeb" Depends) in
  *"festival, festvox-kallpc16k, speakfront (= $version)"*) ;;
  *) fail "speakfront-wave depends on: $(dpkg-deb -f "$wavedeb" Depends)" ;;
esac
dpkg -x "$wavedeb" "$root" || fail "dpkg -x of speakfront-wave failed"
[ "$manpages" = no ] || [ -f "$root/usr/share/man/man1/phonetic_wave.1.gz" ] ||
  fail "no phonetic_wave manual page in speakfront-wave"
# 0.3 s at Festival's 16000 samples a second: a 44-byte header and 9600 bytes.
printf '_ 100\nA 100 (50, 120)\n_ 100\n#\n' |
  "$root/usr/bin/phonetic_wave" -o "$scratch/hello.wav" 2>"$scratch/stderr" ||
  fail "phonetic_wave failed: $(cat "$scratch/stderr")"
[ "$(wc -c <"$scratch/hello.wav")" -eq 9644 ] || fail "phonetic_wave wrote $(wc -c <"$scratch/hello.wav") bytes"
echo "speakfront-wave renders from a scratch root with its own map"
