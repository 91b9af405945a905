#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

/// For an enumeration that lists its values with BOOST_DESCRIBE_ENUM.
namespace Varnholt::Utils::EnumUtils {

template <class Enum>
constexpr int GetCount() {
    return boost::mp11::mp_size<boost::describe::describe_enumerators<Enum>>::value;
}

/// In the order of their numbers.
template <class Enum>
std::vector<Enum> GetValues() {
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    std::ranges::sort(values);
    return values;
}

/// The source's text is the name or the number of a value. Anything else gives false and the zero value.
template <class Enum, class Source>
bool TryParse(const Source& source, Enum& result) {
    const std::string text = fmt::format("{}", source);
    if (boost::describe::enum_from_string(text.c_str(), result)) {
        return true;
    }

    const auto values = GetValues<Enum>();
    const auto match =
        std::ranges::find(values, text, [](Enum value) { return std::to_string(static_cast<long long>(value)); });
    result = match == values.end() ? Enum{} : *match;
    return match != values.end();
}

/// Throws std::invalid_argument where TryParse gives false.
template <class Enum, class Source>
Enum Parse(const Source& source) {
    Enum result{};
    if (!TryParse(source, result)) {
        throw std::invalid_argument(fmt::format("'{}' is not a value of the enumeration", source));
    }
    return result;
}

} // namespace Varnholt::Utils::EnumUtils
