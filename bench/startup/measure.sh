#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cold start until the main window is mapped, and peak memory, of the program
# beside plain Qt Widgets programs, its floors, on a private Xvfb (no window
# manager): minimal_window, one empty window; label_window, the same with one
# label, shows how much of the difference is the font system that any window
# with text starts; controls_window, the main window's 36 controls in their
# fonts and colours, shows what the program adds to its content. Runs
# alternate; medians are reported.
#   bench/startup/measure.sh [BUILD_DIR] [RUNS] [poll|event] [PROGRAM...]
# (default build/, 15 runs, poll). Each PROGRAM, another build of grafici
# (an older commit's, say), runs in the same rounds and is reported beside.
# poll asks xdotool again and again whether the window is mapped, as the
# targets below were set: the loop takes a core and adds its own delay (tens
# of ms) to every program alike. event waits for
# the server's map event instead (time_to_map): the programs' own times,
# without that offset, so their ratios are larger.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
runs=${2:-15}
wait_for=${3:-poll}
[[ $wait_for == poll || $wait_for == event ]] || { echo "measure.sh: poll or event, not '$wait_for'" >&2; exit 2; }
others=("${@:4}")
for program in "${others[@]}"; do
  [[ -x $program ]] || { echo "measure.sh: not a program: $program" >&2; exit 2; }
done
cmake --build "$build" --target grafici minimal_window label_window controls_window time_to_map \
  >/dev/null

floors=(minimal_window label_window controls_window)
programs=("$build/src/app/grafici")
for floor in "${floors[@]}"; do programs+=("$build/bench/startup/$floor"); done
programs+=("${others[@]}")
titles=(Grafici Minimal Label Controls)
for program in "${others[@]}"; do titles+=(Grafici); done

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
mkfifo "$XDG_RUNTIME_DIR/display"
# An empty authority file of the run's own, read as the server starts.
: >"$XDG_RUNTIME_DIR/xauth"
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp -noreset -auth "$XDG_RUNTIME_DIR/xauth" \
  3>"$XDG_RUNTIME_DIR/display" >"$XDG_RUNTIME_DIR/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
read -r -t 10 display <"$XDG_RUNTIME_DIR/display"
export DISPLAY=:$display LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb

now_us() { echo $(($(date +%s%N) / 1000)); }

# One run: prints "<microseconds until mapped> <peak resident KiB>".
measure() {
  local program=$1 title=$2 start pid deadline
  if [[ $wait_for == event ]]; then
    "$build/bench/startup/time_to_map" "$program" 2>"$XDG_RUNTIME_DIR/stderr" ||
      { cat "$XDG_RUNTIME_DIR/stderr" >&2; exit 1; }
    return
  fi
  start=$(now_us)
  "$program" >"$XDG_RUNTIME_DIR/stdout" 2>"$XDG_RUNTIME_DIR/stderr" &
  pid=$!
  deadline=$((start + 10000000))
  until xdotool search --onlyvisible --name "^$title\$" >"$XDG_RUNTIME_DIR/search" 2>&1; do
    if (($(now_us) > deadline)); then
      echo "no window: $program" >&2
      cat "$XDG_RUNTIME_DIR/stderr" >&2
      kill "$pid" 2>/dev/null || true
      exit 1
    fi
  done
  local mapped=$(($(now_us) - start))
  sleep 0.3  # first paint done
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$mapped $peak"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -A times peaks
for ((i = 0; i < runs; i++)); do
  for k in "${!programs[@]}"; do
    read -r t m < <(measure "${programs[k]}" "${titles[k]}")
    times[$k]+="$t"$'\n'
    peaks[$k]+="$m"$'\n'
  done
done

for k in "${!programs[@]}"; do
  t[k]=$(printf '%s' "${times[$k]}" | median)
  m[k]=$(printf '%s' "${peaks[$k]}" | median)
done
# Medians, and a program's ratios to floors (indices into programs).
row() {
  local k=$1 name=$2 f
  awk -v name="$name" -v t="${t[k]}" -v m="${m[k]}" 'BEGIN {printf "%-16s %12.1f %16d\n", name, t / 1000, m}'
  for f in "${@:3}"; do
    awk -v name="${floors[f - 1]%_window}" -v t="${t[k]}" -v m="${m[k]}" -v tf="${t[f]}" -v mf="${m[f]}" \
      'BEGIN {printf "  /%-13s %12.3f %16.3f\n", name, t / tf, m / mf}'
  done
}
printf '%-16s %12s %16s   (medians of %d runs, %s)\n' program 'start (ms)' 'peak RSS (KiB)' "$runs" "$wait_for"
for f in "${!floors[@]}"; do row $((f + 1)) "${floors[f]}"; done
row 0 grafici 1 2 3
echo '  (targets against minimal: <= 1.25, <= 1.15; against controls: <= 1.02 in peak memory)'
for k in "${!others[@]}"; do row $((k + 1 + ${#floors[@]})) "${others[k]}" 2 3; done
