#include "kit/PushButton.h"

#include "kit/Application.h"

#include <QPushButton>
#include <QStyle>

namespace kit {

PushButton::PushButton(const PushButtonSpec& spec, QWidget& parent)
    : button_(new QPushButton(spec.caption, &parent)) {
    button_->setObjectName(spec.name);
    button_->setGeometry(spec.box);
    button_->setFont(spec.font.toQFont());
    button_->setIcon(button_->style()->standardIcon(spec.glyph == Glyph::Ok ? QStyle::SP_DialogOkButton
                                                                            : QStyle::SP_DialogCancelButton));
    // Enter presses the focused button, as Space does; the default one is marked.
    button_->setAutoDefault(true);
    button_->setDefault(spec.isDefault);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (onClick_)
            Application::current().loop().post(onClick_);
    });
}

} // namespace kit
