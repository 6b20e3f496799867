#!/bin/sh
# The sample that deletes every preference must spare the game's, even when it is given the game's
# data folder. The argument is the playtest program.
set -eu

playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

"$playtest" --quiet --data-dir "$folder" - <<END
pref keepsake 7
END

"$playtest" --quiet --data-dir "$folder" --samples - <<END
pref keepsake 8
start
press Events
await no pref keepsake 8 2
END

"$playtest" --quiet --data-dir "$folder" - <<END
expect pref keepsake 7
END
