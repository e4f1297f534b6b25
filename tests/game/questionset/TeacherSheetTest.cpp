// The sheet a teacher makes on her own: her headers, title rows above them, no
// levels, keys as she writes them, saved in whatever encoding her program picks.
#include "SetFiles.h"
#include "make-template/TemplateQuestions.h"
#include "questions/formats/XlsxWriter.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

using set_files::Scratch;

// Twenty questions on one topic under "Вопрос;A;B;C;D;Ответ", easiest first, with no level column.
QByteArray teacherSheet(const QByteArray& header = "Вопрос;A;B;C;D;Ответ", int count = 20) {
    // The header may bring a first question row with it: callers that do so pass a count of 19 and
    // still get twenty questions.
    QByteArray csv = header + "\r\n";
    for (int row = 1; row <= count; ++row)
        csv += "Сколько будет " + QByteArray::number(row) + " плюс один?;" + QByteArray::number(row + 1) +
               ";" + QByteArray::number(row + 2) + ";ноль;много;A\r\n";
    return csv;
}

// The encoder writes no byte order mark by default, so a caller that wants one adds it. Code pages
// such as KOI8-R need a Qt built with ICU. The encoded result is turned into a QByteArray on
// return, while the encoder it depends on still exists.
QByteArray encoded(const QByteArray& utf8, const char* encoding) {
    QStringEncoder encoder(encoding);
    return encoder.encode(QString::fromUtf8(utf8));
}

// The summary stays empty when the set did not load, so tests assert ok() before they call front()
// on it.
struct Loaded {
    game::LoadedSet set;
    QStringList summary;
};

// The bytes are saved under the default name "set", which has no extension, so the format must be
// told from the content. The folder is removed on return; what is handed back is the loaded set
// and its texts.
Loaded load(const QByteArray& bytes) {
    const Scratch scratch;
    game::LoadedSet set = game::loadQuestionSet(scratch.write(bytes));
    // Warnings begin with the path just as problems do, so both lists need the replacement for the
    // expected texts to hold in whatever temporary folder is used.
    for (QStringList* lines : {&set.problems, &set.warnings})
        lines->replaceInStrings(scratch.path(), QStringLiteral("FILE"));
    return {set, set.ok() ? game::setSummary(set) : QStringList()};
}

std::vector<std::size_t> levelSizes(const questions::QuestionSet& set) {
    std::vector<std::size_t> sizes;
    for (const auto& level : set.levels)
        sizes.push_back(level.size());
    return sizes;
}

TEST(TeacherSheet, TwentyQuestionsWithoutLevelsAreSpreadInOrder) {
    const Loaded loaded = load(teacherSheet());
    ASSERT_TRUE(loaded.set.ok()) << loaded.set.problems.join('\n').toStdString();
    // The sizes agree with level L ending at question L * 20 / 15, rounded down: 1, 2, 4, 5, 6, 8
    // and so on, which gives every third level two questions.
    EXPECT_EQ(levelSizes(loaded.set.questions),
              (std::vector<std::size_t>{1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2}));
    // Levels 1 and 2 take questions 1 and 2, so the second question of level 3 is the fourth of
    // the sheet.
    EXPECT_EQ(loaded.set.questions.level(3)[1].question, QStringLiteral("Сколько будет 4 плюс один?"));
    EXPECT_EQ(
        loaded.summary,
        (QStringList{"CSV, UTF-8, заголовок в строке 1",
                     "20 вопросов; по уровням с 1 по 15: 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2",
                     "первый вопрос: Сколько будет 1 плюс один? — A: 2; B: 3; C: ноль; D: много; верный "
                     "ответ A"}));
    // The fullest level has two questions, under the seven needed for seven games without repeats,
    // so all fifteen are named.
    EXPECT_EQ(loaded.set.warnings,
              QStringList{"FILE: предупреждение: в уровнях 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 "
                          "меньше 7 вопросов: за 7 игр подряд вопросы повторятся"});
}

