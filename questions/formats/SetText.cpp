#include "questions/formats/SetText.h"

#include "questions/TextLines.h"
#include "questions/formats/Cyrillic8Bit.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace questions {

namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// UTF-16 shows by its byte order mark or, without one, by the zero bytes that
// Latin letters, digits, separators and line ends carry in one half of their
// pair: all at even offsets or all at odd ones. Cyrillic letters (U+04xx) carry
// none, so how many zeros there are says nothing; binary data has them at both.
std::optional<QStringDecoder::Encoding> utf16Order(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder::Utf16BE;
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    std::array<qsizetype, 2> zeros{};
    for (qsizetype i = 0; i < start.size(); ++i)
        zeros[std::size_t(i % 2)] += start[i] == '\0';
    const auto [fewer, more] = std::minmax(zeros[0], zeros[1]);
    // A rare character such as U+0100 puts a zero in the other half now and then.
    if (more < 2 || fewer * 10 > more)
        return std::nullopt;
    // Big-endian puts the high byte, the zero of a Latin letter, first.
    return zeros[0] > zeros[1] ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE;
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table 3-7), or 0.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0; };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF; // the range of the byte after the lead
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        const uchar next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// Where bytes that are not UTF-8 are, against how many bytes beyond ASCII are.
struct Utf8Damage {
    qsizetype firstBad = -1;
    qsizetype badBytes = 0;
    qsizetype wellFormedHighBytes = 0;

    // Windows Cyrillic text almost never forms UTF-8 sequences by chance, so
    // when most bytes beyond ASCII do, the file is UTF-8 with some bytes broken.
    bool mostlyUtf8() const { return wellFormedHighBytes > badBytes; }
};

Utf8Damage utf8Damage(QByteArrayView bytes) {
    Utf8Damage damage;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = utf8SequenceAt(bytes, at);
        if (length == 0) {
            if (damage.firstBad < 0)
                damage.firstBad = at;
            ++damage.badBytes;
            ++at;
            continue;
        }
        if (length > 1)
            damage.wellFormedHighBytes += length;
        at += length;
    }
    return damage;
}

int lineAt(QByteArrayView bytes, qsizetype offset) {
    const std::vector<QByteArrayView> lines = physicalLines(bytes.first(offset));
    return 1 + int(std::ranges::count_if(
                   lines, [](QByteArrayView line) { return line.endsWith('\n') || line.endsWith('\r'); }));
}

SetText refused(const QString& text, int line = 0) {
    return {{}, SetProblem{line, text}, {}};
}

SetText fromUtf16(QByteArrayView bytes, QStringDecoder::Encoding order) {
    QStringDecoder decoder(order, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0)))
        return refused(
            QStringLiteral("файл похож на UTF-16, но не читается как текст: сохраните его как CSV UTF-8"));
    return {text.toUtf8(), std::nullopt, QStringLiteral("UTF-16")};
}

// A file saved in a code page without Russian letters keeps "?" in their place.
bool russianLettersLost(QByteArrayView utf8) {
    return utf8.count("???") >= 3 && std::ranges::none_of(QString::fromUtf8(utf8), [](QChar c) {
               return c.script() == QChar::Script_Cyrillic;
           });
}

} // namespace

SetText setText(QByteArrayView bytes) {
    if (const std::optional<QStringDecoder::Encoding> order = utf16Order(bytes))
        return fromUtf16(bytes, *order);
    if (bytes.contains('\0'))
        return refused(
            QStringLiteral("это не текст и не таблица (в файле есть нулевые байты): нужна таблица "
                           ".xlsx, .ods или CSV, вопросы Moodle (XML, GIFT, Aiken) или JSON lines"));
    const bool markedUtf8 = bytes.startsWith(kUtf8Bom);
    if (markedUtf8)
        bytes = bytes.sliced(kUtf8Bom.size());
    if (std::ranges::all_of(bytes, isBlankByte))
        return refused(QStringLiteral("файл пуст: в нём нет ни одного вопроса"));
    if (bytes.isValidUtf8()) {
        if (russianLettersLost(bytes))
            return refused(
                QStringLiteral("в файле вместо русских букв знаки «?»: кодировка потерялась, когда файл "
                               "сохраняли; сохраните таблицу заново как CSV UTF-8 или .xlsx"));
        return {bytes.toByteArray(), std::nullopt, QStringLiteral("UTF-8")};
    }
    if (const Utf8Damage damage = utf8Damage(bytes); markedUtf8 || damage.mostlyUtf8()) {
        const QString byte = QString::number(uchar(bytes[damage.firstBad]), 16).toUpper();
        return refused(QStringLiteral("байт 0x%1 не из UTF-8: файл повреждён или в нём смешаны кодировки; "
                                      "сохраните его заново как CSV UTF-8")
                           .arg(byte),
                       lineAt(bytes, damage.firstBad));
    }
    if (std::optional<DecodedText> decoded = decodeCyrillic(bytes))
        return {decoded->text.toUtf8(), std::nullopt, decoded->encoding};
    return refused(
        QStringLiteral("текст не читается ни в одной из кодировок (UTF-8, UTF-16, %1): сохраните файл "
                       "заново как CSV UTF-8 или .xlsx")
            .arg(cyrillicEncodings().join(QStringLiteral(", "))));
}

} // namespace questions
