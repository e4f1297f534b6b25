// bank-dump: prints the question bank, one JSON object a line, in level and slot order.
#include "game/QuestionSet.h"
#include "questions/formats/SetWriter.h"

#include <cstdio>

int main() {
    const QByteArray lines = questions::jsonLinesOf(game::builtInQuestions());
    return std::fwrite(lines.constData(), 1, std::size_t(lines.size()), stdout) == std::size_t(lines.size())
               ? 0
               : 1;
}
