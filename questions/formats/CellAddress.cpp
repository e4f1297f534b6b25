/*
 * Reads an A1-style address in one pass, letters then digits with an optional "$" before each, and
 * counts both from 0: "B7" gives row 6, column 1.
 */
#include "questions/formats/CellAddress.h"

#include <limits>

namespace questions {

std::optional<CellAddress> cellAddress(QStringView a1) {
    constexpr long long limit = std::numeric_limits<int>::max();
    qsizetype at = 0;
    const auto skipDollar = [&] {
        if (at < a1.size() && a1[at] == u'$')
            ++at;
    };
    skipDollar();
    long long column = 0;
    const qsizetype lettersFrom = at;
    for (; at < a1.size() && ((a1[at] >= u'A' && a1[at] <= u'Z') || (a1[at] >= u'a' && a1[at] <= u'z'));
         ++at) {
        // "AA" is 1 * 26 + 1 = 27, so index 26.
        column = column * 26 + (a1[at].toUpper().unicode() - u'A' + 1);
        // Checked at each letter, before the long long itself could overflow.
        if (column > limit)
            return std::nullopt;
    }
    if (at == lettersFrom)
        return std::nullopt;
    skipDollar();
    long long row = 0;
    const qsizetype digitsFrom = at;
    for (; at < a1.size() && a1[at] >= u'0' && a1[at] <= u'9'; ++at) {
        row = row * 10 + (a1[at].unicode() - u'0');
        if (row > limit)
            return std::nullopt;
    }
    // Row 0 is refused because written rows start at 1.
    if (at == digitsFrom || at != a1.size() || row == 0)
        return std::nullopt;
    return CellAddress{int(row - 1), int(column - 1)};
}

} // namespace questions
