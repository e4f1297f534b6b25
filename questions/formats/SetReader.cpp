/*
 * Tells what a file is from its bytes and hands it to the matching reader, or refuses it with
 * advice on how to save it. Binary signatures are tried first, then the text formats from the most
 * distinct to CSV. Whichever reader ran, the problems and warnings leave in line order.
 */
#include "questions/formats/SetReader.h"

#include "questions/TextLines.h"
#include "questions/formats/Aiken.h"
#include "questions/formats/CsvReader.h"
#include "questions/formats/Gift.h"
#include "questions/formats/ImportedSet.h"
#include "questions/formats/JsonLinesReader.h"
#include "questions/formats/MoodleXml.h"
#include "questions/formats/SetText.h"
#include "questions/formats/SpreadsheetSet.h"

#include <algorithm>

namespace questions {

namespace {

const QString kSaveAsTable = QStringLiteral("сохраните таблицу с вопросами как .xlsx, .ods или CSV");

// An OLE2 compound file: Excel's .xls, Word's .doc.
constexpr QByteArrayView kCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

bool startsWithObject(QByteArrayView text) {
    const auto first = std::ranges::find_if_not(text, isBlankByte);
    return first != text.end() && *first == '{';
}

SetReading refused(const QString& text) {
    SetReading reading;
    reading.problems.push_back({0, text});
    return reading;
}

SetReading readText(QByteArrayView bytes) {
    const SetText text = setText(bytes);
    // Text that could not be prepared ends here, with that problem as the only result.
    if (text.problem)
        return {{}, {*text.problem}};
    SetReading reading;
    const QString decoded = QString::fromUtf8(text.utf8);
    if (startsWithObject(text.utf8)) {
        reading = readJsonLines(text.utf8);
        reading.format = QStringLiteral("JSON lines");
    } else if (looksLikeMoodleXml(decoded)) {
        reading = setOf(readMoodleXml(decoded), QStringLiteral("Moodle XML"));
    } else if (looksLikeGift(decoded)) {
        reading = setOf(readGift(decoded), QStringLiteral("GIFT"));
    } else if (looksLikeAiken(decoded)) {
        reading = setOf(readAiken(decoded), QStringLiteral("Aiken"));
    } else {
        // CSV has no test of its own: it takes any text the checks above did not claim, so a new
        // format has to be tested before it.
        reading = readCsv(text.utf8);
    }
    // Set last, because each branch replaces the whole reading and would wipe an encoding stored
    // earlier.
    reading.encoding = text.encoding;
    return reading;
}

// What the bytes are, by their content: a spreadsheet, another kind of document, or text.
SetReading readAny(QByteArrayView bytes) {
    if (bytes.startsWith(kCompoundFile))
        return refused(QStringLiteral("это файл старого формата Excel (.xls) или Word (.doc): ") +
                       kSaveAsTable);
    switch (zipKindOf(bytes)) {
    case ZipKind::Ods:
        return readSpreadsheet(bytes, ZipKind::Ods);
    case ZipKind::Xlsx:
        return readSpreadsheet(bytes, ZipKind::Xlsx);
    case ZipKind::WordDocument:
        return refused(QStringLiteral("это текстовый документ (Word или Writer), а не таблица: ") +
                       kSaveAsTable);
    case ZipKind::OtherArchive:
        return refused(QStringLiteral("это архив, а не таблица: распакуйте его или ") + kSaveAsTable);
    case ZipKind::NotZip:
        break;
    }
    // Has to come before readText, which would pass a PDF on to the text readers.
    if (bytes.startsWith("%PDF-"))
        return refused(QStringLiteral("это документ PDF: из него вопросы не прочитать; ") + kSaveAsTable);
    return readText(bytes);
}

} // namespace

SetReading readSet(QByteArrayView bytes) {
    SetReading reading = readAny(bytes);
    for (std::vector<SetProblem>* notes : {&reading.problems, &reading.warnings})
        std::ranges::stable_sort(*notes, {}, &SetProblem::line);
    return reading;
}

} // namespace questions
