#!/usr/bin/env bash
# End-to-end: question sets saved by LibreOffice Calc read as the sets they came
# from. A teacher's own sheet (a semicolon CSV without levels, numbers among the
# answers) saved as .ods, .xlsx and CSV in UTF-8 and in Windows-1251; the built-in
# bank exported as .xlsx and saved again as .ods, .xlsx and CSV. Each saved file
# gives its source's counts, first question and warnings; the bank's CSV holds
# the very cells of the bank's own CSV export.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "$0")/common.sh"

program=$1
command -v soffice >/dev/null || { echo "soffice is missing: LibreOffice's files are skipped"; exit 77; }

make_work_folder
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
# No display is needed; common.sh has chosen a UTF-8 locale.
export QT_QPA_PLATFORM=offscreen

# Checks FILE, which must read as FORMAT, and leaves the rest of what --check
# wrote (counts, first question, warnings), without the file's name, in $work/summary.
check() { # file, format line
    local file=$1 status=0
    "$program" --check "$file" >"$work/out" 2>"$work/err" </dev/null || status=$?
    [ "$status" = 0 ] || { cat "$work/err"; fail "--check $file exited $status"; }
    [ "$(head -n 1 "$work/out")" = "$file: $2" ] || fail "$file read as: $(head -n 1 "$work/out")"
    { tail -n +2 "$work/out"; cat "$work/err"; } | sed "s|^$file||" >"$work/summary"
}

# Saves FILES with LibreOffice's FILTER into FOLDER. A private profile keeps
# parallel runs and a running LibreOffice apart. The CSV import options (';',
# '"', UTF-8) apply to the teacher's CSV only: LibreOffice opens .xlsx as .xlsx.
save_as() { # filter, folder, files...
    local filter=$1 folder=$2
    shift 2
    soffice -env:UserInstallation="file://$work/lo-profile" --headless --infilter="CSV:59,34,76,1" \
        --convert-to "$filter" --outdir "$folder" "$@" >"$work/soffice.log" 2>&1 ||
        { cat "$work/soffice.log"; fail "LibreOffice did not save $* as $filter"; }
}

# Only Windows-1251 characters, so that its CSV keeps every question; the first
# question's answers are numbers, which Calc stores as numbers.
cat >"$work/teacher.csv" <<'EOF'
Вопрос;A;B;C;D;Ответ
Сколько бит в одном байте?;4;8;16;32;B
Какое устройство служит для ввода текста?;Клавиатура;Монитор;Принтер;Колонки;A
Как называют «мозг» компьютера?;Блок питания;Видеокарта;Процессор;Кулер;C
Где хранятся файлы после выключения компьютера?;В оперативной памяти;В кэше процессора;В регистрах;На жёстком диске;D
Что выводит изображение на экран?;Звуковая карта;Видеокарта;Сетевая карта;Модем;B
Какая клавиша стирает символ слева от курсора?;Delete;Backspace;Insert;Home;B
Что охлаждает процессор?;Дисковод;Сканер;Кулер;Роутер;C
Как называется главная плата компьютера?;Звуковая плата;Сетевая плата;Плата расширения;Материнская плата;D
Сколько килобайт в одном мегабайте?;100;1000;1024;2048;C
Что переводит бумажный документ в цифровой вид?;Сканер;Принтер;Плоттер;Проектор;A
Что из этого - устройство вывода?;Мышь;Микрофон;Веб-камера;Принтер;D
Какая память теряет данные без питания?;Флеш-память;Оперативная;Жёсткий диск;Оптический диск;B
"Какое сочетание отменяет последнее действие; например, удаление?";Ctrl+C;Ctrl+V;Ctrl+Z;Ctrl+A;C
Какой разъём чаще всего принимает флешку?;USB;VGA;HDMI;PS/2;A
"Что делает команда ""Сохранить как""?";Удаляет файл;Печатает файл;Закрывает окно;Сохраняет копию файла;D
Как называют стрелку на экране, которой управляет мышь?;Пиксель;Курсор;Значок;Окно;B
В чём измеряют тактовую частоту процессора?;В гигабайтах;В ваттах;В гигагерцах;В вольтах;C
Сколько клавиш-стрелок на обычной клавиатуре?;4;2;6;8;A
Что подаёт ток на все части компьютера?;Процессор;Монитор;Мышь;Блок питания;D
Какая единица измерения информации больше?;Килобайт;Терабайт;Мегабайт;Гигабайт;B
EOF
check "$work/teacher.csv" "CSV, UTF-8, заголовок в строке 1"
mv "$work/summary" "$work/teacher.summary"
grep -qxF ": 20 вопросов; по уровням с 1 по 15: 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2" "$work/teacher.summary" ||
    fail "the teacher's sheet: $(cat "$work/teacher.summary")"
