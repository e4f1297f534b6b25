#include "kit/detail/TextAccessible.h"

#include "kit/Form.h"
#include "kit/detail/FormAccessible.h"
#include "kit/detail/FormWidget.h"

#include <QWidget>

namespace kit {

namespace {

const ReadingOrder::Entry& entryOf(const FormAccessible& form, std::size_t entry) {
    return form.form().readingOrder().entries()[entry];
}

} // namespace

QString TextAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? entryOf(form_, entry_).name() : QString();
}

QRect TextAccessible::clientBox() const {
    return entryOf(form_, entry_).box() & QRect(QPoint(), form_.form().clientSize());
}

QRect TextAccessible::rect() const {
    // Where the screen shows the text, full screen too: a magnifier follows it there.
    const auto& window = static_cast<const FormWidget&>(form_.form().widget());
    const QRect shown = window.view().toWindow(clientBox());
    return {window.mapToGlobal(shown.topLeft()), shown.size()};
}

bool TextAccessible::isLink() const {
    return entryOf(form_, entry_).reading == Reading::Link;
}

QAccessible::Role TextAccessible::role() const {
    return isLink() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State TextAccessible::state() const {
    QAccessible::State state;
    // The texts of a closed window are no more to be seen than the window.
    state.invisible = !entryOf(form_, entry_).shown() || form_.state().invisible;
    state.disabled = !form_.form().enabled();
    state.readOnly = true;
    state.linked = isLink();
    return state;
}

void* TextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface && isLink())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TextAccessible::actionNames() const {
    return isLink() ? QStringList{pressAction()} : QStringList{};
}

void TextAccessible::doAction(const QString& action) {
    // A click at its centre: the same rules as the mouse's, such as waiting
    // for a running chain to end, and the same handler.
    if (action == pressAction() && isLink())
        form_.form().mouseClicked(clientBox().center());
}

} // namespace kit
