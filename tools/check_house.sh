#!/usr/bin/env bash
# The house rules as checks, run by CI after the tests:
#   format  every C++ file laid out as .clang-format says (clang-format 14)
#   tidy    clang-tidy 14 as .clang-tidy says, on the sources changed since ZORTEK_TIDY_BASE, or on all
#   fuzz    every fuzz target for ZORTEK_FUZZ_SECONDS (default 30) after its seeds (fuzz/run.sh)
# Usage: tools/check_house.sh [format] [tidy] [fuzz]   (all three, in this order, without arguments)
#
# ZORTEK_JOBS caps the parallel jobs (default: every core). ZORTEK_TIDY_BASE is the commit the tidy
# check compares with: "all" checks every source; unset, it is the fork point from main, or on main
# (or without one) the last commit's first parent, and every source when there is none. A changed header
# brings in the sources that include it. The tidy check configures and builds build/ first: it needs
# the compile commands and the generated forms and moc files.
# Installs clang-format-14 and clang-tidy-14 when they are missing, as build.sh installs its packages.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
jobs=${ZORTEK_JOBS:-$(nproc)}
build="$here/build"

# shellcheck source=install_missing.sh
source "$here/tools/install_missing.sh"

check_format() {
  install_missing clang-format-14
  local unformatted
  # One short line per file that differs, so that parallel jobs never mix their output.
  unformatted=$(git ls-files -z '*.cpp' '*.h' |
                xargs -0 -P "$jobs" -I{} sh -c 'clang-format-14 "$1" | cmp -s - "$1" || echo "$1"' _ {} | sort)
  if [ -n "$unformatted" ]; then
    echo "format: these files differ from .clang-format; clang-format-14 -i lays them out:" >&2
    echo "$unformatted" | sed 's/^/  /' >&2
    return 1
  fi
  echo "format: every C++ file as .clang-format says"
}

# The sources to tidy, one a line, relative to the top: those changed since the base and those that
# include a changed header, directly or through other headers.
tidy_sources() {
  local base=${ZORTEK_TIDY_BASE:-}
  if [ -z "$base" ]; then
    local main
    for main in origin/main main; do
      git rev-parse -q --verify "$main^{commit}" >/dev/null || continue
      base=$(git merge-base HEAD "$main")
      break
    done
    if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
      base=$(git rev-parse -q --verify 'HEAD^1' || true)
    fi
  fi
  if [ -z "$base" ] || [ "$base" = all ]; then
    git ls-files '*.cpp'
    return
  fi
  local -A seen=()
  local changed=() file
  mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  while [ ${#changed[@]} -gt 0 ]; do
    file=${changed[0]}
    changed=("${changed[@]:1}")
    [ -n "${seen[$file]:-}" ] && continue
    seen[$file]=1
    case "$file" in
      *.cpp) echo "$file" ;;
      *.h) mapfile -t -O "${#changed[@]}" changed < <(git grep -l -E "#include \"([^\"]*/)?$(basename "$file")\"" -- '*.cpp' '*.h' || true) ;;
    esac
  done
}

check_tidy() {
  install_missing clang-tidy-14
  local sources=()
  mapfile -t sources < <(tidy_sources | sort -u)
  if [ ${#sources[@]} -eq 0 ]; then
    echo "tidy: no source changed"
    return
  fi
  cmake -S "$here" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  cmake --build "$build" -j"$jobs" >/dev/null
  # run-clang-tidy takes the files as patterns of the compile commands' absolute paths; a source that
  # no target of this build compiles is named and left out.
  local patterns=() source
  for source in "${sources[@]}"; do
    if ! grep -qF "\"file\": \"$here/$source\"" "$build/compile_commands.json"; then
      echo "tidy: $source is compiled by no target of build/; not checked"
      continue
    fi
    patterns+=("^$(printf '%s' "$here/$source" | sed -e 's/[+.*?^$(){}|]/\\&/g' -e 's/[][]/\\&/g')\$")
  done
  [ ${#patterns[@]} -gt 0 ] || return 0
  echo "tidy: ${#patterns[@]} sources, $jobs at a time"
  local output
  output=$(run-clang-tidy-14 -p "$build" -j "$jobs" -quiet "${patterns[@]}" 2>&1 | sed 's/\x1b\[[0-9;]*m//g') || true
  local flags
  flags=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' <<<"$output" | sed "s|^$here/||" | sort -u || true)
  if [ -n "$flags" ]; then
    echo "tidy: $(wc -l <<<"$flags") flags:" >&2
    echo "$flags" >&2
    return 1
  fi
  echo "tidy: nothing flagged"
}

check_fuzz() {
  "$here/fuzz/run.sh" "${ZORTEK_FUZZ_SECONDS:-30}"
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format tidy fuzz)
status=0
for step in "${steps[@]}"; do
  case "$step" in
    format) check_format || status=1 ;;
    tidy) check_tidy || status=1 ;;
    fuzz) check_fuzz || status=1 ;;
    *) echo "usage: $0 [format] [tidy] [fuzz]" >&2; exit 2 ;;
  esac
done
exit $status
