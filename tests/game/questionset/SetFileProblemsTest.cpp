// Loading set files: each broken file gives exactly its problems, with their lines.
#include "BrokenSets.h"
#include "game/QuestionSet.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using set_files::Scratch;

TEST(SetFileProblems, EachBrokenFileGivesExactlyItsProblems) {
    const Scratch scratch;
    for (const set_files::SetCase& c : set_files::setCases()) {
        const QStringList problems = scratch.problemsOf(c.bytes);
        EXPECT_EQ(problems, c.problems) << c.name;
    }
}

// The path goes into every message as it is, even holding what QString::arg reads as a placeholder.
TEST(SetFileProblems, APathWithPercentSignsIsShownAsItIs) {
    const Scratch scratch;
    const QString path = scratch.write(set_files::goodCsv({{3, "3;Вопрос?;a;;c;d;1"}}), "Вопросы%2C%1.csv");
    EXPECT_EQ(game::loadQuestionSet(path).problems, QStringList{path + ":4: ответ B пуст: впишите текст"});
}

// Rows over a level's capacity are not measured, so a file of many rows is refused quickly; one past
// the rows or the columns any set fills is refused as a whole, before its rows are checked.
TEST(SetFileProblems, AHugeFileIsRefusedWithItsCountOverCapacity) {
    const Scratch scratch;
    EXPECT_EQ(
        scratch.problemsOf(set_files::goodCsv({}, set_files::manyRows(3, 9000))),
        QStringList{"FILE:46: в уровне 3 уже 30 вопросов, а всего их 9001: уровень вмещает не больше 30, "
                    "уберите лишние"});
    EXPECT_EQ(
        scratch.problemsOf(set_files::goodCsv({}, set_files::manyRows(3, 50000))),
        QStringList{"FILE: в таблице больше 10\u00A0000 заполненных строк: столько вопросов в один набор не "
                    "входит; разделите их на несколько файлов"});
    EXPECT_EQ(
        scratch.problemsOf(set_files::goodCsv({{3, "3;Вопрос?;a;b;c;d;1" + QByteArray(44, ';') + "x"}})),
        QStringList{"FILE:4: столбец AY: ячейка заполнена, а вопросы занимают столбцы от A до AX: уберите "
                    "всё, что правее столбца AX"});
}

// Blanks around a cell's text are part of it, quoted or not, as a spreadsheet saves them.
TEST(SetFileProblems, AGoodFileGivesItsQuestionsInFileOrder) {
    const Scratch scratch;
    const game::LoadedSet loaded = game::loadQuestionSet(
        scratch.write(set_files::goodCsv({{3, "3;Первый?;a;b;c;d;1\r\n3; Второй? ;a ; b;\" c \";d;D"}})));
    ASSERT_TRUE(loaded.ok()) << loaded.problems.join('\n').toStdString();
    ASSERT_EQ(loaded.questions.level(3).size(), 2u);
    EXPECT_EQ(loaded.questions.level(3)[0], (game::Question{"Первый?", {"a", "b", "c", "d"}, 1}));
    EXPECT_EQ(loaded.questions.level(3)[1], (game::Question{" Второй? ", {"a ", " b", " c ", "d"}, 4}));
    EXPECT_EQ(game::setSummary(loaded),
              (QStringList{"CSV, UTF-8, заголовок в строке 1",
                           "16 вопросов; по уровням с 1 по 15: 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1",
                           "первый вопрос: Вопрос уровня 1? — A: Первый; B: Второй; C: Третий; D: Четвёртый; "
                           "верный ответ B"}));
}

// A spreadsheet's Windows Cyrillic file and its UTF-8 twin give the same set, and
// text decomposed into letter and accent comes out composed (NFC).
TEST(SetFileProblems, AWindows1251FileLoadsAsItsUtf8Twin) {
    const QByteArray utf8 = set_files::goodCsv(
        {{5, "5;«Ёлка» № 1 — что это?;Ёж;Щука;Эхо;Юла;2"}, {6, "6;Что такое й?;Й;Ы;Ъ;Ь;1"}});
    const Scratch scratch;
    const game::LoadedSet fromUtf8 = game::loadQuestionSet(scratch.write(utf8, "utf8.csv"));
    const game::LoadedSet from1251 =
        game::loadQuestionSet(scratch.write(set_files::windows1251(utf8), "cp1251.csv"));
    ASSERT_TRUE(fromUtf8.ok()) << fromUtf8.problems.join('\n').toStdString();
    ASSERT_TRUE(from1251.ok()) << from1251.problems.join('\n').toStdString();
    EXPECT_TRUE(fromUtf8.questions == from1251.questions);
    EXPECT_EQ(fromUtf8.questions.level(5)[0].question, QStringLiteral("«Ёлка» № 1 — что это?"));

    QByteArray decomposed = utf8;
    decomposed.replace("Й", "И\xCC\x86");
    const game::LoadedSet fromDecomposed = game::loadQuestionSet(scratch.write(decomposed, "nfd.csv"));
    ASSERT_TRUE(fromDecomposed.ok()) << fromDecomposed.problems.join('\n').toStdString();
    EXPECT_TRUE(fromDecomposed.questions == fromUtf8.questions);
}

// What is wrong with the file itself, before its content is read.
TEST(SetFileProblems, TheFileItselfIsCheckedFirst) {
    const Scratch scratch;
    const QString good = scratch.write(set_files::goodCsv(), "good.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratch.path("pipe")).constData(), 0600), 0);
    QFile big(scratch.path("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(game::kMaxSetFileBytes + 1));
    const struct {
        QString path;
        QString problem;
    } cases[] = {
        {scratch.path("missing.csv"), "FILE: файл не найден"},
        {scratch.dir.path(),
         "FILE: это папка, а нужен файл с вопросами: таблица, вопросы Moodle или JSON lines"},
        {scratch.path("pipe"),
         "FILE: это не обычный файл, а нужен файл с вопросами: таблица, вопросы Moodle или JSON lines"},
        {good + "/under-a-file.csv",
         "FILE: файл не прочитать: " + QString::fromLocal8Bit(std::strerror(ENOTDIR))},
        {big.fileName(),
         "FILE: файл больше 10 МиБ (10485761 байт): набор вопросов столько не занимает, это не он"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scratch.problems(c.path), QStringList{c.problem}) << c.path.toStdString();
}

TEST(SetFileProblems, AnUnreadableFileGivesTheSystemsReason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const Scratch scratch;
    const QString path = scratch.write(set_files::goodCsv());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    EXPECT_EQ(scratch.problems(path),
              QStringList{"FILE: файл не прочитать: " + QString::fromLocal8Bit(std::strerror(EACCES))});
}

} // namespace
