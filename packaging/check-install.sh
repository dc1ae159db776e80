#!/bin/sh
# Installs the build into a staging folder, as a package would lay it out, and checks what
# lands there: the files, the desktop's validators, and that the installed programs run.
#   check-install.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The build's install_manifest.txt lists what `sudo cmake --install` put under /usr/local, for
# the README's uninstall; a plain staged install would replace it with the stage's /usr list,
# and that uninstall would then remove the Debian package's files instead. The install
# by component writes install_manifest_Unspecified.txt.
manifest=$build/install_manifest.txt
state() { if [ -f "$manifest" ]; then cksum <"$manifest"; else echo none; fi; }
before=$(state)
DESTDIR=$stage cmake --install "$build" --prefix /usr --component Unspecified >/dev/null
[ "$(state)" = "$before" ] || { echo "the staged install replaced $manifest"; exit 1; }
usr=$stage/usr
missing=0
for file in bin/pelmora bin/pelmora-review \
    share/applications/example.korvane.Pelmora.desktop \
    share/metainfo/example.korvane.Pelmora.metainfo.xml \
    share/icons/hicolor/16x16/apps/pelmora.png share/icons/hicolor/32x32/apps/pelmora.png \
    share/icons/hicolor/48x48/apps/pelmora.png share/icons/hicolor/64x64/apps/pelmora.png \
    share/icons/hicolor/128x128/apps/pelmora.png share/icons/hicolor/256x256/apps/pelmora.png \
    share/icons/hicolor/scalable/apps/pelmora.svg \
    share/man/man1/pelmora.1.gz share/man/man1/pelmora-review.1.gz \
    share/doc/pelmora/README.md share/doc/pelmora/copyright share/doc/pelmora/changelog.gz; do
    [ -f "$usr/$file" ] || { echo "not installed: /usr/$file"; missing=1; }
done
[ $missing -eq 0 ]
for size in 16 32 48 64 128 256; do
    file "$usr/share/icons/hicolor/${size}x$size/apps/pelmora.png" |
        grep -q "PNG image data, $size x $size," || { echo "icon $size is not $size pixels"; exit 1; }
done
[ -x "$usr/bin/pelmora" ] && [ -x "$usr/bin/pelmora-review" ]
desktop-file-validate "$usr/share/applications/example.korvane.Pelmora.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/example.korvane.Pelmora.metainfo.xml" >/dev/null
# The installed programs answer without a display.
"$usr/bin/pelmora-review" --help | grep -q '^usage: pelmora-review'
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/pelmora" --help | grep -q '^usage: pelmora '
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/pelmora" --version | grep -q '^Pelmora [0-9]'
echo "installed and checked: $(find "$stage" -type f | wc -l) files"
