#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a scratch
# root with dpkg -x and runs speak_text from there on the American voice.
# The installed description names /usr paths, which do not exist under the
# scratch root: the test checks them, then speaks with a copy of the
# description whose /usr prefix is mapped into the scratch root.
# Usage: test_package.sh CPACK BUILD_DIR SCRATCH EXPECT_MANPAGES(yes|no) VERSION
cpack=$1 build=$2 scratch=$3 manpages=$4 version=$5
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
