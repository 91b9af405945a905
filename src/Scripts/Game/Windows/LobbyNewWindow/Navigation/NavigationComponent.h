#pragma once

#include "Engine/Widgets/RecyclingList.h"
#include "Scripts/Game/Common/DeviceType.h"
#include "Scripts/Game/ServerSettings/TitleRecords.h"

class ScrollToElement;

namespace Game::Windows::LobbyWingowNew {

class TopNavigationItemView;

/// The catalogue: a page for each category, the strip of their tabs, and the header that slides away with the page.
class NavigationComponent : public Engine::Component {
public:
    /// How far the header travels.
    static constexpr float TOP_OFFSET = 500;
    /// How far below its anchor the header rests.
    static constexpr float TOP_HUD_SIZE_Y = 120;
    /// A slower swipe, in units a second, turns no page.
    static constexpr float PAGE_SCROLL_TRASHOLD = 35;

    /// The categories come by ascending OrderId.
    void Init(const std::vector<ServerSettings::CategoryData>& categories);

    /// Loads the current page's cells again.
    void UpdateItems();

    /// Lines the other pages up with the header before one of them comes into view.
    void OnBeginDrag();

private:
    void Bind(Engine::Fields& fields) override;

    void SetScrollSize() const;
    void AddCategory(const ServerSettings::CategoryData& category);
    void InitMainScroll();
    Engine::Object OnGetItemByIndex(Engine::RecyclingList& list, int index);

    void OnEndDrag();
    void SnapItemFinished();
    void SetActiveCategory(int id);
    void OnTabChanged(const Engine::ScrollView& scroll);

    float GetHeaderTravel() const;
    void OnScrollValueChanged();
    void ChangeTopAlpha(float travel);
    void UpdateScrollYPosition(float offset);

    void OnStartClearing();
    void OnEndClearing();

    Engine::Template _topItemTemplate;
    Engine::Ref<ScrollToElement> _scrollToElement;
    Engine::Object _content;
    Engine::Ref<Engine::RecyclingList> _pageList;
    Engine::Object _topScrollRect;
    Engine::Object _topScrollGroup;
    std::vector<Engine::Object> _allTransforms;
    Engine::Object _lader;

    /// The current page's.
    Engine::ScrollView _mainScroll;
    /// Those of all the pages made so far.
    std::vector<Engine::ScrollView> _scrollsDelta;
    // Both by page index.
    std::vector<Engine::Ref<TopNavigationItemView>> _views;
    std::vector<ServerSettings::CategoryData> _categories;
    Engine::Vector2 _realSize;
    Common::DeviceType _deviceType = Common::DeviceType::Standard;
};

} // namespace Game::Windows::LobbyWingowNew
