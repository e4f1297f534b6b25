// The names a question set's files use, for every reader and writer: the columns
// of a table with the names a header may give them, the fields of a JSON line,
// and the separators a text table may use.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace questions {

enum class Column { Level, Difficulty, Question, A, B, C, D, Key };
constexpr int kColumnKinds = 8;

// How a header names the answers: as the game does (A B C D, Latin), in the
// Russian alphabet (А Б В Г), or by number ("ответ 1" … "ответ 4").
enum class AnswerNaming { Latin, Cyrillic, Numbered };

// What a header cell names: a column, a column left out on purpose (Kahoot's time
// limit), or nothing known.
struct HeaderName {
    enum class Kind { Column, Ignored, Unknown } kind = Kind::Unknown;
    Column column = Column::Level;
    std::optional<AnswerNaming> naming; // for the answers' columns
};

// Matched after trimming and case folding, exactly; a long Kahoot header cell by
// its text before " - " or " (".
HeaderName headerName(const QString& cell);

// The name the writers give a column: Latin for text files ("level", "a"), Russian
// for spreadsheets ("Уровень"; the answers keep the game's letters A B C D).
QString latinName(Column column);
QString russianName(Column column);

// The first answer's column and the ones after it, in order.
constexpr std::array<Column, 4> kAnswerColumns = {Column::A, Column::B, Column::C, Column::D};

// The columns every table must have; the level and the difficulty may be left out.
constexpr std::array<Column, 6> kRequiredColumns = {Column::Question, Column::A, Column::B,
                                                    Column::C,        Column::D, Column::Key};

// The separators a text table may use, in the order they are tried.
constexpr std::array<char, 3> kSeparators = {';', ',', '\t'};

// The fields of one JSON line.
namespace json {
constexpr const char* kLevel = "level";
constexpr const char* kSlot = "slot";
constexpr const char* kQuestion = "question";
constexpr const char* kAnswers = "answers";
constexpr const char* kKey = "key";
} // namespace json

} // namespace questions
