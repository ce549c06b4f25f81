#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks Tallybird as a user gets it, from the release build (cmake --preset release and
# cmake --build --preset release first): the tree `cmake --install` makes in a temporary
# prefix, and the .deb that `cpack --preset deb` makes, unpacked. In both trees the desktop
# entry and the metainfo pass their validators and carry one application id with the icon, the
# icon is there at every size, the program answers --version without a display (through the
# editor in libexec), says in one line that the window needs one, and counts a file with no Qt
# library loaded, and a page through the documents module. The .deb's control fields are
# checked, lintian must find nothing in it at any level, and it must hold the same files as the
# install.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
sizes=(16 24 32 48 64 128 256)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-install: $*" >&2
  exit 1
}

# "<width>x<height>" of a PNG, read from its header.
png_size() {
  local b
  read -ra b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$((b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]))x$((b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7]))"
}

# Checks the tree installed under the prefix $1.
check_tree() {
  local prefix=$1 entries id
  entries=("$prefix"/share/applications/*.desktop)
  ((${#entries[@]} == 1)) || fail "not one desktop entry in $prefix/share/applications"
  id=$(basename "${entries[0]}" .desktop)
  desktop-file-validate "${entries[0]}"
  grep -qx "Icon=$id" "${entries[0]}" || fail "the desktop entry's icon is not $id"
  grep -qx 'Exec=tallybird %F' "${entries[0]}" || fail "the desktop entry does not run tallybird %F"

  local metainfo=$prefix/share/metainfo/$id.metainfo.xml
  appstreamcli validate --no-net "$metainfo"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

  local icons=$prefix/share/icons/hicolor size png
  [[ -s $icons/scalable/apps/$id.svg ]] || fail "no scalable icon $id.svg"
  for size in "${sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$id.png
    [[ -f $png ]] || fail "no icon $png"
    [[ $(png_size "$png") == "${size}x${size}" ]] || fail "$png is $(png_size "$png")"
  done

  zcat "$prefix/share/man/man1/tallybird.1.gz" | grep -q "^\.TH TALLYBIRD 1 .*\"Tallybird $version\"" ||
    fail "the man page does not name version $version"
  local doc=$prefix/share/doc/tallybird
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright" || fail "the copyright file is not in Debian's machine-readable form"
  grep -qx ' Permission is hereby granted, free of charge, to any person obtaining a copy' \
    "$doc/copyright" || fail "the copyright file lacks the licence"
  zcat "$doc/changelog.gz" | head -1 | grep -q "^tallybird ($version) " ||
    fail "the changelog does not begin with version $version"
  grep -q '^Actions=nueva-ventana;$' "${entries[0]}" || fail "the desktop entry has no new-window action"

  local answer
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tallybird" --version)
  [[ $answer == "Tallybird $version" ]] || fail "--version answered '$answer'"
  [[ -x $prefix/libexec/tallybird/tallybird-editor ]] || fail "no editor in $prefix/libexec/tallybird"
  # Without a display the editor says so in one line and ends with status 1, not Qt's abort.
  local status=0
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tallybird" 2>&1) ||
    status=$?
  [[ $status == 1 && $answer == "tallybird: Tallybird necesita un escritorio gráfico"* &&
    $answer != *$'\n'* ]] || fail "without a display the editor ended with $status: '$answer'"
  answer=$(printf 'Hola mundo\n' | env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tallybird" --contar)
  [[ $answer == $'10\t9\t0\t1\t2\t1\t-' ]] || fail "--contar answered '$answer'"
  if ldd "$prefix/bin/tallybird" | grep -q Qt; then fail "$prefix/bin/tallybird links Qt"; fi
  # A document is read by the documents module, which the program finds in the prefix.
  printf '<!DOCTYPE html><title>t</title><p>Hola <b>mundo</b></p>' >"$work/hola.html"
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tallybird" --contar "$work/hola.html")
  [[ $answer == $'10\t9\t0\t1\t2\t1\t'"$work/hola.html" ]] || fail "--contar read a page as '$answer'"
  echo "check-install: $prefix is complete ($id)"
}

cmake --install "$build" --prefix "$work/prefix"
check_tree "$work/prefix"

cpack --preset deb
deb=build/package/tallybird_${version}_$(dpkg --print-architecture).deb
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == tallybird ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)'"
[[ $(field Section) == editors ]] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[[ $(field Description | wc -l) -ge 2 ]] || fail "the description has no long text"
for dependency in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n libc6 \
    libzip4 libpoppler-cpp0v5 libmd4c0 libxml2; do
  [[ $(field Depends) == *"$dependency"* ]] || fail "Depends lacks $dependency: $(field Depends)"
done

lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic,experimental "$deb" ||
  fail "lintian finds fault with $deb"

dpkg-deb --extract "$deb" "$work/root"
check_tree "$work/root/usr"
diff <(cd "$work/prefix" && find . -type f | sort) <(cd "$work/root/usr" && find . -type f | sort) ||
  fail "the .deb and the install hold different files"
echo "check-install: $deb is complete"
