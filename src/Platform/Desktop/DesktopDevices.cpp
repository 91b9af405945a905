#include "Platform/Desktop/DesktopDevices.h"

#include "Platform/Desktop/DesktopAnalytics.h"
#include "Platform/Desktop/DesktopBrowser.h"
#include "Platform/Desktop/DesktopGallery.h"
#include "Platform/Desktop/DesktopJavaBridge.h"
#include "Platform/Desktop/DesktopNotificationCenter.h"
#include "Platform/Desktop/DesktopRewardedVideo.h"
#include "Platform/Desktop/DesktopShareSheet.h"
#include "Platform/Desktop/SystemOutside.h"
#include "Platform/OnlineServices.h"
#include "Platform/Reachability.h"
#include "Platform/StoreReview.h"
#include "Platform/Vibrator.h"

using namespace Engine;

namespace Platform::Desktop {

namespace {

class HandedInReachability : public Reachability {
public:
    explicit HandedInReachability(DesktopDevices::ReachabilitySource source) : _source(std::move(source)) {}

    // Asks the source on each call and remembers nothing, so a change shows at the next question.
    // The source must not be empty, or the call throws.
    bool IsReachable() const override { return _source(); }

private:
    DesktopDevices::ReachabilitySource _source;
};

// A desktop has no motor, no store and no online-services core. These succeed and do nothing.

class NoVibrator : public Vibrator {
public:
    void Initialize() override {}
    void Pulse() override {}
};

class NoStoreReview : public StoreReview {
public:
    // The coroutine finishes without suspending, so a caller that awaits it carries on with a
    // default Outcome.
    Task<Outcome> RequestReviewFlow() override { co_return Outcome(); }
    Task<Outcome> LaunchReviewFlow(std::string) override { co_return Outcome(); }
};

class NoOnlineServices : public OnlineServices {
public:
    Task<> Initialize() override { co_return; }
};

} // namespace

// Members are built in the order they are declared and destroyed in reverse. World therefore comes
// first: the parts below bind a reference to it in their initialisers, and it must still exist
// while they are destroyed. It must not be null, because it is dereferenced here.
struct DesktopDevices::Parts {
    Parts(ReachabilitySource isReachable, std::shared_ptr<Outside> outside)
        : World(std::move(outside)), Network(std::move(isReachable)) {}

    std::shared_ptr<Outside> World;
    HandedInReachability Network;
    DesktopJavaBridge Java;
    DesktopBrowser Addresses{*World};
    DesktopGallery Pictures{*World};
    DesktopShareSheet Sharing{*World};
    // Starts work in its constructor: it loads the saved reminders and begins to watch for due
    // ones.
    DesktopNotificationCenter Notifications{*World};
    DesktopRewardedVideo Video;
    DesktopAnalytics Analytics;
    NoVibrator Vibration;
    NoStoreReview Review;
    NoOnlineServices Online;
};

DesktopDevices::DesktopDevices(ReachabilitySource isReachable)
    : DesktopDevices(std::move(isReachable), std::make_shared<SystemOutside>()) {}

DesktopDevices::DesktopDevices(ReachabilitySource isReachable, std::shared_ptr<Outside> outside)
    : _parts(std::make_unique<Parts>(std::move(isReachable), std::move(outside))) {}

// Defined here, where Parts is a complete type, because the unique_ptr needs that to delete it.
DesktopDevices::~DesktopDevices() = default;

} // namespace Platform::Desktop
