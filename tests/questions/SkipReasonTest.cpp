// The warnings about left-out questions: the count in its Russian form and a
// short list of lines.
#include "questions/formats/SkipReason.h"

#include <gtest/gtest.h>

namespace {

using questions::skippedWarning;
using questions::SkipReason;

TEST(SkipReason, CountsInRussianAndListsTenLinesAtMost) {
    const QString reason = QStringLiteral("в игре у вопроса четыре ответа, а здесь другое число");
    const struct {
        // The count picks the word form: 21 goes back to «вопрос» like 1, while 11 takes
        // «вопросов» like 5.
        int count;
        // Can be shorter than count: with 11 skipped and ten lines passed, the list has to end in
        // «, …» to show that it is not complete.
        std::vector<int> lines;
        const char* expected;
    } cases[] = {
        {1, {7}, "пропущено: 1 вопрос — %1 (строка 7)"},
        {2, {12, 40}, "пропущено: 2 вопроса — %1 (строки 12, 40)"},
        {5, {1, 2, 3, 4, 5}, "пропущено: 5 вопросов — %1 (строки 1, 2, 3, 4, 5)"},
        {11,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         "пропущено: 11 вопросов — %1 (строки 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, …)"},
        {21,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         "пропущено: 21 вопрос — %1 (строки 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, …)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skippedWarning(SkipReason::AnswerCount, c.count, c.lines),
                  QString::fromUtf8(c.expected).arg(reason));
}

TEST(SkipReason, PartialCreditWarningCountsInRussian) {
    EXPECT_EQ(
        questions::partialCreditWarning(22, {3}),
        QStringLiteral("в 22 вопросах ответы с частичной оценкой засчитаны неверными: в игре верен только "
                       "ответ на 100 % (строки 3, …)"));
}

} // namespace
