#include "game/questionset/SetText.h"

#include <QStringDecoder>

#include <algorithm>

namespace game {

namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// UTF-16 shows by its byte order mark or, without one, by the zero byte that
// every Latin letter, digit and separator carries in the other half of its pair.
bool looksLikeUtf16(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 512) / 2;
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        evenZeros += bytes[2 * i] == '\0';
        oddZeros += bytes[2 * i + 1] == '\0';
    }
    // "1;" in little-endian UTF-16 is 31 00 3B 00: no even zeros and two odd ones in two pairs, so
    // it counts.
    return pairs > 0 &&
           ((evenZeros == 0 && oddZeros * 2 >= pairs) || (oddZeros == 0 && evenZeros * 2 >= pairs));
}

bool blank(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

SetText refused(const QString& text) {
    return {{}, SetProblem{0, text}};
}

} // namespace

SetText setText(QByteArrayView bytes) {
    // Must precede the zero byte check, which would give UTF-16 text the vaguer message.
    if (looksLikeUtf16(bytes))
        return refused(QStringLiteral("файл в кодировке UTF-16: сохраните его как CSV в UTF-8"));
    if (bytes.contains('\0'))
        return refused(QStringLiteral("это не текст (в файле есть нулевые байты): нужен CSV или JSON lines "
                                      "в кодировке UTF-8"));
    if (bytes.startsWith(kUtf8Bom))
        bytes = bytes.sliced(kUtf8Bom.size());
    // With the mark already cut off, a file holding nothing else counts as empty too.
    if (blank(bytes))
        return refused(QStringLiteral("файл пуст: в нём нет ни одного вопроса"));
    if (bytes.isValidUtf8())
        return {bytes.toByteArray(), std::nullopt};
    QStringDecoder windows1251("windows-1251");
    return {QString(windows1251.decode(bytes)).toUtf8(), std::nullopt};
}

} // namespace game
