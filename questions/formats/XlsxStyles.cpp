/*
 * Gives each cell format the kind of number it shows, keeping the order of cellXfs because cells
 * refer to formats by position. Written format codes and format ids are gathered first and matched
 * only after the whole part is read, so it does not matter which section comes first.
 */
#include "questions/formats/XlsxStyles.h"

#include "questions/formats/NumberFormatKind.h"
#include "questions/formats/SheetRefusal.h"

#include <QHash>
#include <QXmlStreamReader>

namespace questions {

using namespace Qt::StringLiterals;

std::vector<TableCell::Kind> xlsxFormatKinds(const QByteArray& part) {
    QHash<uint, QString> codes; // written formats, by id; built-in ones are left unwritten
    std::vector<uint> formatIds;
    QXmlStreamReader xml(part);
    if (xml.readNextStartElement())
        while (xml.readNextStartElement()) {
            const bool formats = xml.name() == u"numFmts";
            // cellStyleXfs holds xf elements too; taking them in would shift every index after
            // them.
            if (!formats && xml.name() != u"cellXfs") {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement()) {
                // A missing id reads as 0, the built-in General format.
                const uint id = xml.attributes().value("numFmtId"_L1).toUInt();
                if (formats && xml.name() == u"numFmt")
                    codes.insert(id, xml.attributes().value("formatCode"_L1).toString());
                else if (!formats && xml.name() == u"xf")
                    formatIds.push_back(id);
                xml.skipCurrentElement();
            }
        }
    if (xml.hasError())
        throw damagedSpreadsheet(u"стили таблицы .xlsx не читаются"_s);
    std::vector<TableCell::Kind> kinds;
    kinds.reserve(formatIds.size());
    for (const uint id : formatIds)
        kinds.push_back(numberFormatKind(id, codes.value(id)));
    return kinds;
}

} // namespace questions
