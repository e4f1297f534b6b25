#!/usr/bin/env bash
# End-to-end: the real program's command line and question sets. Without a
# display: --help, --version, --check of a good and a bad set, --export, an
# unknown option, the set files' module missing. Under Xvfb, with standard error not a terminal: a bad set's
# problems in an error box before any window, then exit status 2; the example
# set starts a game that Alt+F4 ends cleanly.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
example=$2
version=$3

make_work_folder
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
expect_status() { # status, command...
    local want=$1 got=0
    shift
    "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" = "$want" ] || { cat "$work/out" "$work/err"; fail "$* exited $got, not $want"; }
}

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
    # No display at all, and no platform chosen.
    (
        # Nor a session: scripts may run the check from cron or CI.
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
        expect_status 0 "$program" --version
        [ "$(cat "$work/out")" = "brannovik $version" ] || fail "--version printed: $(cat "$work/out")"
        expect_status 0 "$program" --help
        grep -q -- '--check ФАЙЛ' "$work/out" || fail "--help does not name --check"

        expect_status 2 "$program" --frobnicate
        [ "$(wc -l <"$work/err")" = 1 ] || fail "an unknown option gave more than one line"
        grep -q 'неизвестный параметр «frobnicate»' "$work/err" || fail "unknown option: $(cat "$work/err")"

        expect_status 0 "$program" --check "$example"
        # The summary: the format, the counts, the first question as read.
        [ "$(wc -l <"$work/out")" = 3 ] || fail "the summary is not three lines: $(cat "$work/out")"
        grep -q "^$example: CSV, Windows-1251, заголовок в строке 1$" "$work/out" || fail "summary: $(cat "$work/out")"
        grep -q "^$example: первый вопрос: " "$work/out" || fail "no first question: $(cat "$work/out")"
        ! grep -v "^$example: предупреждение: " "$work/err" || fail "a good set wrote more than warnings"

        printf 'level;question;a;b;c;d;key\r\n1;Вопрос;Да;Нет;Может быть;Не знаю;5\r\n' >"$work/bad.csv"
        expect_status 2 "$program" --check "$work/bad.csv"
        grep -q "^$work/bad.csv:2: " "$work/err" || fail "no FILE:LINE for the bad key: $(cat "$work/err")"
        [ ! -s "$work/out" ] || fail "a bad set printed a summary"

        for extension in csv jsonl; do
            expect_status 0 "$program" --export "$work/bank.$extension"
            expect_status 0 "$program" --check "$work/bank.$extension"
            cp "$work/bank.$extension" "$work/before"
            expect_status 2 "$program" --export "$work/bank.$extension"
            cmp -s "$work/before" "$work/bank.$extension" || fail "--export overwrote bank.$extension"
        done

        # The set files' libraries are the module's, loaded only for a set: the program does not
        # need them to start. Without the module beside it, a set is refused with the reason.
        ! readelf -d "$program" | grep -E 'NEEDED.*lib(zip|xlsxwriter|csv|uchardet)' ||
            fail "the program needs the set files' libraries to start"
        cp "$program" "$work/alone"
        expect_status 2 "$work/alone" --check "$example"
        grep -q "^$example: наборы вопросов не читаются: .*brannovik-setformats.so" "$work/err" ||
            fail "without the module: $(cat "$work/err")"
        expect_status 2 "$work/alone" --export "$work/alone.csv"
        grep -q "^brannovik: наборы вопросов не записываются: " "$work/err" || fail "without the module: $(cat "$work/err")"
    ) || exit 1
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: the windows are skipped"; exit 0; }
    rm -rf "$work"
    run_inside_xvfb 1280x1024x24 "$@"
fi

# A bad set started from the desktop: standard error is a file, not a terminal.
printf 'level,question,a,b,c,d\n' >"$work/no-key.csv"
"$program" "$work/no-key.csv" 2>"$work/err" &
pid=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Бранновик$' | head -n 1)
[ -n "$box" ] || fail "no error box"
! xdotool search --onlyvisible --name 'ПРАВИЛА ИГРЫ' >/dev/null || fail "a window opened for a bad set"
xdotool windowfocus --sync "$box"
xdotool key Return
status=0
wait $pid || status=$?
[ "$status" = 2 ] || fail "a bad set from the desktop exited $status, not 2"
grep -q "^$work/no-key.csv:1: " "$work/err" || fail "the problem is not on standard error: $(cat "$work/err")"

# The example set starts a game; Alt+F4 ends the program cleanly.
"$program" "$example" >"$work/log" 2>&1 &
pid=$!
rules=$(timeout 20 xdotool search --sync --onlyvisible --name 'ПРАВИЛА ИГРЫ' | head -n 1)
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Бранновик\?$' | head -n 1)
xdotool windowfocus --sync "$rules"
xdotool key Tab Tab Return
sleep 6.5
import -window "$main" "$work/question.png"
xdotool windowfocus --sync "$main"
xdotool key alt+F4
status=0
wait $pid || status=$?
[ "$status" = 0 ] || { cat "$work/log"; fail "the example set's game exited $status"; }
# Its warnings (levels that seven games repeat) go to standard error, and nothing else.
! grep -v "^$example: предупреждение: " "$work/log" || fail "the example set's game wrote more than warnings"
grep -q "^$example: предупреждение: " "$work/log" || fail "the example set's warnings were not written"
echo "question sets: command line, error box and the example's game as expected"
