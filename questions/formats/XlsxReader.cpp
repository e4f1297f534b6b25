/*
 * Streams the XML of each worksheet into a SheetGrid, turning every cell element into a text and a
 * kind. readXlsx loads the shared strings and the format kinds first, because cells refer to both
 * by index, and then runs a new SheetReader over each worksheet. Rows and cells are placed by
 * their own address or by the position left by the one before. Broken XML merely ends the reading
 * loops, so readXlsx checks for an error after each sheet.
 */
#include "questions/formats/XlsxReader.h"

#include "questions/formats/CellAddress.h"
#include "questions/formats/NumberText.h"
#include "questions/formats/SheetGrid.h"
#include "questions/formats/SheetRefusal.h"
#include "questions/formats/XlsxPackage.h"
#include "questions/formats/XlsxStrings.h"
#include "questions/formats/XlsxStyles.h"

#include <QXmlStreamReader>

namespace questions {

using namespace Qt::StringLiterals;

namespace {

class SheetReader {
  public:
    SheetReader(QXmlStreamReader& xml, SheetGrid& grid, int sheet, const std::vector<QString>& strings,
                const std::vector<TableCell::Kind>& kinds)
        : xml_(xml), grid_(grid), sheet_(sheet), strings_(strings), kinds_(kinds) {}

    // Reads the worksheet `xml` is at to its end; its cells are in sheetData.
    void read() {
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"sheetData") {
                // readNextStartElement returns false at the end of the current element, so every
                // child that is not read must be skipped whole, or the loops would lose their
                // level.
                xml_.skipCurrentElement();
                continue;
            }
            while (xml_.readNextStartElement()) {
                if (xml_.name() == u"row")
                    readRow();
                else
                    xml_.skipCurrentElement();
            }
        }
    }

  private:
    // Rows and cells may leave out their address, to follow the one before.
    void readRow() {
        bool numbered = false;
        // The file counts rows from 1: r="5" gives row_ 4. A missing, unreadable or non-positive
        // number means the row after the previous one, which is 0 for the first.
        const int row = xml_.attributes().value("r"_L1).toInt(&numbered);
        row_ = numbered && row > 0 ? row - 1 : row_ + 1;
        // Puts the row's first cell in column 0 when it has no address.
        column_ = -1;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"c")
                readCell();
            else
                xml_.skipCurrentElement();
        }
    }

    void readCell() {
        const QXmlStreamAttributes attributes = xml_.attributes();
        // A cell's own address decides its row for that cell alone and leaves row_ as it is, while
        // its column is kept: a cell without an address goes right after it.
        qint64 row = row_;
        if (const QStringView address = attributes.value("r"_L1); !address.isEmpty()) {
            const std::optional<CellAddress> cell = cellAddress(address);
            if (!cell)
                throw damagedSpreadsheet(u"адрес ячейки «%1» не читается"_s.arg(address));
            row = cell->row;
            column_ = cell->column;
        } else {
            ++column_;
        }
        QString value;
        QString inlineText;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"v")
                value = xml_.readElementText(QXmlStreamReader::SkipChildElements);
            else if (xml_.name() == u"is")
                inlineText = xlsxStringItem(xml_);
            else
                xml_.skipCurrentElement();
        }
        grid_.setCell(sheet_, row, column_, cellOf(attributes, value, inlineText));
    }

    // A formula cell is read as the value the file keeps for it.
    TableCell cellOf(const QXmlStreamAttributes& attributes, const QString& value,
                     const QString& inlineText) const {
        // A type not handled below, or none at all, falls through to being read as a number.
        const QStringView type = attributes.value("t"_L1);
        if (type == u"s") {
            bool ok = false;
            // With 3 shared strings the indexes 0 to 2 are accepted. An empty value does not
            // convert and is refused like an index out of range.
            const qsizetype index = value.toLongLong(&ok);
            if (!ok || index < 0 || std::size_t(index) >= strings_.size())
                throw damagedSpreadsheet(u"ячейка ссылается на строку, которой нет в файле"_s);
            return {strings_[std::size_t(index)], TableCell::Kind::Text};
        }
        if (type == u"str")
            return {value, TableCell::Kind::Text};
        if (type == u"inlineStr")
            return {inlineText, TableCell::Kind::Text};
        // Booleans become the digits 1 and 0; one without a value stays empty.
        if (type == u"b")
            return {value.isEmpty() ? QString() : value == u"1" ? u"1"_s : u"0"_s, TableCell::Kind::Number};
        if (type == u"d")
            return {value, TableCell::Kind::DateTime};
        if (type == u"e") // an error such as #DIV/0!: no value
            return {};
        // A cell that holds only formatting has no value to convert and becomes an empty cell.
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return {};
        // A cell without a format reads as index 0, the first format. An index outside the list,
        // or a workbook without styles, gives a plain number.
        const qsizetype format = attributes.value("s"_L1).toLongLong();
        const bool known = format >= 0 && std::size_t(format) < kinds_.size();
        return {numberText(number), known ? kinds_[std::size_t(format)] : TableCell::Kind::Number};
    }

    QXmlStreamReader& xml_;
    SheetGrid& grid_;
    int sheet_;
    const std::vector<QString>& strings_;
    const std::vector<TableCell::Kind>& kinds_;
    // Both count from 0 and hold the position last read; -1 stands before the first, so that
    // adding one gives 0.
    qint64 row_ = -1;
    qint64 column_ = -1;
};

} // namespace

std::vector<Sheet> readXlsx(const ZipArchive& archive) {
    const XlsxPackage package = xlsxPackage(archive);
    // An empty path means the workbook has no such part. Any cell that refers to a shared string
    // is then refused, since the list is empty.
    const std::vector<QString> strings = package.sharedStrings.isEmpty()
                                             ? std::vector<QString>()
                                             : xlsxSharedStrings(archive.read(package.sharedStrings));
    const std::vector<TableCell::Kind> kinds = package.styles.isEmpty()
                                                   ? std::vector<TableCell::Kind>()
                                                   : xlsxFormatKinds(archive.read(package.styles));
    SheetGrid grid;
    for (const XlsxPackage::SheetPart& part : package.sheets) {
        const int sheet = grid.addSheet(part.name);
        QXmlStreamReader xml(archive.read(part.path));
        // Steps onto the root element, whose children SheetReader::read goes through.
        if (xml.readNextStartElement())
            SheetReader(xml, grid, sheet, strings, kinds).read();
        if (xml.hasError())
            throw damagedSpreadsheet(u"лист «%1» не читается"_s.arg(part.name));
    }
    return grid.finish();
}

} // namespace questions
