# Shared by start-server and stop-server: the layout of a server folder, and running PostgreSQL as its own user.
#
#   DIR/secrets.env         0600: the master key and the database's password, for the server and the operator's tools
#   DIR/settings.json       the two lines for the game's settings.json, of the first server running on the folder
#   DIR/urls                the address of every server started on the folder, one a line
#   DIR/servers/PORT.pid    each Parse Server, and its log in PORT.log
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
