#!/usr/bin/env bash
# Builds the calculator and either starts it (./build.sh run) or runs every test (./build.sh test), or
# runs every test built with the sanitizers in build-asan/ (./build.sh sanitize).
# Installs the Debian packages it needs when they are missing; a second call builds incrementally.
# ZORTEK_JOBS caps the parallel compilers and tests (default: every core); ZORTEK_WERROR=ON makes
# compiler warnings errors (CI).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$here/build"
jobs=${ZORTEK_JOBS:-$(nproc)}
cmake_options=()
[ -n "${ZORTEK_WERROR:-}" ] && cmake_options+=(-DZORTEK_WERROR="$ZORTEK_WERROR")
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev fonts-liberation2 fonts-dejavu-core
          dpkg-dev file lintian desktop-file-utils appstream)

# shellcheck source=tools/install_missing.sh
source "$here/tools/install_missing.sh"

compile() {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_options[@]}" >/dev/null
  cmake --build "$build" -j"$jobs"
}

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer, in its own folder.
sanitize_environment() {
  # Leak checking stays on: offscreen, Qt leaves nothing behind that it reports, so nothing is suppressed.
  export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:detect_leaks=1"
  export UBSAN_OPTIONS="print_stacktrace=1"
}

case "${1:-}" in
  run)
    install_missing "${packages[@]}"
    compile
    exec "$build/zortek"
    ;;
  test)
    install_missing "${packages[@]}"
    compile
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
    ;;
  sanitize)
    install_missing "${packages[@]}"
    sanitize_environment
    cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORTEK_SANITIZE=ON "${cmake_options[@]}" >/dev/null
    cmake --build "$here/build-asan" -j"$jobs"
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$here/build-asan" --output-on-failure -j"$jobs"
    ;;
  *)
    echo "usage: $0 run | test | sanitize" >&2
    exit 2
    ;;
esac
