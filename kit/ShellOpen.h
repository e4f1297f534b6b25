// Hands a web address to the desktop's default handler.
#pragma once

#include <QString>

namespace kit {

// Whether `address` is an absolute http or https address with a host: the
// only kind ever handed to the desktop.
bool isWebAddress(const QString& address);

// Opens an http or https address; any other address is refused. Returns
// whether the desktop took it; the player is told nothing either way.
bool shellOpen(const QString& address);

} // namespace kit
