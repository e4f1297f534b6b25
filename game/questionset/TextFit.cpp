#include "game/questionset/TextFit.h"

#include "questions/RussianCount.h"
#include "ui/TextSettings.h"

#include <functional>

namespace game {

using namespace questions;

namespace {

bool fits(kit::Label& label, const QString& text, int fontPixels) {
    label.setFontPixels(fontPixels);
    label.setText(text);
    return label.textFits();
}

// The longest length from `shortest` to `longest` whose start of the text fits (0 if none), for
// lengths where a shorter start never fits worse.
qsizetype longestFitting(qsizetype shortest, qsizetype longest,
                         const std::function<bool(qsizetype)>& fitsStart) {
    qsizetype fitting = 0;
    while (shortest <= longest) {
        const qsizetype middle = shortest + (longest - shortest) / 2;
        if (fitsStart(middle)) {
            fitting = middle;
            shortest = middle + 1;
        } else {
            longest = middle - 1;
        }
    }
    return fitting;
}

// `what` ("вопрос", "ответ B"), which `room` does not hold, and by about how many characters. Past
// `limit` characters the font shrinks, so each side of the limit is searched on its own.
std::optional<QString> misfit(kit::Label& label, const QString& text, qsizetype limit,
                              const std::function<int(const QString&)>& font, const QString& what,
                              const QString& room) {
    if (fits(label, text, font(text)))
        return std::nullopt;
    const auto fitsStart = [&](qsizetype length) {
        const QString start = text.first(length);
        return fits(label, start, font(start));
    };
    const qsizetype last = text.size() - 1;
    const qsizetype fitting = std::max(longestFitting(0, std::min(limit, last), fitsStart),
                                       longestFitting(limit + 1, last, fitsStart));
    return QStringLiteral("%1 длиннее, чем вмещает %2, примерно на %3: сократите его")
        .arg(what, room, russianCount(int(text.size() - fitting), "знак", "знака", "знаков"));
}

} // namespace

TextFit::TextFit()
    : question_(ui::questionTextSettings()), answers_{{kit::Label(ui::answerTextSettings(1)),
                                                       kit::Label(ui::answerTextSettings(2)),
                                                       kit::Label(ui::answerTextSettings(3)),
                                                       kit::Label(ui::answerTextSettings(4))}} {}

std::optional<QString> TextFit::questionMisfit(const QString& question) {
    return misfit(question_, question, ui::kQuestionLengthLimit, ui::questionFontPixels,
                  QStringLiteral("вопрос"), QStringLiteral("поле вопроса"));
}

std::optional<QString> TextFit::answerMisfit(int answer, const QString& text) {
    return misfit(
        answers_[std::size_t(answer - 1)], text, ui::answerLengthLimit(answer),
        [answer](const QString& start) { return ui::answerFontPixels(answer, start); },
        QStringLiteral("ответ %1").arg(QChar(answerLetter(answer))), QStringLiteral("надпись"));
}

} // namespace game
