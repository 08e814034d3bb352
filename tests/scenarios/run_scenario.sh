#!/usr/bin/env bash
# Runs one scenario: a script of a person's actions (NAME.tws) whose transcript must equal the
# expected one beside it (NAME.out).
#
#   run_scenario.sh TALLWICK_BIN TUTOR_BIN SCRIPT.tws
#   UPDATE_SCENARIOS=1 run_scenario.sh ...   writes the transcript into NAME.out instead
#
# Each run gets a fresh folder WORK with an empty Tallwick home WORK/home (drive C:). Lines of
# the script that begin with "#!" set the run up (the runner passes over them):
#
#   #! --now 2024-03-14 09:30:00      start the virtual clock there
#   #! --drive A=disk                 a drive option; a relative folder is taken inside WORK
#   #! --refuse-shortcut              the runner's desktop refuses to open web addresses
#   #! args C:\CLASSES\HIST.SCO       the program's own arguments (after "--")
#   #! setup COMMAND...               a bash command run in WORK before the program starts, with
#                                     $TUTOR (tallwick-tutor), $HOME_DIR (the home) and $WORK
#   #! exit 1                         the exit status the run must end with (default 0); the
#                                     runner's message on standard error then joins the
#                                     transcript as lines beginning "stderr: "
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 TALLWICK_BIN TUTOR_BIN SCRIPT.tws" >&2
  exit 2
fi
tallwick=$(realpath "$1")
tutor=$(realpath "$2")
script=$(realpath "$3")
expected="${script%.tws}.out"

work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-scenario-XXXXXX")
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -p "$home"

options=()
args=()
want_status=0
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    '#! --drive '*)
      value=${line#'#! --drive '}
      letter=${value%%=*}
      folder=${value#*=}
      case "$folder" in /*) ;; *) folder="$work/$folder" ;; esac
      options+=(--drive "$letter=$folder")
      ;;
    '#! --refuse-shortcut')
      options+=(--refuse-shortcut)
      ;;
    '#! --now '*)
      options+=(--now "${line#'#! --now '}")
      ;;
    '#! args '*)
      read -r -a words <<<"${line#'#! args '}"
      args+=("${words[@]}")
      ;;
    '#! setup '*)
      (cd "$work" && TUTOR="$tutor" HOME_DIR="$home" WORK="$work" bash -euc "${line#'#! setup '}") ||
        { echo "scenario set-up failed: ${line#'#! setup '}" >&2; exit 1; }
      ;;
    '#! exit '*)
      want_status=${line#'#! exit '}
      ;;
    '#!'*)
      echo "unknown set-up line in $script: $line" >&2
      exit 1
      ;;
  esac
done <"$script"

actual="$work/transcript.out"
status=0
if [ ${#args[@]} -gt 0 ]; then
  (cd "$work" && "$tallwick" --home "$home" "${options[@]}" --script "$script" -- "${args[@]}") \
    >"$actual" 2>"$work/stderr" || status=$?
else
  (cd "$work" && "$tallwick" --home "$home" "${options[@]}" --script "$script") \
    >"$actual" 2>"$work/stderr" || status=$?
fi

if [ "$status" -ne "$want_status" ]; then
  echo "scenario $(basename "$script"): exit status $status, expected $want_status" >&2
  cat "$work/stderr" >&2
  echo "--- transcript so far:" >&2
  cat "$actual" >&2
  exit 1
fi
if [ "$want_status" -ne 0 ]; then
  # The runner names the script by the path it was given: keep only its name.
  sed -e "s|$script|$(basename "$script")|g" -e 's/^/stderr: /' "$work/stderr" >>"$actual"
fi

if [ "${UPDATE_SCENARIOS:-}" = 1 ]; then
  cp "$actual" "$expected"
  echo "wrote $expected"
  exit 0
fi
if [ ! -f "$expected" ]; then
  echo "scenario $(basename "$script"): no expected transcript $expected (UPDATE_SCENARIOS=1 writes it)" >&2
  cat "$actual" >&2
  exit 1
fi
if ! diff -u --label "$(basename "$expected")" --label "actual" "$expected" "$actual"; then
  echo "scenario $(basename "$script"): the transcript differs (UPDATE_SCENARIOS=1 accepts it)" >&2
  exit 1
fi
