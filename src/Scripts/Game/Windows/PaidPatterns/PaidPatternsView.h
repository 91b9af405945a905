/*
 * Gives windows that sell patterns their common frame. A derived view calls the base Bind and
 * SetModel and then adds its own fields and pages, passing each page through InitPage. The close
 * button only raises an event, which the controller answers.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Common/ContentRoot.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyPageItem.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::PaidPatterns {

struct PaidPatternsModel : Varnholt::MVC::Model {
    /// As it was when the window opened.
    int CoinsAmount = 0;
};

/// A full-screen window with the player's coins and a close button above its pages.
template <std::derived_from<PaidPatternsModel> TModel>
class PaidPatternsView : public Varnholt::MVC::ModuleView<TModel> {
public:
    using WindowModel = TModel;

    Engine::Event<> EventOnCloseClick;

protected:
    void Bind(Engine::Fields& fields) override {
        fields.Get("closeButton", _closeButton);
        fields.Get("coins", _coins);
        fields.Get("allTransforms", _allTransforms);
    }

    void SetModel() override {
        _coins.SetText(std::to_string(this->_model->CoinsAmount));
        _closeButton.OnClick().Add(this, &PaidPatternsView::OnCloseClick);
        // Each listed panel is set to the size ContentRoot reports, the same size whose width
        // InitPage gives to pages.
        for (const Engine::Object& panel : _allTransforms) {
            panel.SetSize(Root().GetRealScreenSize());
        }
    }

    // Call this on a page before giving it data, as MysteryWindowView does; the page gets the
    // screen width and the device type.
    static void InitPage(LobbyWingowNew::LobbyPageItem& page) {
        page.Init(Root().GetRealScreenSize().X, Root().GetDeviceType());
    }

private:
    static const Common::ContentRoot& Root() { return Varnholt::DIContainer::Service<Common::ContentRoot>(); }

    void OnCloseClick() { EventOnCloseClick(); }

    Engine::Button _closeButton;
    Engine::Text _coins;
    std::vector<Engine::Object> _allTransforms;
};

} // namespace Game::Windows::PaidPatterns
