#pragma once

#include "Engine/Widgets/Slider.h"
#include "Varnholt/MVC/ModuleView.h"
#include "Varnholt/UIExtensions/ButtonLabel.h"

namespace Game::Windows::RoomWindow {

struct RoomWindowModel : Varnholt::MVC::Model {
    /// From 0 to 1.
    float ProgressValue = 0;
};

/// The controls below the room. The room itself belongs to RoomComponent.
class RoomWindowView : public Varnholt::MVC::ModuleView<RoomWindowModel> {
public:
    Engine::Event<> EventOnUseClick;
    Engine::Event<> EventOnInfoClick;

    /// Also gives the button the label that goes with the progress.
    void UpdateProgressSlider() const;
    void ChangeActiveState(bool isActive) const;

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;

    Engine::Object _bg;
    Engine::Ref<Varnholt::UIExtensions::ButtonLabel> _useButton;
    Engine::Slider _progressSlider;
    Engine::Button _infoButton;
};

} // namespace Game::Windows::RoomWindow
