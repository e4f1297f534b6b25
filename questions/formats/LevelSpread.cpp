/*
 * Gives questions their levels from their place in the list. spreadInOrder first asks
 * spreadProblem whether the count fits, and only then overwrites the levels through spreadLevel,
 * so on a problem the rows stay as they were.
 */
#include "questions/formats/LevelSpread.h"

#include "questions/RussianCount.h"

#include <cstdint>

namespace questions {

int spreadLevel(int index, int count, int first, int levels) {
    int level = 1;
    // With 20 questions over 15 levels the bounds are 1, 2, 4 and so on: question 1 gets level 2,
    // questions 2 and 3 get level 3. The product is taken in 64 bits so that it cannot overflow an
    // int.
    while (level < levels && std::int64_t(index) >= std::int64_t(level) * count / levels)
        ++level;
    return first + level - 1;
}

std::optional<SetProblem> spreadProblem(int count) {
    if (count < LevelCount)
        return SetProblem{
            0, QStringLiteral("в наборе %1, а в игре %2 уровней по вопросу на каждый: нужно не меньше %2 "
                              "вопросов (или столбец уровня)")
                   .arg(russianCount(count, "вопрос", "вопроса", "вопросов"))
                   .arg(LevelCount)};
    if (count > kMostSpreadQuestions)
        return SetProblem{
            0, QStringLiteral("в наборе %1, а в игре помещается не больше %2 (по %3 на уровень): уберите "
                              "лишние")
                   .arg(russianCount(count, "вопрос", "вопроса", "вопросов"))
                   .arg(kMostSpreadQuestions)
                   .arg(PoolCapacity)};
    return std::nullopt;
}

std::optional<SetProblem> spreadInOrder(std::vector<SetRow>& rows) {
    const int count = int(rows.size());
    if (std::optional<SetProblem> problem = spreadProblem(count))
        return problem;
    for (int index = 0; index < count; ++index)
        rows[std::size_t(index)].level = spreadLevel(index, count, 1, LevelCount);
    return std::nullopt;
}

} // namespace questions
