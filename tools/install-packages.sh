#!/bin/sh
# Installs whichever packages of packages.txt this machine lacks.
set -eu

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: see packages.txt for what to install by hand." >&2
    exit 0
fi

missing=
for package in $(sed 's/#.*//' "$(dirname "$0")/../packages.txt"); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing:$missing"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
