// Which cell styles of an .ods show numbers in scientific or date form, by
// the data style each names, its own or its parent's.
#pragma once

#include "questions/formats/Spreadsheet.h"

#include <QHash>
#include <QXmlStreamReader>

namespace questions {

class OdsStyles {
  public:
    // Takes the styles inside the element `xml` is at (office:styles or
    // office:automatic-styles) and reads on to that element's end.
    void read(QXmlStreamReader& xml);
    // Number for a style that shows numbers plainly, or for no style.
    TableCell::Kind kindOf(const QString& cellStyle) const;

  private:
    struct CellStyle {
        QString parent;
        QString dataStyle;
    };
    QHash<QString, CellStyle> cellStyles_;
    QHash<QString, TableCell::Kind> dataStyles_;
};

} // namespace questions
