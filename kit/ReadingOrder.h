// What a screen reader reads of a form: chosen labels in reading order, each
// one exposed while it shows some text. Stacking order says nothing about
// reading order, and a form's hidden plumbing is never listed here.
#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace kit {

class Label;

enum class Reading {
    Text, // static text
    Link, // text that does something when pressed
};

class ReadingOrder {
  public:
    struct Entry {
        const Label* marker; // a label read just before the text, such as "A:", or null
        const Label* label;
        Reading reading;

        // Whether the label, and its marker if any, are visible with some text.
        bool shown() const;
        // The marker's text and the label's, joined by a blank, every run of
        // blanks and line breaks read as one blank, shown or not.
        QString text() const;
        // While shown: `text()`; else empty.
        QString name() const;
        // The box of the label, and of its marker if any.
        QRect box() const;
    };

    void add(const Label& label, Reading reading = Reading::Text);
    // `label` read after `marker` as one text, only while both show: a marker
    // such as "A:" means nothing when read alone.
    void add(const Label& marker, const Label& label);

    const std::vector<Entry>& entries() const { return entries_; }

    // The entries shown now, in reading order.
    std::vector<std::size_t> shownEntries() const;
    // `label` as its entry reads it, shown or not ("A: ..." for a marked
    // text); a label outside the order reads as its own text.
    QString textOf(const Label& label) const;

    enum class Change { Shown, Hidden, Renamed };
    using Listener = std::function<void(std::size_t entry, Change change)>;
    // From now on `listener` hears of every entry that appears, disappears or
    // changes its name; an empty one stops that.
    void setListener(Listener listener);
    // A control of the form has changed.
    void changed();

  private:
    std::vector<Entry> entries_;
    Listener listener_;
    std::vector<QString> heard_; // by entry: the name last told, empty while hidden
};

} // namespace kit
