#include "effects/Credits.h"

#include <QStringList>

namespace effects {

namespace {

// The credits' own values: invented, naming no real person or company.
const QString kMakerName = QStringLiteral("Бранновик-Софт");
const QString kFirstEmail = QStringLiteral("quiz@bnk.example");
const QString kSecondEmail = QStringLiteral("maker@bnk.example");
const QStringList kQuestionAuthors = {QStringLiteral("Аркадий Вопросов"), QStringLiteral("Вера Ответова"),
                                      QStringLiteral("Глеб Подсказкин")};
const QStringList kFormatHolder = {QStringLiteral("Телекомпания"), QStringLiteral("«Дом викторин»")};
const QString kNoticeYear = QStringLiteral("2026");

// The version as the first slide shows it: "v1.02 b258" for version 1.02.258.
const QString kShownVersion =
    QStringLiteral("v" BRANNOVIK_VERSION_MAJOR "." BRANNOVIK_VERSION_MINOR " b" BRANNOVIK_VERSION_PATCH);

const QString kCr = QStringLiteral("\r");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

Slide creditsSlide(int number, const QString& makerAddress) {
    switch (number) {
    case 1:
        return {QStringLiteral("Версия:"), QStringList{"Бранновик?", "Brannovik?", kShownVersion}.join(kCr)};
    case 2:
        return {QStringLiteral("Разработчик:"), kMakerName};
    case 3:
        return {QStringLiteral("Авторы вопросов:"), kQuestionAuthors.join(kCrLf)};
    case 4:
        return {QStringLiteral("Интернет:"), makerAddress};
    case 5:
        return {QStringLiteral("E-Mail:"), kFirstEmail + kCrLf + kSecondEmail};
    case 6:
        return {QStringLiteral("Оригинальный формат:"), kFormatHolder.join(kCr)};
    default:
        return {QStringLiteral("Copyrights:"), kMakerName + QLatin1Char(' ') + kNoticeYear};
    }
}

Slide alternateSlide7() {
    // The "c" of "c пометкой" is a Latin letter, as the slide has always had it.
    return {QStringLiteral("Пришли свой вопрос:"),
            QStringList{"Вопросы принимаются на", "адрес " + kFirstEmail, "c пометкой \"Вопросы\".",
                        "Не забудьте указать свои", "имя и фамилию."}
                .join(kCrLf)};
}

} // namespace effects
