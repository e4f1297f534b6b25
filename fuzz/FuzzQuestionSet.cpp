// libFuzzer entry point: feeds arbitrary bytes to the question-set reader and the rules, which
// must take anything without a crash and keep their promises about lines and order.
#include "assets/Fonts.h"
#include "game/questionset/SetRules.h"
#include "questions/formats/SetReader.h"

#include <QGuiApplication>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

bool sortedByLine(const std::vector<questions::SetProblem>& problems) {
    return std::ranges::is_sorted(problems, {}, &questions::SetProblem::line);
}

} // namespace

// The rules measure text as the window draws it: that needs a GUI application and the fonts. The
// application lives as long as the process: destroyed at exit, after Qt's thread storage, it crashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication* application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
    assets::registerFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const questions::SetReading reading = questions::readSet(bytes);
    // Rows come in file order; a text file's rows each on a line of it.
    const int lines = reading.encoding.isEmpty() ? INT_MAX : int(bytes.count('\n') + bytes.count('\r')) + 1;
    const bool rowsInOrder = std::ranges::is_sorted(reading.rows, {}, &questions::SetRow::line) &&
                             std::ranges::all_of(reading.rows, [&](const questions::SetRow& row) {
                                 return row.line >= 1 && row.line <= lines;
                             });
    const std::vector<questions::SetProblem> problems = game::checkRows(reading.rows);
    if (!rowsInOrder || !sortedByLine(reading.problems) || !sortedByLine(problems))
        __builtin_trap();
    if (reading.problems.empty() && problems.empty())
        game::toQuestionSet(reading.rows);
    return 0;
}
