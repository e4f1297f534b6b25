// The sheets of an .xlsx, read from its XML as it streams by.
//
// Orcus 0.17 reads .xlsx too, but loses cells a question set may hold: text
// written in the cell (t="str" without a formula, as web exporters write it,
// and t="inlineStr"), ISO dates (t="d"), and an empty shared string, which
// it reads as the string before it.
#pragma once

#include "questions/formats/Spreadsheet.h"
#include "questions/formats/ZipArchive.h"

namespace questions {

// Throws SheetRefusal for a file that cannot be read or is past a cap. The
// archive's declared size must already be checked against the cap: its
// parts are unpacked here.
std::vector<Sheet> readXlsx(const ZipArchive& archive);

} // namespace questions
