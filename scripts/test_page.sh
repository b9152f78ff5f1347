#!/usr/bin/env bash
# Builds the level editor's page and carpool-server, and drives the page in Chromium (tests/browser).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build_page.sh
cmake --build --preset release --target carpool-server
node --test tests/browser/
