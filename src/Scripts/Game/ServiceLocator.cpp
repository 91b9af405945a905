/*
 * Brings the game up and then serves as the meeting point for its services. The engine fills the
 * scene references and wakes the object; enabling it starts a routine that initializes the online
 * services, settles the fate of the developer console and calls the container's Init. The list of
 * bindings fixes which service may depend on which. Rewarded videos pass through here too: the
 * request stores its callbacks, and the platform's events later run the one that fits.
 */
#include "Scripts/Game/ServiceLocator.h"

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Platform/OnlineServices.h"
#include "Platform/RewardedVideo.h"
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Audio/AudioManager.h"
#include "Scripts/Game/Commands/NetCommandMapper.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/LoaderManager.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/Managers/ProgressRewardManager.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/SessionManager.h"
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/TimerManager.h"
#include "Scripts/Game/Managers/TourneyManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/States/StateMapper.h"
#include "Scripts/Room/RoomComponent.h"
#include "Varnholt/Authentication/AuthenticationManager.h"
#include "Varnholt/Authentication/KeychainManager.h"
#include "Varnholt/CrossPromo/CrossPromoComponent.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/ImportExportGallery/NativeGalleryManager.h"
#include "Varnholt/MVC/ModuleManager.h"
#include "Varnholt/NetCommands/NetHandler.h"
#include "Varnholt/Notification/NotificationsManager.h"
#include "Varnholt/ResourceLoad/ResourceLoadManager.h"
#include "Varnholt/Share/ShareManager.h"
#include "Varnholt/StorageData/StorageDataManager.h"
#include "Varnholt/Support/SupportManager.h"

using namespace Engine;

namespace Game {

static const bool kRegistered = RegisterComponent<ServiceLocator>("ServiceLocator");

/// Takes a copy, because the callback may ask for another video and so replace itself.
static void CallIfSet(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

// The order matters: a constructor may look up only what stands above it, and each role runs in this order.
void ServiceLocator::InstallBindings() {
    // Comes before the bindings because services and states look up the content root like any
    // bound service. The reference is dereferenced here, so the field must have been filled from
    // the scene.
    Inject(*_contentRoot);

    Bind<Varnholt::DataHolder::DataHolderManager>();
    Bind<Varnholt::StorageData::StorageDataManager>();
    Bind<Managers::SessionManager>();
    Bind<Varnholt::Authentication::KeychainManager>();
    Bind<Varnholt::Authentication::AuthenticationManager>();
    // The mapper is bound first and its reference kept, because NetHandler takes it as a
    // constructor argument.
    const auto& commandMapper = Bind<Commands::NetCommandMapper>();
    Bind<Varnholt::NetCommand::NetHandler>(commandMapper);
    Bind<Varnholt::ResourceLoad::ResourceLoadManager>();
    Bind<Varnholt::Notification::NotificationsManager>();
    Bind<Varnholt::MVC::ModuleManager>();
    Bind<Managers::WindowManager>();
    Bind<Varnholt::Share::ShareManager>();
    Bind<Varnholt::Support::SupportManager>();
    Bind<Managers::LoaderManager>();
    Bind<Managers::ServerRequestManager>();
    Bind<Managers::AnalyticsManager>();
    Bind<States::StateMapper>();
    Bind<Managers::StateMachineManager>();
    Bind<Varnholt::ImportExportGallery::NativeGalleryManager>();
    Bind<Managers::TimerManager>();
    Bind<Managers::TourneyManager>();
    Bind<Managers::ProgressRewardManager>();
}

// Overloads the container's Bind template, which the header brings back into view with a using
// declaration. The strings are the keys of the scene's fields, so renaming a member must leave its
// key as it is.
void ServiceLocator::Bind(Fields& fields) {
    fields.Get("devConsole", _devConsole);
    fields.Get("contentRoot", _contentRoot);
    fields.Get("audioManager", AudioManager);
    fields.Get("contentComponent", ContentComponent);
    fields.Get("progressComponent", ProgressComponent);
    fields.Get("textureCach", TextureCach);
    fields.Get("roomComponent", RoomComponent);
    fields.Get("crossPromoComponent", CrossPromoComponent);
}

// Subscribes once here rather than at each request, so that a second video does not run its
// callback twice. IsDevBuild is set now because StartUp reads it.
void ServiceLocator::Awake() {
    Container::Awake();
    IsDevBuild = Application::IsDevBuild();

    auto& video = Platform::RewardedVideo::Current();
    video.EventRewarded.Add(this, &ServiceLocator::OnRewarded);
    video.EventClosedWithoutReward.Add(this, &ServiceLocator::OnClosedWithoutReward);
}

// Not in Awake: the services should find the scene's other components awake, and the console listening.
void ServiceLocator::OnEnable() {
    // Enabling the object again does not start a container that is already running.
    if (!IsRunning()) {
        StartRoutine(StartUp());
    }
}

Task<> ServiceLocator::StartUp() {
    try {
        // A failure here is logged and goes no further, so the game still starts when the online
        // services do not.
        co_await Platform::OnlineServices::Current().Initialize();
    } catch (...) {
        Log::Exception(std::current_exception());
    }

    // Settled before Init, so that an active console is already there to receive what the services
    // log while they start. Other builds lose the object altogether.
    if (IsDevBuild) {
        _devConsole.SetActive(true);
    } else {
        _devConsole.Destroy();
    }
    Init();
}

void ServiceLocator::ShowRewardedAd(std::function<void()> callback, std::function<void()> onClosedWithoutReward) {
    // Both callbacks are in place before the video is presented, so an event raised at once would
    // already find them. Leaving out the second one clears that of the previous request, and
    // CallIfSet then does nothing when the video is closed early.
    _callback = std::move(callback);
    _closedWithoutRewardCallback = std::move(onClosedWithoutReward);
    Platform::RewardedVideo::Current().Present();
}

void ServiceLocator::ShowCrossPromo() const {
    CrossPromoComponent->Show();
}

void ServiceLocator::OnRewarded() {
    CallIfSet(_callback);
}

void ServiceLocator::OnClosedWithoutReward() {
    CallIfSet(_closedWithoutRewardCallback);
}

} // namespace Game
