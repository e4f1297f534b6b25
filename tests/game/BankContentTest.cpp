// Everything about the bank's content that a program can check.
#include "game/PresentationRules.h"
#include "game/bank/Bank.h"
#include "support/VirtualRun.h"
#include "ui/TForm1.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <array>

namespace {

using game::bank::BankQuestion;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

struct Entry {
    int level;
    int slot;
    const BankQuestion& row;
};

std::vector<Entry> allQuestions() {
    std::vector<Entry> entries;
    for (int level = 1; level <= game::bank::kLevelCount; ++level) {
        int slot = 1;
        for (const BankQuestion& row : game::bank::level(level))
            entries.push_back({level, slot++, row});
    }
    return entries;
}

std::string where(const Entry& e) {
    return "level " + std::to_string(e.level) + " slot " + std::to_string(e.slot);
}

// The characters of the Windows Cyrillic code page beyond ASCII, in byte order 0x80..0xBF; 0xC0..0xFF
// are А..я.
constexpr char16_t kWindows1251High[] =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFF™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";

bool inWindows1251(QChar c) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return true;
    if (c.unicode() >= 0x0410 && c.unicode() <= 0x044f)
        return true;
    return c.unicode() != 0xffff &&
           std::u16string_view(kWindows1251High).find(c.unicode()) != std::u16string_view::npos;
}

TEST(BankContent, LevelSizesAndTotal) {
    const std::array<int, 15> sizes = {14, 11, 7, 11, 23, 17, 20, 27, 23, 26, 26, 16, 20, 10, 7};
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(int(game::bank::level(level).size()), sizes[std::size_t(level - 1)]) << "level " << level;
    EXPECT_EQ(allQuestions().size(), 258u);
}

TEST(BankContent, HoldsTheFourKnownRowsWordForWord) {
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
        EXPECT_EQ(q.question, r.question) << r.level << "/" << r.slot;
        for (std::size_t a = 0; a < 4; ++a)
            EXPECT_EQ(q.answers[a], r.answers[a]) << r.level << "/" << r.slot;
        EXPECT_EQ(q.key, r.key);
    }
    EXPECT_EQ(text(game::bank::level(3)[6].question).size(), 158);
}

TEST(BankContent, EveryRowIsWellFormed) {
    QSet<QString> questions;
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        EXPECT_FALSE(questions.contains(question)) << "asked twice: " << where(e);
        questions.insert(question);
        EXPECT_GE(e.row.key, 1) << where(e);
        EXPECT_LE(e.row.key, 4) << where(e);
        QSet<QString> answers;
        for (const std::string_view answer : e.row.answers) {
            EXPECT_FALSE(text(answer).trimmed().isEmpty()) << where(e);
            answers.insert(text(answer));
        }
        EXPECT_EQ(answers.size(), 4) << "answers repeat: " << where(e);
    }
}

TEST(BankContent, KeysAreSpreadAsPlanned) {
    std::array<int, 5> keys{};
    for (const Entry& e : allQuestions())
        ++keys[std::size_t(e.row.key)];
    EXPECT_EQ(keys[1], 50);
    EXPECT_EQ(keys[2], 63);
    EXPECT_EQ(keys[3], 93);
    EXPECT_EQ(keys[4], 52);
}

TEST(BankContent, LengthsAndCharacters) {
    qsizetype longestQuestion = 0;
    qsizetype longestAnswer = 0;
    std::vector<std::pair<int, int>> longQuestions;
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        longestQuestion = std::max(longestQuestion, question.size());
        if (question.size() > 125)
            longQuestions.emplace_back(e.level, e.slot);
        QStringList texts{question};
        for (const std::string_view answer : e.row.answers) {
            texts << text(answer);
            longestAnswer = std::max(longestAnswer, texts.back().size());
        }
        for (const QString& t : texts)
            for (const QChar c : t)
                EXPECT_TRUE(inWindows1251(c)) << where(e) << " U+" << std::hex << int(c.unicode());
    }
    EXPECT_EQ(longestQuestion, 169);
    EXPECT_EQ(longestAnswer, 32);
    EXPECT_EQ(longQuestions.size(), 11u);
    for (const auto& [level, slot] : longQuestions) {
        EXPECT_GE(level, 3);
        EXPECT_LE(level, 14);
    }
    EXPECT_NE(std::find(longQuestions.begin(), longQuestions.end(), std::pair(3, 7)), longQuestions.end());
}

