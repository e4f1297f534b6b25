// Everything about the bank's content that a program can check: the rules every
// question set meets, and the bank's own facts on top of them.
#include "game/QuestionSet.h"
#include "game/bank/Bank.h"
#include "game/questionset/SetRules.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <array>

namespace {

using game::bank::BankQuestion;

// The size is passed along because a string_view need not end in a zero byte. The result counts
// UTF-16 units, so a Cyrillic letter, two bytes in UTF-8, has length 1 in the checks below.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Level and slot both count from 1. The row is a reference to the bank's own question rather than
// a copy, so an Entry must not outlive the rows it was made from.
struct Entry {
    int level;
    int slot;
    const BankQuestion& row;
};

// Walks the levels in order and restarts the slot at 1 in each. Level 1 has 14 rows, so index 13
// is level 1 slot 14 and index 14 is level 2 slot 1.
std::vector<Entry> allQuestions() {
    std::vector<Entry> entries;
    for (int level = 1; level <= questions::LevelCount; ++level) {
        int slot = 1;
        for (const BankQuestion& row : game::bank::level(level))
            entries.push_back({level, slot++, row});
    }
    return entries;
}

std::string where(const Entry& e) {
    return "level " + std::to_string(e.level) + " slot " + std::to_string(e.slot);
}

// The rows go in level and slot order, so the line of a row is its place in allQuestions().
TEST(BankContent, MeetsTheRulesOfEveryQuestionSet) {
    const std::vector<Entry> entries = allQuestions();
    for (const questions::SetProblem& problem : game::checkRows(game::rowsOf(game::builtInQuestions()))) {
        const std::string place =
            problem.line > 0 ? where(entries.at(std::size_t(problem.line - 1))) : "the bank";
        // Does not stop the test, so one run lists all the problems found.
        ADD_FAILURE() << place << ": " << problem.text.toStdString();
    }
}

TEST(BankContent, LevelSizesAndTotal) {
    // Entry 0 is level 1. When rows are added to or removed from a level, its size here and the
    // total below change together, as do the key counts further down.
    const std::array<int, 15> sizes = {14, 11, 7, 11, 23, 17, 20, 27, 23, 26, 26, 16, 20, 10, 7};
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(int(game::bank::level(level).size()), sizes[std::size_t(level - 1)]) << "level " << level;
    // allQuestions() goes up to LevelCount while the loop above goes to 15, so a smaller
    // LevelCount would show here as a total below 258.
    EXPECT_EQ(allQuestions().size(), 258u);
}

TEST(BankContent, HoldsTheFourKnownRowsWordForWord) {
    // Level, slot and key count from 1 as in the messages; only the index into the level's rows is
    // lowered by one.
    const struct {
        int level, slot;
        const char* question;
        std::array<const char*, 4> answers;
        int key;
    } rows[] = {
        {1,
         1,
         "Что произойдёт если пользователь в течении долгого времени не подходил к компьютеру?",
         {"Перезагрузка", "Выключение", "Появление хранителя экрана", "Blue Screen"},
         3},
        {3,
         7,
         "Как называется область оперативной памяти, специально отводимая под наиболее часто используемые в "
         "текущем сеансе работы участки диска и под очередь на запись?",
         {"Регистр", "Порт", "Стэк", "Кэш"},
         4},
        {5,
         15,
         "Какой результат будет получен после выполнения двоичной операции: 101*101?",
         {"11000", "11001", "11010", "11011"},
         2},
        {15,
         6,
         "В каком бразильском городке каждый житель имеет круглосуточный бесплатный доступ к интернет?",
         {"Сан-Луис", "Белу-Оризонти", "Суд-Менусси", "Порту-Велью"},
         3},
    };
    for (const auto& r : rows) {
        const BankQuestion& q = game::bank::level(r.level)[std::size_t(r.slot - 1)];
        // Compares the UTF-8 bytes, so a changed letter, blank or punctuation mark fails.
        EXPECT_EQ(q.question, r.question) << r.level << "/" << r.slot;
        for (std::size_t a = 0; a < 4; ++a)
            EXPECT_EQ(q.answers[a], r.answers[a]) << r.level << "/" << r.slot;
        EXPECT_EQ(q.key, r.key);
    }
    // Index 6 is slot 7, the memory question above. Its length is measured after conversion; the
    // count of UTF-8 bytes would be much higher.
    EXPECT_EQ(text(game::bank::level(3)[6].question).size(), 158);
}

// Across levels too, which the rules of a set do not ask.
TEST(BankContent, NoQuestionIsAskedTwice) {
    // Equality is exact: two questions that differ by one blank or by case count as different. The
    // message names the later of two equal rows, since the earlier one is already in the set.
    QSet<QString> questions;
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        EXPECT_FALSE(questions.contains(question)) << "asked twice: " << where(e);
        questions.insert(question);
    }
}

TEST(BankContent, KeysAreSpreadAsPlanned) {
    // Cell 0 is there so that a key can be its own index. Keys must lie in 0 to 4, as operator[]
    // makes no range check.
    std::array<int, 5> keys{};
    for (const Entry& e : allQuestions())
        ++keys[std::size_t(e.row.key)];
    // The four counts add up to 258, the size of the bank, so a row with key 0 would leave one of
    // them short.
    EXPECT_EQ(keys[1], 50);
    EXPECT_EQ(keys[2], 63);
    EXPECT_EQ(keys[3], 93);
    EXPECT_EQ(keys[4], 52);
}

