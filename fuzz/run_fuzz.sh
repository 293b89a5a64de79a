#!/bin/sh
# Runs one libFuzzer target for a bounded time on a scratch copy of its seed corpus.
#   run_fuzz.sh FUZZER SEED_CORPUS WORK_DIR SECONDS
# Exits 77 (CTest: skipped) when the fuzzer has not been built (no clang on the machine).
fuzzer="$1" seeds="$2" work="$3" seconds="$4"
if [ ! -x "$fuzzer" ]; then
    echo "fuzzer not built: $fuzzer (scripts/zog test builds it when clang is installed)"
    exit 77
fi
mkdir -p "$work"
# A target's dictionary of tokens, when it has one (fuzz/NAME.dict beside the corpus folder).
dict="$(dirname "$seeds")/../$(basename "$seeds").dict"
set --
[ -f "$dict" ] && set -- -dict="$dict"
# New inputs go to the scratch folder (the first one); the seeds stay untouched.
exec "$fuzzer" "$@" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work" "$seeds"
