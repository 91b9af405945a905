/*
 * Keeps services by type and drives them by role. Awake makes this container the one that the
 * lookups use. Init installs the bindings, initializes the listed services and then starts ticking
 * from the update phase. OnDestroy stops the ticks before it disposes the services, and the
 * destructor releases the owned objects.
 */
#include "Varnholt/DIContainer/Container.h"

#include "Engine/Application.h"
#include "Varnholt/CustomFrameLoop/FrameLoopExtensions.h"
#include "Varnholt/CustomFrameLoop/Loops.h"
#include "Varnholt/DIContainer/LogMissing.h"

#include <algorithm>

using namespace Engine;
using namespace Varnholt::CustomFrameLoop;

namespace Varnholt::DIContainer {

namespace {

constexpr int kTargetFrameRate = 60;

Ref<Container> live;

template <class Role>
void AddOnce(std::vector<Role*>& list, Role* service) {
    // Null stands for a role that the service lacks. One object bound under several types is
    // listed once, so it is not initialized or ticked twice.
    if (service && std::ranges::find(list, service) == list.end()) {
        list.push_back(service);
    }
}

} // namespace

void* Detail::FindService(std::type_index type) {
    if (live) {
        return live->Find(type);
    }
    LogMissing(type);
    return nullptr;
}

void* Detail::RequireService(std::type_index type) {
    if (void* service = FindService(type)) {
        return service;
    }
    throw std::logic_error("The service " + TypeName(type) + " is not bound");
}

Container::~Container() {
    EndLifetime();
    StopTicking();
    // A service may hold references to those bound before it, so the last goes first.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

Ref<Container> Container::Live() {
    return live;
}

void* Container::Find(std::type_index type) const {
    const auto entry = _allData.find(type);
    if (entry == _allData.end()) {
        LogMissing(type);
        return nullptr;
    }
    return entry->second;
}

void Container::RemoveMissingTickable(std::type_index type) {
    // The exact dynamic type must match; a base class or interface finds nothing.
    const auto tickable = std::ranges::find_if(
        _tickableServices, [type](const ITickable* candidate) { return type == typeid(*candidate); });
    if (tickable != _tickableServices.end()) {
        _tickableServices.erase(tickable);
    }
}

void Container::Forget(std::type_index type, void* object, Roles roles) {
    std::erase(_initializableServices, roles.Initializable);
    std::erase(_disposableServices, roles.Disposable);
    std::erase(_tickableServices, roles.Tickable);
    // The type may have been bound to another object since, and that entry has to stay.
    if (const auto entry = _allData.find(type); entry != _allData.end() && entry->second == object) {
        _allData.erase(entry);
    }
}

void Container::Init() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    InstallBindings();
    // This drops the engine's own work in that phase as well.
    FrameLoopExtensions::ModifyCurrentFrameLoop(
        [](FrameLoopSystem& root) { FrameLoopExtensions::RemoveSystem(root, typeid(Phases::FixedUpdate), true); });

    // By index, here and in Tick, because a service may bind another.
    for (std::size_t i = 0; i < _initializableServices.size(); ++i) {
        _initializableServices[i]->Initialize();
    }
    // Comes last, so no service is ticked before the listed ones are initialized.
    _disposable = Loops::Update().Start([this] { Tick(); });
}

void Container::Awake() {
    live = this;
}

void Container::OnDestroy() {
    StopTicking();
    for (IDisposable* service : _disposableServices) {
        service->Dispose();
    }
    _initializableServices.clear();
    _disposableServices.clear();
    _tickableServices.clear();
}

void Container::SetService(std::type_index type, void* service) {
    _allData[type] = service;
}

void Container::SetBindings(Roles roles, bool invokeAfterInject) {
    // Such a service stays off the list, so Init does not initialize it again. One bound after
    // Init has finished needs this, since nothing else walks the list.
    if (roles.Initializable && invokeAfterInject) {
        roles.Initializable->Initialize();
    } else {
        AddOnce(_initializableServices, roles.Initializable);
    }
    AddOnce(_disposableServices, roles.Disposable);
    AddOnce(_tickableServices, roles.Tickable);
}

void Container::Tick() {
    for (std::size_t i = 0; i < _tickableServices.size(); ++i) {
        _tickableServices[i]->Tick();
    }
}

void Container::StopTicking() {
    // The handle is cleared first, so the destructor can repeat the call after OnDestroy. The
    // callback captures this and must not outlive the container.
    if (const auto tick = std::exchange(_disposable, nullptr)) {
        tick->Dispose();
    }
}

} // namespace Varnholt::DIContainer
