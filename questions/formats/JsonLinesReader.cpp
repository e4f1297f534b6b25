/*
 * Reads a set line by line, turning each non-blank line into a row or into one or more problems.
 * readLine parses the line and takes its values through Fields, which notes what is wrong straight
 * into the reading's problems and hands back a filler value. The row is kept only if that list did
 * not grow, so fillers never reach a row, and a bad line does not stop the ones after it.
 */
#include "questions/formats/JsonLinesReader.h"

#include "questions/SetFormat.h"
#include "questions/TextLines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace questions {

namespace {

const QString kObjectNeeded = QStringLiteral(
    "каждая строка — один объект {\"level\":…,\"question\":\"…\",\"answers\":[\"…\",\"…\",\"…\",\"…\"],"
    "\"key\":…}");

// The fields of one line's object, each one missing or of the wrong type noted as a problem of the line.
class Fields {
  public:
    Fields(const QJsonObject& object, int line, std::vector<SetProblem>& problems)
        : object_(object), line_(line), problems_(problems) {}

    // Gives 0 after noting a problem. Whether the number suits as a level or a key is not checked
    // here.
    int whole(const char* name) {
        const QJsonValue value = field(name);
        if (value.isUndefined())
            return 0;
        // Checked before the conversion: a double out of int's range does not convert.
        const double number = value.toDouble();
        // 3.0 passes as 3, while 2.5, "3" in quotes and 2000000 are refused.
        if (!value.isDouble() || number != std::trunc(number) || std::abs(number) > 1e6) {
            wrong(name, QStringLiteral("целым числом"));
            return 0;
        }
        return int(number);
    }

    // Composes characters, so that "и" followed by a combining breve becomes the single "й" and
    // equal texts compare equal.
    QString text(const QJsonValue& value) {
        return value.toString().normalized(QString::NormalizationForm_C);
    }

    QString string(const char* name) {
        const QJsonValue value = field(name);
        if (!value.isUndefined() && !value.isString())
            wrong(name, QStringLiteral("строкой"));
        return text(value);
    }

    std::array<QString, AnswerCount> answers() {
        const QJsonValue value = field(json::kAnswers);
        const QJsonArray array = value.toArray();
        std::array<QString, AnswerCount> answers;
        if (value.isUndefined())
            return answers;
        // A value that is not an array has become an empty one, so it fails on size and gets the
        // same message.
        if (array.size() != AnswerCount ||
            !std::all_of(array.begin(), array.end(),
                         [](const QJsonValue& answer) { return answer.isString(); }))
            wrong(json::kAnswers, QStringLiteral("списком из четырёх строк"));
        else
            for (std::size_t i = 0; i < AnswerCount; ++i)
                answers[i] = text(array[qsizetype(i)]);
        return answers;
    }

    // Compares counts instead of keeping a flag, so it holds only while nobody else adds to the
    // list during this line.
    bool ok() const { return problems_.size() == problemsBefore_; }

  private:
    // Notes a missing field itself, so callers just pass over an undefined value. A JSON null is
    // not undefined and is noted as the wrong type.
    QJsonValue field(const char* name) {
        const QJsonValue value = object_.value(QLatin1StringView(name));
        if (value.isUndefined())
            problems_.push_back({line_, QStringLiteral("нет поля «%1»: %2").arg(name, kObjectNeeded)});
        return value;
    }

    void wrong(const char* name, const QString& what) {
        problems_.push_back({line_, QStringLiteral("поле «%1» должно быть %2").arg(name, what)});
    }

    // Held by reference: the object and the list must outlive this one, as they do in readLine.
    const QJsonObject& object_;
    int line_;
    std::vector<SetProblem>& problems_;
    // Has to stay declared after problems_, whose size it reads, since members are initialised in
    // the order of declaration.
    std::size_t problemsBefore_ = problems_.size();
};

void readLine(QByteArrayView text, int line, SetReading& reading) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    // Covers both a line that does not parse and valid JSON of another kind, such as an array.
    if (!document.isObject()) {
        reading.problems.push_back(
            {line, QStringLiteral("строка не читается как объект JSON: %1").arg(kObjectNeeded)});
        return;
    }
    const QJsonObject object = document.object();
    Fields fields(object, line, reading.problems);
    const int level = fields.whole(json::kLevel);
    // Braces evaluate from left to right, so problems are noted in the order question, answers,
    // key, after the level.
    Question question{fields.string(json::kQuestion), fields.answers(), fields.whole(json::kKey)};
    if (fields.ok())
        reading.rows.push_back({line, level, std::move(question)});
}

} // namespace

SetReading readJsonLines(QByteArrayView utf8) {
    SetReading reading;
    int line = 0;
    for (const QByteArrayView text : physicalLines(utf8)) {
        // Blank lines count too, so that the numbers in the problems match the file.
        ++line;
        if (!withoutLineEnd(text).trimmed().isEmpty())
            readLine(text, line, reading);
    }
    return reading;
}

} // namespace questions
