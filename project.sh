#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tolvane, builds it and runs it or its tests.
#
#   ./project.sh run    install what is missing, build, prepare the program folder, start the program
#   ./project.sh test   the same set-up, then the whole test suite (plain and sanitizer builds)
#   ./project.sh build  the same set-up, no run, no tests
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-qpa-plugins
  libsword-dev sword-text-kjv
  fonts-liberation
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
}

run_tests() { # run_tests DIR
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

cmd=${1:-}
case "$cmd" in
  run)
    install_missing
    build build
    exec build/program/tolvane
    ;;
  test)
    install_missing
    build build
    run_tests build
    build build-san -DTOLVANE_SANITIZE=ON
    ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$here/tests/lsan.supp" \
      run_tests build-san
    tests/fuzz/run_rtf_fuzz.sh
    ;;
  build)
    install_missing
    build build
    ;;
  *)
    echo "usage: $0 run|test|build" >&2
    exit 2
    ;;
esac
