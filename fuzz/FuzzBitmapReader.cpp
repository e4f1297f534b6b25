// libFuzzer entry point: feeds arbitrary bytes to the bitmap decoder, which may only succeed or
// throw kit::Error.
#include "kit/BitmapReader.h"

#include "kit/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        kit::decodeBitmap(QByteArrayView(data, qsizetype(size)));
    } catch (const kit::Error&) {
    }
    return 0;
}
