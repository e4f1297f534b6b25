// What the program does with a question set named on its command line: check
// it, refuse it with its problems, or write the built-in bank out as one.
#pragma once

#include <QStringList>

namespace app {

// The exit status of a set that breaks a rule, of an export that fails (it
// would overwrite a file, say), and of a command line that makes no sense.
constexpr int kRefusedStatus = 2;

// --check: a good set's summary on standard output and its warnings on standard
// error, 0; a bad set's problems, 2.
// Needs a GUI application (text is measured as the game draws it), not a display.
int checkSet(const QString& file);

// --export: the built-in bank written to `file`, or why not (status 2).
int exportBank(const QString& file);

// Every warning on standard error, one a line: a warning never goes to a box.
void reportWarnings(const QStringList& warnings);

// Every problem on standard error, one a line; when `inBox`, the first twenty
// (and how many more there are) in an error box as well.
void reportProblems(const QStringList& problems, bool inBox);
// Why the game cannot start, for a reason other than its set (a screen or a
// port): one line on standard error, and when `inBox` in an error box alone.
void reportRefusal(const QString& line, bool inBox);

} // namespace app
