#include "questions/formats/Cyrillic8Bit.h"

#include "questions/Windows1251.h"

#include <QStringDecoder>

#include <memory>
#include <uchardet/uchardet.h>
#include <vector>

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

// Whether a character belongs in a question table: what the game's fonts draw. A page read in the
// wrong code page shows box lines and letters of other alphabets instead.
bool isClean(char32_t c) {
    if (c < 0x80)
        return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
    return inWindows1251(c);
}

// Russian letters and the punctuation Russian text uses beyond ASCII.
bool isRussian(char32_t c) {
    return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451 ||
           std::u32string_view(U"«»—–№…“”„\u00A0").find(c) != std::u32string_view::npos;
}

struct Reading {
    qsizetype unclean = 0;
    qsizetype rare = 0;    // clean, but neither ASCII nor Russian: §, €, Serbian or Ukrainian letters
    qsizetype letters = 0; // Cyrillic ones
    qsizetype common = 0;  // of them, the commonest in Russian

    // Russian text has about half its letters among the ten commonest, whatever their case, and
    // few rare characters; text read in the wrong code page has its letters swapped for others,
    // or for rare characters where the code pages differ only in some letters.
    double likeness() const { return double(common - 2 * rare) / double(letters); }
};

Reading readingOf(const QString& text) {
    static const QString commonest = QStringLiteral("оеаинтсрвл");
    Reading reading;
    for (const char32_t c : QStringView(text).toUcs4()) {
        reading.unclean += !isClean(c);
        reading.rare += c >= 0x80 && !isRussian(c);
        if (QChar::script(c) != QChar::Script_Cyrillic || !QChar::isLetter(c))
            continue;
        ++reading.letters;
        reading.common += commonest.contains(QChar(char16_t(QChar::toLower(c))));
    }
    return reading;
}

// Enough Cyrillic letters to tell code pages apart by how common they are.
constexpr qsizetype kLettersToJudge = 20;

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
    // Of the readings that are clean, the one whose letters are most like Russian; the detector's
    // choice first among equals, and alone when there are too few letters to judge.
    std::optional<DecodedText> best;
    double bestLikeness = -1e9;
    for (const CodePage* page : order) {
        QString text = decoded(bytes, *page);
        const Reading reading = readingOf(text);
        if (reading.unclean > 0)
            continue;
        if (reading.letters < kLettersToJudge)
            return DecodedText{std::move(text), QString::fromLatin1(page->shown)};
        if (const double likeness = reading.likeness(); likeness > bestLikeness) {
            bestLikeness = likeness;
            best = DecodedText{std::move(text), QString::fromLatin1(page->shown)};
        }
    }
    return best;
}

} // namespace questions
