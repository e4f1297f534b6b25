/*
 * Gathers lines from a LineReader into blocks, each numbered by its first kept line. A blank line
 * ends a block only once one has begun, while a comment or category line inside a block is left
 * out without ending it.
 */
#include "questions/formats/GiftBlocks.h"

namespace questions {

bool isGiftComment(QStringView line) {
    return line.trimmed().startsWith(u"//");
}

bool isGiftCategory(QStringView line) {
    return line.trimmed().startsWith(u"$CATEGORY:");
}

std::optional<GiftBlock> GiftBlocks::next() {
    std::optional<GiftBlock> block;
    while (const std::optional<QStringView> line = lines_.next()) {
        if (line->trimmed().isEmpty()) {
            if (block)
                return block;
        } else if (!isGiftComment(*line) && !isGiftCategory(*line)) {
            if (block)
                block->text.append(u'\n').append(*line);
            else
                block = GiftBlock{lines_.number(), line->toString()};
        }
    }
    return block;
}

} // namespace questions
