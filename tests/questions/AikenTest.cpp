// readAiken: Aiken questions with options A to D, other counts skipped with a
// warning, a question that breaks the shape a problem of its line.
#include "questions/formats/Aiken.h"
#include "ImportPrinting.h"
#include "questions/formats/QuestionTally.h"

#include <gtest/gtest.h>

namespace {

using import_tests::utf8;

using questions::ImportedQuestion;
using questions::ImportNote;
using questions::readAiken;

// Each row: a file of one question and the question taken from it.
TEST(Aiken, TakesAQuestionWithFourOptions) {
    // A row expects no warning and no problem, so its quirks must be accepted silently: "A)"
    // beside "A.", CR LF ends, trailing blanks, "ANSWER:D" without a space, a lower-case "b". A
    // question on two lines is joined with one space, and a letter written as a base plus a
    // combining mark is expected in its single-character form.
    const struct {
        const char* text;
        int line;
        const char* question;
        // Listed in file order with the letter and its "." or ")" removed. Just the first marker
        // of a line goes: "A. Да, A. B. Иванов" leaves "Да, A. B. Иванов".
        std::array<const char*, 4> answers;
        // The position of the right answer counted from 1, not a zero-based index: "ANSWER: C"
        // gives 3.
        int key;
    } cases[] = {
        {"Сколько бит в байте?\nA. 8\nB. 4\nC. 16\nD. 2\nANSWER: A\n",
         1,
         "Сколько бит в байте?",
         {"8", "4", "16", "2"},
         1},
        {"\n\nПорт HTTPS?\nA) 80\nB) 21\nC) 443\nD) 25\nANSWER: C",
         3,
         "Порт HTTPS?",
         {"80", "21", "443", "25"},
         3},
        {"Строки CR LF  \r\nA. a  \r\nB) b\r\nC. c\r\nD) d\t\r\nANSWER:D  \r\n",
         1,
         "Строки CR LF",
         {"a", "b", "c", "d"},
         4},
        {"Вопрос в\nдве строки?\nA. Да, A. B. Иванов\nB. b\nC. c\nD. d\nANSWER: b",
         1,
         "Вопрос в две строки?",
         {"Да, A. B. Иванов", "b", "c", "d"},
         2},
        {"Какои\u0306 ответ?\nA. ё\nB. е\u0308\nC. c\nD. d\nANSWER: B",
         1,
         "Какой ответ?",
         {"ё", "ё", "c", "d"},
         2},
        {"Теги <p> остаются?\nA. <b>да</b>\nB. &amp;\nC. c\nD. d\nANSWER: A",
         1,
         "Теги <p> остаются?",
         {"<b>да</b>", "&amp;", "c", "d"},
         1},
    };
    for (const auto& c : cases) {
        const auto read = readAiken(utf8(c.text));
        // Built field by field in the order line, question, answers, key, so a field moved in
        // ImportedQuestion would have to be moved here too.
        const ImportedQuestion expected{
            c.line,
            utf8(c.question),
            {utf8(c.answers[0]), utf8(c.answers[1]), utf8(c.answers[2]), utf8(c.answers[3])},
            c.key};
        // Comparing the whole vector also proves that the row gave exactly one question.
        EXPECT_EQ(read.questions, std::vector<ImportedQuestion>{expected}) << c.text;
        EXPECT_TRUE(read.warnings.empty()) << c.text;
        EXPECT_TRUE(read.problems.empty()) << c.text;
    }
}

// A new question may follow an ANSWER line directly, so that line has to end a question by itself,
// and extra blank lines must still be counted for the line numbers of later questions.
TEST(Aiken, ReadsQuestionsWithOrWithoutBlankLinesBetween) {
    const auto read =
        readAiken(utf8("П1\nA. a\nB. b\nC. c\nD. d\nANSWER: A\nП2\nA. a\nB. b\nC. c\nD. d\nANSWER: B\n\n\n"
                       "П3\nA. a\nB. b\nC. c\nD. d\nANSWER: C\n"));
    // ASSERT rather than EXPECT, because the checks below index the vector and would read past its
    // end if a question were lost.
    ASSERT_EQ(read.questions.size(), 3u);
    EXPECT_EQ(read.questions[1].line, 7);
    EXPECT_EQ(read.questions[1].key, 2);
    EXPECT_EQ(read.questions[2].line, 15);
}

TEST(Aiken, SkipsOtherOptionCountsInOneWarning) {
    const auto read =
        readAiken(utf8("Три?\nA. a\nB. b\nC. c\nANSWER: A\n\nЧетыре?\nA. a\nB. b\nC. c\nD. d\nANSWER: D\n\n"
                       "Пять?\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: E\n"));
    EXPECT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(read.warnings,
              (std::vector<ImportNote>{{0, utf8("пропущено: 2 вопроса — в игре у вопроса четыре ответа, "
                                                "а здесь другое число (строки 1, 14)")}}));
    EXPECT_TRUE(read.problems.empty());
}

// Each row: a question that breaks the shape, and its problem; the good question
// after it is still read.
TEST(Aiken, NamesTheLineThatBreaksAQuestion) {
    // The line of a problem is where the shape breaks, not where the question starts: "C." where
    // "B." was due gives 3. An unfinished question has no such line, so it is reported at its
    // first line, 1. A Cyrillic "А." looks like the Latin letter but is a different character,
    // hence a message of its own.
    const struct {
        const char* text;
        ImportNote problem;
    } cases[] = {
        {"Вопрос?\nА. a\nБ. b\nВ. c\nГ. d\nANSWER: А\n",
         {2, utf8("буква варианта русская, а в Aiken буквы латинские: A, B, C, D")}},
        {"Вопрос?\nA. a\nC. c\nB. b\nD. d\nANSWER: A\n",
         {3, utf8("варианты идут не по порядку: здесь ждали «B.»")}},
        {"Вопрос?\nA. a\nB. b\nпродолжение b\nC. c\nD. d\nANSWER: A\n",
         {4, utf8("здесь ждали вариант «C. …» или строку «ANSWER: …»")}},
        {"Вопрос?\nA. a\nB. b\nC. c\nD. d\n",
         {1, utf8("вопрос не закончен: допишите строку «ANSWER: …» с буквой верного варианта")}},
        {"Вопрос?\nA. a\nB. b\nC. c\nD. d\nANSWER: E\n",
         {6, utf8("в строке «ANSWER: E» буква не из вариантов: нужна A, B, C или D")}},
        {"Вопрос?\nA. a\nB. b\nC. c\nD. d\nANSWER: Б\n",
         {6, utf8("после «ANSWER:» нужна одна латинская буква верного варианта: A, B, C или D")}},
        {"Вопрос?\nANSWER: A\n",
         {2, utf8("перед строкой «ANSWER: …» нужны вопрос и варианты «A. …», «B. …»")}},
    };
    for (const auto& c : cases) {
        // The row's text ends with a line break and the added text begins with one, so a blank
        // line parts the broken question from the good one.
        const auto read = readAiken(utf8(c.text) + utf8("\nХороший?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n"));
        // Exactly one problem is expected, so the lines left over from the broken question must
        // not raise further ones.
        EXPECT_EQ(read.problems, std::vector<ImportNote>{c.problem}) << c.text;
        ASSERT_EQ(read.questions.size(), 1u) << c.text;
        EXPECT_EQ(read.questions[0].question, utf8("Хороший?")) << c.text;
    }
}

// Past either cap a file makes one problem more and is read no further.
TEST(Aiken, StopsAtTheCaps) {
    const QString question = QStringLiteral("Q\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n\n");
    const auto read = readAiken(question.repeated(questions::kMaxImportedQuestions + 5));
    EXPECT_EQ(read.questions.size(), std::size_t(questions::kMaxImportedQuestions));
    EXPECT_EQ(read.problems,
              (std::vector<ImportNote>{{7 * questions::kMaxImportedQuestions + 1,
                                        utf8("в файле больше 10\u00A0000 вопросов: прочитаны первые "
                                             "10\u00A0000 — разделите файл на части")}}));

    const auto unfinished =
        readAiken(QStringLiteral("Q\nA. a\n\n").repeated(questions::kMaxImportProblems + 50));
    // The extra one is the closing note that reading has stopped; it comes on top of the capped
    // problems and must be last.
    ASSERT_EQ(unfinished.problems.size(), std::size_t(questions::kMaxImportProblems + 1));
    // The closing note carries the line of the last problem counted: for the 100 named in the
    // message, 3 * 100 - 2 = 298.
    EXPECT_EQ(
        unfinished.problems.back(),
        (ImportNote{
            3 * questions::kMaxImportProblems - 2,
            utf8("дальше файл не читается: в нём больше 100 ошибок — проверьте, что это выгрузка Moodle "
                 "в нужном формате")}));
}

} // namespace
