#pragma once

#include <type_traits>

/// Assignments that tell whether they changed anything.
namespace Varnholt::Utils::SetPropertyUtility {

template <class T>
bool SetStruct(T& current, const std::type_identity_t<T>& value) {
    if (current == value) {
        return false;
    }
    current = value;
    return true;
}

/// For pointers of any kind. Two are equal when both are empty, or when what they point at is equal.
template <class Pointer>
bool SetClass(Pointer& current, const std::type_identity_t<Pointer>& value) {
    if constexpr (requires { *current == *value; }) {
        if (current && value && *current == *value) {
            return false;
        }
    }
    return SetStruct(current, value);
}

} // namespace Varnholt::Utils::SetPropertyUtility
