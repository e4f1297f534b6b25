// A question set the player names: the file read, checked and turned into the
// set a run plays with, or the list of everything wrong with it.
#pragma once

#include "questions/QuestionSet.h"

#include <QStringList>

namespace game {

// Larger than any set can be (15 levels of 30 questions); checked before reading.
constexpr qint64 kMaxSetFileBytes = 10 * 1024 * 1024;

struct LoadedSet {
    questions::QuestionSet questions; // empty unless ok()
    // "FILE:ROW: ..." ("FILE: ..." for the file as a whole), sorted by row: a row as a
    // spreadsheet shows it, with its column and, where it differs, the text file's line.
    QStringList problems;
    QStringList warnings; // the same way; they never keep a set from being played
    QString format;       // "CSV, UTF-8, заголовок в строке 1"
    bool ok() const { return problems.isEmpty(); }
};

// Reads the file at `path` (FILE in the messages, as given) and checks it with the
// same rules as the built-in bank. Measuring the texts needs a QGuiApplication and
// the embedded fonts (assets::registerFonts()).
LoadedSet loadQuestionSet(const QString& path);

// What a good set was read as: its format, how many questions it has and in each
// level, and its first question as read, so that garbled text shows at once.
QStringList setSummary(const LoadedSet& set);

} // namespace game
