#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, with apt-get, the Debian 12 packages Tallybird needs to build, run and test,
# and only those that are missing. Works as root and, for a normal user, through sudo.
set -euo pipefail

packages=(
  # the toolchain
  g++ cmake ninja-build pkgconf
  # Qt 6: widgets, print support and QtTest, the platform plugins, the Spanish translations,
  # and a font for the offscreen platform the tests run on
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core
  # Qt's platform interface (a private header) and libwayland-client, with which a message
  # box under Wayland takes its window off the screen as it is answered
  qt6-base-private-dev libwayland-dev
  # xcb, through which a test reads the type of the splash window from the X server
  libxcb1-dev
  # printing: the CUPS client library that hands jobs over and reports a refused one
  libcups2-dev
  # saving: libacl and libattr, which carry a replaced file's ACL and extended attributes over
  libacl1-dev libattr1-dev
  # the document readers: libzip opens .docx, .odt and .epub packages, poppler's C++ interface
  # reads a PDF's text layer (poppler-data maps the fonts of CJK PDFs), md4c parses Markdown and
  # libxml2's HTML parser reads pages as browsers take them
  libzip-dev libpoppler-cpp-dev poppler-data libmd4c-dev libxml2-dev
  # the tests and benchmarks, and an X server without a screen for the tests that need X11
  libgtest-dev libbenchmark-dev xvfb xauth
  # the keystroke benchmark types real key events into an X server through XTest
  libxtst-dev
  # the bus screen readers listen on (AT-SPI), in a D-Bus session of its own, for the test of
  # what the window tells them
  at-spi2-core dbus
  # weston on that X server, and xdotool to type into it, for the test of the keys typed right
  # after a message box under Wayland
  weston xdotool
  # the fuzz targets: clang with libFuzzer and the sanitizers' runtime
  clang-14 libclang-rt-14-dev
  # the format and lint gates: clang-format and clang-tidy (with run-clang-tidy)
  clang-format clang-tidy
  # the update_translations target: Qt's CMake functions for lupdate, and lupdate itself
  qt6-tools-dev qt6-l10n-tools
  # printing tests: a CUPS scheduler with a PDF printer, and pdftotext to read the PDF back
  cups printer-driver-cups-pdf poppler-utils
  # the install checks and the .deb: validators of the desktop entry and the metainfo,
  # dpkg-shlibdeps, and lintian, which checks the .deb as Debian checks its own packages
  desktop-file-utils appstream dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: every package Tallybird needs is installed."
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "install-deps: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
