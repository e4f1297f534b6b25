// Several texts told to a screen reader at once, read as sentences.
#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// `texts` joined in order, empty ones left out: each one after the first
// starts a new sentence, with a full stop before it unless the text before
// already ends in a mark of its own ("?", ":" and the like).
QString announcementText(const QStringList& texts);

} // namespace kit
