# Shared by ./play and ./check: installs the missing packages and builds into build/.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [cmake options]
build() {
  cmake -S . -B build -G Ninja --log-level=WARNING "$@" >/dev/null
  cmake --build build
}
