#!/usr/bin/env bash
# A throw-away PostgreSQL cluster on a loopback port, for the server's tests.
#   postgres.sh start STATE   makes and starts one, and writes its address and folder to the file STATE
#   postgres.sh stop STATE    stops it and removes its folder
#   postgres.sh pause STATE   stops it and keeps its folder;  postgres.sh resume STATE starts it again
# PostgreSQL refuses to run as root, so under root the cluster belongs to the user nobody.
set -euo pipefail
action=$1 state=$2

bin=$(find /usr/lib/postgresql -maxdepth 2 -name bin -type d 2>/dev/null | sort -V | tail -n 1)
[[ -x $bin/initdb ]] || { echo "PostgreSQL's server is missing: scripts/install_packages.sh check" >&2; exit 1; }

as_owner() {
    if [[ $(id -u) == 0 ]]; then runuser -u nobody -- "$@"; else "$@"; fi
}

read_state() {
    folder=$(sed -n 's/^folder=//p' "$state")
    port=$(sed -n 's/^port=//p' "$state")
}

run_server() {
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/log" -w -t 30 -o \
        "-p $port -k $folder -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=on" start >/dev/null ||
        { cat "$folder/log" >&2; exit 1; }
}

case $action in
    start)
        [[ -f $state ]] && "$0" stop "$state"
        folder=$(mktemp -d /tmp/carpool-postgres.XXXXXX)
        chmod 700 "$folder"
        [[ $(id -u) == 0 ]] && chown nobody "$folder"
        password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
        printf '%s\n' "$password" | as_owner tee "$folder/password" >/dev/null
        as_owner "$bin/initdb" -D "$folder/data" -U carpool --pwfile="$folder/password" --auth=scram-sha-256 \
            -E UTF8 --no-locale >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
        port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
        umask 077
        printf 'folder=%s\nport=%s\nurl=postgresql://carpool:%s@127.0.0.1:%s/postgres\n' \
            "$folder" "$port" "$password" "$port" >"$state"
        run_server
        ;;
    pause)
        read_state
        as_owner "$bin/pg_ctl" -D "$folder/data" -m fast -w stop >/dev/null
        ;;
    resume)
        read_state
        run_server
        ;;
    stop)
        [[ -f $state ]] || exit 0
        read_state
        as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
        rm -rf "$folder" "$state"
        ;;
    *)
        echo "usage: postgres.sh start|stop|pause|resume STATE" >&2
        exit 2
        ;;
esac
