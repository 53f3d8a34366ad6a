#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// The median every figure of the program uses: the middle value, or for an even count the mean of
// the two middle ones (with two strikes, halfway between them); none for no values. Selection,
// not a sort: the statistics take it over a whole history's answers.
template <typename T>
std::optional<double> medianOf(std::vector<T> values)
{
    if (values.empty())
        return std::nullopt;
    const std::size_t middle = values.size() / 2;
    const auto upper = values.begin() + std::ptrdiff_t(middle);
    std::nth_element(values.begin(), upper, values.end());
    if (values.size() % 2 == 1)
        return double(*upper);
    // Everything before the upper middle is no greater than it: the lower middle is their largest.
    const double lower = double(*std::max_element(values.begin(), upper));
    return (lower + double(*upper)) / 2;
}
