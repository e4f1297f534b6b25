// A picture as the program holds it: its pixels and where they came from.
#pragma once

#include <QImage>
#include <QString>

namespace kit {

struct Picture {
    QString source; // the embedded picture's name or the file it was read from
    QImage image;
};

// Reads a Windows bitmap file completely; throws kit::Error on failure.
Picture readPictureFile(const QString& path);

} // namespace kit