TEST(BankContent, Lengths) {
    qsizetype longestQuestion = 0;
    qsizetype longestAnswer = 0;
    std::vector<std::pair<int, int>> longQuestions;
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        longestQuestion = std::max(longestQuestion, question.size());
        // 125 is the longest question still shown at 16 pixels; from 126 on the font drops to 13.
        // The list therefore holds the questions shown in the small font.
        if (question.size() > 125)
            longQuestions.emplace_back(e.level, e.slot);
        for (const std::string_view answer : e.row.answers)
            longestAnswer = std::max(longestAnswer, text(answer).size());
    }
    EXPECT_EQ(longestQuestion, 169);
    EXPECT_EQ(longestAnswer, 32);
    EXPECT_EQ(longQuestions.size(), 11u);
    // Levels 1, 2 and 15 have no long question. The font size test in StartGameTest relies on this
    // when it expects a level 1 question at 16 pixels.
    for (const auto& [level, slot] : longQuestions) {
        EXPECT_GE(level, 3);
        EXPECT_LE(level, 14);
    }
    // Level 3 slot 7 is the question of 158 characters, which that same font size test draws.
    EXPECT_NE(std::find(longQuestions.begin(), longQuestions.end(), std::pair(3, 7)), longQuestions.end());
}

TEST(BankContent, TheSpecialTextsAreThereExactlyAsWritten) {
    // Each counter gains 0 or 1 from a bool, so it counts texts and not occurrences: a question
    // with two doubled blanks adds one.
    int trailingBlanks = 0;
    int otherOuterBlanks = 0;
    int doubledBlanks = 0;
    int doubledQuestionMarks = 0;
    bool quotes = false, angleBrackets = false, ampersandRq = false, quotedAmpersand = false;
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        doubledBlanks += question.contains(QStringLiteral("  "));
        doubledQuestionMarks += question.contains(QStringLiteral("??"));
        // A blank at either end of a question counts here, but for an answer only a leading one
        // does. Answers that end in a blank have their own counter, because two of them are
        // expected and must not be trimmed.
        otherOuterBlanks += question.startsWith(' ') || question.endsWith(' ');
        quotes |= question.contains('"');
        for (const std::string_view a : e.row.answers) {
            const QString answer = text(a);
            trailingBlanks += answer.endsWith(' ');
            otherOuterBlanks += answer.startsWith(' ');
            EXPECT_FALSE(answer.contains(QStringLiteral("  "))) << where(e);
            angleBrackets |= answer.contains('<') && answer.contains('>');
            // Tied to level 6, while the quoted ampersand below may stand in any level.
            ampersandRq |= e.level == 6 && answer == QStringLiteral("&RQ");
            quotedAmpersand |= answer == QStringLiteral("\"&\"");
        }
    }
    EXPECT_EQ(trailingBlanks, 2);
    EXPECT_EQ(otherOuterBlanks, 0);
    EXPECT_EQ(doubledBlanks, 1);
    EXPECT_EQ(doubledQuestionMarks, 1);
    EXPECT_TRUE(quotes);
    EXPECT_TRUE(angleBrackets);
    EXPECT_TRUE(ampersandRq);
    EXPECT_TRUE(quotedAmpersand);
}

// Level 5's arithmetic rows are worked out here: exactly the keyed answer is right.
TEST(BankContent, LevelFiveArithmeticIsRight) {
    // Captures the word for the base, the first operand, the operator and the second operand. The
    // minus comes first in its brackets so that it stands for itself and not for a range. The
    // match must end at the question mark, so rows with longer expressions are passed over.
    static const QRegularExpression operation(
        QStringLiteral("(двоичной|восьмеричной) операции: ([0-7]+)([-+*])([0-7]+)\\?$"));
    int count = 0;
    int slot = 1;
    for (const BankQuestion& row : game::bank::level(5)) {
        const QRegularExpressionMatch m = operation.match(text(row.question));
        if (m.hasMatch()) {
            ++count;
            const int base = m.captured(1) == QStringLiteral("двоичной") ? 2 : 8;
            // Operands are read in the base of the question: binary 101*101 is 5 * 5 = 25, and
            // 11001, the second answer of slot 15, is 25 as well.
            const qlonglong a = m.captured(2).toLongLong(nullptr, base);
            const qlonglong b = m.captured(4).toLongLong(nullptr, base);
            const QChar op = m.captured(3)[0];
            const qlonglong result = op == '+' ? a + b : op == '-' ? a - b : a * b;
            for (int answer = 1; answer <= 4; ++answer) {
                bool ok = false;
                const qlonglong value = text(row.answers[std::size_t(answer - 1)]).toLongLong(&ok, base);
                // Works in both directions: the keyed answer must equal the result and the other
                // three must not. The ok flag matters when the result is 0, because a text that
                // fails to parse also yields 0.
                EXPECT_EQ(ok && value == result, answer == row.key)
                    << "level 5 slot " << slot << " answer " << answer;
            }
        }
        // Advances for rows without arithmetic too, so that the message names the true slot.
        ++slot;
    }
    // Without this count the test would pass if the pattern stopped matching.
    EXPECT_EQ(count, 8);
}

} // namespace