// Every encoding a spreadsheet's save dialog offers reads as its UTF-8 twin, and the summary names it.
TEST(TeacherSheet, EachCyrillicEncodingReadsAsItsUtf8Twin) {
    const QByteArray utf8 =
        teacherSheet("Вопрос;A;B;C;D;Ответ\r\nЁлка, щука, эхо: что ЖЕ это?;a;b;c;d;1", 19);
    // The UTF-8 load is the yardstick for the rest. It must succeed first, or two failed loads
    // could compare as equal.
    const Loaded twin = load(utf8);
    ASSERT_TRUE(twin.set.ok()) << twin.set.problems.join('\n').toStdString();
    // The encoder's name and the name shown to the teacher may differ: IBM866 is shown as CP866,
    // and both byte orders as plain UTF-16.
    const struct {
        const char* encoding;
        QString shown;
    } cases[] = {{"windows-1251", "Windows-1251"},
                 {"KOI8-R", "KOI8-R"},
                 {"IBM866", "CP866"},
                 {"x-mac-cyrillic", "Mac Cyrillic"},
                 {"ISO-8859-5", "ISO-8859-5"},
                 {"UTF-16LE", "UTF-16"},
                 {"UTF-16BE", "UTF-16"}};
    // Text in capitals, and signs of the code page beyond Russian letters, are still told apart.
    QByteArray capitals = "Вопрос;A;B;C;D;Ответ\r\n";
    // Capitals are a hard case: bytes C0 to DF are capital letters in Windows-1251 but small ones
    // in KOI8-R, so the wrong reading also gives nothing but Russian letters. Fifteen rows are the
    // fewest a sheet without levels may have.
    for (int row = 1; row <= 15; ++row) {
        const QByteArray n = QByteArray::number(row);
        capitals += "ВОПРОС НОМЕР " + n + " ПРО СТОЛИЦУ?;ОТВЕТ ОДИН " + n + ";ОТВЕТ ДВА " + n +
                    ";ОТВЕТ ТРИ " + n + ";ОТВЕТ ЧЕТЫРЕ " + n + ";1\r\n";
    }
    const Loaded fromCapitals = load(encoded(capitals, "windows-1251"));
    ASSERT_TRUE(fromCapitals.set.ok()) << fromCapitals.set.problems.join('\n').toStdString();
    EXPECT_TRUE(fromCapitals.set.questions == load(capitals).set.questions);
    // In Windows-1251 the sign § is byte A7 and € is byte 88, which CP866 reads as the letters з
    // and И.
    const QByteArray signs =
        teacherSheet("Вопрос;A;B;C;D;Ответ\r\nСколько стоит § 5, если 10 €?;a;b;c;d;1", 19);
    EXPECT_TRUE(load(encoded(signs, "windows-1251")).set.questions == load(signs).set.questions);
    // The encoding is wrapped in a QByteArray to compare its text, as == on two char pointers
    // would compare addresses. The big-endian case has no mark, so its byte order must be found
    // from the text itself.
    for (const auto& c : cases) {
        // Little-endian with its byte order mark, as a spreadsheet saves it; big-endian without one.
        const QByteArray bytes = QByteArray(c.encoding) == "UTF-16LE" ? "\xFF\xFE" + encoded(utf8, c.encoding)
                                                                      : encoded(utf8, c.encoding);
        const Loaded loaded = load(bytes);
        ASSERT_TRUE(loaded.set.ok()) << c.encoding << ": " << loaded.set.problems.join('\n').toStdString();
        EXPECT_TRUE(loaded.set.questions == twin.set.questions) << c.encoding;
        EXPECT_EQ(loaded.summary.front(), "CSV, " + c.shown + ", заголовок в строке 1") << c.encoding;
    }
}

