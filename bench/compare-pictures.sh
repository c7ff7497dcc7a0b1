#!/usr/bin/env bash
# Compares two folders of journey pictures, such as a copy of build/screens taken before a change and the one after.
# Prints each picture that differs, with the number of its pixels whose colours lie further apart than the tolerance
# and the largest difference of a channel, in levels of 255; fails if one differs or is missing.
#   bench/compare-pictures.sh BEFORE AFTER [TOLERANCE]     TOLERANCE in levels of 255, 0 by default
set -euo pipefail
before=$1
after=$2
tolerance=${3:-0}
differing=0
while IFS= read -r -d '' picture; do
    name=${picture#"$before"/}
    if [[ ! -f $after/$name ]]; then
        echo "missing  $name" && differing=1 && continue
    fi
    fuzz=$(awk "BEGIN { print 100 * $tolerance / 255 }")
    pixels=$(compare -metric AE -fuzz "$fuzz%" "$picture" "$after/$name" null: 2>&1 || true)
    if [[ $pixels != 0 ]]; then
        peak=$(compare -metric PAE "$picture" "$after/$name" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
        echo "differs  $name  $pixels pixels, by up to $(awk "BEGIN { print int($peak * 255 + 0.5) }")" && differing=1
    fi
done < <(find "$before" -name '*.png' -print0 | sort -z)
exit "$differing"
