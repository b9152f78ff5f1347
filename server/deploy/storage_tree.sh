#!/usr/bin/env bash
# Copies the baked storage tree into the one that the game servers write and nginx serves, as its user and group:
#   storage_tree.sh /opt/carpool/data/storage /srv/carpool-storage/storage carpool carpool-nginx
# Its owner (the servers' user) may write it, its group (nginx's) read it, and nobody else either; a folder's new files
# take its group. Each file is put in place whole, so that nginx never serves one half copied, and the folders that
# the baked tree lacks, such as those of older app versions, are kept. The saved boards are not in the baked files:
# a game server writes them in again as it starts, so restart the servers after it.
set -euo pipefail
baked=${1:?usage: storage_tree.sh BAKED TREE OWNER GROUP}
tree=${2:?usage: storage_tree.sh BAKED TREE OWNER GROUP}
owner=${3:?usage: storage_tree.sh BAKED TREE OWNER GROUP}
group=${4:?usage: storage_tree.sh BAKED TREE OWNER GROUP}
[[ -d $baked ]] || { echo "storage_tree.sh: $baked is no folder" >&2; exit 1; }

# Made beside the tree, on its file system, so that each file moves into place at once.
mkdir -p "$tree"
staging=$(mktemp -d "${tree%/}.new.XXXXXX")
trap 'rm -rf "$staging"' EXIT
cp -r "$baked/." "$staging/"
for folder in "$tree" "$staging"; do
    chown -R "$owner:$group" "$folder"
    chmod -R u=rwX,g=rX,o= "$folder"
    find "$folder" -type d -exec chmod g+s {} +
done
(cd "$staging" && find . -mindepth 1 -type d -print0) | while IFS= read -r -d '' folder; do
    [[ -d $tree/$folder ]] || mkdir "$tree/$folder"
    chown "$owner:$group" "$tree/$folder"
    chmod u=rwx,g=rxs,o= "$tree/$folder"
done
(cd "$staging" && find . -type f -print0) | while IFS= read -r -d '' file; do
    mv -f "$staging/$file" "$tree/$file"
done
