/*
 * Turns an error message into a punctuated, blocking message box titled with the running
 * application's title.
 */
#include "kit/ErrorReport.h"

#include "kit/Application.h"

#include <QMessageBox>

namespace kit {

QString reportText(const QString& message) {
    // "Disk full" gains a stop; "Done!" does not, as "!" sorts before ".".
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.exec();
}

void MessageBoxReport::show(const QString& message) {
    showErrorBox(Application::current().title(), reportText(message));
}

} // namespace kit
