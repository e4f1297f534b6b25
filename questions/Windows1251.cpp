#include "questions/Windows1251.h"

#include <string_view>

namespace questions {

namespace {

// The characters of the code page beyond ASCII, in byte order 0x80..0xBF (U+FFFF
// stands in for 0x98, which has none); 0xC0..0xFF are А..я.
constexpr char16_t kWindows1251High[] =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFF™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";

} // namespace

bool inWindows1251(char32_t c) {
    if (c >= 0x20 && c < 0x7f)
        return true;
    if (c >= 0x0410 && c <= 0x044f)
        return true;
    return c < 0xffff && std::u16string_view(kWindows1251High).find(char16_t(c)) != std::u16string_view::npos;
}

} // namespace questions
