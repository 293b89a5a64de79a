#!/usr/bin/env bash
# Runs the game headless in a scratch folder (the built data files linked in, a fresh
# "zog.ini"), so a golden run never depends on or changes the game folder's files.
#   tests/golden/run.sh GAME_DIR SOURCE_DIR ZOG_OPTIONS...   (file paths absolute)
# ZOG_PROGRAM names another program than GAME_DIR/zog, ZOG_RUNNER what starts it (the
# browser build's headless game: node and its .js).
set -euo pipefail
game="$1"
source="$2"
shift 2
scratch="$(mktemp -d "${TMPDIR:-/tmp}/zog-golden.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
for f in "$game"/*; do
    case "$(basename "$f")" in zog | zog.ini | Log.txt) continue ;; esac
    ln -s "$f" "$scratch/"
done
cp "$source/assets/settings/zog.ini" "$scratch/zog.ini"
cd "$scratch"
status=0
ZOG_HOME="$scratch" SDL_AUDIODRIVER=dummy ${ZOG_RUNNER:+"$ZOG_RUNNER"} "${ZOG_PROGRAM:-$game/zog}" --headless "$@" || status=$?
exit "$status"
