#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# As root it installs them; otherwise it prints the command to run.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          fonts-dejavu-core nlohmann-json3-dev python3 googletest libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = "--with-xvfb" ]; then packages+=(xvfb xauth); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
