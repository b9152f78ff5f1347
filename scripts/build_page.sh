#!/usr/bin/env bash
# Builds the level editor's page into build/browser/bin: index.html, carpool-editor.js, .wasm and .data.
# carpool-server --editor-page build/browser/bin serves it at /editor/index.html?editor=true.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh play browser
# The page carries the baked content, which the desktop's carpool-bake makes.
cmake --preset release --log-level=WARNING
cmake --build --preset release --target data
cmake --preset browser --log-level=WARNING -DCARPOOL_PAGE_DATA="$PWD/build/release/data"
cmake --build --preset browser "$@"
echo "The page is in build/browser/bin."
