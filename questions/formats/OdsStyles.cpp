/*
 * Collects the cell styles and the data styles of an .ods in two tables by name, and joins them
 * only when a cell's kind is asked for. So the order of styles within the XML does not matter, but
 * all of them must be read before the first kindOf that needs them. read may be called for several
 * style elements; a later style replaces an earlier one of the same name and table.
 */
#include "questions/formats/OdsStyles.h"

#include "questions/formats/OdfNames.h"

namespace questions {

using namespace Qt::StringLiterals;

namespace {

// Whether the data style `xml` is at holds number:scientific-number; reads
// on to the data style's end.
bool holdsScientific(QXmlStreamReader& xml) {
    bool scientific = false;
    // Depth counts the open elements from the data style itself, so the loop ends on its own end
    // tag, or at the end of broken XML.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            scientific |= xml.namespaceUri() == odf::number && xml.name() == u"scientific-number";
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return scientific;
}

} // namespace

void OdsStyles::read(QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
        const QString name = xml.attributes().value(odf::style, "name"_L1).toString();
        if (xml.namespaceUri() == odf::style && xml.name() == u"style" &&
            xml.attributes().value(odf::style, "family"_L1) == u"table-cell") {
            cellStyles_.insert(
                name, CellStyle{xml.attributes().value(odf::style, "parent-style-name"_L1).toString(),
                                xml.attributes().value(odf::style, "data-style-name"_L1).toString()});
            xml.skipCurrentElement();
        } else if (xml.namespaceUri() == odf::number &&
                   (xml.name() == u"date-style" || xml.name() == u"time-style")) {
            dataStyles_.insert(name, TableCell::Kind::DateTime);
            xml.skipCurrentElement();
        } else if (xml.namespaceUri() == odf::number && xml.name() == u"number-style") {
            // holdsScientific has already read to the end of this element. A skipCurrentElement
            // here would run on to the end of the enclosing one and lose the styles that follow.
            dataStyles_.insert(name, holdsScientific(xml) ? TableCell::Kind::ScientificNumber
                                                          : TableCell::Kind::Number);
        } else {
            xml.skipCurrentElement();
        }
    }
}

TableCell::Kind OdsStyles::kindOf(const QString& cellStyle) const {
    // A few steps up the parents, so that a loop of them ends.
    QString name = cellStyle;
    for (int step = 0; step < 8 && !name.isEmpty(); ++step) {
        const auto style = cellStyles_.constFind(name);
        if (style == cellStyles_.cend())
            break;
        // The nearest style that names a data style decides. If A names none and its parent B
        // names a date style, A gives DateTime on the second step. A data style that read did not
        // record counts as Number.
        if (!style->dataStyle.isEmpty())
            return dataStyles_.value(style->dataStyle, TableCell::Kind::Number);
        name = style->parent;
    }
    return TableCell::Kind::Number;
}

} // namespace questions
