#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over the whole tree or the folders given: scripts/tidy.sh engine/ app/
# It reads build/release/compile_commands.json, so configure that preset first (./check does). Any finding fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v run-clang-tidy-19 >/dev/null || scripts/install_packages.sh tidy
[ -f build/release/compile_commands.json ] || cmake --preset release -DCARPOOL_TESTS=ON >/dev/null

folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(shared gameplay engine app server tools benchmarks tests)
# run-clang-tidy takes each argument as a pattern over the absolute paths of the compiled files.
patterns=()
for folder in "${folders[@]}"; do patterns+=("$PWD/${folder%/}/"); done

run-clang-tidy-19 -p build/release -quiet -j "${JOBS:-3}" "${patterns[@]}"
