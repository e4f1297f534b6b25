#include "questions/formats/Cyrillic8Bit.h"

#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <uchardet/uchardet.h>

namespace questions {

namespace {

struct CodePage {
    const char* detected; // as the detector names it
    const char* decoder;  // as the text decoders name it
    const char* shown;    // as the player knows it
};

// Windows-1251 first: what a spreadsheet on Russian Windows saves in.
constexpr CodePage kCodePages[] = {
    {"WINDOWS-1251", "windows-1251", "Windows-1251"},
    {"KOI8-R", "KOI8-R", "KOI8-R"},
    {"IBM866", "IBM866", "CP866"},
    {"MAC-CYRILLIC", "x-mac-cyrillic", "Mac Cyrillic"},
    {"ISO-8859-5", "ISO-8859-5", "ISO-8859-5"},
};

// Whether a character belongs in a question table: Latin or Russian text, digits,
// punctuation a keyboard or a spreadsheet gives. A page read in the wrong code
// page shows box lines, currency signs, Serbian or Greek letters instead.
bool isClean(char32_t c) {
    if (c < 0x80)
        return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
    if ((c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451) // А..я, Ё, ё
        return true;
    return std::u32string_view(U"«»—–№…“”„‘’\u00A0°±×").find(c) != std::u32string_view::npos;
}

// How many characters of `text` are not clean.
qsizetype uncleanCount(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return std::ranges::count_if(characters, [](uint c) { return !isClean(char32_t(c)); });
}

// Among the Cyrillic letters, more capitals than small ones: what text in KOI8-R read
// as Windows-1251 looks like, and the other way round.
bool mostlyCapitals(const QString& text) {
    qsizetype capitals = 0, small = 0;
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            (c.isUpper() ? capitals : small) += 1;
    return capitals > small;
}

QString decoded(QByteArrayView bytes, const CodePage& page) {
    QStringDecoder decoder(page.decoder);
    return decoder.decode(bytes);
}

QString detectedCharset(QByteArrayView bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                            uchardet_delete);
    if (uchardet_handle_data(detector.get(), bytes.data(), std::size_t(bytes.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    return QString::fromLatin1(uchardet_get_charset(detector.get())).toUpper();
}

} // namespace

QStringList cyrillicEncodings() {
    QStringList names;
    for (const CodePage& page : kCodePages)
        names << QString::fromLatin1(page.shown);
    return names;
}

std::optional<DecodedText> decodeCyrillic(QByteArrayView bytes) {
    const QString charset = detectedCharset(bytes);
    std::vector<const CodePage*> order;
    for (const CodePage& page : kCodePages)
        if (charset == QLatin1StringView(page.detected))
            order.push_back(&page);
    for (const CodePage& page : kCodePages)
        if (order.empty() || order.front() != &page)
            order.push_back(&page);
    // The detector's choice first; a choice that reads as garbage gives way to a clean one.
    for (const bool allowCapitals : {false, true})
        for (const CodePage* page : order) {
            QString text = decoded(bytes, *page);
            if (uncleanCount(text) == 0 && (allowCapitals || !mostlyCapitals(text)))
                return DecodedText{std::move(text), QString::fromLatin1(page->shown)};
        }
    return std::nullopt;
}

} // namespace questions
