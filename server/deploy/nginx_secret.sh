#!/usr/bin/env bash
# Writes the map that storage.conf checks the Authorization header against, from the CARPOOL_SECRET of the game
# servers' environment file, to the file FILE:  nginx_secret.sh /etc/carpool/server.env FILE
# So nginx and the servers hold one secret, from one file. FILE is readable by its owner alone, and keeps the owner and
# group of the one that it replaces; run it again after each change of the secret, and reload nginx.
set -euo pipefail
usage="usage: nginx_secret.sh ENVIRONMENT_FILE FILE"
environment=${1:?$usage}
file=${2:?$usage}

# The last line that sets it counts, as for systemd, which takes an unquoted value as it stands but for a backslash,
# which it drops, and the white space around it, which it cuts: such a secret would differ between the two.
line=$(grep -E '^[[:space:]]*CARPOOL_SECRET[[:space:]]*=' "$environment" | tail -n 1) ||
    { echo "nginx_secret.sh: $environment sets no CARPOOL_SECRET" >&2; exit 1; }
secret=${line#*=}
[[ -n $secret ]] || { echo "nginx_secret.sh: $environment sets an empty CARPOOL_SECRET" >&2; exit 1; }
[[ $secret != *[[:cntrl:]]* ]] || { echo "nginx_secret.sh: the secret holds a control character" >&2; exit 1; }
[[ $secret != *\\* && $secret != [\"\']* && $secret != [[:space:]]* && $secret != *[[:space:]] ]] ||
    { echo "nginx_secret.sh: write the secret without quotes, backslashes or white space around it" >&2; exit 1; }

# A map compares text without regard to case, so the secret is a pattern that matches it alone, exactly: \Q..\E takes
# it as it stands. Inside nginx's double quotes, \\ and \" are the characters themselves.
pattern="^\\Q${secret}\\E\$"
quoted=${pattern//\\/\\\\}
quoted=${quoted//\"/\\\"}

umask 077
printf 'map $http_authorization $carpool_secret_ok {\n    default 0;\n    "~%s" 1;\n}\n' "$quoted" >"$file.new"
if [[ -e $file ]]; then chown --reference="$file" "$file.new"; fi
mv "$file.new" "$file"
