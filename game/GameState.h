// The game's state. The numbers are decimal texts held in hidden labels of the
// main window and compared as texts; the rest are plain members.
#pragma once

#include "game/QuestionPool.h"
#include "game/QuestionSet.h"

#include <QString>
#include <array>

namespace kit {
class Label;
}
namespace ui {
class TForm1;
}

namespace game {

// `AnswerLock` while answer keys are ignored; it is empty while a question waits.
inline const QString kAnswerLocked = QStringLiteral("FINAL ANSWER");

// Parses a field's decimal text, adds one and writes it back.
void increment(kit::Label& field);
// A field's decimal text as a number.
int number(const kit::Label& field);

struct GameState {
    // `questions` outlives the state: the run's question set.
    GameState(ui::TForm1& form, const QuestionSet& questions);

    kit::Label& CorrectAnswer;  // "1".."4" (A..D) of the question on screen
    kit::Label& QuestionNumber; // "1".."16"
    kit::Label& AnswerLock;     // "FINAL ANSWER" while answer keys are ignored, else empty
    kit::Label& SlideNumber;    // the credits slide the next tick shows
    kit::Label& BlinkCount;     // ticks of the prompt blinking, never reset
    kit::Label& GameNumber;     // "1".."7"

    QString ChosenAnswer; // "1".."4", the player's last choice
    // 1 where the question in pool slot S of level L was asked in this run.
    std::array<std::array<int, LevelCount + 1>, PoolCapacity + 1> AskedFlags{};
    // When each question was last asked, counted in questions asked this run.
    std::array<std::array<int, LevelCount + 1>, PoolCapacity + 1> AskedOrder{};
    int askedCount = 0;

    QuestionPool pool;
};

} // namespace game
