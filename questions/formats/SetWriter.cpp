/*
 * Builds the exported bytes of a question set in memory, as CSV through csvOf or JSON lines
 * through jsonLinesOf. Both walk the levels from 1 to LevelCount and keep the set's order inside a
 * level, so the same set gives the same rows either way. Texts go through csvCell or jsonString,
 * the only places that quote or escape. CSV has no slot column: there a question's slot shows only
 * by its order among the rows of its level.
 */
#include "questions/formats/SetWriter.h"

#include "questions/SetFormat.h"

namespace questions {

namespace {

// A cell that holds a separator, a quote or a line end, or that starts or ends with
// a blank, is quoted, so that every reader keeps it exactly.
QByteArray csvCell(const QString& text, char separator) {
    QByteArray cell = text.toUtf8();
    // Testing bytes instead of characters works because UTF-8 builds characters beyond ASCII from
    // bytes of 0x80 and up, so none of them can look like a quote or a line end.
    const bool quoted = cell.contains(separator) || cell.contains('"') || cell.contains('\r') ||
                        cell.contains('\n') || cell.startsWith(' ') || cell.endsWith(' ');
    if (!quoted)
        return cell;
    // Inner quotes are doubled before the outer pair goes on: say "hi" becomes "say ""hi""".
    return '"' + cell.replace("\"", "\"\"") + '"';
}

// A JSON string literal: quotes, backslashes and control characters escaped, the rest as UTF-8.
QByteArray jsonString(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        // The backslash goes out first and the character itself follows through the else branch
        // below.
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            out += QByteArray("\\u00") +
                   QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + '"';
}

// `"name":`
QByteArray jsonName(const char* name) {
    return '"' + QByteArray(name) + "\":";
}

} // namespace

QByteArray csvOf(const QuestionSet& set) {
    const char separator = kSeparators.front();
    QByteArray csv =
        "\xEF\xBB\xBF" + latinName(Column::Level).toUtf8() + separator + latinName(Column::Question).toUtf8();
    for (const Column answer : kAnswerColumns)
        csv += separator + latinName(answer).toUtf8();
    csv += separator + latinName(Column::Key).toUtf8() + "\r\n";
    // A level with no questions adds no row, so an empty set gives the header line alone.
    for (int level = 1; level <= LevelCount; ++level)
        for (const Question& question : set.level(level)) {
            csv += QByteArray::number(level) + separator + csvCell(question.question, separator);
            for (const QString& answer : question.answers)
                csv += separator + csvCell(answer, separator);
            csv += separator + QByteArray::number(question.key) + "\r\n";
        }
    return csv;
}

QByteArray jsonLinesOf(const QuestionSet& set) {
    QByteArray json;
    for (int level = 1; level <= LevelCount; ++level) {
        // Slots restart at 1 in each level and count the questions in the order the set gives
        // them.
        int slot = 1;
        for (const Question& question : set.level(level)) {
            json += "{" + jsonName(json::kLevel) + QByteArray::number(level) + "," + jsonName(json::kSlot) +
                    QByteArray::number(slot++) + "," + jsonName(json::kQuestion) +
                    jsonString(question.question) + "," + jsonName(json::kAnswers) + "[";
            // The comma goes before each answer but the first, so none trails before the bracket.
            for (std::size_t i = 0; i < question.answers.size(); ++i)
                json += (i ? "," : "") + jsonString(question.answers[i]);
            json += "]," + jsonName(json::kKey) + QByteArray::number(question.key) + "}\n";
        }
    }
    return json;
}

} // namespace questions
