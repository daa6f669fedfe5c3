#pragma once

#include <limits>

namespace grafici {

// Every number of the program is an x87 extended real: 64-bit significand,
// 15-bit exponent. Results are specified to the bit in this format.
using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64,
              "Real must be the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<Real>::max_exponent == 16384,
              "Real must have the 15-bit exponent of the x87 extended format");
static_assert(std::numeric_limits<Real>::has_denorm == std::denorm_present,
              "Real must support denormals");

}  // namespace grafici
