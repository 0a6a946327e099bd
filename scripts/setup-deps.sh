#!/usr/bin/env bash
# Installs the build and test dependencies from Debian when they are missing.
# Idempotent; runs as root on a fresh Debian 12 machine. Packages given as
# arguments are installed too (scripts/fuzz.sh asks for clang).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    libboost-dev libboost-system-dev libboost-thread-dev libboost-date-time-dev
    libcamp-dev libglm-dev libogre-1.12-dev libbullet-dev libtbb-dev libois-dev libpugixml-dev rapidjson-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "setup-deps: missing packages (${missing[*]}); run as root to install them" >&2
    exit 1
fi

echo "setup-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
