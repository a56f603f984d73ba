#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Idempotent: packages already
# installed are skipped, and apt is only touched when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libboost1.81-dev libboost-json1.81-dev
  libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev
  libsqlite3-dev
  libcsv-dev
  libcurl4-openssl-dev
  libzip-dev
  libbox2d-dev
  clang libclang-rt-14-dev
  locales
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core xvfb xdotool librsvg2-bin
  python3
)

# Locales the tests switch to, to show that nothing reads the C or C++ locale.
test_locales=(tr_TR.UTF-8 de_DE.UTF-8)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

have_locales=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
regen=0
for l in "${test_locales[@]}"; do
  key=$(printf '%s' "$l" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
  if ! printf '%s\n' "$have_locales" | grep -qx "$key"; then
    regen=1
    if ! grep -qE "^${l} UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  fi
done
if [ $regen -eq 1 ]; then
  echo "setup: generating locales ${test_locales[*]}"
  $sudo locale-gen >/dev/null
fi