TEST(BankContent, TheSpecialTextsAreThereExactlyAsWritten) {
    int trailingBlanks = 0;
    int otherOuterBlanks = 0;
    int doubledBlanks = 0;
    int doubledQuestionMarks = 0;
    bool quotes = false, angleBrackets = false, ampersandRq = false, quotedAmpersand = false;
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        doubledBlanks += question.contains(QStringLiteral("  "));
        doubledQuestionMarks += question.contains(QStringLiteral("??"));
        otherOuterBlanks += question.startsWith(' ') || question.endsWith(' ');
        quotes |= question.contains('"');
        for (const std::string_view a : e.row.answers) {
            const QString answer = text(a);
            trailingBlanks += answer.endsWith(' ');
            otherOuterBlanks += answer.startsWith(' ');
            EXPECT_FALSE(answer.contains(QStringLiteral("  "))) << where(e);
            angleBrackets |= answer.contains('<') && answer.contains('>');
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

// Shown in the main window at the font size the presentation picks, every question fits its box
// and every answer its label: measured by the labels themselves, as they draw.
TEST(BankContent, EveryTextFitsItsLabel) {
    testing_support::VirtualRun run; // the window's timers need an application
    ui::TForm1 form;
    const std::array<ui::AnswerControls, 4> answers = form.answers();
    for (const Entry& e : allQuestions()) {
        const QString question = text(e.row.question);
        form.Label3.setFontPixels(game::questionFontPixels(question));
        form.Label3.setText(question);
        EXPECT_TRUE(form.Label3.textFits()) << where(e);
        for (int answer = 1; answer <= 4; ++answer) {
            kit::Label& label = answers[std::size_t(answer - 1)].text;
            const QString answerText = text(e.row.answers[std::size_t(answer - 1)]);
            label.setFontPixels(game::answerFontPixels(answer, answerText));
            label.setText(answerText);
            EXPECT_TRUE(label.textFits())
                << where(e) << " answer " << answer << ": " << answerText.toStdString();
        }
    }
}

// Level 5's arithmetic rows are worked out here: exactly the keyed answer is right.
TEST(BankContent, LevelFiveArithmeticIsRight) {
    static const QRegularExpression operation(
        QStringLiteral("(двоичной|восьмеричной) операции: ([0-7]+)([-+*])([0-7]+)\\?$"));
    int count = 0;
    int slot = 1;
    for (const BankQuestion& row : game::bank::level(5)) {
        const QRegularExpressionMatch m = operation.match(text(row.question));
        if (m.hasMatch()) {
            ++count;
            const int base = m.captured(1) == QStringLiteral("двоичной") ? 2 : 8;
            const qlonglong a = m.captured(2).toLongLong(nullptr, base);
            const qlonglong b = m.captured(4).toLongLong(nullptr, base);
            const QChar op = m.captured(3)[0];
            const qlonglong result = op == '+' ? a + b : op == '-' ? a - b : a * b;
            for (int answer = 1; answer <= 4; ++answer) {
                bool ok = false;
                const qlonglong value = text(row.answers[std::size_t(answer - 1)]).toLongLong(&ok, base);
                EXPECT_EQ(ok && value == result, answer == row.key)
                    << "level 5 slot " << slot << " answer " << answer;
            }
        }
        ++slot;
    }
    EXPECT_EQ(count, 8);
}

} // namespace
