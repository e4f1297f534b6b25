// The XML namespaces of OpenDocument that an .ods is read by.
#pragma once

#include <QString>

namespace questions::odf {

inline const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
inline const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
inline const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
inline const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
inline const QString number = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");

} // namespace questions::odf
