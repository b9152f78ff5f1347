#!/usr/bin/env bash
# Writes the map that storage.conf checks the Authorization header against, from CARPOOL_SECRET, to the file FILE,
# readable by its owner alone:  CARPOOL_SECRET=... nginx_secret.sh FILE
set -euo pipefail
file=${1:?usage: CARPOOL_SECRET=... nginx_secret.sh FILE}
secret=${CARPOOL_SECRET:-}
[[ -n $secret ]] || { echo "nginx_secret.sh: set CARPOOL_SECRET" >&2; exit 1; }
[[ $secret != *[[:cntrl:]]* ]] || { echo "nginx_secret.sh: the secret holds a control character" >&2; exit 1; }

# A map compares text without regard to case, so the secret is a pattern that matches it alone, exactly: \Q..\E takes
# it as it stands, and an "\E" inside it ends the quote, adds itself and begins another. Inside nginx's double quotes,
# \\ and \" are the characters themselves.
pattern="^\\Q${secret//\\E/\\E\\\\E\\Q}\\E\$"
quoted=${pattern//\\/\\\\}
quoted=${quoted//\"/\\\"}

umask 077
printf 'map $http_authorization $carpool_secret_ok {\n    default 0;\n    "~%s" 1;\n}\n' "$quoted" >"$file.new"
mv "$file.new" "$file"
