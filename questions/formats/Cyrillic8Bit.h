// Text in one of the 8-bit Cyrillic code pages that spreadsheets and old editors
// save in, told apart from its bytes.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace questions {

struct DecodedText {
    QString text;
    QString encoding; // "Windows-1251", "KOI8-R", "CP866", "Mac Cyrillic", "ISO-8859-5"
};

// The code pages a set may be saved in, by their names for the player.
QStringList cyrillicEncodings();

// `bytes` (not UTF-8) decoded in the code page whose reading is clean (only what the
// game's fonts draw) and whose letters are most like Russian text; the one a charset
// detector names first among equals. Nothing when no reading is clean.
std::optional<DecodedText> decodeCyrillic(QByteArrayView bytes);

} // namespace questions
