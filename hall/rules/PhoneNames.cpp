#include "hall/rules/PhoneNames.h"

#include "questions/Windows1251.h"

#include <QList>

#include <memory>
#include <unicode/uspoof.h>

namespace hall {

namespace {

// In the code page but drawn as nothing: a name of it would look empty.
constexpr char16_t kSoftHyphen = 0x00AD;

struct CloseChecker {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// ICU's checker, opened once: the rules run on one thread, and a skeleton only
// reads it. Null when ICU could not open it.
const USpoofChecker* spoofChecker() {
    static const std::unique_ptr<USpoofChecker, CloseChecker> opened = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CloseChecker> checker(uspoof_open(&status));
        if (U_FAILURE(status))
            checker.reset();
        return checker;
    }();
    return opened.get();
}

// `text`'s confusable skeleton, or nothing when ICU fails.
std::optional<QString> skeleton(const QString& text) {
    const USpoofChecker* const checker = spoofChecker();
    if (!checker)
        return std::nullopt;
    const auto* const from = reinterpret_cast<const UChar*>(text.constData());
    // A skeleton is rarely longer than its text; when it is, ICU tells how long and is asked again.
    QString result(text.size() + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        uspoof_getSkeleton(checker, 0, from, int32_t(text.size()), reinterpret_cast<UChar*>(result.data()),
                           int32_t(result.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
        result.resize(length);
        status = U_ZERO_ERROR;
        length = uspoof_getSkeleton(checker, 0, from, int32_t(text.size()),
                                    reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), &status);
    }
    if (U_FAILURE(status) || length < 0 || length > result.size())
        return std::nullopt;
    result.resize(length);
    return result;
}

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
    const QString upper = name.trimmed().toUpper();
    return skeleton(upper).value_or(upper);
}

QString freeName(const QString& name, const std::function<bool(const QString& key)>& taken) {
    QString candidate = name;
    for (int number = 2; taken(nameKey(candidate)); ++number)
        candidate = name + QLatin1Char(' ') + QString::number(number);
    return candidate;
}

} // namespace hall
