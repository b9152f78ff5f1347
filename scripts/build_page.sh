#!/usr/bin/env bash
# Builds the level editor's page into build/browser/bin: index.html, carpool-editor.js, .wasm and .data.
# carpool-server --editor-page build/browser/bin serves it at /editor/index.html?editor=true.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh play browser
# The page carries the part of the baked content that the editor reads (app/root/browser/page_files.txt); the
# desktop's carpool-bake makes it.
cmake --preset release --log-level=WARNING
cmake --build --preset release --target data
scripts/page_data.py build/release/data app/root/browser/page_files.txt build/browser/page_data
cmake --preset browser --log-level=WARNING -DCARPOOL_PAGE_DATA="$PWD/build/browser/page_data"
cmake --build --preset browser "$@"
echo "The page is in build/browser/bin."
