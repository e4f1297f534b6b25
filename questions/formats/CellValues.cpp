#include "questions/formats/CellValues.h"

#include "questions/SetShape.h"
#include "questions/ShownText.h"

#include <QRegularExpression>

namespace questions {

namespace {

const QString kKeyNeeded =
    QStringLiteral("напишите номер верного ответа от 1 до 4 или латинскую букву от A до D");

std::optional<int> wholeNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

bool isCyrillic(QChar c) {
    return c.script() == QChar::Script_Cyrillic;
}

} // namespace

CellValue levelCell(const QString& cell) {
    if (const std::optional<int> level = wholeNumber(cell.trimmed()))
        return {*level, {}};
    return {0, QStringLiteral("уровень «%1»: нужно целое число от 1 до %2")
                   .arg(shownText(cell), QString::number(LevelCount))};
}

CellValue keyCell(const QString& cell) {
    const QString key = cell.trimmed();
    if (const std::optional<int> number = wholeNumber(key))
        return {*number, {}};
    if (key.size() == 1) {
        const char16_t letter = key[0].toUpper().unicode();
        if (letter >= u'A' && letter <= u'D')
            return {letter - u'A' + 1, {}};
        if (letter == u'А' || letter == u'С')
            return {letter == u'А' ? 1 : 3, {}};
        if (letter == u'В')
            return {
                0, QStringLiteral("ключ «%1» — кириллическая буква: с виду это B, но по-русски она третья, а "
                                  "на клавишах игры это D; %2")
                       .arg(shownText(key), kKeyNeeded)};
        if (isCyrillic(key[0]))
            return {0, QStringLiteral("ключ «%1» — кириллическая буква: %2").arg(shownText(key), kKeyNeeded)};
    }
    if (key.isEmpty())
        return {0, QStringLiteral("ключ пуст: %1").arg(kKeyNeeded)};
    return {0, QStringLiteral("ключ «%1» не понять: %2").arg(shownText(key), kKeyNeeded)};
}

} // namespace questions
