#pragma once

#include <typeindex>

/// Look-ups in the live container, for code at any layer.
namespace Varnholt::DIContainer {

namespace Detail {

void* FindService(std::type_index type);
void* RequireService(std::type_index type);

} // namespace Detail

/// The service bound as exactly this class. When there is none, logs a line and gives null.
template <class T>
T* GetService() {
    return static_cast<T*>(Detail::FindService(typeid(T)));
}

/// For a service that must be there; throws when it is not. Services outlast every controller and component of their
/// scene, so the reference may be kept:
///     WindowManager& _windowManager = Service<WindowManager>();
template <class T>
T& Service() {
    return *static_cast<T*>(Detail::RequireService(typeid(T)));
}

} // namespace Varnholt::DIContainer
