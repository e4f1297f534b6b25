// How much of a spreadsheet a question set may fill. A file past any of these
// is refused whole: no question set needs that much, and a file that does is
// either something else or made to exhaust the reader.
#pragma once

#include <QtGlobal>

namespace questions {

// The zip's entries unpacked, as the directory declares them and as they
// really unpack.
inline constexpr qint64 kMaxUnpackedBytes = 50 * 1024 * 1024;
// Sheets, filled or not.
inline constexpr int kMaxSheets = 1'000;
// Rows with a non-empty cell, over all the sheets.
inline constexpr int kMaxFilledRows = 10'000;
// Columns A to AX.
inline constexpr int kMaxColumns = 50;
// The most a cell of Excel or LibreOffice Calc holds.
inline constexpr int kMaxCellChars = 32'767;

} // namespace questions
