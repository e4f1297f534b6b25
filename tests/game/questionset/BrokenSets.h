// Set files that break one thing each, with the exact problems loading them gives
// (the file's path written as FILE). Good variants, which load with no problem, are
// here too. The fuzz target's seeds are written from this table.
#pragma once

#include "SetFiles.h"

#include <QStringEncoder>
#include <QStringList>
#include <vector>

namespace set_files {

// One file to load and what loading it must say. An empty problem list means the file loads as a
// good set. The wording counts as well as the order, so rewording a message in the loading code
// means changing it here too.
struct SetCase {
    const char* name;
    // The bytes as they stand in the file, in whatever encoding the case is about. A plain literal
    // ends at its first zero byte, so a case with zero bytes gives its length, as the 8 in
    // "utf16-be-bom". A hex escape also swallows the hex digits after it, so text that begins with
    // a digit or a letter from a to f has to go into a literal of its own.
    QByteArray bytes;
    // Each problem starts with FILE. One that belongs to a row goes on with a colon and the row's
    // number; one of the whole set, such as a level without questions, has no number.
    QStringList problems;
};

// The ending shared by the problems of missing and repeated columns: the part before it says what
// is wrong, this part what a header needs. The level column is optional, so the lists of missing
// columns in the cases below leave it out.
inline const QString kHeaderNeeded =
    QStringLiteral("нужен заголовок со столбцами Вопрос, A, B, C, D и Ответ (а по желанию и Уровень или "
                   "Сложность), например: вопрос;a;b;c;d;ответ");
// Follows both an empty key and one that cannot be read. A whole number outside 1 to 4, such as 5
// or 0, does count as read and is refused by a different message, without this ending.
inline const QString kKeyNeeded = QStringLiteral(
    "напишите номер верного ответа от 1 до 4, его букву (A–D, а при заголовках А Б В Г — А–Г) или его текст");
// Follows a line that is not a JSON object and a field that is missing. A field that is there but
// of the wrong kind, such as a key of 2.5, gets a shorter message without it.
inline const QString kObjectNeeded = QStringLiteral(
    "каждая строка — один объект {\"level\":…,\"question\":\"…\",\"answers\":[\"…\",\"…\",\"…\",\"…\"],"
    "\"key\":…}");
// For a quote inside a cell that does not begin with one. The case "good-quoted-cells" shows the
// accepted form: "Ответ ""в кавычках""" reads as Ответ "в кавычках". A quote that is never closed,
// or is closed only lines later, has a message of its own.
inline const QString kQuoteOutOfPlace = QStringLiteral(
    "кавычка не на месте: ячейку с кавычками, разделителем или переносом строки заключите в кавычки "
    "целиком, а кавычки внутри неё удвойте");

// The literals here are UTF-8, so the bytes go through QString and are encoded again, one byte to
// a character. The characters passed in must exist in that code page, or the file would hold
// something other than the case means.
inline QByteArray windows1251(const QByteArray& utf8) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(QString::fromUtf8(utf8));
}

// The rows of `count` questions of `level`.
inline QByteArray manyRows(int level, int count) {
    QByteArray rows;
    // The number in the text keeps the questions different, since a question repeated within a
    // level is a problem of its own and would mix with the one under test. The first row of
    // manyRows(2, 31) is "2;Вопрос номер 1?;a;b;c;d;1".
    for (int i = 1; i <= count; ++i)
        rows += QByteArray::number(level) + ";Вопрос номер " + QByteArray::number(i) + "?;a;b;c;d;1\r\n";
    // The last row ends with a line break too. A caller that puts the rows in the place of a
    // single row, which is given without its break, cuts these two bytes off with chopped(2); one
    // that adds another row after them must keep them.
    return rows;
}

