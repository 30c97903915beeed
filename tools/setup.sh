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

# Bold, and red for trouble, on a terminal only: logs and pipes get the plain text.
say() { if [[ -t 1 ]]; then printf '\033[1m==> %s\033[0m\n' "$*"; else printf '==> %s\n' "$*"; fi; }
complain() { if [[ -t 2 ]]; then printf '\033[1;31m==> %s\033[0m\n' "$*" >&2; else printf '==> %s\n' "$*" >&2; fi; }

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
  # Its messages are the untranslated ones, which the steps below read.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/fiddlebox-setup.XXXXXX")
  if ! apt_step "Reading the package lists" "$log" "${as_root[@]}" env LC_ALL=C apt-get update -q; then
    failed_install "$log" "Reading the package lists failed"
  fi
  # A run that only lists what it would fetch tells how many packages come and how large they are. (One
  # that says no to apt's question would install them all the same where apt has none to ask: where no
  # other package comes with them.)
  apt_step "Reading the package lists" "$log" "${as_root[@]}" env LC_ALL=C apt-get install --print-uris \
    --no-install-recommends "${missing[@]}" || :
  local summary
  summary=$(plan_summary <"$log.step")
  # Takes the lock that installing needs, and does nothing with it: its only use is to wait here for another
  # program. Broken packages that it finds fail the installing below, with apt's own account.
  apt_step "Reading the package lists" "$log" "${as_root[@]}" env LC_ALL=C apt-get check || :
  progress ""
  say "Installing ${summary:+$summary: }${missing[*]}"

  # apt reports its progress on a channel of its own (fd 3 inside the root shell), which becomes one line
  # here; the exit status comes last on it. Its usual output goes to the log. Should another program take
  # the package system in the meantime, apt waits for it.
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C sh -c \
    'exec 3>&1 1>&2; apt-get "$@"; echo "exit:$?" >&3' apt-get install -y --no-install-recommends \
    -o Dpkg::Use-Pty=0 -o APT::Status-Fd=3 -o DPkg::Lock::Timeout="$lock_wait" "${missing[@]}" 2>>"$log" |
    follow_apt; then
    failed_install "$log" "Installing the packages failed"
  fi
  rm -f "$log" "$log.step"
}

# Automatic upgrades hold the package system for minutes after a machine's first boot, and apt gives up on
# its lists at once. So a step that finds the package system held says so and is tried again, for as long
# as this many seconds.
lock_wait=600

# apt_step PROGRESS LOG COMMAND...: runs an apt command with its output added to LOG and kept in LOG.step
# as well, and returns its status.
apt_step() {
  local text=$1 log=$2 status waited=0 holder
  shift 2
  while :; do
    progress "$text"
    status=0
    "$@" >"$log.step" 2>&1 || status=$?
    cat "$log.step" >>"$log"
    grep -q '^E: Could not get lock' "$log.step" || return "$status"
    ((waited < lock_wait)) ||
      failed_install "$log" "Another program kept the package system for $((lock_wait / 60)) minutes; run this again once it is done"
    if ((waited == 0)); then
      # "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 1234 (unattended-upgr)"
      holder=$(sed -n 's/^E: Could not get lock .* held by process \([0-9]*\) (\(.*\))$/ (\2, process \1)/p' \
        "$log.step" | head -n 1)
      progress ""
      say "Another program${holder} is using the package system, as automatic upgrades do after a first boot; waiting up to $((lock_wait / 60)) minutes for it"
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

# Reads apt's plan and writes "N packages in all, X to download and Y on disk", or what of it apt told.
plan_summary() {
  local plan count download disk
  plan=$(cat)
  # "2 upgraded, 31 newly installed, 0 to remove and 5 not upgraded."
  count=$(sed -n 's/^\([0-9][0-9]*\) upgraded, \([0-9][0-9]*\) newly installed.*/\1 + \2/p' <<<"$plan")
  [[ -z $count ]] || count=$((count))
  # "Need to get 0 B/1921 kB of archives." when some are already downloaded: the first is what is left.
  download=$(sed -n 's|^Need to get \([^/]*\)\(/.*\)\{0,1\} of archives\.$|\1|p' <<<"$plan")
  [[ $download != "0 B" ]] || download=
  disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' <<<"$plan")
  local packages="$count packages"
  [[ $count != 1 ]] || packages="1 package"
  local summary=${count:+$packages in all}${download:+, $download to download}${disk:+ and $disk on disk}
  summary=${summary#, }
  echo "${summary# and }"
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
  rm -f "$1.step"
  tail -n 30 "$1" >&2
  complain "$2; the whole account is in $1"
  exit 1
}

fetch_art() {
  local folder=$root/tools/assets log denied mend
  cmp -s "$folder/package-lock.json" "$folder/node_modules/.fetched" && return
  say "Fetching the object art and the font"
  # npm's words show as they come, and a copy tells what went wrong.
  log=$(mktemp "${TMPDIR:-/tmp}/fiddlebox-npm.XXXXXX")
  (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund 2>&1 && cp package-lock.json node_modules/.fetched) |
    tee "$log" || :
  if cmp -s "$folder/package-lock.json" "$folder/node_modules/.fetched"; then
    rm -f "$log"
    return
  fi
  # As after a `sudo npm`, which leaves files of root's in this user's npm folder: npm says how to mend that.
  if grep -qE '^npm (ERR!|error) code (EACCES|EPERM)' "$log"; then
    denied=$(sed -n 's/^npm \(ERR!\|error\) path //p' "$log" | head -n 1)
    # Its cure, such as "npm error   sudo chown -R 1000:1000 "/home/someone/.npm"", is indented.
    mend=$(sed -n 's/^npm \(ERR!\|error\)   *//p' "$log")
    rm -f "$log"
    complain "npm may not write ${denied:-its own files}.${mend:+ It says to run this:}"
    [[ -z $mend ]] || echo "  $mend" >&2
    echo "Then run this again." >&2
    exit 1
  fi
  rm -f "$log"
  complain "npm could not fetch the object art and the font into tools/assets/node_modules (its message is above)."
  cat >&2 <<'EOF'
Check that this machine reaches npm's registry: `npm ping` tells.
Behind a proxy, npm needs it too: npm config set proxy URL, and https-proxy the same.
A proxy or firewall with a certificate authority of its own needs npm to trust it:
  npm config set cafile /path/to/that-authority.pem
Then run this again.
EOF
  exit 1
}

# configure FOLDER [cmake options]
configure() {
  local folder=$1
  shift
  [[ -f $folder/build.ninja ]] && return
  say "Configuring ${folder#"$root"/}"
  cmake -S "$root" -B "$folder" -G Ninja "$@"
}
