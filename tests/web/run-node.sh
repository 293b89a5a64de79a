#!/usr/bin/env bash
# Runs the browser build's headless game under node as tests/golden/run.sh runs the native
# one (a scratch folder, the native build's data files linked in, a fresh "zog.ini").
#   tests/web/run-node.sh ZOG_NODE_JS GAME_DIR SOURCE_DIR ZOG_OPTIONS...   (file paths absolute)
set -euo pipefail
program="$1"
shift
if [[ ! -f "$program" ]]; then
    echo "run-node: $program is not built (scripts/zog web builds it)" >&2
    exit 1
fi
ZOG_RUNNER=node ZOG_PROGRAM="$program" exec "$(dirname "${BASH_SOURCE[0]}")/../golden/run.sh" "$@"
