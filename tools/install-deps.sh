#!/usr/bin/env bash
# Installs everything the build, the game and the tests need. Idempotent: when all is
# present it only checks and returns in well under a second.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

debs=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
  libcairo2-dev librsvg2-dev librsvg2-bin nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-paratype fonts-linuxlibertine
  file desktop-file-utils appstream
  clang libclang-rt-dev
)
# npm comes with the machine's Node.js; Debian's nodejs is the fallback when it is absent.
command -v npm >/dev/null || debs+=(nodejs npm)

missing=()
for p in "${debs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  echo "install-deps: installing ${missing[*]}"
  # env sets the frontend past sudo, which drops the caller's environment.
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The emoji pictures (MIT) come from the npm registry, pinned by the committed lock file.
emoji="$here/third_party/emoji"
if [[ ! -f "$emoji/node_modules/.installed-stamp" || "$emoji/package-lock.json" -nt "$emoji/node_modules/.installed-stamp" ]]; then
  echo "install-deps: installing the emoji art package"
  (cd "$emoji" && npm ci --no-audit --no-fund --loglevel=error)
  touch "$emoji/node_modules/.installed-stamp"
fi
