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

// `bytes` (not UTF-8) decoded in the code page a charset detector names, when the
// result reads as clean Cyrillic or Latin; else in the first other code page that
// does; nothing when none does.
std::optional<DecodedText> decodeCyrillic(QByteArrayView bytes);

} // namespace questions
