/*
 * Finds delimiters in escaped GIFT text and undoes the escapes; search first and unescape after,
 * as the positions found belong to the escaped text.
 */
#include "questions/formats/GiftEscapes.h"

namespace questions {

qsizetype findUnescaped(QStringView text, QStringView needle, qsizetype from) {
    for (qsizetype at = from; at < text.size(); ++at) {
        // In "a\~b~" the "~" at 2 is jumped over and the one at 4 found.
        if (text[at] == u'\\')
            ++at;
        else if (text.mid(at).startsWith(needle))
            return at;
    }
    return -1;
}

QString unescaped(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A backslash that ends the text gets a null character here, which matches no escape, so
        // it stays.
        const QChar next = at + 1 < text.size() ? text[at + 1] : QChar();
        if (text[at] == u'\\' && next == u'n') {
            plain += u'\n';
            ++at;
        } else if (text[at] == u'\\' && QStringView(u"~=#{}:\\").contains(next)) {
            plain += next;
            ++at;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

} // namespace questions
