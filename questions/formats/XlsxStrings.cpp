/*
 * Collects the plain text of .xlsx string items. xlsxSharedStrings walks the items of the shared
 * part in order, so that positions serve as indexes, and leaves each to xlsxStringItem, which
 * joins its runs and decodes the escapes.
 */
#include "questions/formats/XlsxStrings.h"

#include "questions/formats/SheetRefusal.h"

#include <QRegularExpression>

namespace questions {

namespace {

// Excel writes characters XML cannot hold, and underscores that would read
// as such an escape, as _xHHHH_.
QString decoded(QString text) {
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    if (!text.contains(u"_x"))
        return text;
    QString plain;
    // `from` is where the text not yet copied begins. "a_x0041_b" gives "a", then "A", then "b";
    // "_x005F_x0041_" gives "_x0041_", because decoded text is not scanned again.
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        plain += QStringView(text).sliced(from, match.capturedStart() - from);
        plain += QChar(char16_t(match.capturedView(1).toUShort(nullptr, 16)));
        from = match.capturedEnd();
    }
    return plain.append(QStringView(text).sliced(from));
}

} // namespace

QString xlsxStringItem(QXmlStreamReader& xml) {
    QString text;
    int phonetic = 0; // the depth of the phonetic guide being skipped, if any
    // Starts at 1 because `xml` already stands on the item's start; the item's own end brings the
    // depth to 0.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isEndElement()) {
            // Compares the closing element's depth before lowering it. A guide opened at depth 2
            // hides the text at depth 3 and ends when depth 2 closes.
            if (depth-- == phonetic)
                phonetic = 0;
        } else if (xml.isStartElement()) {
            ++depth;
            if (phonetic == 0 && xml.name() == u"rPh") {
                phonetic = depth;
            } else if (phonetic == 0 && xml.name() == u"t") {
                text += xml.readElementText(QXmlStreamReader::SkipChildElements);
                // readElementText has consumed the end tag, so this loop never sees it and the
                // depth is taken back here.
                --depth;
            }
        }
    }
    return decoded(text);
}

std::vector<QString> xlsxSharedStrings(const QByteArray& part) {
    std::vector<QString> strings;
    QXmlStreamReader xml(part);
    if (xml.readNextStartElement())
        while (xml.readNextStartElement()) {
            if (xml.name() == u"si")
                strings.push_back(xlsxStringItem(xml));
            else
                xml.skipCurrentElement();
        }
    if (xml.hasError())
        throw damagedSpreadsheet(QStringLiteral("общие строки таблицы .xlsx не читаются"));
    return strings;
}

} // namespace questions