grep -qxF ": первый вопрос: Сколько бит в одном байте? — A: 4; B: 8; C: 16; D: 32; верный ответ B" \
    "$work/teacher.summary" || fail "the teacher's sheet: $(cat "$work/teacher.summary")"

"$program" --export "$work/bank.xlsx" >/dev/null
"$program" --export "$work/bank.csv" >/dev/null
check "$work/bank.xlsx" "таблица Excel (.xlsx), лист «Вопросы», заголовок в строке 1"
mv "$work/summary" "$work/bank.summary"

# The CSV character sets are LibreOffice's own numbers: 76 is UTF-8, 34 Windows-1251.
save_as ods "$work/lo" "$work/teacher.csv" "$work/bank.xlsx"
save_as xlsx "$work/lo" "$work/teacher.csv" "$work/bank.xlsx"
save_as "csv:Text - txt - csv (StarCalc):59,34,76,1" "$work/lo/utf-8" "$work/teacher.csv" "$work/bank.xlsx"
save_as "csv:Text - txt - csv (StarCalc):59,34,34,1" "$work/lo/windows-1251" "$work/teacher.csv"

while IFS='|' read -r source file format; do
    check "$work/lo/$file" "$format"
    diff "$work/$source.summary" "$work/summary" || fail "lo/$file does not read as $source (above: <$source, >lo/$file)"
done <<'EOF'
teacher|teacher.ods|таблица OpenDocument (.ods), лист «teacher», заголовок в строке 1
teacher|teacher.xlsx|таблица Excel (.xlsx), лист «teacher», заголовок в строке 1
teacher|utf-8/teacher.csv|CSV, UTF-8, заголовок в строке 1
teacher|windows-1251/teacher.csv|CSV, Windows-1251, заголовок в строке 1
bank|bank.ods|таблица OpenDocument (.ods), лист «Вопросы», заголовок в строке 1
bank|bank.xlsx|таблица Excel (.xlsx), лист «Вопросы», заголовок в строке 1
bank|utf-8/bank.csv|CSV, UTF-8, заголовок в строке 1
EOF

# Cell by cell, whatever either file quotes; the headers differ.
python3 - "$work/bank.csv" "$work/lo/utf-8/bank.csv" <<'EOF' || fail "LibreOffice's CSV of the bank differs from the export"
import csv
import sys


# The spreadsheet names the right answer by its column's letter, the text export by its number.
def rows(path):
    with open(path, encoding="utf-8-sig", newline="") as file:
        return [row[:-1] + [str("ABCD".find(row[-1]) + 1) if row[-1] in "ABCD" else row[-1]]
                for row in list(csv.reader(file, delimiter=";"))[1:]]


exported, saved = map(rows, sys.argv[1:])
if len(saved) != len(exported):
    sys.exit(f"{len(saved)} questions, not {len(exported)}")
for line, (want, got) in enumerate(zip(exported, saved), 2):
    if got != want:
        sys.exit(f"line {line}: {got}, not {want}")
EOF
echo "libreoffice: the teacher's sheet and the bank saved by LibreOffice read the same in ${SECONDS}s"
