#pragma once

#include "Varnholt/Utils/EnumUtils.h"

/// Steps through the values of a described enumeration (see EnumUtils), round and round.
namespace Common::Extensions {

template <class Enum>
Enum Next(Enum value) {
    const auto values = Varnholt::Utils::EnumUtils::GetValues<Enum>();
    const auto next = std::ranges::upper_bound(values, value);
    return next == values.end() ? values.front() : *next;
}

template <class Enum>
Enum Previous(Enum value) {
    const auto values = Varnholt::Utils::EnumUtils::GetValues<Enum>();
    const auto current = std::ranges::lower_bound(values, value);
    return current == values.begin() ? values.back() : *std::prev(current);
}

} // namespace Common::Extensions