// What the teacher wrote is read as she meant it, or warned of where two readings are possible.
TEST(TeacherSheet, HeadersAndKeysAsATeacherWritesThem) {
    // A key can be a letter, a number or the text of an answer. Where a digit is both a position
    // and an answer's text, the position wins: with answers 1, 4, 3, 2 the key 2 means B, and a
    // warning names D as the other reading.
    const struct {
        const char* name;
        QByteArray header;
        QByteArray firstRow;
        // Counted from one. В is 3 because it is third in а, б, в, г, and Б is 2 even under Latin
        // headers; a Cyrillic С there counts as the Latin C it looks like, so it is 3 as well.
        int key;              // of the first question
        // Listed in column order. A control character in a header is shown by its code, so the
        // escape byte in the last header of its case appears as U+001B.
        QStringList warnings; // besides the repeats
    } cases[] = {
        {"russian-letters", "вопрос;а;б;в;г;правильный ответ", "Первый?;1;2;3;4;В", 3, {}},
        {"numbered", "Вопрос;Ответ 1;Ответ 2;Ответ 3;Ответ 4;Верный ответ", "Первый?;a;b;c;d;Г", 4, {}},
        {"latin-with-cyrillic-keys", "Question;a;b;c;d;Key", "Первый?;a;b;c;d;С", 3, {}},
        {"latin-with-cyrillic-be", "Question;a;b;c;d;Key", "Первый?;a;b;c;d;Б", 2, {}},
        {"key-as-answer-text", "Вопрос;A;B;C;D;Ответ", "Первый?;Москва;Тверь;Псков;Омск;Псков", 3, {}},
        {"digit-key-that-is-also-an-answer",
         "Вопрос;A;B;C;D;Ответ",
         "Первый?;1;4;3;2;2",
         2,
         {"FILE:2: столбец F: предупреждение: ключ «2» прочитан как ответ B («4»); если верный ответ — текст "
          "«2», то это ответ D: тогда напишите в ключе D"}},
        {"unknown-columns-ignored",
         "№;Вопрос;A;B;C;D;Ответ;Тема\x1b[2J",
         "1;Первый?;a;b;c;d;1;Сети",
         1,
         {"FILE:1: столбец A: предупреждение: столбец «№» не распознан и пропущен",
          "FILE:1: столбец H: предупреждение: столбец «ТемаU+001B[2J» не распознан и пропущен"}},
        {"converted-by-a-spreadsheet",
         "Вопрос;A;B;C;D;Ответ",
         "Первый?;3.00E+08;04/26/26;c;d;1",
         1,
         {"FILE:2: столбец B: предупреждение: «3.00E+08» похоже на число или дату, в которые таблица "
          "превращает текст: проверьте, что здесь написано то, что задумано",
          "FILE:2: столбец C: предупреждение: «04/26/26» похоже на число или дату, в которые таблица "
          "превращает текст: проверьте, что здесь написано то, что задумано"}},
    };
    for (const auto& c : cases) {
        QByteArray csv = c.header + "\r\n" + c.firstRow + "\r\n";
        // The filler rows need a number cell when the header starts with a number column; without
        // it every cell would move one column left.
        const bool numberColumn = c.header.startsWith("№");
        // Rows 2 to 15 bring the set to the fifteen questions it needs, one a level, which leaves
        // the row under test as the only question of level 1.
        for (int row = 2; row <= 15; ++row)
            csv += (numberColumn ? QByteArray::number(row) + ";" : QByteArray()) + "Вопрос " +
                   QByteArray::number(row) + "?;a;b;c;d;1\r\n";
        const Loaded loaded = load(csv);
        ASSERT_TRUE(loaded.set.ok()) << c.name << ": " << loaded.set.problems.join('\n').toStdString();
        EXPECT_EQ(loaded.set.questions.level(1).front().key, c.key) << c.name;
        // The first warning is the one about repeats, which such a small set gets, so mid(1) drops
        // it. This relies on that warning coming before those about columns and cells.
        EXPECT_EQ(loaded.set.warnings.mid(1), c.warnings) << c.name;
    }
}

