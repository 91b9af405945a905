/*
 * Builds a tab and a page for every accepted category and keeps three movements in step: the strip
 * of tabs, the list of pages, and the header. Init fills _categories and _views in parallel before
 * the page list asks OnGetItemByIndex for its first page. When the snap index changes,
 * SnapItemFinished marks the tab and makes that page's scroll view _mainScroll, whose offset then
 * drives the header. The other pages are lined up from the same header travel.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/NavigationComponent.h"

#include "Engine/Log.h"
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Common/Spinner.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyPageItem.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Top/TopNavigationItemView.h"
#include "Scripts/ScrollToElement.h"
#include "Varnholt/DIContainer/Services.h"

#include <fmt/core.h>

#include <algorithm>

using namespace Engine;
using Game::ServerSettings::CategoryData;

namespace Game::Windows::LobbyWingowNew {

static const bool kRegistered = RegisterComponent<NavigationComponent>("NavigationComponent");

void NavigationComponent::Bind(Fields& fields) {
    fields.Get("topItemTemplate", _topItemTemplate);
    fields.Get("scrollToElement", _scrollToElement);
    fields.Get("content", _content);
    fields.Get("pageList", _pageList);
    fields.Get("topScrollRect", _topScrollRect);
    fields.Get("topScrollGroup", _topScrollGroup);
    fields.Get("allTransforms", _allTransforms);
    fields.Get("lader", _lader);
}

void NavigationComponent::Init(const std::vector<CategoryData>& categories) {
    const auto& root = Varnholt::DIContainer::Service<Common::ContentRoot>();
    _realSize = root.GetRealScreenSize();
    _deviceType = root.GetDeviceType();
    SetScrollSize();

    for (const CategoryData& category : categories) {
        // The input is sorted, so comparing with the last accepted category is enough to find a
        // duplicate. Of the OrderIds 0, 2, 2, 3 the second 2 is left out, and the rest become the
        // pages 0, 1 and 2.
        const bool isTaken = !_categories.empty() && _categories.back().OrderId == category.OrderId;
        if (isTaken || category.OrderId < 0 || category.OrderId >= std::ssize(categories)) {
            Log::Error(fmt::format("The category {} is left out: its OrderId {} is {}", category.Name, category.OrderId,
                                   isTaken ? "taken" : "out of range"));
        } else {
            AddCategory(category);
        }
    }
    _content.RebuildLayout();
    // There is no current page yet, so the travel is 0 and the header takes its resting place at
    // -120.
    OnScrollValueChanged();
    InitMainScroll();

    ContentComponent& pictures = *ServiceLocator::Instance()->ContentComponent;
    // The subscriptions come last, so that OnEndClearing finds a page list that is already
    // initialized.
    pictures.EventOnStartClearing.Add(this, &NavigationComponent::OnStartClearing);
    pictures.EventOnEndClearing.Add(this, &NavigationComponent::OnEndClearing);
}

void NavigationComponent::SetScrollSize() const {
    // _realSize must be set by now. OnGetItemByIndex gives the pages the width of this same size.
    for (const Object& area : _allTransforms) {
        area.SetSize(_realSize);
    }
}

void NavigationComponent::AddCategory(const CategoryData& category) {
    const auto model = std::make_shared<TopNavigationItemModel>();
    // Taken before the push below, so it is the index this category gets in both vectors. It
    // differs from OrderId once a category has been left out.
    model->Id = static_cast<int>(_categories.size());
    model->Text = category.Name;
    model->PageList = _pageList;
    model->NavigationComponent = this;

    const auto tab = _topItemTemplate.Instantiate(_content).GetComponent<TopNavigationItemView>();
    tab->Model(model);
    _scrollToElement->AddItem(tab->ItemRect());
    _views.push_back(tab);
    _categories.push_back(category);
}

void NavigationComponent::InitMainScroll() {
    // The handlers are connected before the list is initialized, so whatever it reports from then
    // on reaches them.
    _pageList->OnBeginDrag.Add(this, &NavigationComponent::OnBeginDrag);
    _pageList->OnEndDrag.Add(this, &NavigationComponent::OnEndDrag);
    _pageList->OnSnapIndexChanged.Add(this, &NavigationComponent::SnapItemFinished);
    _pageList->Init(static_cast<int>(_categories.size()),
                    std::bind_front(&NavigationComponent::OnGetItemByIndex, this));
}

Object NavigationComponent::OnGetItemByIndex(RecyclingList& list, int index) {
    const RecycledCell cell = list.TakeCell("LobbyPageItem");
    LobbyPageItem& page = *cell.GetComponent<LobbyPageItem>();
    if (cell.IsNew) {
        page.Init(_realSize.X, _deviceType);
        // Only a new page object adds its scroll view. A reused one is in the vector already.
        _scrollsDelta.push_back(page.GetScrollView());
    }
    // Another category starts at its first row and leaves the header where it is, whichever page object it gets.
    if (index != list.GetSnapIndex()) {
        page.GetScrollView().SetOffset(GetHeaderTravel());
    }
    page.SetItemData(_categories.at(index), true);
    return cell;
}

void NavigationComponent::UpdateItems() {
    _pageList->RefreshCell(_pageList->GetSnapIndex());
}

void NavigationComponent::OnBeginDrag() {
    // Scrolling lines the pages up only while part of the header is showing. If the current page
    // jumps from 480 to 1300, the others are still at 480, and this moves them to 500.
    UpdateScrollYPosition(GetHeaderTravel());
}

void NavigationComponent::OnEndDrag() {
    const int index = _pageList->GetSnapIndex();
    const float velocity = _pageList->GetVelocity();
    if (!_pageList->GetShownCell(index) || std::abs(velocity) < PAGE_SCROLL_TRASHOLD) {
        return;
    }
    // A page that is still on its way in is the swipe's goal already.
    const float left = _pageList->GetPositionInView(index);
    // A positive velocity leads to the previous page. At velocity 80 a page at 12 gives way to
    // index - 1, while one at -30 is still coming in from the left and is kept as the goal.
    if (velocity > 0 && left >= 0) {
        _pageList->SnapTo(index - 1);
    } else if (velocity < 0 && left <= 0) {
        _pageList->SnapTo(index + 1);
    }
}

void NavigationComponent::SnapItemFinished() {
    const int index = _pageList->GetSnapIndex();
    SetActiveCategory(index);
    OnTabChanged(_pageList->GetShownCell(index).GetComponent<LobbyPageItem>()->GetScrollView());
}

void NavigationComponent::SetActiveCategory(int id) {
    for (const auto& tab : _views) {
        // Each tab gets the id, because the one that was active until now has to be released too.
        tab->UpdateModel(id);
    }
    _scrollToElement->ScrollToItem(id);
}

void NavigationComponent::OnTabChanged(const ScrollView& scroll) {
    if (_mainScroll) {
        // This must happen before _mainScroll is replaced, or the old page would go on moving the
        // header. It also keeps a page that becomes current again from being connected twice.
        _mainScroll.OnValueChanged().RemoveAll(this);
    }
    _mainScroll = scroll;
    _mainScroll.OnValueChanged().Add(this, &NavigationComponent::OnScrollValueChanged);
}

float NavigationComponent::GetHeaderTravel() const {
    // An offset of -40, from pulling past the top, counts as 0, 320 stays 320, and 1300 counts as
    // 500.
    return _mainScroll ? std::clamp(_mainScroll.GetOffset(), 0.f, TOP_OFFSET) : 0;
}

void NavigationComponent::OnScrollValueChanged() {
    const float travel = GetHeaderTravel();
    // The header moves from -120 at travel 0 to 380 at travel 500.
    _topScrollRect.SetPosition({0, travel - TOP_HUD_SIZE_Y});
    ChangeTopAlpha(travel);
}

void NavigationComponent::ChangeTopAlpha(float travel) {
    const bool isShown = travel < TOP_OFFSET;
    // At the full travel of 500 the group is switched off and the other pages are no longer moved
    // with each scroll step. OnBeginDrag catches up on that.
    _topScrollGroup.SetActive(isShown);
    if (isShown) {
        UpdateScrollYPosition(travel);
    }
}

void NavigationComponent::UpdateScrollYPosition(float offset) {
    for (const ScrollView& scroll : _scrollsDelta) {
        // The current page is the source of the offset. Setting it as well would pull a page at
        // 1300 back to 500.
        if (scroll != _mainScroll) {
            scroll.SetOffset(offset);
        }
    }
}

void NavigationComponent::OnStartClearing() {
    _lader.SetActive(true);
    Common::Spinner::Start(_lader);
}

void NavigationComponent::OnEndClearing() {
    Common::Spinner::Stop(_lader);
    // The shown pages may have been filled before the clearing, so they are filled again once it
    // is over.
    _pageList->RefreshShownCells();
}

} // namespace Game::Windows::LobbyWingowNew
