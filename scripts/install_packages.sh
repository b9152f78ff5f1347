#!/usr/bin/env bash
# Installs whatever is missing from the given groups of packages.txt: install_packages.sh play check
set -euo pipefail

missing=()
for group in "$@"; do
    packages=$(awk -v wanted="[$group]" '/^\[/ { inside = $1 == wanted; next } inside && /^[a-z]/ { print $1 }' \
        "$(dirname "$0")/packages.txt")
    [ -n "$packages" ] || { echo "packages.txt has no group \"$group\"." >&2; exit 2; }
    for package in $packages; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
done

# The browser tests drive Chromium with playwright-core from the npm registry, kept in the build folder.
install_playwright() {
    local folder
    folder="$(dirname "$0")/../build/playwright"
    [ -f "$folder/node_modules/playwright-core/package.json" ] && return 0
    echo "Installing playwright-core into build/playwright"
    npm install --no-audit --no-fund --prefix "$folder" playwright-core@1.66.1
}

if [ ${#missing[@]} -eq 0 ]; then
    echo "Nothing is missing."
    [[ " $* " != *" browser "* ]] || install_playwright
    exit 0
fi

echo "Missing: ${missing[*]}"
command -v apt-get >/dev/null || { echo "There is no apt-get here; install their equivalents by hand." >&2; exit 1; }
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing needs root, and there is no sudo here." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
[[ " $* " != *" browser "* ]] || install_playwright
