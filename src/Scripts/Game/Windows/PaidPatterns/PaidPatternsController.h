/*
 * Joins three parts of a window that sells patterns: the view, the static click event of its cells
 * and a PatternSeller. Subscribe fills a model from the player's profile and gives it to the view;
 * after that a cell tap goes to the seller with its pattern id, and the close button closes the
 * window.
 */
#pragma once

#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/Windows/PaidPatterns/PatternSeller.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

namespace Game::Windows::PaidPatterns {

/// Runs a PaidPatternsView, and sells the pattern of whichever TCell is tapped while it is open.
template <class TView, class TCell>
class PaidPatternsController : public Varnholt::MVC::WindowModuleController<TView, WindowId> {
    using Base = Varnholt::MVC::WindowModuleController<TView, WindowId>;

public:
    explicit PaidPatternsController(WindowId id) : Base(id), _seller(id) {}

    void Subscribe(Varnholt::MVC::ModuleComponent& view) override {
        Base::Subscribe(view);
        const auto model = std::make_shared<typename TView::WindowModel>();
        SetModel(*model);
        this->Target->EventOnCloseClick.Add(this, &PaidPatternsController::OnCloseClick);
        // The event is static, shared by all cells of the type, so UnSubscribe has to take this
        // handler off or taps would still reach a closed window's controller.
        TCell::EventOnClick.Add(this, &PaidPatternsController::OnItemClick);
        this->Target->Model(model);
    }

    void UnSubscribe() override {
        Base::UnSubscribe();
        TCell::EventOnClick.RemoveAll(this);
    }

protected:
    // An override should call this one too, or the view shows 0 coins.
    virtual void SetModel(typename TView::WindowModel& model) {
        model.CoinsAmount = _dataHolderManager.GetData<ServerSettings::PlayerProfile>()->CoinsAmount;
    }

    Varnholt::DataHolder::DataHolderManager& _dataHolderManager =
        Varnholt::DIContainer::Service<Varnholt::DataHolder::DataHolderManager>();

private:
    void OnCloseClick() { _windowManager.CloseWindowById(this->Id); }
    void OnItemClick(int patternId) { _seller.BuyAndStart(patternId); }

    Managers::WindowManager& _windowManager = Varnholt::DIContainer::Service<Managers::WindowManager>();
    PatternSeller _seller;
};

} // namespace Game::Windows::PaidPatterns
