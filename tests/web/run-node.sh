#!/usr/bin/env bash
# Runs the browser build's headless game under node in a scratch folder (the native
# build's data files linked in, a fresh "zog.ini"), as tests/golden/run.sh runs the native one.
#   tests/web/run-node.sh ZOG_NODE_JS GAME_DIR SOURCE_DIR ZOG_OPTIONS...   (file paths absolute)
set -euo pipefail
program="$1"
game="$2"
source="$3"
shift 3
if [[ ! -f "$program" ]]; then
    echo "run-node: $program is not built (scripts/zog web builds it)" >&2
    exit 1
fi
scratch="$(mktemp -d "${TMPDIR:-/tmp}/zog-node.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
for f in "$game"/*; do
    case "$(basename "$f")" in zog | zog.ini | Log.txt) continue ;; esac
    ln -s "$f" "$scratch/"
done
cp "$source/assets/settings/zog.ini" "$scratch/zog.ini"
cd "$scratch"
status=0
ZOG_HOME="$scratch" node "$program" --headless "$@" || status=$?
exit "$status"
