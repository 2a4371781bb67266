# What the scripts that make a voice from a Debian word list share; sourced
# by tools/make_spanish_voice.sh and tools/make_dutch_voice.sh, which set
# PACKAGE, VERSION, WORDLIST and COPYRIGHT first.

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
