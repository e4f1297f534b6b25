// Why a question of a Moodle export is left out, and how the warning about the
// left-out questions reads.
#pragma once

#include <QString>

#include <vector>

namespace questions {

// In the order the warnings are listed.
enum class SkipReason {
    OtherType,        // true/false, short answer, matching, essay, numerical, description, cloze...
    SeveralAllowed,   // a multiple choice that lets the player pick several answers
    Picture,          // an image in the question or in an answer
    AnswerCount,      // not four answers
    RightAnswerCount, // no fully right answer, or more than one
};

constexpr int kSkipReasonCount = int(SkipReason::RightAnswerCount) + 1;

// How many lines a warning lists before «…».
constexpr std::size_t kListedLines = 10;

// "пропущено: 2 вопроса — <why> (строки 12, 40)". `lines` holds the first
// kListedLines lines of the `count` questions.
QString skippedWarning(SkipReason reason, int count, const std::vector<int>& lines);

// The warning about questions taken with partial credit turned into a wrong answer.
QString partialCreditWarning(int count, const std::vector<int>& lines);

} // namespace questions