TEST(TeacherSheet, WhatKeepsASheetFromPlaying) {
    const QByteArray header = "Вопрос;A;B;C;D;Ответ\r\n";
    QByteArray badKeyRow = teacherSheet();
    badKeyRow.replace("Сколько будет 3 плюс один?;4;5;ноль;много;A",
                      "Сколько будет 3 плюс один?;4;;ноль;много;1,3");
    const struct {
        const char* name;
        QByteArray bytes;
        // Compared whole and in order, so an extra message fails the case as surely as a lost one.
        // Faults of one row come together, with the key before the empty answer.
        QStringList problems;
    } cases[] = {
        {"header-alone",
         header,
         {"FILE: в наборе нет ни одного вопроса: впишите вопросы в строки под заголовком"}},
        {"fewer-than-fifteen",
         teacherSheet("Вопрос;A;B;C;D;Ответ", 14),
         {"FILE: в наборе 14 вопросов, а в игре 15 уровней по вопросу на каждый: нужно не меньше 15 вопросов "
          "(или "
          "столбец уровня)"}},
        {"a-band-too-small",
         "Вопрос;A;B;C;D;Ответ;Сложность\r\nПервый?;a;b;c;d;1;1\r\n" +
             teacherSheet("", 14).mid(2).replace(";A\r\n", ";A;2\r\n"),
         {"FILE: вопросов сложности 1 (уровни 1–5) 1, а нужно не меньше 5: по одному на уровень",
          "FILE: вопросов сложности 3 (уровни 11–15) 0, а нужно не меньше 5: по одному на уровень"}},
        // A bad key hides no other fault of its row.
        {"bad-key-and-empty-answer",
         badKeyRow,
         {"FILE:4: столбец F: ключ «1,3» называет несколько ответов, а в игре верный ответ один: оставьте "
          "один",
          "FILE:4: ответ B пуст: впишите текст"}},
        {"levels-missing-in-one-message",
         "level;question;a;b;c;d;key\r\n1;Первый?;a;b;c;d;1\r\n2;Второй?;a;b;c;d;1\r\n5;Пятый?;a;b;c;d;1\r\n",
         {"FILE: нет вопросов уровней 3, 4, 6–15: нужны все уровни с 1 по 15"}},
        {"russian-letters-lost-as-question-marks",
         "??????;A;B;C;D;?????\r\n?????? ?????;a;b;c;d;1\r\n",
         {"FILE: в файле вместо русских букв знаки «?»: кодировка потерялась, когда файл сохраняли; "
          "сохраните "
          "таблицу заново как CSV UTF-8 или .xlsx"}},
        {"every-character-outside-the-code-page-at-once",
         teacherSheet().replace("Сколько будет 1 плюс один?", "Сколько ☺ будет ☺ 1 ★ плюс один?"),
         {"FILE:2: в вопросе знаки «☺» (U+263A), «★» (U+2605) не из кириллицы Windows (1251): шрифты игры их "
          "не "
          "нарисуют, замените их"}},
        {"a-cell-too-long-to-measure",
         teacherSheet().replace(teacherSheet().indexOf("ноль"), 8, QByteArray("ж").repeated(200000)),
         {"FILE:2: ответ C длиной 200000 знаков, а в ячейке может быть не больше 1000: сократите его"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(c.bytes).set.problems, c.problems) << c.name;
}

// Kahoot's spreadsheet template: title rows, the header on row 8 with its long cells, a running
// number in column A, the questions from row 9, the right answer as 1–4 and a time limit to ignore.
QByteArray kahootSheet(const QString& firstKey) {
    // The writer's own header takes row 1 of the sheet, so it holds a title here. Titles 2 to 7
    // follow as ordinary rows, and the real column headers land on row 8.
    questions::SheetToWrite sheet{"Sheet1", {"", "Quiz template"}, {}};
    for (int title = 2; title <= 7; ++title)
        sheet.rows.push_back(
            {"", title == 3 ? "Add questions, at least two answer alternatives, time limit" : ""});
    sheet.rows.push_back({"", "Question - max 120 characters", "Answer 1 - max 75 characters",
                          "Answer 2 - max 75 characters", "Answer 3 - max 75 characters",
                          "Answer 4 - max 75 characters",
                          "Time limit (sec) – 5, 10, 20, 30, 60, 90, 120, or 240 secs",
                          "Correct answer(s) - choose at least one"});
    // Question 1 falls on row 9 and its key in the eighth cell, column H, the place the refusal of
    // "1,3" names. Only this question takes the caller's key.
    for (int question = 1; question <= 15; ++question)
        sheet.rows.push_back({QString::number(question), QStringLiteral("Вопрос %1?").arg(question), "a", "b",
                              "c", "d", "20", question == 1 ? firstKey : "2"});
    // Title rows have two cells and are filled up to the eight of the header row, columns A to H;
    // question rows have eight already. The header is a separate member, so it is widened on its
    // own below.
    for (QStringList& row : sheet.rows)
        while (row.size() < 8)
            row << QString();
    sheet.header.resize(8);
    return *questions::xlsxOf(sheet);
}

TEST(TeacherSheet, AKahootTemplateSheetReadsFromItsEighthRow) {
    const Loaded good = load(kahootSheet("3"));
    ASSERT_TRUE(good.set.ok()) << good.set.problems.join('\n').toStdString();
    EXPECT_EQ(good.summary.front(), "таблица Kahoot (.xlsx), лист «Sheet1», заголовок в строке 8");
    EXPECT_EQ(good.set.questions.level(1).front(),
              (questions::Question{"Вопрос 1?", {"a", "b", "c", "d"}, 3}));
    // A single warning also shows that the title rows, the running number and the time limit are
    // passed over silently, unlike the unknown columns of an ordinary sheet.
    EXPECT_EQ(good.set.warnings.size(), 1u)
        << good.set.warnings.join('\n').toStdString(); // the repeats alone

    EXPECT_EQ(
        load(kahootSheet("1,3")).set.problems,
        QStringList{"FILE:9: столбец H: ключ «1,3» называет несколько ответов, а в игре верный ответ один: "
                    "оставьте один"});
}

// The authors' template checks and plays as it is.
TEST(TeacherSheet, TheAuthorsTemplatePassesTheCheck) {
    // The questions go through sheetOf and xlsxOf in memory and then load as any teacher's file
    // would, so a change to the template, the writer or the reader can break this.
    const Loaded loaded = load(*questions::xlsxOf(questions::sheetOf(make_template::templateQuestions())));
    ASSERT_TRUE(loaded.set.ok()) << loaded.set.problems.join('\n').toStdString();
    // The third summary line quotes the first question, so it is left out and the template's
    // wording may change freely.
    EXPECT_EQ(
        loaded.summary.mid(0, 2),
        (QStringList{"таблица Excel (.xlsx), лист «Вопросы», заголовок в строке 1",
                     "15 вопросов; по уровням с 1 по 15: 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1"}));
}

// A Moodle question bank's three export formats, each with questions of other kinds among its own.
TEST(TeacherSheet, MoodleExportsPassTheCheck) {
    const struct {
        const char* file;
        const char* format;
    } cases[] = {{"computers-moodle.xml", "Moodle XML, UTF-8"},
                 {"computers.gift.txt", "GIFT, UTF-8"},
                 {"computers-aiken.txt", "Aiken, UTF-8"}};
    // The samples are loaded where they lie, not through load(), so they keep their own names and
    // the messages show the full path. QUESTION_SAMPLES_DIR must be a string literal, since it is
    // joined to "/" at compile time.
    for (const auto& c : cases) {
        const game::LoadedSet loaded =
            game::loadQuestionSet(QStringLiteral(QUESTION_SAMPLES_DIR "/") + QString::fromUtf8(c.file));
        ASSERT_TRUE(loaded.ok()) << c.file << ": " << loaded.problems.join('\n').toStdString();
        EXPECT_EQ(loaded.format, c.format) << c.file;
        // Questions of kinds the game can't use must not fail the file, but they must not vanish
        // silently either: at least one warning has to say that something was skipped.
        EXPECT_TRUE(std::ranges::any_of(loaded.warnings, [](const QString& warning) {
            return warning.contains(QStringLiteral("пропущено"));
        })) << c.file;
    }
}

} // namespace
