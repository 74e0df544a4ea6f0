#!/usr/bin/env bash
# Fuzzes every target (or those named) for the given seconds, all in parallel, in build-fuzz/.
# Usage: fuzz/run.sh SECONDS [target ...]. New inputs go to build-fuzz/fuzz-corpus/<target>/, a
# failing input to build-fuzz/fuzz-findings/<target>/; the seed corpus in fuzz/corpus/ stays as it is.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build-fuzz"
seconds=${1:?usage: fuzz/run.sh SECONDS [target ...]}
shift
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n '/^set(zortek_fuzz_targets/,/^)/{/^  [a-z_]*$/p}' "$here/fuzz/CMakeLists.txt" | tr -d ' ')
fi

# Debian's clang and libFuzzer, when they are missing.
if ! command -v clang++-14 >/dev/null || ! dpkg-query -W -f='${Status}' libfuzzer-14-dev 2>/dev/null | grep -q 'install ok installed'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-14 libfuzzer-14-dev
fi

cmake -S "$here" -B "$build" -DZORTEK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$target" "$build/fuzz-findings/$target"
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$target/" \
    "$build/fuzz-corpus/$target" "$here/fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1 &
  pids+=($!)
  echo "fuzzing $target for $seconds s: log in build-fuzz/fuzz-$target.log"
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -m1 stat::number_of_executed_units "$build/fuzz-${targets[$i]}.log" || true)"
  else
    echo "${targets[$i]}: FOUND a failing input, see build-fuzz/fuzz-${targets[$i]}.log" >&2
    status=1
  fi
done
exit $status
