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
  if ((${#as_root[@]})); then
    # The password is asked for now, while the terminal still shows what sudo says.
    sudo -v || { complain "sudo refused; install these as root instead: ${missing[*]}" && exit 1; }
  fi

  # apt's account of the lists and of each package goes to a log, which is shown only if something fails.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/fiddlebox-setup.XXXXXX")
  progress "Reading the package lists"
  if ! "${as_root[@]}" apt-get update -q >"$log" 2>&1; then
    failed_install "$log" "Reading the package lists failed"
  fi
  # A dry run that stops at apt's question tells how many packages come and how large they are.
  local plan count download disk
  plan=$("${as_root[@]}" env LC_ALL=C apt-get install --assume-no --no-install-recommends "${missing[@]}" 2>&1) || :
  echo "$plan" >>"$log"
  count=$(sed -n 's/.* \([0-9][0-9]*\) newly installed.*/\1/p' <<<"$plan")
  # "Need to get 0 B/1921 kB of archives." when some are already downloaded: the first is what is left.
  download=$(sed -n 's|^Need to get \([^/]*\)\(/.*\)\{0,1\} of archives\.$|\1|p' <<<"$plan")
  [[ $download != "0 B" ]] || download=
  disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' <<<"$plan")
  progress ""
  local packages="$count packages"
  [[ $count != 1 ]] || packages="1 package"
  say "Installing ${missing[*]}${count:+: $packages in all}${download:+, $download to download}${disk:+ and $disk on disk}"

  # apt reports its progress on a channel of its own (fd 3 inside the root shell), which becomes one line
  # here; the exit status comes last on it. Its usual output goes to the log.
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c \
    'exec 3>&1 1>&2; apt-get "$@"; echo "exit:$?" >&3' apt-get install -y --no-install-recommends \
    -o Dpkg::Use-Pty=0 -o APT::Status-Fd=3 "${missing[@]}" 2>>"$log" | follow_apt; then
    failed_install "$log" "Installing the packages failed"
  fi
  rm -f "$log"
}

# progress TEXT: one line that each call replaces, on a terminal; elsewhere each new text once.
progress() {
  if [[ -t 1 ]]; then
    printf '\r\033[K%s' "${1:+   $1}"
  elif [[ -n $1 && $1 != "${shown_progress:-}" ]]; then
    echo "   $1"
  fi
  shown_progress=$1
}

# Turns apt's status lines into the progress line, and ends with apt's exit status.
follow_apt() {
  local line what percent status=1 stage
  while IFS= read -r line; do
    IFS=: read -r what _ percent _ <<<"$line"
    case $what in
      dlstatus) stage="Downloading" ;;
      pmstatus) stage="Unpacking and setting up" ;;
      exit) status=${line#exit:} && continue ;;
      *) continue ;;
    esac
    if [[ -t 1 ]]; then
      progress "$stage: ${percent%%.*}%"
    else
      progress "$stage"
    fi
  done
  progress ""
  return "$status"
}

failed_install() {
  progress ""
  tail -n 30 "$1" >&2
  complain "$2; the whole account is in $1"
  exit 1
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
