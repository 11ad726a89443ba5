#!/usr/bin/env bash
# Kills the real game at random moments, and starts it on a data folder that is read-only or
# full. Every time it must start again, and every save file must still load.
# Usage: kill_and_restart.sh GAME PILOT SAVES_FOLDER KILLS
# Needs a display (run it under xvfb-run). As root, the game runs as nobody, so that the read-only
# folder is read-only to it.
set -uo pipefail

game=$(realpath "$1") pilot=$(realpath "$2") fixtures=$(realpath "$3") kills=$4
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
data=$work/data
log=$work/game.log
failures=0

as_player=()
if ((EUID == 0)); then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

fail() {
    echo "FAILED: $*"
    ((failures++))
}

# The number of times the game has come to its main menu, which it counts in its preferences.
menu_visits() {
    sed -n 's/.*"GameInside": *\([0-9]*\).*/\1/p' "$data/preferences.json" 2>/dev/null || true
}

start_game() {
    "${as_player[@]}" env ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
        "$game" --data "$data" >>"$log" 2>&1 &
    game_pid=$!
}

# Waits up to `limit` seconds for the menu count to pass `before`; says whether it did.
wait_for_menu() {
    local before=$1 limit=$2 waited=0
    while ((waited < limit * 10)); do
        [[ $(menu_visits) -gt $before ]] && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
        ((waited++))
    done
    return 1
}

stop_game() {
    kill -"$1" "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
}

# Every save file that was there is still there, none was set aside, and each loads.
check_saves() {
    local moment=$1 copy=$work/copy file
    for file in "${saved[@]}"; do
        [[ -f $data/$file ]] || fail "$moment: $file is gone"
    done
    if compgen -G "$data/*.damaged*" >/dev/null; then
        fail "$moment: a file was set aside: $(ls "$data" | grep damaged)"
    fi
    rm -rf "$copy"
    cp -r "$data" "$copy"
    local verdict
    verdict=$("$pilot" resave --data "$copy" 2>&1)
    [[ $verdict == *"\"loaded\":${#saved[@]},\"rejected\":0"* ]] ||
        fail "$moment: the saves do not all load: $verdict"
}

# A returning player's saves, past the first visit's questions.
mkdir -p "$data"
cp "$fixtures"/*.dat "$data"
printf '{"firstTime": 1, "GameInside": 1, "oldPlayers": 1}\n' >"$data/preferences.json"
((EUID == 0)) && chown -R nobody:nogroup "$data"

start_game
begun=$(date +%s%N)
wait_for_menu 1 120 || { fail "the first start never reached the menu"; tail "$log"; exit 1; }
boot_ms=$((($(date +%s%N) - begun) / 1000000))
sleep 2
stop_game TERM
saved=()
for file in "$data"/*.dat; do saved+=("$(basename "$file")"); done
check_saves "after a clean start"
echo "boot to menu: ${boot_ms} ms; save files: ${saved[*]}"

# Random moments from the start of the process to some seconds into the menu.
longest_ms=$((boot_ms * 3 / 2 + 3000))
reached=0
for ((n = 1; n <= kills; n++)); do
    visits=$(menu_visits)
    start_game
    delay_ms=$(((RANDOM * 32768 + RANDOM) % longest_ms))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -0 "$game_pid" 2>/dev/null || fail "kill $n: the game had ended by itself"
    stop_game KILL
    [[ $(menu_visits) -ge $visits ]] || fail "kill $n: the menu count went back"
    [[ $(menu_visits) -gt $visits ]] && ((reached++))
    check_saves "after kill $n at ${delay_ms} ms"
    # Every few kills, and after the last, it must come to its menu again.
    if ((n % 5 == 0 || n == kills)); then
        visits=$(menu_visits)
        start_game
        wait_for_menu "$visits" 120 || fail "after kill $n the game did not reach its menu"
        stop_game KILL
    fi
done
echo "kills: $kills, of which $reached after the menu was reached"

# A read-only folder: the game must still start, run and leave the saves as they were.
chmod -R a-w "$data"
sums=$(cd "$data" && md5sum -- *)
start_game
sleep "$(((longest_ms + 999) / 1000))"
if kill -0 "$game_pid" 2>/dev/null; then
    echo "read-only folder: running after $(((longest_ms + 999) / 1000)) s"
else
    fail "the game ended in a read-only folder: $(tail -n 3 "$log")"
fi
stop_game TERM
[[ $(cd "$data" && md5sum -- *) == "$sums" ]] || fail "the read-only folder was changed"
chmod -R u+w "$data"

# A full disk, as a limit on the size of a file: saving fails, and the old files must stay.
(
    trap '' XFSZ
    ulimit -f 1
    visits=$(menu_visits)
    start_game
    if wait_for_menu "$visits" 120; then
        sleep 2
        kill -0 "$game_pid" 2>/dev/null || echo "FAILED: the game ended when saving failed"
    else
        echo "FAILED: with saving failing the game did not reach its menu"
    fi
    stop_game TERM
) | tee "$work/full.txt"
grep -q FAILED "$work/full.txt" && ((failures++))
check_saves "after saving failed"
visits=$(menu_visits)
start_game
wait_for_menu "$visits" 120 || fail "after a full folder the game did not reach its menu"
stop_game TERM
check_saves "at the end"

grep -v '^$' "$log" | sort | uniq -c | sort -rn | head -n 5
((failures == 0)) && echo "all well" || echo "$failures failures"
exit $((failures > 0))
