#!/usr/bin/env bash
# Installs the Debian packages Turnova needs that this machine lacks.
#   scripts/install-deps.sh            build and run the desktop program
#   scripts/install-deps.sh --tests    also what the tests need
#   scripts/install-deps.sh --windows  the cross compiler, GoogleTest's sources
#                                      and Wine for the Windows leg
set -euo pipefail

packages=(g++ make cmake qt6-base-dev libgl-dev qt6-translations-l10n)
# The live score's web server and the QR code of its phone page.
packages+=(pkg-config libcpp-httplib-dev libqrencode-dev)
# The Windows leg builds with MinGW-w64 and runs under Wine: no Qt there.
windows=(g++-mingw-w64-x86-64-posix googletest wine wine64)
if [[ "${1:-}" == "--windows" ]]; then
  packages=(make cmake "${windows[@]}")
fi
if [[ "${1:-}" == "--tests" ]]; then
  # chromium and python3 run the live-score control page in tests/browser.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang-format chromium python3)
  # The package test: dpkg-shlibdeps for cpack, lintian and the checkers of
  # the menu entry and the AppStream file.
  packages+=(dpkg-dev lintian desktop-file-utils appstream)
  packages+=("${windows[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installerer manglende pakker: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Kør som root eller installer sudo: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
