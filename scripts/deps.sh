#!/usr/bin/env bash
# Installs the Debian packages the build needs, or says how to.
set -euo pipefail
M3_PACKAGES=(g++ make cmake rapidjson-dev libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev zlib1g-dev libpng-dev libtinyxml2-dev libturbojpeg0-dev pkg-config libcurl4-openssl-dev libcpp-httplib-dev)

missing=()
for p in "${M3_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
else
  echo "Missing packages. Run this once as root, then try again:"
  echo "  apt-get install -y ${missing[*]}"
  exit 1
fi
