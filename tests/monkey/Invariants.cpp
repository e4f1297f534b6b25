/*
 * Compares the game's state fields, the controls on the form and the loaded question pool with one
 * another, and returns a line of text for each rule that is broken. The field and scene checks
 * look only at the present moment. The question check also remembers what was shown, in `asked_`
 * and `lastQuestion_`, so one object has to follow one run from its start and be called after each
 * event; a question it never saw cannot be recognised when it comes again.
 */
#include "monkey/Invariants.h"

#include "app/Program.h"
#include "game/Ranks.h"

#include <QRegularExpression>

namespace monkey {

namespace {

// The pattern is stricter than toInt, which would also take "07" or " 7": a field must hold the
// plain form of its number, so "7" passes while "07", "+7" and an empty text fail.
bool isNumberIn(const QString& text, int lowest, int highest) {
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)$"));
    if (!decimal.match(text).hasMatch())
        return false;
    const int value = text.toInt();
    return value >= lowest && value <= highest;
}

// True when the question display (banner, question, four answers) is fully on screen.
bool questionShown(const ui::TForm1& form) {
    for (const kit::Control* control : form.questionDisplay())
        if (!control->visible())
            return false;
    return true;
}

// Not the opposite of questionShown: with some of the controls visible and others not, both return
// false.
bool questionHidden(const ui::TForm1& form) {
    for (const kit::Control* control : form.questionDisplay())
        if (control->visible())
            return false;
    return true;
}

} // namespace

QStringList Invariants::check() {
    // The question check reads the labels as what the player sees. That holds only once the scene
    // check has confirmed that an empty AnswerLock goes with a fully shown question, so any
    // earlier problem skips it.
    QStringList problems = checkFields() + checkScene();
    if (problems.isEmpty())
        problems += checkQuestionOnScreen();
    return problems;
}

QStringList Invariants::checkFields() const {
    const game::GameState& s = program_.game.state;
    QStringList problems;
    // Notes a failure and carries on, so a single call reports each broken field and not just the
    // first.
    const auto expect = [&](bool holds, const QString& what) {
        if (!holds)
            problems << what;
    };
    // 16 is one past the last question and marks a won game; checkScene reads it that way.
    expect(isNumberIn(s.QuestionNumber.text(), 1, 16), "QuestionNumber " + s.QuestionNumber.text());
    expect(s.CorrectAnswer.text().isEmpty() || isNumberIn(s.CorrectAnswer.text(), 1, 4),
           "CorrectAnswer " + s.CorrectAnswer.text());
    expect(s.AnswerLock.text().isEmpty() || s.AnswerLock.text() == game::kAnswerLocked,
           "AnswerLock " + s.AnswerLock.text());
    expect(s.ChosenAnswer.isEmpty() || isNumberIn(s.ChosenAnswer, 1, 4), "ChosenAnswer " + s.ChosenAnswer);
    expect(isNumberIn(s.GameNumber.text(), 1, 7), "GameNumber " + s.GameNumber.text());
    expect(isNumberIn(s.SlideNumber.text(), 1, 11), "SlideNumber " + s.SlideNumber.text());
    expect(isNumberIn(s.BlinkCount.text(), 0, INT_MAX), "BlinkCount " + s.BlinkCount.text());
    for (const auto& row : s.AskedFlags)
        for (const int flag : row)
            expect(flag == 0 || flag == 1, QStringLiteral("AskedFlags holds %1").arg(flag));
    return problems;
}

