#!/usr/bin/env bash
# Fails when clang-format, with the repository's .clang-format, would change a C or C++ file
# under version control, and names every such file. Fix them with clang-format -i.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format is not installed (tools/install-deps.sh installs it)" >&2
  exit 1
fi

files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")  # skips a file deleted in the working tree
done < <(git ls-files -z -- '*.cpp' '*.h' '*.c')

status=0
report=$("$format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
                  <<<"$report" | sort -u)
  if [ -z "$unformatted" ]; then  # clang-format itself failed
    echo "$report" >&2
    exit 1
  fi
  echo "check-format: $("$format" --version | head -n 1) would change these files:" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  echo "check-format: run clang-format -i on them" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} C and C++ files are formatted"
