// The writers' output reads back as the set it was written from, every space kept.
#include "game/QuestionSet.h"
#include "game/questionset/SetRules.h"
#include "questions/formats/SetReader.h"
#include "questions/formats/SetWriter.h"

#include <gtest/gtest.h>

namespace {

// readSet gets bytes and no file name, so the format has to be recognised from the content; that
// lets one helper serve both writers.
void expectReadsBackAsTheBank(const QByteArray& bytes) {
    const questions::SetReading reading = questions::readSet(bytes);
    // Each problem is reported as its own non-fatal failure, so a bad read shows all its lines
    // before the count below fails.
    for (const questions::SetProblem& problem : reading.problems)
        ADD_FAILURE() << problem.line << ": " << problem.text.toStdString();
    // The bank's number of questions, which the JSON test also counts as lines; it has to change
    // with the bank.
    EXPECT_EQ(reading.rows.size(), 258u);
    EXPECT_TRUE(game::checkRows(reading.rows).empty());
    EXPECT_TRUE(game::toQuestionSet(reading.rows) == game::builtInQuestions());
}

TEST(QuestionSetRoundTrip, CsvOfTheBankReadsBackAsTheBank) {
    const QByteArray csv = questions::csvOf(game::builtInQuestions());
    // The UTF-8 byte order mark comes before the header, with nothing between them.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"
                               "level;question;a;b;c;d;key\r\n"));
    // The line breaks at both ends make this match a whole row. Key 3 counts from one: the third
    // answer, «Появление хранителя экрана».
    EXPECT_TRUE(
        csv.contains("\r\n1;Что произойдёт если пользователь в течении долгого времени не подходил к "
                     "компьютеру?;Перезагрузка;Выключение;Появление хранителя экрана;Blue Screen;3\r\n"));
    expectReadsBackAsTheBank(csv);
}

TEST(QuestionSetRoundTrip, JsonLinesOfTheBankReadBackAsTheBank) {
    const QByteArray json = questions::jsonLinesOf(game::builtInQuestions());
    EXPECT_TRUE(json.startsWith(
        "{\"level\":1,\"slot\":1,\"question\":\"Что произойдёт если пользователь в течении долгого времени "
        "не "
        "подходил к компьютеру?\",\"answers\":[\"Перезагрузка\",\"Выключение\",\"Появление хранителя "
        "экрана\",\"Blue Screen\"],\"key\":3}\n"));
    // Quotes inside a text must come out with a backslash before them, or the JSON string would
    // end early.
    EXPECT_TRUE(
        json.contains("\n{\"level\":1,\"slot\":7,\"question\":\"Что на компьютерном сленге называют "
                      "\\\"клавой\\\"?\",\"answers\":[\"Клавиатуру\",\"Колонки\",\"Мышь\",\"Монитор\"],"
                      "\"key\":1}\n"));
    // One line break a question, the last included, and no header line. A raw line break inside a
    // text would raise the count.
    EXPECT_EQ(json.count('\n'), 258);
    expectReadsBackAsTheBank(json);
}

// Quotes, separators, a backslash, outer blanks and a control character survive both writers.
TEST(QuestionSetRoundTrip, AwkwardTextsSurviveBothWriters) {
    game::QuestionSet set;
    // The four answers hold a leading blank, a trailing blank, a CRLF and a tab. The CRLF must not
    // end the CSV row, nor the semicolon in the question split its cell.
    set.level(1).push_back({QStringLiteral("\"Кавычки\"; точка с запятой, запятая\\"),
                            {QStringLiteral(" с пробелом впереди"), QStringLiteral("с пробелом в конце "),
                             QStringLiteral("перенос\r\nстроки"), QStringLiteral("таб\tуляция")},
                            4});
    for (const QByteArray& bytes : {questions::csvOf(set), questions::jsonLinesOf(set)}) {
        const questions::SetReading reading = questions::readSet(bytes);
        EXPECT_TRUE(reading.problems.empty()) << bytes.toStdString();
        EXPECT_TRUE(game::toQuestionSet(reading.rows) == set) << bytes.toStdString();
    }
}

} // namespace
