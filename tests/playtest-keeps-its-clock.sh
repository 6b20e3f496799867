#!/bin/sh
# A data folder's clock goes on from where the last run on it ended, even when that run was killed
# or quit on a full disk, and a clock that cannot be read stops the next run. The argument is the
# playtest program.
set -u

playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
clock=$folder/playtest-clock.txt
first=2026-01-05T12:00:00Z
failures=0

fail() {
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
}

# Whether the clock file holds a moment later than the first one.
has_moved_on() {
    moment=$(cat "$clock" 2>/dev/null)
    expr "$moment" : '20[0-9-]*T[0-9:.]*Z$' >/dev/null && expr "$moment" \> "$first" >/dev/null
}

# Killed while it plays.
printf 'start\nwait 1000000\n' >"$folder/long.play"
"$playtest" --quiet --data-dir "$folder" "$folder/long.play" 2>/dev/null &
game=$!
for _ in $(seq 300); do
    has_moved_on && break
    sleep 0.1
done
kill -9 $game
wait $game 2>/dev/null
has_moved_on || fail "a killed run left no clock: '$(cat "$clock" 2>/dev/null)'"
killed=$(cat "$clock" 2>/dev/null)

"$playtest" --quiet --data-dir "$folder" - <<END 2>/dev/null || fail "a run after the kill failed"
start
wait 1
END
expr "$(cat "$clock")" \> "$killed" >/dev/null || fail "the clock went back to $(cat "$clock")"
before=$(cat "$clock")

# On a full disk, which a limit on the size of files stands in for, the game reports that it cannot
# save and plays on; the last clock stays whole and the run says why it failed.
output=$( (ulimit -f 0; "$playtest" --quiet --data-dir "$folder" - 2>&1 <<END
start
wait 1
expect error "cannot be saved"
wait 1
END
))
status=$?
[ $status -ne 0 ] || fail "a run that could not keep its clock succeeded"
[ $status -lt 128 ] || fail "the full disk killed the run with status $status: $output"
echo "$output" | grep -q "$clock" || fail "the full disk was not reported: $output"
[ "$(cat "$clock")" = "$before" ] || fail "the full disk left the clock as '$(cat "$clock")'"

# An empty clock file is not a fresh start.
: >"$clock"
output=$("$playtest" --quiet --data-dir "$folder" - 2>&1 <<END
start
wait 1
END
)
[ $? -ne 0 ] || fail "a run with an empty clock file succeeded"
echo "$output" | grep -q "$clock" || fail "the empty clock file was not named: $output"
[ ! -s "$clock" ] || fail "the empty clock file was replaced by '$(cat "$clock")'"

# Kept against a kill, the clock needs no wait for the disk each second. Without a tracer this is
# not looked at.
if strace -o /dev/null true 2>/dev/null; then
    traced=$folder/traced
    mkdir "$traced"
    strace -f -y -e trace=fdatasync,fsync -o "$traced/syncs.txt" sh -c \
        'echo $$ >"$1/pid"; exec "$2" --quiet --data-dir "$1" "$3"' sh "$traced" "$playtest" \
        "$folder/long.play" 2>/dev/null &
    tracer=$!
    sleep 4
    kill -9 "$(cat "$traced/pid")"
    wait $tracer
    grep -q 'playtest-clock' "$traced/syncs.txt" &&
        fail "the clock was synced to the disk $(grep -c 'playtest-clock' "$traced/syncs.txt") times"
fi

[ $failures -eq 0 ]
