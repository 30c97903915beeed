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
complain() { printf '\033[1;31m==> %s\033[0m\n' "$*" >&2; }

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

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      complain "Some packages are missing, and there is no sudo to install them with. Run this as root (su -):"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      echo "Then run ./$(basename "$0") again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  # apt shows the download as it goes; the unpacking, thousands of lines, goes to a log unless it fails.
  "${as_root[@]}" apt-get install -y --no-install-recommends --download-only "${missing[@]}"
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/fiddlebox-setup.XXXXXX")
  say "Unpacking and setting up"
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o Dpkg::Use-Pty=0 "${missing[@]}" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    complain "Installing the packages failed; the whole account is in $log"
    exit 1
  fi
  rm -f "$log"
}

fetch_art() {
  local folder=$root/tools/assets
  cmp -s "$folder/package-lock.json" "$folder/node_modules/.fetched" && return
  say "Fetching the object art and the font"
  if ! (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund && cp package-lock.json node_modules/.fetched); then
    complain "npm could not fetch the object art and the font into tools/assets/node_modules (its message is above)."
    cat >&2 <<'EOF'
Check that this machine reaches npm's registry: `npm ping` tells.
Behind a proxy, npm needs it too: npm config set proxy URL, and https-proxy the same.
A proxy or firewall with a certificate authority of its own needs npm to trust it:
  npm config set cafile /path/to/that-authority.pem
Then run this again.
EOF
    exit 1
  fi
}

# configure FOLDER [cmake options]
configure() {
  local folder=$1
  shift
  [[ -f $folder/build.ninja ]] && return
  say "Configuring ${folder#"$root"/}"
  cmake -S "$root" -B "$folder" -G Ninja "$@"
}
