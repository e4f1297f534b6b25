// The questions of a spreadsheet (.xlsx or .ods): the first sheet that holds a
// header row is read as a question table.
#pragma once

#include "questions/SetReading.h"
#include "questions/formats/Spreadsheet.h"

#include <QByteArrayView>

namespace questions {

// `kind` is Ods or Xlsx.
SetReading readSpreadsheet(QByteArrayView bytes, ZipKind kind);

} // namespace questions
