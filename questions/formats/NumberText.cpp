#include "questions/formats/NumberText.h"

#include <QLocale>
#include <cmath>

namespace questions {

QString numberText(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0) // -0 as well: a spreadsheet shows it as 0
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace questions
