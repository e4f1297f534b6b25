/*
 * Turns a column index into spreadsheet letters, found from the last to the first.
 */
#include "questions/formats/Table.h"

namespace questions {

QString columnLetter(int column) {
    QString letters;
    // There is no zero digit, hence the minus one: 27 gives "B", then "A", so "AB".
    for (qint64 rest = qint64(column) + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + int((rest - 1) % 26)));
    return letters;
}

} // namespace questions
