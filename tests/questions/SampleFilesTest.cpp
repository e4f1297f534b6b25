// The sample exports in samples/: each is known for its format and read with
// the questions and the warnings its questions call for.
#include "ImportPrinting.h"
#include "questions/formats/Aiken.h"
#include "questions/formats/Gift.h"
#include "questions/formats/MoodleXml.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using import_tests::utf8;

using questions::ImportedQuestion;
using questions::ImportedQuestions;
using questions::ImportNote;

// Reads a sample as UTF-8. A file that can't be opened gives an empty string, which leaves a wrong
// folder or name to the checks of the calling test. QUESTION_SAMPLES_DIR has to be a string
// literal, because it is joined to "/" while compiling.
QString sample(const char* name) {
    QFile file(QStringLiteral(QUESTION_SAMPLES_DIR "/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Keeps just the starting lines, in reading order, so one comparison shows a question that was
// lost, added or moved.
std::vector<int> linesOf(const ImportedQuestions& read) {
    std::vector<int> lines;
    for (const ImportedQuestion& question : read.questions)
        lines.push_back(question.line);
    return lines;
}

// These reasons are compared character for character as part of whole warnings, so a reworded
// reason has to be changed here too.
const char* kOtherType = "в игре только выбор одного ответа из четырёх, а это вопросы другого типа";
const char* kSeveral = "можно выбрать несколько ответов, а в игре верный ответ один — поставьте в Moodle "
                       "«только один ответ»";
const char* kPicture =
    "с картинкой: в игре картинки не показываются — уберите картинку или опишите её словами";
const char* kCount = "в игре у вопроса четыре ответа, а здесь другое число";

// The wording is fixed for a single question («в 1 вопросе», «строка»). The % after 100 is
// followed by a space, not a digit, so arg() leaves it alone and fills only %1.
QString partialCredit(int line) {
    return utf8("в 1 вопросе ответы с частичной оценкой засчитаны неверными: в игре верен только ответ на "
                "100 % "
                "(строка %1)")
        .arg(line);
}

// The caller passes the count and the lines with their nouns already in the right form, such as «2
// вопроса» and «строки 263, 273». All three go in through one arg() call, so a % sign inside one
// of them is not taken for a marker.
QString skipped(const char* count, const char* reason, const char* lines) {
    return utf8("пропущено: %1 — %2 (%3)").arg(utf8(count), utf8(reason), utf8(lines));
}

TEST(SampleFiles, MoodleXmlTakesSeventeenAndSkipsFive) {
    const QString text = sample("computers-moodle.xml");
    EXPECT_TRUE(questions::looksLikeMoodleXml(text));
    EXPECT_FALSE(questions::looksLikeGift(text) || questions::looksLikeAiken(text));
    const ImportedQuestions read = questions::readMoodleXml(text);
    EXPECT_EQ(linesOf(read), (std::vector<int>{14, 69, 82, 94, 107, 120, 133, 146, 159, 172, 185, 198, 211,
                                               224, 237, 250, 322}));
    EXPECT_EQ(read.warnings, (std::vector<ImportNote>{
                                 {0, partialCredit(133)},
                                 {0, skipped("2 вопроса", kOtherType, "строки 263, 273")},
                                 {0, skipped("1 вопрос", kSeveral, "строка 295")},
                                 {0, skipped("1 вопрос", kPicture, "строка 308")},
                                 {0, skipped("1 вопрос", kCount, "строка 283")},
                             }));
    EXPECT_TRUE(read.problems.empty());
    // Stops the test when the count is off, since the indexing below could run past the end.
    ASSERT_EQ(read.questions.size(), 17u);
    // The last field counts answers from one: 4 picks «Процессор», which is answers[3].
    EXPECT_EQ(read.questions[4],
              (ImportedQuestion{107,
                                utf8("Как называется главная микросхема, которая выполняет "
                                     "команды программ?"),
                                {utf8("Видеокарта"), utf8("Блок питания"), utf8("Кулер"), utf8("Процессор")},
                                4}));
    EXPECT_EQ(read.questions[7].answers[3], QStringLiteral("C++"));
}

TEST(SampleFiles, GiftTakesSeventeenAndSkipsSeven) {
    const QString text = sample("computers.gift.txt");
    EXPECT_TRUE(questions::looksLikeGift(text));
    EXPECT_FALSE(questions::looksLikeMoodleXml(text) || questions::looksLikeAiken(text));
    const ImportedQuestions read = questions::readGift(text);
    EXPECT_EQ(linesOf(read),
              (std::vector<int>{6, 13, 20, 23, 25, 32, 34, 41, 43, 50, 52, 54, 56, 58, 60, 67, 69}));
    EXPECT_EQ(read.warnings, (std::vector<ImportNote>{
                                 {0, partialCredit(34)},
                                 {0, skipped("4 вопроса", kOtherType, "строки 71, 73, 75, 92")},
                                 {0, skipped("1 вопрос", kSeveral, "строка 83")},
                                 {0, skipped("1 вопрос", kPicture, "строка 90")},
                                 {0, skipped("1 вопрос", kCount, "строка 81")},
                             }));
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.questions.size(), 17u);
    EXPECT_EQ(read.questions[5].question, utf8("Исполняемые файлы Windows обычно имеют расширение _____."));
    // Braces enclose the answers in GIFT, so this checks that an answer made of braces comes
    // through as plain text.
    EXPECT_EQ(read.questions[14].answers[2], QStringLiteral("{ }"));
}

TEST(SampleFiles, AikenTakesSeventeenAndSkipsTwo) {
    const QString text = sample("computers-aiken.txt");
    EXPECT_TRUE(questions::looksLikeAiken(text));
    EXPECT_FALSE(questions::looksLikeMoodleXml(text) || questions::looksLikeGift(text));
    const ImportedQuestions read = questions::readAiken(text);
    EXPECT_EQ(linesOf(read),
              (std::vector<int>{1, 8, 15, 22, 29, 37, 44, 51, 58, 65, 78, 85, 92, 99, 105, 112, 127}));
    // Aiken names one answer letter per question and has no partial marks, so a wrong number of
    // answers is the only warning expected.
    EXPECT_EQ(read.warnings, (std::vector<ImportNote>{{0, skipped("2 вопроса", kCount, "строки 72, 119")}}));
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.questions.size(), 17u);
    EXPECT_EQ(read.questions[4].question,
              utf8("Как называется главная микросхема, которая выполняет команды программ?"));
}

} // namespace