// The good set with its columns the other way round.
inline QByteArray reversedColumns() {
    QByteArray csv = "key;d;c;b;a;question;level\r\n";
    // Columns go by their header, not by their place. In the first row,
    // "2;Четыре;Три;Два;Один;Вопрос 1?;1", the key 2 means the column headed b, so "Два", and not
    // the second answer from the left.
    for (int level = 1; level <= 15; ++level)
        csv += "2;Четыре;Три;Два;Один;Вопрос " + QByteArray::number(level) + "?;" +
               QByteArray::number(level) + "\r\n";
    return csv;
}

inline QByteArray withoutLevel(int level) {
    // An empty text in place of the level's row leaves that level without a question. The other
    // levels keep theirs, so the missing level is the one problem to report.
    return goodCsv({{level, {}}});
}

inline std::vector<SetCase> setCases() {
    const QString fileEmpty = QStringLiteral("FILE: файл пуст: в нём нет ни одного вопроса");
    const QByteArray good = goodCsv();
    // The variants are made on copies, because replace changes the array in place and the cases
    // below still need the good set as it was.
    QByteArray goodLf = good;
    goodLf.replace("\r\n", "\n");
    QByteArray goodComma = good;
    // This replaces each semicolon in the file, not only the separators, so the result is a good
    // file only while the texts of the good set hold no semicolon or comma of their own.
    goodComma.replace(';', ',');
    // The byte order mark goes in first, as two bytes, so that the case without a mark can reuse
    // the same text by dropping them with sliced(2).
    QByteArray utf16le("\xFF\xFE");
    // Low byte first: 'l' (U+006C) becomes 6C 00 and the Cyrillic 'В' (U+0412) becomes 12 04.
    for (const QChar c : QString::fromUtf8(good))
        utf16le += QByteArray(1, char(c.unicode() & 0xff)) + char(c.unicode() >> 8);
    // A case usually replaces the row of one level and leaves the rest good, because missing
    // levels are a problem too: "header-in-russian" has a single row and so reports levels 2 to
    // 15. They are not reported beside a row that could not be read: "cells-with-placeholders"
    // spoils the level in row 5, yet its list does not call level 4 missing. For a full level the
    // number is that of the first row too many: the header and level 1 take rows 1 and 2, level 2
    // starts on row 3, and its thirty-first question is on row 33.
    return {
        // The file as a whole.
        {"empty", "", {fileEmpty}},
        {"blank-lines-only", " \r\n\t\n\n", {fileEmpty}},
        {"bom-only", "\xEF\xBB\xBF", {fileEmpty}},
        {"utf16-le-bom", utf16le, {}},
        {"utf16-be-bom",
         QByteArray("\xFE\xFF\0l\0e\0v", 8),
         {QStringLiteral("FILE:1: в заголовке нет столбцов «Вопрос», «A», «B», «C», «D», «Ответ» (не "
                         "распознаны: «lev»): ") +
          kHeaderNeeded}},
        {"utf16-no-bom",
         QByteArray("l\0e\0v\0e\0l\0;\0q\0", 14),
         {QStringLiteral("FILE:1: в заголовке нет столбцов «Вопрос», «A», «B», «C», «D», «Ответ» (не "
                         "распознаны: «q»): ") +
          kHeaderNeeded}},
        {"utf16-no-bom-mostly-cyrillic", utf16le.sliced(2), {}},
        {"binary",
         QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         {QStringLiteral("FILE: это не текст и не таблица (в файле есть нулевые байты): нужна таблица .xlsx, "
                         ".ods или CSV, вопросы Moodle (XML, GIFT, Aiken) или JSON lines")}},
        // Encodings, line ends and separators a spreadsheet may save.
        {"good-utf8-bom-crlf", "\xEF\xBB\xBF" + good, {}},
        {"good-utf8-lf", goodLf, {}},
        {"good-mixed-line-ends", goodCsv({{4, "4;Вопрос?;a;b;c;d;1\n5;Ещё вопрос?;a;b;c;d;2"}}), {}},
        {"good-comma", goodComma, {}},
        {"good-windows-1251", windows1251(good), {}},
        {"utf8-with-a-broken-byte",
         goodCsv({{5, "5;Вопрос\xFF?;a;b;c;d;1"}}),
         {QStringLiteral(
             "FILE:6: байт 0xFF не из UTF-8: файл повреждён или в нём смешаны кодировки; сохраните "
             "его заново как CSV UTF-8")}},
        {"good-cyrillic-look-alike-header",
         goodCsv().replace("level;question;a;b;c;d;key", "LEVEL;Question;А;B;с;D;Key"),
         {}},
        {"good-columns-in-another-order", reversedColumns(), {}},
        {"good-blank-and-empty-rows",
         goodCsv({{3, "\r\n;;;;;;\r\n3;Вопрос?;a;b;c;d;1\r\n  \r\n  ; ;;;;;"}}),
         {}},
        {"good-quoted-cells",
         goodCsv({{2, "2;\"Вопрос; с точкой с запятой?\";\"Ответ \"\"в кавычках\"\"\";b;\" пробел \";d;2"}}),
         {}},
        {"good-keys",
         goodCsv({{1, "1;В1?;a;b;c;d;a"},
                  {2, "2;В2?;a;b;c;d;B"},
                  {3, "3;В3?;a;b;c;d; c "},
                  {4, "4;В4?;a;b;c;d;D"},
                  {5, "5;В5?;a;b;c;d;А"},
                  {6, "6;В6?;a;b;c;d;а"},
                  {7, "7;В7?;a;b;c;d;С"},
                  {8, "8;В8?;a;b;c;d;с"},
                  {9, "9;В9?;a;b;c;d;4"},
                  {10, " 10 ;В10?;a;b;c;d;3"}}),
         {}},
        {"good-trailing-empty-cells", goodCsv({{6, "6;Вопрос?;a;b;c;d;1;;"}}), {}},
        {"good-json-lines", goodJson(), {}},
        // The header.
        {"header-missing-column",
         "level;question;a;b;c;d\r\n1;Вопрос?;a;b;c;d\r\n",
         {QStringLiteral("FILE:1: в заголовке нет столбца «Ответ»: ") + kHeaderNeeded}},
        {"header-in-russian",
         "\r\nуровень;вопрос;а;б;в;г;ключ\r\n1;Вопрос?;a;b;c;d;1\r\n",
         {QStringLiteral("FILE: нет вопросов уровней 2–15: нужны все уровни с 1 по 15")}},
        {"header-repeated-column",
         "level;question;a;a;c;d;key\r\n",
         {QStringLiteral("FILE:1: столбец D: столбец «a» повторяется (он уже есть в столбце C): ") +
              kHeaderNeeded,
          QStringLiteral("FILE:1: в заголовке нет столбца «B»: ") + kHeaderNeeded}},
        {"header-unknown-column", goodCsv().replace("key\r\n", "key;note\r\n"), {}},
        {"header-cell-shown-safely",
         goodCsv().replace("key\r\n", "key;\x1b[2J" + QByteArray("ж").repeated(100) + "\r\n"),
         {}},
        {"header-both-separators",
         "level;question,a;b;c;d;key\r\n",
         {QStringLiteral("FILE:1: в заголовке нет столбцов «Вопрос», «A» (не распознаны: «question,a»): ") +
          kHeaderNeeded}},
        {"header-alone-tab-separated",
         "level\tquestion\ta\tb\tc\td\tkey\r\n",
         {QStringLiteral("FILE: в наборе нет ни одного вопроса: впишите вопросы в строки под заголовком")}},
        // Quotes and cells.
        {"quote-in-unquoted-cell",
         goodCsv({{3, "3;Что значит \"S\"?;a;b;c;d;1"}}),
         {QStringLiteral("FILE:4: ") + kQuoteOutOfPlace}},
        {"quote-never-closed",
         goodCsv({{14, "14;\"Вопрос без конца?;a;b;c;d;1"}}),
         {QStringLiteral(
             "FILE:15: кавычка, открытая в этой строке, не закрыта до конца файла: закройте её")}},
        {"quote-open-across-lines",
         goodCsv({{3, "3;\"Вопрос?;a;b;c;d;1"}, {8, "8;Что значит \"S\"?;a;b;c;d;1"}}),
         {QStringLiteral(
             "FILE:4: кавычка, открытая в строке 4, закрывается только в строке 9: всё между ними "
             "прочитано как одна ячейка; закройте кавычку там, где кончается ячейка, а кавычки "
             "внутри неё удвойте")}},
        // The row with a line break spans lines 4 and 5, so level 4's row is on line 6.
        {"line-break-in-quoted-cell",
         goodCsv({{3, "3;\"Вопрос\r\nв две строки?\";a;b;c;d;1"}, {4, "4;Вопрос?;a;;c;d;1"}}),
         {QStringLiteral("FILE:4: в вопросе перенос строки: надписи переносят текст сами, уберите его"),
          QStringLiteral("FILE:5: ответ B пуст: впишите текст (строка файла 6)")}},
        {"too-few-cells",
         goodCsv({{3, "3;Вопрос?;a;b;c;1"}}),
         {QStringLiteral("FILE:4: столбец G: ключ пуст: ") + kKeyNeeded}},
        {"too-many-cells",
         goodCsv({{3, "3;Вопрос?;a;b;c;d;1;лишнее"}}),
         {QStringLiteral(
             "FILE:4: в строке 8 ячеек, а столбцов в заголовке 7: уберите лишние ячейки, а текст с "
             "разделителем заключите в кавычки")}},
        {"level-not-a-number",
         goodCsv({}, "один;Вопрос?;a;b;c;d;1\r\n3.0;Вопрос?;a;b;c;d;1\r\n"),
         {QStringLiteral("FILE:17: столбец A: уровень «один»: нужно целое число от 1 до 15"),
          QStringLiteral("FILE:18: столбец A: уровень «3.0»: нужно целое число от 1 до 15")}},
        {"cells-with-placeholders", // as QString::arg would read them
         goodCsv({{4, "%1;Вопрос?;a;b;c;d;%2"}}),
         {QStringLiteral("FILE:5: столбец A: уровень «%1»: нужно целое число от 1 до 15"),
          QStringLiteral("FILE:5: столбец G: ключ «%2» не понять: ") + kKeyNeeded}},
        // A cell quoted in a message shows no line break, no terminal command and no endless text.
        {"cells-shown-safely",
         goodCsv({{3, "\"3\n/etc/x:1: ложь\";Вопрос?;a;b;c;d;1"},
                  {4, "4;Вопрос?;a;b;c;d;\x1b[31mA"},
                  {5, "5;Вопрос?;a;b;c;d;" + QByteArray("9").repeated(1000)}}),
         {QStringLiteral("FILE:4: столбец A: уровень «3U+000A/etc/x:1: ложь»: нужно целое число от 1 до 15"),
          QStringLiteral("FILE:5: столбец G: ключ «U+001B[31mA» не понять: ") + kKeyNeeded +
              QStringLiteral(" (строка файла 6)"),
          QStringLiteral("FILE:6: столбец G: ключ «") + QString(40, u'9') + QStringLiteral("…» не понять: ") +
              kKeyNeeded + QStringLiteral(" (строка файла 7)")}},
        {"reader-and-rules-problems-in-line-order",
         goodCsv({{3, "3;Вопрос?;a;;c;d;1"}, {5, "5;Вопрос?;a;b;c;d;x"}}),
         {QStringLiteral("FILE:4: ответ B пуст: впишите текст"),
          QStringLiteral("FILE:6: столбец G: ключ «x» не понять: ") + kKeyNeeded}},
        // Keys.
        {"key-cyrillic-ve",
         goodCsv({{5, "5;Вопрос?;a;b;c;d;В"}}),
         {QStringLiteral("FILE:6: столбец G: ключ «В» — кириллическая буква: с виду это B, но по-русски она "
                         "третья, а на "
                         "клавишах игры это D; ") +
          kKeyNeeded}},
        {"key-cyrillic-ge-windows-1251", windows1251(goodCsv({{5, "5;Вопрос?;a;b;c;d;г"}})), {}},
        {"key-other",
         goodCsv({{5, "5;Вопрос?;a;b;c;d;E"}, {6, "6;Вопрос?;a;b;c;d;"}}),
         {QStringLiteral("FILE:6: столбец G: ключ «E» не понять: ") + kKeyNeeded,
          QStringLiteral("FILE:7: столбец G: ключ пуст: ") + kKeyNeeded}},
        // The rules every set meets.
        {"key-out-of-range",
         goodCsv({{5, "5;Вопрос?;a;b;c;d;5"}, {6, "6;Вопрос?;a;b;c;d;0"}}),
         {QStringLiteral("FILE:6: ключ 5: укажите номер верного ответа от 1 до 4 (или букву от A до D)"),
          QStringLiteral("FILE:7: ключ 0: укажите номер верного ответа от 1 до 4 (или букву от A до D)")}},
        {"level-out-of-range",
         goodCsv({}, "16;Вопрос?;a;b;c;d;1\r\n0;Вопрос?;a;b;c;d;1\r\n"),
         {QStringLiteral("FILE:17: уровень 16: уровни идут с 1 по 15"),
          QStringLiteral("FILE:18: уровень 0: уровни идут с 1 по 15")}},
        {"level-missing",
         withoutLevel(7),
         {QStringLiteral("FILE: нет вопросов уровня 7: нужны все уровни с 1 по 15")}},
        {"level-of-31",
         goodCsv({{2, manyRows(2, 31).chopped(2)}}),
         {QStringLiteral(
             "FILE:33: в уровне 2 уже 30 вопросов, а всего их 31: уровень вмещает не больше 30, уберите "
             "лишние")}},
        // Rows over a level's capacity are refused without being measured.
        {"level-of-32-with-texts-too-big",
         goodCsv(
             {{2, manyRows(2, 30) + "2;Вопрос?;Очень-очень-очень-длинный-ответ-без-пробелов;b;c;d;1\r\n2;" +
                      QByteArray("Слишком длинный вопрос. ").repeated(20) + ";a;b;c;d;1"}}),
         {QStringLiteral(
             "FILE:33: в уровне 2 уже 30 вопросов, а всего их 32: уровень вмещает не больше 30, уберите "
             "лишние")}},
        {"empty-texts",
         goodCsv({{8, "8;;a;b;c;d;1"}, {9, "9;   ;a;b;\t;d;1"}}),
         {QStringLiteral("FILE:9: вопрос пуст: впишите текст"),
          QStringLiteral("FILE:10: вопрос пуст: впишите текст"),
          QStringLiteral("FILE:10: ответ C пуст: впишите текст")}},
        {"answers-alike",
         goodCsv({{8, "8;Вопрос?;Да;Нет;Может быть; да ;2"}, {9, "9;Вопрос?;a;b;МОЖЕТ  БЫТЬ;может быть;1"}}),
         {QStringLiteral("FILE:9: ответы A и D совпадают: сделайте их разными"),
          QStringLiteral("FILE:10: ответы C и D совпадают: сделайте их разными")}},
        {"question-twice-in-a-level",
         goodCsv({}, "3;ВОПРОС  УРОВНЯ 3?;a;b;c;d;1\r\n4;Вопрос уровня 3?;a;b;c;d;1\r\n"),
         {QStringLiteral("FILE:17: этот вопрос уже есть в уровне 3 (строка 4): уберите повтор")}},
        {"characters",
         goodCsv({{10, "10;Смайлик ☺?;a\tb;b;c;d;1"}, {11, "11;Вопрос?;a;b;c;€ и ½;1"}}),
         {QStringLiteral(
              "FILE:11: в вопросе знак «☺» (U+263A) не из кириллицы Windows (1251): шрифты игры его не "
              "нарисуют, замените его"),
          QStringLiteral("FILE:11: в ответе A управляющий знак U+0009: уберите его"),
          QStringLiteral(
              "FILE:12: в ответе D знак «½» (U+00BD) не из кириллицы Windows (1251): шрифты игры его не "
              "нарисуют, замените его")}},
        {"character-outside-the-bmp",
         goodCsv({{10, "10;Смайлик 😀?;a;b;c;d;1"}}),
         {QStringLiteral(
             "FILE:11: в вопросе знак «😀» (U+1F600) не из кириллицы Windows (1251): шрифты игры его "
             "не нарисуют, замените его")}},
        {"texts-too-big",
         goodCsv(
             {{12, "12;Вопрос?;Очень-очень-очень-длинный-ответ-без-пробелов;b;c;d;1"},
              {13, "13;" + QByteArray("Слишком длинный вопрос, который не уместится в поле. ").repeated(9) +
                       ";a;b;c;d;1"}}),
         {QStringLiteral(
              "FILE:13: ответ A длиннее, чем вмещает надпись, примерно на 13 знаков: сократите его"),
          QStringLiteral(
              "FILE:14: вопрос длиннее, чем вмещает поле вопроса, примерно на 122 знака: сократите его")}},
        // JSON lines.
        {"json-errors",
         goodJson({{2, "{\"level\":2,\"question\":\"Вопрос?\",\"answers\":[\"a\",\"b\",\"c\",\"d\"]"},
                   {3, "[3]"},
                   {4, "{\"level\":\"4\",\"question\":5,\"answers\":[\"a\",\"b\",\"c\"],\"key\":2.5}"},
                   {5, "{\"question\":\"Вопрос?\",\"answers\":[\"a\",\"b\",\"c\",\"d\"],\"key\":1}"},
                   {6, "{\"level\":6,\"question\":\"Вопрос?\",\"answers\":[\"a\",\"b\",\"c\",4],\"key\":9}"},
                   {7, "{\"level\":1e10,\"question\":\"Вопрос?\",\"answers\":[\"a\",\"b\",\"c\",\"d\"],"
                       "\"key\":-1e300}"}}),
         {QStringLiteral("FILE:2: строка не читается как объект JSON: ") + kObjectNeeded,
          QStringLiteral("FILE:3: строка не читается как объект JSON: ") + kObjectNeeded,
          QStringLiteral("FILE:4: поле «level» должно быть целым числом"),
          QStringLiteral("FILE:4: поле «question» должно быть строкой"),
          QStringLiteral("FILE:4: поле «answers» должно быть списком из четырёх строк"),
          QStringLiteral("FILE:4: поле «key» должно быть целым числом"),
          QStringLiteral("FILE:5: нет поля «level»: ") + kObjectNeeded,
          QStringLiteral("FILE:6: поле «answers» должно быть списком из четырёх строк"),
          QStringLiteral("FILE:7: поле «level» должно быть целым числом"),
          QStringLiteral("FILE:7: поле «key» должно быть целым числом")}},
        {"json-rules",
         goodJson(
             {{7, "{\"level\":7,\"question\":\"Вопрос?\",\"answers\":[\"a\",\"b\",\"c\",\"d\"],\"key\":5}"}}),
         {QStringLiteral("FILE:7: ключ 5: укажите номер верного ответа от 1 до 4 (или букву от A до D)")}},
        {"json-level-missing",
         goodJson({{9, ""}}),
         {QStringLiteral("FILE: нет вопросов уровня 9: нужны все уровни с 1 по 15")}},
    };
}

} // namespace set_files
