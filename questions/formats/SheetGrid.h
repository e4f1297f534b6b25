// The cells of a workbook as a reader finds them, in any order, held to the
// caps of SheetLimits.h: a cell past one throws SheetRefusal.
#pragma once

#include "questions/formats/Spreadsheet.h"

#include <map>

namespace questions {

class SheetGrid {
  public:
    // The new sheet's index, counted from 0 in the order sheets are added.
    int addSheet(const QString& name);
    // `row` and `column` count from 0. A cell with no text is no cell; a
    // cell set again replaces the first.
    void setCell(int sheet, qint64 row, qint64 column, TableCell cell);
    std::vector<Sheet> finish() const;

  private:
    struct GridSheet {
        QString name;
        std::map<int, std::vector<TableCell>> rows;
    };
    std::vector<GridSheet> sheets_;
    int filledRows_ = 0;
};

} // namespace questions
