/*
 * Turns the form's announcements into feed events, telling them apart by lead text, label count
 * and label identity; an announcement that fits no case posts nothing.
 */
#include "hall/GameWatch.h"

#include "game/Bands.h"
#include "game/GameState.h"
#include "game/Verdicts.h"
#include "ui/TForm1.h"

namespace hall {

GameWatch::GameWatch(ui::TForm1& form, const game::GameState& state, GameFeed& feed)
    : form_(form), state_(state), feed_(feed) {
    form_.form.setAnnouncementListener(
        [this](const QString& lead, std::initializer_list<const kit::Label*> labels) {
            announced(lead, labels);
        });
}

GameWatch::~GameWatch() {
    // The listener captures `this`, so it must not outlive the watch.
    form_.form.setAnnouncementListener(nullptr);
}

// Compares addresses, not texts, so two answers with the same wording still get their own numbers.
int GameWatch::answerOf(const kit::Label& label) const {
    const auto answers = form_.answers();
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (&answers[i].text == &label)
            return int(i) + 1;
    return 0;
}

void GameWatch::announced(const QString& lead, std::initializer_list<const kit::Label*> labels) {
    const int question = state_.QuestionNumber.text().toInt();
    if (lead == game::kRightVerdict) {
        feed_.post(Verdict{state_.ChosenAnswer.toInt(), question == game::kFinalQuestion});
    } else if (lead == game::kWrongVerdict && labels.size() == 1) {
        // The number comes from the announced label here, not from ChosenAnswer; the flag is true
        // at any question, while a right verdict sets it just at the final one.
        feed_.post(Verdict{answerOf(**labels.begin()), true});
    } else if (labels.size() == 2 && *(labels.begin() + 1) == &form_.questionText()) {
        // Kept until the four answers are announced, as that announcement does not carry the
        // question's text.
        question_ = form_.questionText().text();
    } else if (labels.size() == 4 && answerOf(**labels.begin()) == 1) {
        QuestionShown shown{question, question_, {}};
        for (std::size_t i = 0; i < shown.answers.size(); ++i)
            shown.answers[i] = (*(labels.begin() + i))->text();
        shown.postedAtNs = realtimeNs();
        feed_.post(std::move(shown));
    } else if (lead.isEmpty() && labels.size() == 1 && answerOf(**labels.begin()) != 0) {
        feed_.post(AnswerTaken{});
    }
}

} // namespace hall
