#include "game/questionset/SetWriter.h"

namespace game {

namespace {

// A cell that holds a separator, a quote or a line end, or that starts or ends with
// a blank, is quoted, so that every reader keeps it exactly.
QByteArray csvCell(const QString& text) {
    QByteArray cell = text.toUtf8();
    const bool quoted = cell.contains(';') || cell.contains('"') || cell.contains('\r') ||
                        cell.contains('\n') || cell.startsWith(' ') || cell.endsWith(' ');
    if (!quoted)
        return cell;
    return '"' + cell.replace("\"", "\"\"") + '"';
}

// A JSON string literal: quotes, backslashes and control characters escaped, the rest as UTF-8.
QByteArray jsonString(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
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

} // namespace

QByteArray csvOf(const QuestionSet& set) {
    QByteArray csv = "\xEF\xBB\xBF"
                     "level;question;a;b;c;d;key\r\n";
    for (int level = 1; level <= LevelCount; ++level)
        for (const Question& question : set.level(level)) {
            csv += QByteArray::number(level) + ';' + csvCell(question.question);
            for (const QString& answer : question.answers)
                csv += ';' + csvCell(answer);
            csv += ';' + QByteArray::number(question.key) + "\r\n";
        }
    return csv;
}

QByteArray jsonLinesOf(const QuestionSet& set) {
    QByteArray json;
    for (int level = 1; level <= LevelCount; ++level) {
        int slot = 1;
        for (const Question& question : set.level(level)) {
            json += "{\"level\":" + QByteArray::number(level) + ",\"slot\":" + QByteArray::number(slot++) +
                    ",\"question\":" + jsonString(question.question) + ",\"answers\":[";
            for (std::size_t i = 0; i < question.answers.size(); ++i)
                json += (i ? "," : "") + jsonString(question.answers[i]);
            json += "],\"key\":" + QByteArray::number(question.key) + "}\n";
        }
    }
    return json;
}

} // namespace game
