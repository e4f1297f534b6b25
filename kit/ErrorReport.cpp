#include "kit/ErrorReport.h"

#include "kit/Application.h"

#include <QMessageBox>

namespace kit {

QString reportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void MessageBoxReport::show(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Application::current().title(), reportText(message),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace kit
