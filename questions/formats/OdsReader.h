// The sheets of an .ods, read from its XML as it streams by.
//
// Orcus 0.17 reads .ods too, but loses what a question set holds: it drops
// time, percentage and boolean cells and text results of formulas, shifts
// cells right of a merged one, cannot tell a scientific format, and loops
// once per repeated cell (seconds for number-columns-repeated="2000000000").
#pragma once

#include "questions/formats/Spreadsheet.h"
#include "questions/formats/ZipArchive.h"

namespace questions {

// Throws SheetRefusal for a file that cannot be read or is past a cap. The
// archive's declared size must already be checked against the cap: its
// parts are unpacked here.
std::vector<Sheet> readOds(const ZipArchive& archive);

} // namespace questions
