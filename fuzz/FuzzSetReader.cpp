// libFuzzer entry point: feeds arbitrary bytes to the question-set readers alone, every format
// (text tables, spreadsheets, Moodle's exports, JSON lines), without the rules' measuring of
// texts in the game's fonts, so that a run reaches far more inputs.
#include "questions/formats/SetReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const questions::SetReading reading = questions::readSet(QByteArrayView(data, qsizetype(size)));
    const auto byRow = [](const std::vector<questions::SetProblem>& notes) {
        return std::ranges::is_sorted(notes, {}, &questions::SetProblem::line);
    };
    // Rows come in the file's order, each from a row of the file; a set without problems has rows.
    const bool rowsInOrder =
        std::ranges::is_sorted(reading.rows, {}, &questions::SetRow::line) &&
        std::ranges::all_of(reading.rows, [](const questions::SetRow& row) { return row.line >= 1; });
    if (!rowsInOrder || !byRow(reading.problems) || !byRow(reading.warnings) ||
        (reading.problems.empty() && reading.rows.empty()))
        __builtin_trap();
    return 0;
}
