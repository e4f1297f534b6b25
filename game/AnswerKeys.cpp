#include "game/AnswerKeys.h"

#include "questions/SetShape.h"

#include <QStringView>

namespace game {

namespace {

// One row an answer: every character that chooses it.
constexpr QStringView kKeys[questions::AnswerCount] = {u"aA1фФ", u"bB2иИ", u"cC3сС", u"dD4вВ"};

} // namespace

int answerForCharacter(QChar typed) {
    for (int answer = 1; answer <= questions::AnswerCount; ++answer)
        if (kKeys[answer - 1].contains(typed))
            return answer;
    return 0;
}

} // namespace game
