/*
 * Lets an address through to the desktop only if it parses strictly, has a host and uses http or
 * https: "mailto:someone" fails for want of a host already.
 */
#include "kit/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace kit {

bool isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool shellOpen(const QString& address) {
    return isWebAddress(address) && QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace kit
