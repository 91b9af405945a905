#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Bench {

/// The value below which that share of the values lies, taken from the values themselves: 0.5 the median, 0.99 the p99.
inline double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

} // namespace Bench
