#pragma once

#include "Engine/Component.h"
#include "Varnholt/DIContainer/Roles.h"

namespace Varnholt::InternetConnection {

/// Watches the network, and offers a restart the first time it is gone.
class InternetConnectionComponent : public Engine::Component {
public:
    static constexpr float kCheckConnectionInterval = 5;

    /// Shows the alert, at most once in the life of a scene. A failed sign-in or start-up step calls it too.
    static void ShowPopup();

private:
    void Start() override;
    void OnDestroy() override;
    void CheckPeriodically();

    std::shared_ptr<DIContainer::IDisposable> _disposable;
    float _timer = 0;
};

} // namespace Varnholt::InternetConnection
