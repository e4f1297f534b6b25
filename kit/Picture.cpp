#include "kit/Picture.h"

#include "kit/BitmapReader.h"

namespace kit {

Picture readPictureFile(const QString& path) {
    return Picture{path, readBitmapFile(path)};
}

} // namespace kit
