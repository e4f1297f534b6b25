/*
 * Works out how a CSV header line is laid out. The separator is picked from the raw line, before
 * it is split; once it has been split into a record, its cells are matched to the known columns,
 * giving a map from column to cell. Faults are gathered as problems with the header's line number
 * instead of stopping at the first, so a caller must look at them before relying on the map.
 */
#include "questions/formats/CsvHeader.h"

#include "questions/ShownText.h"

namespace questions {

namespace {

const QString kHeaderNeeded =
    QStringLiteral("нужен заголовок level;question;a;b;c;d;key (латинскими буквами)");

// In the order of the Column enum: an index found here is used as a Column value, so the two must
// change together.
const std::array<QString, ColumnCount> kColumnNames = {
    QStringLiteral("level"), QStringLiteral("question"), QStringLiteral("a"),  QStringLiteral("b"),
    QStringLiteral("c"),     QStringLiteral("d"),        QStringLiteral("key")};

// The column a header cell names, or -1.
int columnNamed(const QString& cell) {
    QString name = cell.trimmed().toCaseFolded();
    // The literals here and two lines below are Cyrillic letters, replaced by the Latin ones they
    // look like.
    if (name == QStringLiteral("а"))
        name = QStringLiteral("a");
    else if (name == QStringLiteral("с"))
        name = QStringLiteral("c");
    const auto found = std::find(kColumnNames.begin(), kColumnNames.end(), name);
    return found == kColumnNames.end() ? -1 : int(found - kColumnNames.begin());
}

// Cyrillic В gets its own message, since on screen it can't be told from a correct Latin B.
QString unknownColumn(const QString& cell) {
    if (cell.trimmed().toCaseFolded() == QStringLiteral("в"))
        return QStringLiteral(
                   "столбец «%1» не распознан: кириллическая «В» с виду B, но по-русски это третья "
                   "буква; %2")
            .arg(shownText(cell.trimmed()), kHeaderNeeded);
    return QStringLiteral("столбец «%1» не распознан: %2").arg(shownText(cell.trimmed()), kHeaderNeeded);
}

} // namespace

Separator separatorOf(QByteArrayView headerLine, int line) {
    int semicolons = 0, commas = 0;
    bool quoted = false;
    for (const char c : headerLine) {
        // A doubled quote flips this twice and leaves it as it was. In level;"a,b";key the comma
        // is not counted, so the semicolon is chosen.
        quoted ^= c == '"';
        semicolons += !quoted && c == ';';
        commas += !quoted && c == ',';
    }
    if (semicolons > 0 && commas == 0)
        return {';', std::nullopt};
    if (commas > 0 && semicolons == 0)
        return {',', std::nullopt};
    const QString why = semicolons > 0 ? QStringLiteral("в заголовке есть и «;», и «,»: столбцы разделяет "
                                                        "что-то одно")
                                       : QStringLiteral("в заголовке нет разделителя «;» или «,»");
    // The semicolon only fills the field here; the problem is what tells that no separator was
    // settled.
    return {';', SetProblem{line, QStringLiteral("%1; %2").arg(why, kHeaderNeeded)}};
}

int cellsUsed(const QStringList& cells, int width) {
    int used = int(cells.size());
    // For a width of 8, ten cells with the last two empty count as 8, but with the tenth filled
    // they count as 10. A cell of blanks is not empty here.
    while (used > width && cells[used - 1].isEmpty())
        --used;
    return used;
}

CsvHeader readHeader(const CsvRecord& header) {
    CsvHeader result;
    // Marks each column as not found; 0 would mean the first cell.
    result.cellOf.fill(-1);
    // Width 0 lets all the empty cells at the end go. An empty one between names stays and is
    // reported as unknown.
    result.width = cellsUsed(header.cells, 0);
    bool allKnown = true;
    for (int cell = 0; cell < result.width; ++cell) {
        const QString& text = header.cells[cell];
        const int column = columnNamed(text);
        if (column < 0) {
            allKnown = false;
            // When a name repeats, the first cell keeps the column and the later one is only
            // reported.
            result.problems.push_back({header.line, unknownColumn(text)});
        } else if (result.cellOf[std::size_t(column)] >= 0) {
            result.problems.push_back({header.line, QStringLiteral("столбец «%1» повторяется: %2")
                                                        .arg(shownText(text.trimmed()), kHeaderNeeded)});
        } else {
            result.cellOf[std::size_t(column)] = cell;
        }
    }
    // With a column not understood, the missing one is most likely that one: it is named already.
    if (allKnown)
        for (int column = 0; column < ColumnCount; ++column)
            if (result.cellOf[std::size_t(column)] < 0)
                result.problems.push_back(
                    {header.line, QStringLiteral("нет столбца «%1»: %2")
                                      .arg(kColumnNames[std::size_t(column)], kHeaderNeeded)});
    return result;
}

} // namespace questions
