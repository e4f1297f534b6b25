#include "questions/formats/SetReader.h"

#include "questions/formats/CsvReader.h"
#include "questions/formats/JsonLinesReader.h"
#include "questions/formats/SetText.h"
#include "questions/TextLines.h"

#include <algorithm>

namespace questions {

namespace {

bool startsWithObject(QByteArrayView text) {
    const auto first = std::ranges::find_if_not(text, isBlankByte);
    return first != text.end() && *first == '{';
}

} // namespace

SetReading readSet(QByteArrayView bytes) {
    const SetText text = setText(bytes);
    if (text.problem)
        return {{}, {*text.problem}};
    SetReading reading = startsWithObject(text.utf8) ? readJsonLines(text.utf8) : readCsv(text.utf8);
    std::ranges::stable_sort(reading.problems, {}, &SetProblem::line);
    return reading;
}

} // namespace questions
