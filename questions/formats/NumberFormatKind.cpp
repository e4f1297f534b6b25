/*
 * Sorts a spreadsheet number format into scientific, date or plain by scanning its code from left
 * to right, where the first telling character decides. Without a code, the format's id alone is
 * looked up among fixed ranges. The scan steps over literal parts first, so that a letter inside
 * them is never taken for a date.
 */
#include "questions/formats/NumberFormatKind.h"

#include <algorithm>

namespace questions {

namespace {

using Kind = TableCell::Kind;

Kind builtInKind(std::size_t id) {
    if (id == 11 || id == 48) // 0.00E+00, ##0.0E+0
        return Kind::ScientificNumber;
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return Kind::DateTime;
    return Kind::Number;
}

bool isDatePart(QChar c) {
    switch (c.toLower().unicode()) {
    case 'd':
    case 'm':
    case 'y':
    case 'h':
    case 's':
        return true;
    default:
        return false;
    }
}

} // namespace

TableCell::Kind numberFormatKind(std::size_t id, QStringView code) {
    if (code.isEmpty())
        return builtInKind(id);
    // Quoted text, escaped and padding characters, and bracketed colours,
    // conditions and currencies are shown as they are; only a bracket of
    // elapsed time ([h], [mm], [ss]) counts.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Steps over the character after the mark too, so the d in `0\d` does not make the
            // format a date.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            const QStringView inside = code.mid(i + 1, close < 0 ? -1 : close - i - 1);
            // The empty check matters: all_of is true for an empty range, so `[]` would otherwise
            // count as elapsed time.
            if (!inside.isEmpty() &&
                std::ranges::all_of(inside, [](QChar part) { return QStringView(u"hHmMsS").contains(part); }))
                return Kind::DateTime;
            i = close < 0 ? code.size() : close;
        } else if ((c == u'E' || c == u'e') && i + 1 < code.size() &&
                   (code[i + 1] == u'+' || code[i + 1] == u'-')) {
            // An E counts only with a sign after it, as in `0.0E+0`.
            return Kind::ScientificNumber;
        } else if (isDatePart(c)) {
            return Kind::DateTime;
        }
    }
    return Kind::Number;
}

} // namespace questions
