# Shared by start-server and stop-server: the layout of a server folder, and running PostgreSQL as its own user.
#
#   DIR/secrets.env         0600: the master key and the database's password, for the server and the operator's tools
#   DIR/settings.json       the two lines for the game's settings.json, of the first server running on the folder
#   DIR/urls                the address of every server started on the folder, one a line
#   DIR/servers/PORT.pid    each Parse Server's supervisor, which starts it again when it ends; PORT.node.pid the server
#                           itself, and PORT.log its log (appended to, and rotated into PORT.log.1 to PORT.log.3)
#   DIR/code.path           for root, the copy of the server's code that its user reads, when it cannot read this one
#   DIR/tls.path            for root, the folder of the copies of the certificate and key that the server's user reads,
#                           made at each start and removed at each stop
#   DIR/postgres/           the database cluster and its log (or DIR/postgres.path naming where it is, below)

set -euo pipefail

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
postgres_bin=${VELLORA_POSTGRES_BIN:-/usr/lib/postgresql/15/bin}
node=${VELLORA_NODE:-node}

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# as_postgres COMMAND...: PostgreSQL refuses to run as root, so root runs it as the postgres user.
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# The folder of the cluster. Root keeps it where the postgres user can reach it: in DIR when it can, elsewhere otherwise.
postgres_root() {
  local dir=$1
  if [ -f "$dir/postgres.path" ]; then
    cat "$dir/postgres.path"
  else
    echo "$dir/postgres"
  fi
}

load_secrets() {
  local dir=$1
  [ -f "$dir/secrets.env" ] || fail "$dir holds no server: start one with tools/services/start-server $dir"
  # shellcheck disable=SC1091
  source "$dir/secrets.env"
}

postgres_running() {
  as_postgres "$postgres_bin/pg_ctl" status -D "$1/data" >/dev/null 2>&1
}

# A port on the loopback that nothing listens on now.
free_port() {
  "$node" -e "const s = require('node:net').createServer().listen(0, '127.0.0.1', () => {
    console.log(s.address().port); s.close(); });"
}

# wait_for SECONDS COMMAND...: runs the command each tenth of a second until it succeeds; fails when time runs out, or at
# once when the command says 2 (it will never succeed).
wait_for() {
  local tries=$(($1 * 10)) status
  shift
  while true; do
    status=0
    "$@" 2>/dev/null || status=$?
    [ "$status" -ne 0 ] || return 0
    [ "$status" -ne 2 ] || return 1
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# A pid is ours only while it is still a server started on a folder (its supervisor, or the server itself).
ours() {
  { tr '\0' ' ' <"/proc/$1/cmdline"; } 2>/dev/null | grep -q "services/server/index.js"
}

# The folder whose services/server, content/design and build/server-packages the server runs from: this project,
# unless the server's user (root's, below) cannot read it; then a copy that it can read, made again at each start.
server_code() {
  local dir=$1 copy
  if [ "${#as_server_user[@]}" -eq 0 ] ||
    "${as_server_user[@]}" test -r "$project/build/server-packages/node_modules/parse-server/package.json" -a \
      -r "$project/services/server/index.js" -a -r "$project/content/design/Challenges/achievements.csv"; then
    echo "$project"
    return
  fi
  copy=$(cat "$dir/code.path" 2>/dev/null || true)
  if [[ "$copy" != */vellora-server-code.* ]] || [ ! -d "$copy" ]; then
    copy=$(mktemp -d "${TMPDIR:-/tmp}/vellora-server-code.XXXXXX")
    echo "$copy" >"$dir/code.path"
  fi
  chmod 755 "$copy"
  rm -rf "$copy/services" "$copy/content" "$copy/build"
  mkdir -p "$copy/services" "$copy/content/design" "$copy/build/server-packages"
  cp -a "$project/services/server" "$copy/services/"
  cp -a "$project/content/design/Challenges" "$copy/content/design/"
  # Hard links where the two are on one file system; a copy elsewhere.
  cp -al "$project/build/server-packages/node_modules" "$copy/build/server-packages/" 2>/dev/null ||
    cp -a "$project/build/server-packages/node_modules" "$copy/build/server-packages/"
  chmod -R a+rX "$copy"
  echo "$copy"
}

# Puts URL last in DIR/urls, after the addresses of the servers on the folder that still run.
write_urls() {
  local dir=$1 url=$2 line port kept=''
  if [ -f "$dir/urls" ]; then
    while IFS= read -r line; do
      port=${line##*:}
      port=${port%%/*}
      [ "$line" != "$url" ] && [ -f "$dir/servers/$port.pid" ] && ours "$(cat "$dir/servers/$port.pid")" || continue
      kept+="$line"$'\n'
    done <"$dir/urls"
  fi
  printf '%s%s\n' "$kept" "$url" >"$dir/urls.new"
  mv "$dir/urls.new" "$dir/urls"
}
