#!/usr/bin/env bash
# Fuzzes every target (or those named) for the given seconds, ZORTEK_JOBS of them at a time (default:
# one per core), in build-fuzz/. Each fuzzer first runs its whole seed corpus, then mutates.
# Usage: fuzz/run.sh SECONDS [target ...]. New inputs go to build-fuzz/fuzz-corpus/<target>/, a
# failing input to build-fuzz/fuzz-findings/<target>/; the seed corpus in fuzz/corpus/ stays as it is.
# ZORTEK_WERROR=ON makes compiler warnings errors, as in CI.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build-fuzz"
jobs=${ZORTEK_JOBS:-$(nproc)}
cmake_options=()
[ -n "${ZORTEK_WERROR:-}" ] && cmake_options+=(-DZORTEK_WERROR="$ZORTEK_WERROR")
seconds=${1:?usage: fuzz/run.sh SECONDS [target ...]}
shift
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n '/^set(zortek_fuzz_targets/,/^)/{/^  [a-z_]*$/p}' "$here/fuzz/CMakeLists.txt" | tr -d ' ')
fi

# Debian's clang and libFuzzer, when they are missing.
# shellcheck source=../tools/install_missing.sh
source "$here/tools/install_missing.sh"
install_missing clang-14 libfuzzer-14-dev

cmake -S "$here" -B "$build" -DZORTEK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${cmake_options[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/%/_fuzzer}"

# One fuzzer per job slot; the next starts as soon as one ends.
status=0
report() {  # target, its exit status
  if [ "$2" -eq 0 ]; then
    echo "$1: $(grep -m1 stat::number_of_executed_units "$build/fuzz-$1.log" || true)"
  else
    echo "$1: FOUND a failing input, see build-fuzz/fuzz-$1.log" >&2
    status=1
  fi
}
declare -A running=()  # pid -> target
wait_for_one() {
  local pid code=0
  wait -n -p pid "${!running[@]}" || code=$?
  report "${running[$pid]}" "$code"
  unset "running[$pid]"
}
for target in "${targets[@]}"; do
  [ ${#running[@]} -lt "$jobs" ] || wait_for_one
  mkdir -p "$build/fuzz-corpus/$target" "$build/fuzz-findings/$target"
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$target/" \
    "$build/fuzz-corpus/$target" "$here/fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1 &
  running[$!]=$target
  echo "fuzzing $target for $seconds s: log in build-fuzz/fuzz-$target.log"
done
while [ ${#running[@]} -gt 0 ]; do wait_for_one; done
exit $status
