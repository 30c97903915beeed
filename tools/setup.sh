# Sourced by ./play and ./check: installs whatever the build needs and is not there yet.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config sox
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libglm-dev libyaml-cpp-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates libspdlog-dev libfmt-dev
  libcli11-dev libgtest-dev libgmock-dev
  # The build draws the hint pictures, with OpenGL and no display.
  libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri
)
check_packages=(clang-format xvfb xauth xdotool sqlite3)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    say "This is not a Debian system; going on in the hope that you have the likes of: $*"
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  # Node from other sources brings its own npm, which conflicts with Debian's.
  command -v npm >/dev/null || missing+=(npm)
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

fetch_art() {
  local folder=$root/tools/assets
  cmp -s "$folder/package-lock.json" "$folder/node_modules/.fetched" && return
  say "Fetching the object art and the font"
  (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund && cp package-lock.json node_modules/.fetched)
}

# configure FOLDER [cmake options]
configure() {
  local folder=$1
  shift
  [[ -f $folder/build.ninja ]] && return
  say "Configuring ${folder#"$root"/}"
  cmake -S "$root" -B "$folder" -G Ninja "$@"
}
