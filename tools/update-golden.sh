#!/usr/bin/env bash
# Rewrites the golden files from what the program produces now. Review the diff before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
make test >/dev/null 2>&1 || true
cd build-test && KLEDG_UPDATE_GOLDEN=1 ctest -j4 >/dev/null 2>&1 || true
cd .. && git status --short tests/golden
