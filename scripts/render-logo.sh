#!/usr/bin/env bash
# Renders the emblem and the default logo from their SVG sources into the
# files the repository carries, so a build needs no converter:
#   data/icons/hicolor/<n>x<n>/apps/turnova.png   the program's icon
#   data/logo/Logo2013NorvaSydvest.gif             the default logo of the printouts
# Needs librsvg2-bin (rsvg-convert) and imagemagick (convert). Run it after
# changing an SVG and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "rsvg-convert mangler: apt-get install librsvg2-bin" >&2; exit 1; }
command -v convert >/dev/null || { echo "convert mangler: apt-get install imagemagick" >&2; exit 1; }

for size in 16 22 24 32 48 64 128 256; do
  folder=data/icons/hicolor/${size}x${size}/apps
  mkdir -p "$folder"
  rsvg-convert -w "$size" -h "$size" data/icons/turnova.svg -o "$folder/turnova.png"
done

# The headline shows the logo at 200 x 100; twice that keeps it sharp on paper.
# GIF has one transparent colour at most, so the logo is drawn on white.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert -w 400 -h 200 -b white data/logo/turnova.svg -o "$work/logo.png"
convert "$work/logo.png" -strip -colors 128 data/logo/Logo2013NorvaSydvest.gif
ls -l data/icons/hicolor/*/apps/turnova.png data/logo/Logo2013NorvaSydvest.gif
