#!/bin/sh
# Renders the icon's PNG sizes for the desktop's icon theme from the SVG sources; the PNGs are
# kept in the repository, so a build needs no SVG renderer. Needs rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")"
rsvg-convert -w 16 -h 16 pelmora-16.svg -o pelmora-16.png
for size in 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" pelmora.svg -o "pelmora-$size.png"
done
