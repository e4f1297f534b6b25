/*
 * Builds a form's button from its settings and hands clicks to the application's event loop
 * instead of running the handler inside Qt's signal.
 */
#include "kit/PushButton.h"

#include "kit/Application.h"
#include "kit/detail/ScaledButton.h"
#include "kit/detail/StockGlyph.h"

#include <QPushButton>

namespace kit {

PushButton::PushButton(const PushButtonSettings& settings, QWidget& parent)
    : button_(new ScaledButton(settings.caption, settings.box, parent)) {
    button_->setObjectName(settings.name);
    button_->setFont(settings.font.toQFont());
    button_->setIcon(stockGlyph(settings.glyph, *button_->style()));
    // Enter presses the focused button, as Space does; the default one is marked.
    button_->setAutoDefault(true);
    button_->setDefault(settings.isDefault);
    // The handler is looked up at click time, so it may be set or replaced later; with none set a
    // click does nothing. The lambda holds `this`, so the object must stay at its address while
    // the button can be clicked.
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick_)
            Application::current().loop().post(onClick_);
    });
}

QPushButton& PushButton::widget() {
    return *button_;
}

void PushButton::setScale(qreal scale) {
    button_->setScale(scale);
}

} // namespace kit
