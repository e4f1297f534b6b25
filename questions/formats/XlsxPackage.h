// Where an .xlsx keeps its sheets, shared strings and styles, as its
// workbook and the workbook's relationships name them.
#pragma once

#include "questions/formats/ZipArchive.h"

#include <QString>

namespace questions {

struct XlsxPackage {
    struct SheetPart {
        QString name;
        QByteArray path;
    };
    std::vector<SheetPart> sheets; // worksheets, in the workbook's order; chart sheets left out
    QByteArray sharedStrings;      // empty when the workbook has none
    QByteArray styles;             // empty when the workbook has none
};

// Throws SheetRefusal when the workbook cannot be read.
XlsxPackage xlsxPackage(const ZipArchive& archive);

} // namespace questions
