/*
 * Keeps a form's readable labels in the order they were added and tells one listener how their
 * names change. Entries hold pointers, so the labels must outlive the order. A name is empty
 * exactly while its entry is hidden, which lets changed() tell appearing, disappearing and
 * renaming apart by comparing each name with the one last told.
 */
#include "kit/ReadingOrder.h"

#include "kit/Label.h"

#include <algorithm>

namespace kit {

namespace {

bool shows(const Label* label) {
    return label && label->visible() && !label->text().trimmed().isEmpty();
}

} // namespace

bool ReadingOrder::Entry::shown() const {
    return shows(label) && (!marker || shows(marker));
}

QString ReadingOrder::Entry::text() const {
    const QString text = label->text().simplified();
    return marker ? marker->text().simplified() + ' ' + text : text;
}

QString ReadingOrder::Entry::name() const {
    return shown() ? text() : QString();
}

QRect ReadingOrder::Entry::box() const {
    return marker ? marker->box() | label->box() : label->box();
}

std::vector<std::size_t> ReadingOrder::shownEntries() const {
    std::vector<std::size_t> shown;
    for (std::size_t entry = 0; entry < entries_.size(); ++entry)
        if (entries_[entry].shown())
            shown.push_back(entry);
    return shown;
}

QString ReadingOrder::textOf(const Label& label) const {
    const auto entry = std::ranges::find(entries_, &label, &Entry::label);
    return entry == entries_.end() ? label.text().simplified() : entry->text();
}

void ReadingOrder::setListener(Listener listener) {
    listener_ = std::move(listener);
    // The present names are the starting point, so the new listener hears only of later changes.
    heard_.clear();
    for (const Entry& entry : entries_)
        heard_.push_back(entry.name());
}

void ReadingOrder::changed() {
    if (!listener_)
        return;
    // Entries added since the last call start with an empty name and are told as Shown once they
    // show.
    heard_.resize(entries_.size());
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        QString name = entries_[entry].name();
        if (name == heard_[entry])
            continue;
        // "" to "A: Yes" is Shown, "A: Yes" to "A: No" is Renamed, "A: No" to "" is Hidden.
        const Change change = heard_[entry].isEmpty() ? Change::Shown
                              : name.isEmpty()        ? Change::Hidden
                                                      : Change::Renamed;
        // Stored before the call, so a listener that calls changed() again is not told the same
        // change twice.
        heard_[entry] = std::move(name);
        listener_(entry, change);
    }
}

void ReadingOrder::add(const Label& label, Reading reading) {
    entries_.push_back({nullptr, &label, reading});
}

void ReadingOrder::add(const Label& marker, const Label& label) {
    entries_.push_back({&marker, &label, Reading::Text});
}

} // namespace kit
