// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The functions the study's and the exact view's benchmarks run on.

#include <array>

namespace grafici {

struct StudyInput {
  const char* name;
  const char* a;
  const char* b;
  std::array<const char*, 8> coefficients;  // a', b', c', d', a'', b'', c'', d''
};

inline constexpr StudyInput kOrdinary[] = {
    {"reciprocal", "-1", "1", {"0", "0", "0", "1", "0", "0", "1", "0"}},
    {"parabola", "-5", "5", {"0", "1", "0", "-1", "0", "0", "0", "1"}},
    {"odd_cubic_over_quadratic", "-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"}},
    {"hole", "-5", "5", {"0", "0", "1", "-1", "0", "1", "0", "-1"}},
    {"cubic_over_cubic", "-3", "4", {"2", "-3", "-1", "5", "1", "1", "-2", "-1"}},
    {"decimals", "-2.5", "7.25", {"0.3", "-1.7", "2.2", "0.9", "1.1", "0.4", "-3.3", "0.05"}},
    {"twenty_digits",
     "-10",
     "10",
     {"1.2345678901234567890", "-9.8765432109876543210", "3.1415926535897932385",
      "-2.7182818284590452354", "0.57721566490153286061", "1.4142135623730950488",
      "-1.7320508075688772935", "2.2360679774997896964"}},
    {"exponents_30",
     "-1e-10",
     "1e10",
     {"1.2345678901234567890e-30", "-9.8765432109876543210e30", "3.1415926535897932385e-7",
      "-2.7182818284590452354e12", "5.7721566490153286061e29", "1.4142135623730950488e-29",
      "-1.7320508075688772935e3", "2.2360679774997896964e-11"}},
};

// Far from the coefficients of practice, still accepted by the parser.
inline constexpr StudyInput kHardest[] = {
    {"range_ends",
     "-1e4000",
     "1e4000",
     {"1e4000", "-1e-4000", "1e-4000", "-1e4000", "1e-4000", "1e4000", "-1e4000", "1e-4000"}},
    {"largest_and_denormal",
     "-1e-4950",
     "1.18973149535723176502e4932",
     {"1.18973149535723176502e4932", "3.6e-4951", "-1.18973149535723176502e4932", "3.6e-4951",
      "-3.6e-4951", "1.18973149535723176502e4932", "3.6e-4951", "-1.18973149535723176502e4932"}},
    {"twenty_digits_spread",
     "-1.2345678901234567890e-4000",
     "9.8765432109876543210e4000",
     {"1.2345678901234567890e4000", "-9.8765432109876543210e-4000", "3.1415926535897932385e2000",
      "-2.7182818284590452354e-2000", "5.7721566490153286061e-3000", "1.4142135623730950488e3000",
      "-1.7320508075688772935e-1000", "2.2360679774997896964e1000"}},
    // Zeros and poles paired within 1e-8000 of ±√2: F′ has roots clustered
    // at an irrational point.
    {"cluster_at_root_two",
     "-3",
     "3",
     {"1e4000", "0", "-2e4000", "1e-4000", "0", "1e4000", "1e-4000", "-2e4000"}},
    // A·(x − 1)³ as rounded, over a denominator of the same size: clusters
    // of three roots at 1 in F′ and F″.
    {"triple_cluster",
     "-1e4000",
     "1e4000",
     {"1e4000", "-3e4000", "3e4000", "-1e4000", "1e-4000", "1e4000", "-2e4000", "1e4000"}},
    // The slowest found among random mixes of extreme coefficients: two
    // values compared exactly, named by a polynomial of 270,000-bit coefficients.
    {"mixed_extremes",
     "3",
     "-1e-4950",
     {"-1.18973149535723176502e4932", "0", "3.6e-4951", "1", "3e4000",
      "1.18973149535723176502e4932", "-1e-4000", "1.18973149535723176502e4932"}},
    // The slowest two of 6,553 random mixes of extreme coefficients and ends.
    {"random_slowest",
     "1e-4000",
     "10",
     {"7e30", "-1e-1000", "-1e-1000", "-1e4000", "-1e4000", "-1e-1000", "3.6e-4951", "-1e4000"}},
    {"random_second",
     "10",
     "-1e-4950",
     {"-1e4000", "0.99999999999999999995", "0", "-2e4000", "0.99999999999999999995",
      "-9.8765432109876543210e-2000", "3.6e-4951", "1.18973149535723176502e4932"}},
    // The slowest of 6,887 more, from a wider set of values and ends.
    {"random_wider",
     "-10",
     "1e-4000",
     {"1.2345678901234567890e2000", "1.4142135623730950488", "-3.6e-4951",
      "-9.8765432109876543210e-2000", "3e4000", "-1", "1.4142135623730950488",
      "-1.18973149535723176502e4932"}},
    // The slowest three of a random search over the whole range of the
    // extended reals: over a second each while the gcds and factorisations
    // worked on 32,000-bit coefficients.
    {"extended_slowest",
     "0",
     "1",
     {"-1e-4793", "1e4901", "-3.744336e1946", "-4.8683379928989074549e2416", "1e-4942",
      "-9.478263311e4586", "1e-4950", "-1.6230267430955221944e4931"}},
    {"extended_second",
     "-1e-4950",
     "1e-4950",
     {"5.49834491337848923e-1501", "0", "6e-4937", "-1e4905", "2.74435412121e4849", "-1e-4912", "0",
      "-6"}},
    {"extended_third",
     "0",
     "1",
     {"4.409e4778", "0", "0", "1e-4925", "-2e-4949", "-1e4923", "4.1798817582827873516e3", "-1"}},
    // Nearly equal roots 2^-64 apart, in numerator and denominator.
    {"clustered_roots",
     "0.99",
     "1.01",
     {"1", "-3", "3", "-0.99999999999999999995", "1", "-3.0000000000000000001", "3", "-1"}},
};

}  // namespace grafici
