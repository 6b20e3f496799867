/*
 * Reduces samples to a percentile by nearest rank, and rounds the fractions in a JSON tree.
 */
#include "bench/Statistics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using engine::Json;

namespace bench {

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        throw std::logic_error("nothing was measured");
    }
    std::ranges::sort(samples);
    // The result is one of the samples, not a mean: 0.5 of 4 samples gives the second, and 0.99 of
    // 40 gives rank 40, the largest. A share of 0 is lifted to rank 1, as the unsigned index would
    // wrap.
    const auto rank = static_cast<std::size_t>(std::ceil(share * std::ssize(samples)));
    return samples[std::max<std::size_t>(rank, 1) - 1];
}

Json Rounded(const Json& figures) {
    constexpr double Steps = 1000;
    // Starting from a copy lets text, booleans and integers through unchanged.
    Json rounded = figures;
    if (figures.IsObject()) {
        for (const auto& [name, figure] : figures.Members()) {
            rounded.Set(name, Rounded(figure));
        }
    } else if (figures.IsArray()) {
        rounded = Json::Array();
        for (const Json& figure : figures.Items()) {
            rounded.Append(Rounded(figure));
        }
    } else if (figures.IsNumber() && !figures.IsInteger()) {
        rounded = std::round(figures.AsDouble() * Steps) / Steps;
    }
    return rounded;
}

} // namespace bench
