#!/usr/bin/env bash
# The web site's browser test needs Debian's chromium and npm's playwright-core, html-validate
# and axe-core; the program's build needs none of them. Installs what is missing (chromium
# when run as root, the npm packages into DIR/node_modules from tests/site/browser/
# package.json), never a browser of Playwright's own. Exit status 0 when all are there, 77
# with a message saying what is missing otherwise.
# usage: tools/site-test-deps.sh DIR
set -u
dir=${1:?usage: site-test-deps.sh DIR}
here=$(cd "$(dirname "$0")/.." && pwd)
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
packages=()
command -v chromium >/dev/null 2>&1 || packages+=(chromium)
command -v npm >/dev/null 2>&1 || packages+=(npm)
if [ ${#packages[@]} -gt 0 ] && [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing ${packages[*]} for the web site's browser test" >&2
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}"; } \
    >/dev/null 2>&1
fi
command -v chromium >/dev/null 2>&1 || {
  echo "SKIP: chromium is missing (sudo apt-get install chromium)" >&2; exit 77; }
have_modules() {
  for m in playwright-core html-validate axe-core; do
    [ -f "$dir/node_modules/$m/package.json" ] || return 1
  done
}
if ! have_modules; then
  command -v npm >/dev/null 2>&1 || {
    echo "SKIP: npm is missing (sudo apt-get install npm)" >&2; exit 77; }
  mkdir -p "$dir"
  cp "$here/tests/site/browser/package.json" "$dir/package.json"
  (cd "$dir" && npm install --no-audit --no-fund --loglevel=error >/dev/null 2>&1)
  have_modules || {
    echo "SKIP: could not install playwright-core, html-validate and axe-core with npm" >&2
    exit 77; }
fi
exit 0
