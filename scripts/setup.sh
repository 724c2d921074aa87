# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Source it; nothing here depends on the working directory.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  else
    command -v sudo >/dev/null || fail "There is no sudo here. Run this as root: $*"
    sudo "$@"
  fi
}

missing_packages() {
  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  grep -vE '^(#|$)' "$project/scripts/packages.txt" | grep -vxF "$installed" || true
  # Debian's npm conflicts with a Node that was installed any other way.
  command -v npm >/dev/null || echo npm
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: going on in the hope that the likes of scripts/packages.txt, and npm, are installed."
    return
  fi
  local missing
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  echo "Installing with apt-get: ${missing[*]}"
  as_root apt-get update || echo "Some package lists could not be refreshed; trying with those at hand."
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# What the packer reads from npm: the icon set and the phrase breaker of Japanese and Chinese, each at the version
# package.json pins, and so are the breaker's dependencies that package.json holds back.
install_node_packages() {
  local name version missing=()
  while read -r name version; do
    grep -qsF "\"version\": $version" "$project/node_modules/$name/package.json" || missing+=("$name")
  done < <(sed -n 's|^ *"\([^"]*\)": \("[0-9][^"]*"\),\?$|\1 \2|p' "$project/package.json")
  ((${#missing[@]})) || return 0
  echo "Installing with npm, into node_modules: ${missing[*]}"
  (cd "$project" && npm install --no-package-lock --ignore-scripts --no-audit --no-fund)
}

set_up() {
  install_packages
  install_node_packages
}

# build FOLDER SANITIZE TARGET...
build() {
  local folder=$project/$1 sanitize=$2
  shift 2
  # Without this ccache passes over every source that uses a precompiled header.
  local -x CCACHE_SLOPPINESS=pch_defines,time_macros
  if [[ ! -f $folder/build.ninja ]]; then
    cmake -S "$project" -B "$folder" -G Ninja -DQARINDEL_SANITIZE="$sanitize" \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)"
  fi
  cmake --build "$folder" --target "$@"
}
