#include "questions/formats/OdsReader.h"

#include "questions/formats/NumberText.h"
#include "questions/formats/OdfNames.h"
#include "questions/formats/OdsStyles.h"
#include "questions/formats/SheetGrid.h"
#include "questions/formats/SheetLimits.h"
#include "questions/formats/SheetRefusal.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <limits>

namespace questions {

using namespace Qt::StringLiterals;

namespace {

bool is(const QXmlStreamReader& xml, const QString& uri, QStringView name) {
    return xml.namespaceUri() == uri && xml.name() == name;
}

// A repeat count as written; one when it is missing or makes no sense.
qint64 repeats(const QXmlStreamReader& xml, QLatin1StringView attribute) {
    bool ok = false;
    const qint64 count = xml.attributes().value(odf::table, attribute).toLongLong(&ok);
    return ok && count > 1 ? std::min<qint64>(count, std::numeric_limits<int>::max()) : 1;
}

// The text of the paragraph `xml` is at, up to its end, added to `text`:
// spans and links as their text, spacing elements as what they stand for,
// notes, comments and drawings left out. A run of spaces stops past what a
// cell may hold.
void addParagraph(QXmlStreamReader& xml, QString& text) {
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isEndElement()) {
            --depth;
        } else if (!xml.isStartElement()) {
            continue;
        } else if (is(xml, odf::text, u"s")) {
            bool ok = false;
            const qint64 count = xml.attributes().value(odf::text, "c"_L1).toLongLong(&ok);
            const qint64 room = std::max<qint64>(0, kMaxCellChars + 1 - text.size());
            text += QString(qsizetype(std::clamp<qint64>(ok ? count : 1, 0, room)), u' ');
            xml.skipCurrentElement();
        } else if (is(xml, odf::text, u"tab") || is(xml, odf::text, u"line-break")) {
            text += xml.name() == u"tab" ? u'\t' : u'\n';
            xml.skipCurrentElement();
        } else if (xml.namespaceUri() == odf::text && xml.name() != u"note") {
            ++depth;
        } else {
            xml.skipCurrentElement();
        }
    }
}

