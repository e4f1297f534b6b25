#include "questions/formats/SetReader.h"

#include "questions/TextLines.h"
#include "questions/formats/CsvReader.h"
#include "questions/formats/JsonLinesReader.h"
#include "questions/formats/SetText.h"

#include <algorithm>

namespace questions {

namespace {

bool startsWithObject(QByteArrayView text) {
    const auto first = std::ranges::find_if_not(text, isBlankByte);
    return first != text.end() && *first == '{';
}

SetReading readText(QByteArrayView bytes) {
    const SetText text = setText(bytes);
    if (text.problem)
        return {{}, {*text.problem}};
    SetReading reading;
    if (startsWithObject(text.utf8)) {
        reading = readJsonLines(text.utf8);
        reading.format = QStringLiteral("JSON lines");
    } else {
        reading = readCsv(text.utf8);
    }
    reading.encoding = text.encoding;
    return reading;
}

} // namespace

SetReading readSet(QByteArrayView bytes) {
    SetReading reading = readText(bytes);
    for (std::vector<SetProblem>* notes : {&reading.problems, &reading.warnings})
        std::ranges::stable_sort(*notes, {}, &SetProblem::line);
    return reading;
}

} // namespace questions
