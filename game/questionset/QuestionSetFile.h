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
    QStringList problems;  // "FILE:LINE: ..." ("FILE: ..." for the file as a whole), sorted by line
    bool ok() const { return problems.isEmpty(); }
};

// Reads the file at `path` (FILE in the messages, as given) and checks it with the
// same rules as the built-in bank. Measuring the texts needs a QGuiApplication and
// the embedded fonts (assets::registerFonts()).
LoadedSet loadQuestionSet(const QString& path);

// One line: how many questions the set has, and how many in each level.
QString setSummary(const questions::QuestionSet& set);

} // namespace game