QStringList Invariants::checkScene() const {
    const ui::TForm1& f = program_.Form1;
    const game::GameState& s = program_.game.state;
    QStringList problems;
    const auto expect = [&](bool holds, const QString& what) {
        if (!holds)
            problems << what;
    };
    // An empty lock means the game is waiting for an answer; Image9 being visible is what marks
    // the final screen for the rules below.
    const bool waiting = s.AnswerLock.text().isEmpty();
    const bool finalScreen = f.Image9.visible();
    const bool won = s.QuestionNumber.text() == QLatin1String("16");

    // A question waits exactly while it is fully on screen and no rank shows.
    expect(waiting == (questionShown(f) && !f.Label15.visible()), "AnswerLock does not match the screen");
    if (waiting)
        expect(f.Label2.text().endsWith(QStringLiteral(" ВОПРОС")), "banner " + f.Label2.text());

    if (finalScreen) {
        // Asks for hidden, not merely for "not fully shown", so a single control left over from
        // the question is caught.
        expect(questionHidden(f), "a question shows on the final screen");
        for (const kit::Control* control : f.rankBanner())
            expect(control->visible(), control->name() + " hidden on the final screen");
        const QString rank = f.Label15.text();
        // 33 pt at 96 dots per inch is 33 * 96 / 72 = 44 pixels; the lost ranks stand at 32
        // pixels, or 24 pt.
        if (rank == game::kRankAfter15)
            expect(f.Label15.font().pixelSize == 44, "won rank not at 33 pt");
        else
            expect(f.Label15.font().pixelSize == 32 &&
                       (rank == game::kRankNone || rank == game::kRankAfter5 || rank == game::kRankAfter10),
                   "lost rank " + rank);
        expect(!won || rank == game::kRankAfter15, "a won game shows " + rank);
    } else {
        for (const kit::Control* control : f.rankBanner())
            expect(!control->visible(), control->name() + " shows outside a final screen");
        for (const kit::Timer* timer : {&f.Timer4, &f.Timer5, &f.Timer6})
            expect(!timer->enabled(), timer->name() + " runs during a game");
        // Label16 may stay visible during a game as long as it has no text.
        expect(!f.Label16.visible() || f.Label16.text().isEmpty(), "a credits slide shows during a game");
        expect(!f.Label19.visible(), "the prompt shows during a game");
        expect(!f.NewGame1.enabled(), "Ctrl+N is offered during a game");
    }
    // The background cycles only after a won game.
    expect(!f.Timer4.enabled() || (finalScreen && f.Label15.text() == game::kRankAfter15),
           "the background cycles outside a won game's screen");
    // At least one of the four must be visible; several at once are allowed.
    expect(f.Image15.visible() || f.Image14.visible() || f.Image13.visible() || f.Image1.visible(),
           "no background shows");
    expect(!(f.NewGame1.enabled() && s.GameNumber.text() == QLatin1String("7")), "an eighth game is offered");
    return problems;
}

QStringList Invariants::checkQuestionOnScreen() {
    const game::GameState& s = program_.game.state;
    const ui::TForm1& f = program_.Form1;
    if (!s.AnswerLock.text().isEmpty())
        return {};
    QStringList problems;
    const game::QuestionPool& pool = s.pool;
    // The level is the banner's first word: "5 ВОПРОС" gives 5.
    const int level = f.Label2.text().section(QLatin1Char(' '), 0, 0).toInt();
    const auto answers = f.answers();
    // Slots count from 1, so 0 can stand for "not found" and also keeps the loop going until the
    // first match.
    int slot = 0;
    for (int candidate = 1; candidate <= pool.PoolSize[level] && slot == 0; ++candidate) {
        // The question and its four answers must all agree, in order; the right question with two
        // answers swapped is no match.
        bool same = pool.QuestionText[candidate] == f.Label3.text();
        for (int answer = 1; answer <= 4; ++answer)
            same = same && pool.answer(candidate, answer) == answers[std::size_t(answer - 1)].text.text();
        if (same)
            slot = candidate;
    }
    if (slot == 0)
        return {
            QStringLiteral("the question on screen is not in level %1: %2").arg(level).arg(f.Label3.text())};
    if (s.CorrectAnswer.text() != QString::number(pool.AnswerKey[slot]))
        problems << QStringLiteral("CorrectAnswer %1, the key is %2")
                        .arg(s.CorrectAnswer.text())
                        .arg(pool.AnswerKey[slot]);

    // A new presentation: it may repeat an earlier question only once its level is used up.
    const QString question = f.Label2.text() + f.Label3.text();
    // The same question stays on screen over many events, so only a change of banner or text
    // counts as a new presentation.
    if (question != lastQuestion_) {
        lastQuestion_ = question;
        const std::pair<int, QString> key{level, f.Label3.text()};
        if (asked_.contains(key)) {
            // Counts the different questions seen at this level, each comparison adding 0 or 1.
            // With a pool of 20, a repeat after 19 is reported and a repeat after 20 is allowed.
            int askedOfLevel = 0;
            for (const auto& entry : asked_)
                askedOfLevel += entry.first == level;
            if (askedOfLevel < pool.PoolSize[level])
                problems << QStringLiteral("level %1 repeats a question with %2 of %3 asked")
                                .arg(level)
                                .arg(askedOfLevel)
                                .arg(pool.PoolSize[level]);
        }
        // Inserting a repeat leaves the set unchanged, so the count above never exceeds the number
        // of different texts.
        asked_.insert(key);
    }
    return problems;
}

} // namespace monkey
