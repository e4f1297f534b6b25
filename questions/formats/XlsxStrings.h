// The text of an .xlsx's strings: its shared strings, and strings kept in a
// cell.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace questions {

// The text of the string item `xml` is at (si, is), read to its end: its
// runs joined, phonetic guides left out, _xHHHH_ escapes decoded.
QString xlsxStringItem(QXmlStreamReader& xml);

// The shared strings part's items, by index. Throws SheetRefusal when it cannot
// be read.
std::vector<QString> xlsxSharedStrings(const QByteArray& part);

} // namespace questions
