// A player's spreadsheet (.xlsx or .ods) read into plain grids of cells, one
// for each sheet; finding the header and the questions in them is the caller's.
#pragma once

#include "questions/formats/Table.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace questions {

// What a zip archive holds, told by its entries, never by a file name.
enum class ZipKind { NotZip, Ods, Xlsx, WordDocument /* .docx or .odt */, OtherArchive };
ZipKind zipKindOf(QByteArrayView bytes);

struct Sheet {
    QString name;
    std::vector<TableRow> rows; // rows with at least one non-empty cell, in order
};

struct Workbook {
    std::vector<Sheet> sheets; // in the workbook's order
    QString problem;           // empty when read; else one Russian sentence for the file as a whole
};

// Reads an .ods or .xlsx, told apart by zipKindOf. A file past any of the
// caps in SheetLimits.h is refused whole; one too big unpacked, before any
// of it is unpacked.
Workbook readWorkbook(QByteArrayView bytes);

} // namespace questions
