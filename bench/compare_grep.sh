#!/usr/bin/env bash
# Runs the headless search benchmark and, in the same run, times
# `grep -F -i -c` (and `grep -F -c` for the case-sensitive query) over the
# same 66 book files; prints the median of each and the ratio.
#
#   bench/compare_grep.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
program="$build/program"
bench="$build/bench/search_bench"
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 1; }

median_grep_ms() { # median_grep_ms FLAGS QUERY
  local flags=$1 query=$2 times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    LC_ALL=C.UTF-8 grep $flags -- "$query" "$program"/text/*.txt > /dev/null || true
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v n="$runs" 'NR == int(n / 2) + 1 { printf "%.2f", $1 / 1000 }'
}

out=$("$bench" "$program" "$runs")
echo "$out"
echo
printf '%-24s %10s %10s %7s\n' query "tolvane ms" "grep ms" ratio
while IFS='|' read -r label flags query; do
  ours=$(echo "$out" | awk -v l="$label" 'index($0, l) == 1 { print $(NF - 1) }')
  theirs=$(median_grep_ms "$flags" "$query")
  awk -v l="$label" -v a="$ours" -v b="$theirs" 'BEGIN { printf "%-24s %10s %10s %7.2f\n", l, a, b, a / b }'
done <<'QUERIES'
the|-F -i -c|the
jehoshaphat|-F -i -c|jehoshaphat
' war '|-F -i -c| war 
LORD (case-sensitive)|-F -c|LORD
QUERIES
