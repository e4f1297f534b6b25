// How a number cell's value is written for the caller.
#pragma once

#include <QString>

namespace questions {

// The shortest decimal that reads back as `value`, never in exponent form:
// 1988, 0.5, 300000000. Empty for no number (NaN, infinity), which leaves
// the cell out.
QString numberText(double value);

} // namespace questions
