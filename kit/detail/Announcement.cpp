/*
 * Joins texts into sentences, choosing each separator by the last character so far: "Draw",
 * "Again?", "Yes" give "Draw. Again? Yes".
 */
#include "kit/detail/Announcement.h"

namespace kit {

QString announcementText(const QStringList& texts) {
    QString joined;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined +=
                QStringView(u".?!:;…").contains(joined.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
        joined += text;
    }
    return joined;
}

} // namespace kit
