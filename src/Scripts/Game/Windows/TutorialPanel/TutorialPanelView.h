#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::TutorialPanel {

inline constexpr int kSlideCount = 7;

struct TutorialPanelModel : Varnholt::MVC::Model {
    bool ShowCloseButton = false;
    int CurrentSlideId = 0;
};

class TutorialPanelView : public Varnholt::MVC::ModuleView<TutorialPanelModel> {
public:
    Engine::Event<> EventOnCloseClick;
    Engine::Event<> EventOnNextClick;

    /// Shows the model's slide, and holds the next button back for long enough to take the slide in.
    void UpdateModel();

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void OnDisable() override;

    Engine::Task<> OnNextButtonShow();
    void OnNextClick() { EventOnNextClick(); }
    void OnCloseClick() { EventOnCloseClick(); }

    Engine::Text _title;
    Engine::Text _description;
    Engine::Color _inactiveColor;
    Engine::Button _closeButton;
    Engine::Button _nextButton;
    std::vector<Engine::Object> _animators;
    /// The dots.
    std::vector<Engine::Image> _images;
};

} // namespace Game::Windows::TutorialPanel