// The paragraphs of the cell `xml` is at, one a line, up to the cell's end;
// comments and drawings anchored in the cell are left out.
QString cellText(QXmlStreamReader& xml) {
    QString text;
    bool first = true;
    while (xml.readNextStartElement()) {
        if (is(xml, odf::text, u"p") || is(xml, odf::text, u"h")) {
            if (!std::exchange(first, false))
                text += u'\n';
            addParagraph(xml, text);
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

class SheetReader {
  public:
    SheetReader(QXmlStreamReader& xml, SheetGrid& grid, const OdsStyles& styles)
        : xml_(xml), grid_(grid), styles_(styles),
          sheet_(grid.addSheet(xml.attributes().value(odf::table, "name"_L1).toString())) {}

    // Reads the table `xml` is at to its end.
    void read() {
        for (int depth = 1; depth > 0 && !xml_.atEnd();) {
            xml_.readNext();
            if (xml_.isEndElement())
                --depth;
            else if (!xml_.isStartElement())
                continue;
            else if (is(xml_, odf::table, u"table-column"))
                readColumn();
            else if (is(xml_, odf::table, u"table-row"))
                readRow();
            else if (isGroup())
                ++depth; // its columns or rows are read as the loop goes on
            else
                xml_.skipCurrentElement();
        }
    }

  private:
    struct Cell {
        qint64 column;
        TableCell cell;
    };

    bool isGroup() const {
        static const QStringView groups[] = {u"table-columns", u"table-column-group", u"table-header-columns",
                                             u"table-rows",    u"table-row-group",    u"table-header-rows"};
        return xml_.namespaceUri() == odf::table &&
               std::ranges::find(groups, xml_.name()) != std::end(groups);
    }

    // Only the columns that may hold questions keep their default style.
    void readColumn() {
        const qint64 count = repeats(xml_, "number-columns-repeated"_L1);
        const QString style = xml_.attributes().value(odf::table, "default-cell-style-name"_L1).toString();
        for (qint64 column = column_; column < std::min<qint64>(column_ + count, kMaxColumns); ++column)
            columnStyles_[std::size_t(column)] = style;
        column_ += count;
        xml_.skipCurrentElement();
    }

    // A repeated row is set once for each repeat; that stops at the cap of
    // filled rows, and an empty one is not repeated at all.
    void readRow() {
        const qint64 count = repeats(xml_, "number-rows-repeated"_L1);
        const QString rowStyle = xml_.attributes().value(odf::table, "default-cell-style-name"_L1).toString();
        std::vector<Cell> cells;
        qint64 column = 0;
        while (xml_.readNextStartElement()) {
            if (is(xml_, odf::table, u"table-cell") || is(xml_, odf::table, u"covered-table-cell"))
                column = readCell(column, rowStyle, cells);
            else
                xml_.skipCurrentElement();
        }
        for (qint64 repeat = 1; repeat < count && !cells.empty(); ++repeat)
            for (const Cell& cell : cells)
                grid_.setCell(sheet_, row_ + repeat, cell.column, cell.cell);
        row_ += count;
    }

    // Sets the cell `xml` is at, once for each repeat, which stops at the
    // column cap; returns the column after it.
    qint64 readCell(qint64 column, const QString& rowStyle, std::vector<Cell>& cells) {
        const qint64 count = repeats(xml_, "number-columns-repeated"_L1);
        QString style = xml_.attributes().value(odf::table, "style-name"_L1).toString();
        if (style.isEmpty())
            style = rowStyle;
        if (style.isEmpty() && column < kMaxColumns)
            style = columnStyles_[std::size_t(column)];
        const TableCell cell = cellOf(style);
        for (qint64 at = column; at < column + count && !cell.text.isEmpty(); ++at) {
            grid_.setCell(sheet_, row_, at, cell);
            cells.push_back({at, cell});
        }
        return column + count;
    }

    // The cell `xml` is at, read to its end.
    TableCell cellOf(const QString& style) {
        const QXmlStreamAttributes attributes = xml_.attributes();
        const QStringView type = attributes.value(odf::office, "value-type"_L1);
        const QString shown = cellText(xml_);
        if (type == u"float" || type == u"percentage" || type == u"currency") {
            bool ok = false;
            const double value = attributes.value(odf::office, "value"_L1).toDouble(&ok);
            if (ok)
                return {numberText(value), styles_.kindOf(style)};
        } else if (type == u"date" || type == u"time") {
            const QStringView value =
                attributes.value(odf::office, type == u"date" ? "date-value"_L1 : "time-value"_L1);
            return {shown.isEmpty() ? value.toString() : shown, TableCell::Kind::DateTime};
        } else if (type == u"boolean") {
            return {attributes.value(odf::office, "boolean-value"_L1) == u"true" ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"),
                    TableCell::Kind::Number};
        } else if (type == u"string" && !attributes.value(odf::office, "string-value"_L1).isNull()) {
            return {attributes.value(odf::office, "string-value"_L1).toString(), TableCell::Kind::Text};
        }
        return {shown, TableCell::Kind::Text};
    }

    QXmlStreamReader& xml_;
    SheetGrid& grid_;
    const OdsStyles& styles_;
    int sheet_;
    qint64 row_ = 0;
    qint64 column_ = 0;
    std::array<QString, kMaxColumns> columnStyles_;
};

void readStyles(const QByteArray& stylesXml, OdsStyles& styles) {
    QXmlStreamReader xml(stylesXml);
    if (xml.readNextStartElement())
        while (xml.readNextStartElement()) {
            if (is(xml, odf::office, u"styles") || is(xml, odf::office, u"automatic-styles"))
                styles.read(xml);
            else
                xml.skipCurrentElement();
        }
    if (xml.hasError())
        throw damagedSpreadsheet(QStringLiteral("стили таблицы .ods не читаются"));
}

// The sheets are the tables in office:body/office:spreadsheet; the automatic
// styles their cells name come before them.
void readContent(QXmlStreamReader& xml, SheetGrid& grid, OdsStyles& styles) {
    while (xml.readNextStartElement()) {
        if (is(xml, odf::office, u"automatic-styles")) {
            styles.read(xml);
            continue;
        }
        if (!is(xml, odf::office, u"body")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (!is(xml, odf::office, u"spreadsheet")) {
                xml.skipCurrentElement();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (is(xml, odf::table, u"table"))
                    SheetReader(xml, grid, styles).read();
                else
                    xml.skipCurrentElement();
            }
        }
    }
}

} // namespace

std::vector<Sheet> readOds(const ZipArchive& archive) {
    OdsStyles styles;
    if (archive.contains("styles.xml"))
        readStyles(archive.read("styles.xml"), styles);
    const QByteArray content = archive.read("content.xml");
    QXmlStreamReader xml(content);
    SheetGrid grid;
    if (xml.readNextStartElement())
        readContent(xml, grid, styles);
    if (xml.hasError())
        throw damagedSpreadsheet(QStringLiteral("содержимое таблицы .ods не читается"));
    return grid.finish();
}

} // namespace questions
