// The question bank as constant tables, one array per level, compiled into the program.
#pragma once

#include "questions/SetShape.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace game::bank {

// One question of the bank: its text, the answers A..D in display order and the
// number of the right one (1 = A .. AnswerCount = D). Texts are UTF-8 and limited to
// characters that the Windows Cyrillic code page can hold.
struct BankQuestion {
    std::string_view question;
    std::array<std::string_view, questions::AnswerCount> answers;
    int key;
};

template <std::size_t Count>
using Level = std::array<BankQuestion, Count>;

extern const Level<14> level1;
extern const Level<11> level2;
extern const Level<7> level3;
extern const Level<11> level4;
extern const Level<23> level5;
extern const Level<17> level6;
extern const Level<20> level7;
extern const Level<27> level8;
extern const Level<23> level9;
extern const Level<26> level10;
extern const Level<26> level11;
extern const Level<16> level12;
extern const Level<20> level13;
extern const Level<10> level14;
extern const Level<7> level15;

} // namespace game::bank
