// A cell's address as .xlsx writes it ("B7", "$B$7").
#pragma once

#include <QStringView>
#include <optional>

namespace questions {

struct CellAddress {
    int row;    // from 0
    int column; // from 0
};

// None when `a1` is no address, or one past what a row or column index holds.
std::optional<CellAddress> cellAddress(QStringView a1);

} // namespace questions
