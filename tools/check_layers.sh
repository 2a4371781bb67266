#!/usr/bin/env bash
# Checks that the source folders include one another in one direction only:
# a file may include headers of its own folder and of folders in layers below
# its own, never of a layer above nor of another folder of its own layer, so
# no two folders include each other, directly or through others. The layers
# are the picture in docs/development.md; a new folder goes into both.
#
#   tools/check_layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Top layer first.
layers=(
  "tests bench"
  "programs fuzz tools"
  "letter2phone/train wave"
  "voice"
  "languages voice_image"
  "speak"
  "letter2phone plot"
  "tree segments"
  "base"
)

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$(( ${#layers[@]} - i )); done
done

# The folder a path belongs to: letter2phone/train/ is a folder of its own;
# the build tools of every language under tools/ are one folder.
folder_of() {
  case $1 in
    letter2phone/train/*) echo letter2phone/train ;;
    tools/*/*) echo tools ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

status=0
while IFS= read -r file; do
  from=$(folder_of "$file")
  if [ -z "${rank[$from]+set}" ]; then
    echo "$file: folder $from/ is in no layer of tools/check_layers.sh and docs/development.md"
    status=1
    continue
  fi
  while IFS= read -r header; do
    to=$(folder_of "$header")
    [ -z "$to" ] && continue  # beside the including file
    if [ -z "${rank[$to]+set}" ]; then
      echo "$file: includes $header, of folder $to/, which is in no layer"
      status=1
    elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
      echo "$file: includes $header from $to/, a layer above $from/"
      status=1
    elif [ "${rank[$to]}" -eq "${rank[$from]}" ] && [ "$to" != "$from" ]; then
      echo "$file: includes $header from $to/, a folder of its own layer"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name build -o -name '.*' ! -name . \) -prune -o \
             \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -type f -print | sed 's|^\./||' | sort)
if [ $status -eq 0 ]; then echo "every include points to its own layer or below"; fi
exit $status
