// bank-dump: prints the question bank, one JSON object a line, in level and slot order.
#include "game/bank/Bank.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// A JSON string literal of UTF-8 text, held exactly as it stands.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace

int main() {
    for (int level = 1; level <= game::bank::kLevelCount; ++level) {
        int slot = 1;
        for (const game::bank::BankQuestion& question : game::bank::level(level)) {
            std::printf("{\"level\":%d,\"slot\":%d,\"question\":%s,\"answers\":[", level, slot++,
                        quoted(question.question).c_str());
            for (std::size_t i = 0; i < question.answers.size(); ++i)
                std::printf("%s%s", i ? "," : "", quoted(question.answers[i]).c_str());
            std::printf("],\"key\":%d}\n", question.key);
        }
    }
    return 0;
}
