#!/usr/bin/env bash
# Starts the two real programs: the sandbox on a free port, and the client in a window of its own display, pointed at
# the sandbox by a marker file. Waits for the sign-in to reach the sandbox, closes the window as a player would, and
# sees the client save and end. Skipped (77) where there is no virtual display to open the window on.
# usage: sign-in.sh BIN_DIR
set -euo pipefail
bin=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid= sandbox_pid= client_pid=
finish() {
    for pid in $client_pid $sandbox_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    for log in "$work"/*.log; do echo "--- $(basename "$log")"; cat "$log"; done >&2
    exit 1
}
# Polls for up to $1 seconds until the rest of the line succeeds.
within() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A display of its own: Xvfb picks a free number and writes it to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <&3 || fail "the virtual display did not start"
export DISPLAY=:$number

"$bin/korvelith-sandbox" --port 0 --data "$work/sandbox" --print-calls >"$work/sandbox.log" 2>&1 &
sandbox_pid=$!
within 20 grep -q '^Listening on ' "$work/sandbox.log" || fail "the sandbox did not start"
url=$(sed -n 's/^Listening on //p' "$work/sandbox.log")

export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_DATA_HOME/korvelith"
printf '%s\n' "$url" >"$XDG_DATA_HOME/korvelith/TestMarkerFile.tst"

# Only a sanitized build reads this.
LSAN_OPTIONS=suppressions=$here/leaks.supp "$bin/korvelith" >"$work/client.log" 2>&1 &
client_pid=$!
within 60 grep -q '^call AuthService.signIn 200$' "$work/sandbox.log" || fail "no sign-in reached the sandbox"
grep -q '^call AuthService.getConfig 200$' "$work/sandbox.log" || fail "the sign-in came without the configuration"

window=$(xdotool search --sync --name '^KorvelithGo$' | head -n 1)
[[ -n $window ]] || fail "the client has no window"
python3 "$here/close-window.py" "$window"
within 20 bash -c "! kill -0 $client_pid 2>/dev/null" || fail "the client did not end when its window was closed"
status=0
wait "$client_pid" || status=$?
client_pid=
((status == 0)) || fail "the client ended with $status"

settings=$XDG_DATA_HOME/korvelith/settings.json
[[ -s $settings ]] || fail "the client saved no settings"
grep -q '"Pavmire.seenNews"' "$settings" || fail "the saved settings lack the session root's values"
kill "$sandbox_pid"
wait "$sandbox_pid" || fail "the sandbox did not end cleanly"
sandbox_pid=
echo "signed in, closed and saved"
