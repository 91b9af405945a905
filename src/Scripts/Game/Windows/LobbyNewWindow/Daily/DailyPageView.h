#pragma once

#include "Engine/Widgets/RecyclingList.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Daily/DailyData.h"

namespace Game::Windows::LobbyWingowNew {

/// The lobby's list of one pattern for each day, newest first. It is built when it is first shown, and again when it is
/// shown on a later day.
class DailyPageView : public Engine::Component {
public:
    void Init();

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override;

    /// Reads the date from the backend's running clock, and tells whether it has changed.
    bool TakeToday();
    void InitializeScroll();
    void SetItemsData();
    Engine::Object OnGetItemByIndex(Engine::RecyclingList& list, int index) const;

    Engine::Ref<Engine::RecyclingList> _dayList;
    Engine::Object _container;
    Engine::Text _bottomDayText;

    bool _initialized = false;
    std::vector<DailyData> _dailyData;
    float _xOffset = 0;
    Engine::DateTime _currentDateTime;
    Engine::LocalDateTime _startDateTime;
};

} // namespace Game::Windows::LobbyWingowNew
