// What the Moodle-export readers share: the rule for taking a question with
// graded answers, the cap on the questions taken and the warnings about the
// questions left out, one per reason.
#pragma once

#include "questions/formats/ImportedQuestions.h"
#include "questions/formats/SkipReason.h"

#include <QString>

#include <array>
#include <vector>

namespace questions {

// More questions than this make a problem and stop the reading: a game needs
// far fewer, and it keeps a hostile file from growing memory for long.
constexpr int kMaxImportedQuestions = 10'000;
// Past this many problems the file is surely of another kind: one more problem
// says so and the reading stops.
constexpr int kMaxImportProblems = 100;

// An answer with Moodle's grade: 100 for the fully right one, 0 for a wrong one,
// in between for partial credit, below 0 for a penalty.
struct GradedAnswer {
    QString text;
    double percent;
};

class QuestionTally {
  public:
    // Takes the question (texts already plain) if it has four answers and exactly
    // one is fully right; partial credit counts as wrong, with a warning.
    // Otherwise the question is skipped for its reason.
    void offer(int line, const QString& question, const std::vector<GradedAnswer>& answers);
    void skip(int line, SkipReason reason);
    void problem(int line, const QString& text);

    // True once a question or a problem past its cap came: the reader stops.
    bool stopped() const { return stopped_; }

    // The questions taken; the warnings: partial credit first, then one per
    // skip reason; the problems in file order.
    ImportedQuestions result() &&;

  private:
    // How many questions one warning is about, and the first of their lines.
    struct Lines {
        int count = 0;
        std::vector<int> first;
        void add(int line);
    };

    ImportedQuestions read_;
    std::array<Lines, kSkipReasonCount> skipped_;
    Lines partialCredit_;
    bool stopped_ = false;
};

} // namespace questions
