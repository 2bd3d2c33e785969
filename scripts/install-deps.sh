#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when missing.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev
  libxlsxwriter-dev
  libpng-dev
  nlohmann-json3-dev
  libcgal-dev
  fonts-liberation
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-ezdxf python3-openpyxl poppler-utils
  pybind11-dev python3-dev python3-numpy python3-pytest python3-pandas
  tcl
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
