#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/UiRaycaster.h"
#include "Scripts/Game/Common/DeviceType.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"

namespace Game::Managers {
class ProgressComponent;
}

namespace Game::Windows::LobbyWingowNew {

class LobbyPageItem;
class TopNavigationView;

/// The lobby's page of the patterns that the player has started, in two lists: in progress and completed.
class MyWorkView : public Engine::Component {
public:
    void Init();

private:
    enum List { kInProgress, kCompleted };

    void Bind(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Task<> Show();
    Engine::Task<> PrepareCells();
    Engine::Task<> Rebuild();
    /// Scans the device. The old lists stay until the new ones are whole.
    Engine::Task<> SetItemsData();

    void InProgressClick() { Select(kInProgress); }
    void CompletedClick() { Select(kCompleted); }
    void OnClearClick();
    void Select(List list);
    void FillGrid();

    Engine::Ref<LobbyPageItem> _lobbyPageItem;
    Engine::Button _inProgress;
    Engine::Button _completed;
    Engine::Ref<TopNavigationView> _inProgressView;
    Engine::Ref<TopNavigationView> _completedView;
    Engine::Object _pendingIcon;

    /// Indexed by List.
    std::array<ServerSettings::CategoryData, 2> _categoriesDictionary;
    Engine::Ref<Managers::ProgressComponent> _progressComponent;
    /// The lists have been built.
    bool _initialized = false;
    Engine::Vector2 _realSize;
    Common::DeviceType _deviceType = Common::DeviceType::Standard;
    Engine::UiRaycaster _uiRaycaster;
};

} // namespace Game::Windows::LobbyWingowNew
