#!/usr/bin/env bash
# Fails when clang-format, with the project's .clang-format, would change any C++ file of the project.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find source tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi

clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: all ${#files[@]} C++ files as the project formats them"
