// Why a spreadsheet is refused: thrown from wherever reading finds it, so that
// the reading stops at once.
#pragma once

#include "questions/formats/SheetLimits.h"

#include <QString>

namespace questions {

struct SheetRefusal {
    QString reason; // one Russian sentence for the player
};

// A file that is not what it claims to be, or is cut short.
inline SheetRefusal damagedSpreadsheet(const QString& what) {
    return {
        QStringLiteral("файл повреждён: %1; откройте его в редакторе таблиц и сохраните заново").arg(what)};
}

// A file that unpacks to more than kMaxUnpackedBytes.
inline SheetRefusal unpacksTooLarge() {
    return {QStringLiteral("таблица в распакованном виде больше %1 МиБ: столько набор вопросов не занимает; "
                           "сохраните в таблице только вопросы")
                .arg(kMaxUnpackedBytes / (1024 * 1024))};
}

} // namespace questions
