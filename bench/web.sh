#!/usr/bin/env bash
# The web page's figures (bench/web.mjs): builds the web preset, with its browser test's
# packages, then measures the page in Debian's headless Chromium, beside the box page.
# usage: bench/web.sh [PAGE_FOLDER]   (default: the build's page; another, such as a copy
#        of an older build's page, is measured the same way)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
node bench/web.mjs build/web "$@"
