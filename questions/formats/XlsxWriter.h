// Writes a question table as an .xlsx in which every cell is text: a spreadsheet
// opening it never turns `3E8` into 300000000 or `04/26/26` into a date.
#pragma once

#include "questions/QuestionSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace questions {

// One sheet to write: the header cells and the rows, every cell a text.
struct SheetToWrite {
    QString name; // the sheet's name, e.g. "Вопросы"
    QStringList header;
    std::vector<QStringList> rows; // each as long as the header
    int keyColumn = -1;            // the column whose cells get a validation list, or -1
    QStringList keyChoices;        // e.g. {"1","2","3","4","A","B","C","D"}; no commas or quotes in them
};

// The bytes of an .xlsx holding `sheet`, or nullopt with the reason in `why` (Russian).
// The header row is bold and stays in view; the columns are formatted as text, so that
// what a teacher types there stays text too; the key column offers `keyChoices` in a
// list down to row 1000, or to the last row if there are more.
std::optional<QByteArray> xlsxOf(const SheetToWrite& sheet, QString* why = nullptr);

// The bank (or any set) as a sheet: header Уровень, Вопрос, A, B, C, D, Ответ, one row
// a question in level and slot order, the key as the letter of the right answer's column.
SheetToWrite sheetOf(const QuestionSet& set);

// The questions as a sheet without the level column, in the order given: a reader
// spreads such rows over the levels in row order, easiest first.
SheetToWrite sheetOf(const std::vector<Question>& questions);

} // namespace questions
