#include "game/questionset/TextFit.h"

#include "ui/TextSettings.h"

namespace game {

using namespace questions;

namespace {

// `what` ("вопрос", "ответ B") measured in `label`, which it does not fit, or nothing.
std::optional<QString> misfit(kit::Label& label, int fontPixels, const QString& text, const QString& what,
                              const QString& room) {
    label.setFontPixels(fontPixels);
    label.setText(text);
    if (label.textFits())
        return std::nullopt;
    const QSize extent = label.textExtent();
    const QSize box = label.box().size();
    if (extent.width() > box.width())
        return QStringLiteral("%1 шириной %2 px, а %3 вмещает %4 px (шрифт %5 px): сократите его")
            .arg(what)
            .arg(extent.width())
            .arg(room)
            .arg(box.width())
            .arg(fontPixels);
    return QStringLiteral("%1 высотой %2 px, а %3 вмещает %4 px (шрифт %5 px): сократите его")
        .arg(what)
        .arg(extent.height())
        .arg(room)
        .arg(box.height())
        .arg(fontPixels);
}

} // namespace

TextFit::TextFit()
    : question_(ui::questionTextSettings()), answers_{{kit::Label(ui::answerTextSettings(1)),
                                                       kit::Label(ui::answerTextSettings(2)),
                                                       kit::Label(ui::answerTextSettings(3)),
                                                       kit::Label(ui::answerTextSettings(4))}} {}

std::optional<QString> TextFit::questionMisfit(const QString& question) {
    return misfit(question_, ui::questionFontPixels(question), question, QStringLiteral("вопрос"),
                  QStringLiteral("поле вопроса"));
}

std::optional<QString> TextFit::answerMisfit(int answer, const QString& text) {
    return misfit(answers_[std::size_t(answer - 1)], ui::answerFontPixels(answer, text), text,
                  QStringLiteral("ответ %1").arg(QChar(u'A' + answer - 1)), QStringLiteral("надпись"));
}

} // namespace game
