// When two phones' names are the same name: ICU's confusable skeleton of the upper-cased name.
#include "hall/rules/PhoneNames.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

// Each pair measured under ICU 72: the second has Latin letters among the Cyrillic ones, or
// another case. Case-folding alone tells «Mаша» (a Latin M) from «Маша».
TEST(PhoneNamesTest, NamesThatLookAlikeHaveOneKey) {
    // The second of each pair has Latin letters (or a digit) among the Cyrillic ones.
    const std::pair<QString, QString> alike[] = {
        {QStringLiteral("Маша"), QStringLiteral("M\u0430\u0448\u0430")},
        {QStringLiteral("Вова"), QStringLiteral("Bo\u0432a")},
        {QStringLiteral("Вера"), QStringLiteral("Bepa")},
        {QStringLiteral("Тимур"), QStringLiteral("T\u0438\u043cyp")},
        {QStringLiteral("Петя"), QStringLiteral("\u041fe\u0442\u044f")},
        {QStringLiteral("Оля"), QStringLiteral("0\u043b\u044f")},
    };
    for (const auto& [first, second] : alike) {
        EXPECT_NE(first.toCaseFolded(), second.toCaseFolded())
            << "case-folding misses " << second.toStdString();
        EXPECT_EQ(nameKey(first), nameKey(second)) << first.toStdString() << " / " << second.toStdString();
        EXPECT_EQ(nameKey(first.toLower()), nameKey(second.toUpper())) << first.toStdString();
    }
}

TEST(PhoneNamesTest, CaseAndOuterSpacesMakeNoOtherName) {
    for (const QString& same :
         {QStringLiteral("маша"), QStringLiteral("МАША"), QStringLiteral("  Маша "), QStringLiteral("мАшА")})
        EXPECT_EQ(nameKey(QStringLiteral("Маша")), nameKey(same)) << same.toStdString();
}

TEST(PhoneNamesTest, NamesThatDifferHaveDifferentKeys) {
    const std::pair<QString, QString> different[] = {
        {QStringLiteral("Маша"), QStringLiteral("Миша")},
        {QStringLiteral("Вера"), QStringLiteral("Вова")},
        {QStringLiteral("Маша"), QStringLiteral("Маша 2")},
        {QStringLiteral("Ира"), QStringLiteral("И ра")},
    };
    for (const auto& [first, second] : different)
        EXPECT_NE(nameKey(first), nameKey(second)) << first.toStdString() << " / " << second.toStdString();
}

// A skeleton longer than its name: ICU is asked again with room enough.
TEST(PhoneNamesTest, AKeyMayBeLongerThanItsName) {
    EXPECT_EQ(nameKey(QString(20, QChar(0x2026))), nameKey(QString(60, QLatin1Char('.'))));
    EXPECT_NE(nameKey(QString(20, QChar(0x2026))), nameKey(QString(59, QLatin1Char('.'))));
}

TEST(PhoneNamesTest, AFreeNameIsNumberedPastLookAlikes) {
    const QStringList taken = {nameKey(QStringLiteral("Маша")),
                               nameKey(QStringLiteral("M\u0430\u0448\u0430 2"))};
    EXPECT_EQ(freeName(QStringLiteral("маша"), [&](const QString& key) { return taken.contains(key); }),
              QStringLiteral("маша 3"));
    EXPECT_EQ(freeName(QStringLiteral("Миша"), [&](const QString& key) { return taken.contains(key); }),
              QStringLiteral("Миша"));
}

} // namespace
} // namespace hall
