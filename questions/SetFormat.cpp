/*
 * Turns header cells into columns and columns back into header names, both from the table kNames,
 * so that a name the writers use is also recognised on reading. headerName() takes the first entry
 * that holds the cleaned cell text; latinName() and russianName() take the first entry of the
 * column, so the order of entries matters.
 */
#include "questions/SetFormat.h"

#include <algorithm>

namespace questions {

namespace {

struct Names {
    Column column;
    // Empty where the name does not settle how the answers are named: the other columns, and the
    // Cyrillic а, which may begin either alphabet's series.
    std::optional<AnswerNaming> naming;
    std::initializer_list<const char16_t*> names; // case-folded
};

// A column's first name is the one the writers use: its first Latin name in text files, its first
// Russian one in spreadsheets.
const std::initializer_list<Names> kNames = {
    {Column::Level, {}, {u"level", u"уровень"}},
    {Column::Difficulty, {}, {u"difficulty", u"сложность"}},
    {Column::Question, {}, {u"question", u"вопрос"}},
    // Cyrillic а and с look like Latin a and c and are read as them.
    {Column::A, AnswerNaming::Latin, {u"a"}},
    {Column::A, {}, {u"а"}},
    {Column::B, AnswerNaming::Latin, {u"b"}},
    {Column::C, AnswerNaming::Latin, {u"c", u"с"}},
    {Column::D, AnswerNaming::Latin, {u"d"}},
    {Column::B, AnswerNaming::Cyrillic, {u"б"}},
    {Column::C, AnswerNaming::Cyrillic, {u"в"}},
    {Column::D, AnswerNaming::Cyrillic, {u"г"}},
    {Column::A, AnswerNaming::Numbered, {u"ответ 1", u"answer 1"}},
    {Column::B, AnswerNaming::Numbered, {u"ответ 2", u"answer 2"}},
    {Column::C, AnswerNaming::Numbered, {u"ответ 3", u"answer 3"}},
    {Column::D, AnswerNaming::Numbered, {u"ответ 4", u"answer 4"}},
    {Column::Key,
     {},
     {u"key", u"ответ", u"ключ", u"правильный ответ", u"верный ответ", u"correct", u"correct answer",
      u"correct answers", u"correct answer(s)"}},
};

// Kahoot's template says what it wants of a column after its name.
const std::initializer_list<const char16_t*> kIgnoredNames = {u"time limit"};

// “Question - max 120 characters” becomes “question”. “Correct answer(s)” keeps its bracket, since
// no blank stands before it, and so has its own name in the table.
QString nameOf(const QString& cell) {
    QString name = cell.trimmed();
    for (const QLatin1StringView cut : {QLatin1StringView(" - "), QLatin1StringView(" (")})
        if (const qsizetype at = name.indexOf(cut); at > 0)
            name.truncate(at);
    return name.trimmed().toCaseFolded();
}

} // namespace

HeaderName headerName(const QString& cell) {
    const QString name = nameOf(cell);
    for (const Names& names : kNames)
        for (const char16_t* known : names.names)
            if (name == QStringView(known))
                return {HeaderName::Kind::Column, names.column, names.naming};
    if (std::ranges::any_of(kIgnoredNames,
                            [&](const char16_t* ignored) { return name == QStringView(ignored); }))
        return {HeaderName::Kind::Ignored};
    return {};
}

QString latinName(Column column) {
    // The result is used unchecked because each Column has an entry in kNames; a new one needs an
    // entry too.
    const auto names = std::ranges::find(kNames, column, &Names::column);
    return QString::fromUtf16(*names->names.begin());
}

QString russianName(Column column) {
    // The answers leave here, before the search for a Cyrillic name below could give column C the
    // look-alike «С».
    if (std::ranges::find(kAnswerColumns, column) != kAnswerColumns.end())
        return latinName(column).toUpper();
    for (const char16_t* name : std::ranges::find(kNames, column, &Names::column)->names)
        if (QChar(name[0]).script() == QChar::Script_Cyrillic) {
            // Only the first letter is raised: Key gives «Ответ», the first Cyrillic name in its
            // entry.
            const QString russian = QString::fromUtf16(name);
            return russian.left(1).toUpper() + russian.mid(1);
        }
    return latinName(column);
}

} // namespace questions
