#pragma once

#include "engine/values/Json.h"

#include <vector>

namespace bench {

// The value that so great a share of the samples do not exceed. Throws when there are none.
double Percentile(std::vector<double> samples, double share);

inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

// The same figures, with three decimals at most.
engine::Json Rounded(const engine::Json& figures);

} // namespace bench
