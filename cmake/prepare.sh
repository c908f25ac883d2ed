# Shared by ./play and ./check: installs the missing packages and builds into build/.

# Installed, or provided by an installed package: a Node.js from elsewhere than Debian brings its own npm. (grep reads
# to the end: with -q it would stop at the first match and fail dpkg-query's pipe, which pipefail counts as absent.)
package_present() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ] ||
    dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null | grep -E "^installed (.*, )?$1( \(|,|$)" >/dev/null
}

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    package_present "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Node.js packages from a lock file, installed into a folder of build/. npm runs only when the lock has changed since the
# last install, so that a build with the packages in place needs no network. Some packages that the server never loads ask
# for a newer Node.js than Debian's, so a player's engine-strict setting must not refuse them.
install_node_packages() {
  local source=$1 target=$2
  if cmp -s "$source/package-lock.json" "$target/installed.lock" 2>/dev/null && [ -d "$target/node_modules" ]; then return 0; fi
  echo "Installing the Node.js packages of $source"
  mkdir -p "$target"
  cp "$source/package.json" "$source/package-lock.json" "$target/"
  (cd "$target" && npm ci --ignore-scripts --engine-strict=false --no-audit --no-fund --loglevel=error)
  cp "$source/package-lock.json" "$target/installed.lock"
}

# The online server's packages, which start-server uses too.
install_server_packages() { install_node_packages services/server build/server-packages; }

# The outside programs that tests compare the game's files with.
install_test_peers() { install_node_packages tests/peers build/peers; }

# build [cmake options]
build() {
  cmake -S . -B build -G Ninja --log-level=WARNING "$@" >/dev/null
  cmake --build build
}
