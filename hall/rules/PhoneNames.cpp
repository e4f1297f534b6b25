#include "hall/rules/PhoneNames.h"

#include "questions/Windows1251.h"

#include <QList>

namespace hall {

namespace {

// In the code page but drawn as nothing: a name of it would look empty.
constexpr char16_t kSoftHyphen = 0x00AD;

} // namespace

std::optional<QString> acceptableName(const QString& raw) {
    const QString name = raw.trimmed();
    const auto characters = name.toUcs4();
    if (characters.isEmpty() || characters.size() > kLongestName)
        return std::nullopt;
    for (const char32_t c : characters)
        if (!questions::inWindows1251(c) || c == kSoftHyphen)
            return std::nullopt;
    return name;
}

QString nameKey(const QString& name) {
    return name.trimmed().toCaseFolded();
}

QString freeName(const QString& name, const std::function<bool(const QString& key)>& taken) {
    QString candidate = name;
    for (int number = 2; taken(nameKey(candidate)); ++number)
        candidate = name + QLatin1Char(' ') + QString::number(number);
    return candidate;
}

} // namespace hall
