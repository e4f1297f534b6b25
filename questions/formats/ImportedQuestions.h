// What reading a Moodle question-bank export (Moodle XML, GIFT or Aiken) gives:
// the questions the game can play, in file order, and notes about the rest.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace questions {

// A multiple-choice question with four answers and one of them right. Its
// texts are as the file has them, made plain: the caller checks them.
struct ImportedQuestion {
    int line;                       // the line of the file where the question starts (1-based)
    QString question;               // plain text
    std::array<QString, 4> answers; // plain text, in the file's order
    int key;                        // 1..4: the fully right answer

    bool operator==(const ImportedQuestion&) const = default;
};

// A note about the file, in Russian; line 0 is the file as a whole.
struct ImportNote {
    int line;
    QString text;

    bool operator==(const ImportNote&) const = default;
};

struct ImportedQuestions {
    std::vector<ImportedQuestion> questions;
    // What was dropped or skipped on the way; the questions taken are still good.
    std::vector<ImportNote> warnings;
    // What could not be read: the whole file (line 0 or the line where reading
    // stopped) or one question.
    std::vector<ImportNote> problems;
};

} // namespace questions
