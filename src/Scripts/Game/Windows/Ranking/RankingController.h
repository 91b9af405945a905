#pragma once

#include "Scripts/Game/Managers/Rankings.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

namespace Game::Windows {

/// Reads one statistic's ranking at every opening of a RankingView, and closes the window.
template <class TView>
class RankingController : public Varnholt::MVC::WindowModuleController<TView, WindowId> {
    using Base = Varnholt::MVC::WindowModuleController<TView, WindowId>;

public:
    RankingController(WindowId id, std::string statistic) : Base(id), _statistic(std::move(statistic)) {}

    void Subscribe(Varnholt::MVC::ModuleComponent& view) override {
        Base::Subscribe(view);
        // The view owns the reading, so a late answer reaches neither a closed window nor the next opening.
        view.Run(Read());
        this->Target->EventOnCloseClick.Add(this, &RankingController::OnCloseClick);
    }

    void UnSubscribe() override {
        Base::UnSubscribe();
        this->Target->EventOnCloseClick.RemoveAll(this);
    }

private:
    /// Hands the view its model.
    virtual void SetModel(const Managers::Ranking& ranking) = 0;

    Engine::Task<> Read() {
        if (const auto ranking = co_await Managers::ReadRanking(_statistic)) {
            SetModel(*ranking);
        } else {
            this->Target->ShowFailure();
        }
    }

    void OnCloseClick() { _windowManager.CloseWindowById(this->Id); }

    const std::string _statistic;
    Managers::WindowManager& _windowManager = Varnholt::DIContainer::Service<Managers::WindowManager>();
};

} // namespace Game::Windows
