#!/usr/bin/env bash
# Builds the Debian package in a build folder (default build/) and checks it
# as a user would meet it: lintian finds no error, the menu entry and the
# AppStream file are valid, and the unpacked programs start - turnova-cli
# with --help and --version, the window offscreen with a fresh home folder,
# where it must come up without a single message box.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
started=$(date +%s)

cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target turnova turnova-cli turnova_changelog turnova_manual_pages
rm -f "$build"/turnova_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/turnova_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "pakke: $deb"

# No error; the warnings left are listed in the output for a reader.
lintian --fail-on error --tag-display-limit 0 "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/dk.turnova.Turnova.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/dk.turnova.Turnova.metainfo.xml"
[[ -s "$root/usr/share/turnova/Logo2013NorvaSydvest.gif" ]] || { echo "Standardlogoet mangler i pakken." >&2; exit 1; }

"$root/usr/bin/turnova-cli" --help >/dev/null
[[ $("$root/usr/bin/turnova-cli" --version) == "Turnova Ver. $version" ]] ||
  { echo "turnova-cli --version siger ikke $version." >&2; exit 1; }

# The window: every question it would ask is printed on stderr and answered;
# the report hook lets it leave as soon as it is up. Run by root, it runs as
# nobody, so that - as when installed - it cannot write beside itself.
home="$root/home"
mkdir -p "$home"
run_as=()
if [[ $(id -u) -eq 0 ]] && command -v runuser >/dev/null; then
  run_as=(runuser -u nobody --)
  chmod 755 "$root"
  chown nobody "$home"
fi
status=0
"${run_as[@]}" env HOME="$home" XDG_CONFIG_HOME="" XDG_DATA_HOME="" QT_QPA_PLATFORM=offscreen \
  TURNOVA_TEST_ANSWER_YES=1 TURNOVA_TEST_REPORT=/dev/null \
  timeout 30 "$root/usr/bin/turnova" >"$root/out" 2>"$root/err" || status=$?
if [[ $status -ne 0 ]] || ! grep -q '^unsaved 0$' "$root/out"; then
  echo "Det udpakkede program startede ikke (status $status):" >&2
  cat "$root/out" "$root/err" >&2
  exit 1
fi
if grep '^question:' "$root/err" >&2; then
  echo "Det udpakkede program viste en besked ved første start." >&2
  exit 1
fi
# Pages a browser opens must not be in a hidden folder (a snap browser cannot read them).
if [[ ${#run_as[@]} -gt 0 ]] && [[ ! -d "$home/Documents/Turnova/TempDir" ]]; then
  echo "TempDir ligger ikke i en synlig mappe:" >&2
  find "$home" >&2
  exit 1
fi
echo "Pakken er i orden ($(($(date +%s) - started)) s)."
