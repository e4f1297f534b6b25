/*
 * Shows a form to screen readers as one window whose children are first the texts shown now, then
 * the children QAccessibleWidget finds. Texts are known by two numbers: the position among the
 * shown ones, which moves as texts come and go, and the entry in the reading order, which picks
 * the id of the kept interface. The reading order calls back through a listener set for the
 * object's lifetime, and its changes go out as Qt events on those same interfaces. Announcements
 * stay outside the child list.
 */
#include "kit/detail/FormAccessible.h"

#include "kit/Form.h"
#include "kit/detail/AnnouncementAccessible.h"
#include "kit/detail/FormWidget.h"
#include "kit/detail/TextAccessible.h"

namespace kit {

FormAccessible::FormAccessible(QWidget& widget, Form& form)
    : QAccessibleWidget(&widget, QAccessible::Window, form.caption()), form_(form),
      textIds_(form.readingOrder().entries().size()) {
    // The listener captures this, so the destructor has to clear it before the object goes.
    form.readingOrder().setListener(
        [this](std::size_t entry, ReadingOrder::Change change) { report(entry, change); });
}

FormAccessible::~FormAccessible() {
    // Runs while the form goes away, after its window: only the form is touched.
    form_.readingOrder().setListener({});
    for (const QAccessible::Id id : textIds_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : {announcementIds_.current, announcementIds_.previous})
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

int FormAccessible::childCount() const {
    // Texts count first: with three shown, the first button is child 3. child and indexOfChild use
    // the same offset and have to change together with this.
    return int(form_.readingOrder().shownEntries().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* FormAccessible::child(int index) const {
    const std::vector<std::size_t> shown = form_.readingOrder().shownEntries();
    if (index < 0)
        return nullptr;
    if (std::size_t(index) < shown.size())
        return textChild(shown[std::size_t(index)]);
    return QAccessibleWidget::child(index - int(shown.size()));
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<std::size_t> shown = form_.readingOrder().shownEntries();
    if (const auto* text = dynamic_cast<const TextAccessible*>(child)) {
        const auto at = std::ranges::find(shown, text->entry());
        // An entry number means something only within its own form, so a text of another form
        // gives -1, as does one that is hidden now.
        return at == shown.end() || &text->form() != this ? -1 : int(at - shown.begin());
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + int(shown.size());
}

QAccessibleInterface* FormAccessible::textChild(std::size_t entry) const {
    QAccessible::Id& id = textIds_[entry];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new TextAccessible(const_cast<FormAccessible&>(*this), entry));
    return QAccessible::accessibleInterface(id);
}

void FormAccessible::report(std::size_t entry, ReadingOrder::Change change) {
    using enum ReadingOrder::Change;
    // Looking the text up by entry works for a hidden one too, which has no child index any more.
    QAccessibleEvent event(textChild(entry), change == Shown    ? QAccessible::ObjectShow
                                             : change == Hidden ? QAccessible::ObjectHide
                                                                : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void FormAccessible::announce(const QString& text) {
    // After announcing A, B and C in turn, current is C, previous is B, and A was deleted when C
    // came.
    auto& [current, previous] = announcementIds_;
    if (previous)
        QAccessible::deleteAccessibleInterface(previous);
    previous = current;
    if (previous)
        static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(previous))->release();
    auto* next = new AnnouncementAccessible(*this, text);
    current = QAccessible::registerAccessibleInterface(next);
    QAccessibleEvent event(next, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

namespace {

QAccessibleInterface* formAccessible(const QString&, QObject* object) {
    auto* widget = dynamic_cast<FormWidget*>(object);
    return widget ? new FormAccessible(*widget, widget->form()) : nullptr;
}

} // namespace

void installFormAccessibility() {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(formAccessible);
}

} // namespace kit
