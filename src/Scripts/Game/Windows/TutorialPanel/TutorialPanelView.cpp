/*
 * Draws the tutorial slide that the model's index points to, with its translated texts, its
 * animation and its dot. SetModel connects the buttons and draws the first slide; later changes of
 * the index need a call to UpdateModel. Each draw hides the next button and starts a delayed task
 * that brings it back.
 */
#include "Scripts/Game/Windows/TutorialPanel/TutorialPanelView.h"

#include "Engine/Localization.h"
#include "Engine/Wait.h"
#include "Scripts/Localization/ScriptTerms.h"

using namespace Engine;

namespace Game::Windows::TutorialPanel {

static const bool kRegistered = RegisterComponent<TutorialPanelView>("TutorialPanelView");

static constexpr double kNextButtonDelay = 3;

// The slide index picks from both arrays, so the keys must stand in slide order. Too few keys
// would still compile and leave empty ones at the end, so extend both arrays whenever kSlideCount
// grows.
static constexpr std::array<std::string_view, kSlideCount> kTitles{
    ScriptTerms::tutorial_title_1, ScriptTerms::tutorial_title_2, ScriptTerms::tutorial_title_3,
    ScriptTerms::tutorial_title_4, ScriptTerms::tutorial_title_5, ScriptTerms::tutorial_title_6,
    ScriptTerms::tutorial_title_7};

static constexpr std::array<std::string_view, kSlideCount> kDescriptions{
    ScriptTerms::tutorial_description_1, ScriptTerms::tutorial_description_2, ScriptTerms::tutorial_description_3,
    ScriptTerms::tutorial_description_4, ScriptTerms::tutorial_description_5, ScriptTerms::tutorial_description_6,
    ScriptTerms::tutorial_description_7};

void TutorialPanelView::Bind(Fields& fields) {
    fields.Get("title", _title);
    fields.Get("description", _description);
    fields.Get("inactiveColor", _inactiveColor);
    fields.Get("closeButton", _closeButton);
    fields.Get("nextButton", _nextButton);
    fields.Get("animators", _animators);
    fields.Get("images", _images);
}

void TutorialPanelView::SetModel() {
    _closeButton.OnClick().Add(this, &TutorialPanelView::OnCloseClick);
    _nextButton.OnClick().Add(this, &TutorialPanelView::OnNextClick);
    _closeButton.SetActive(_model->ShowCloseButton);
    UpdateModel();
}

// Undoes the subscriptions made in SetModel. UpdateModel adds none, so redrawing a slide does not
// make a click count twice.
void TutorialPanelView::OnDisable() {
    _closeButton.OnClick().RemoveAll(this);
    _nextButton.OnClick().RemoveAll(this);
}

void TutorialPanelView::UpdateModel() {
    const auto current = static_cast<std::size_t>(_model->CurrentSlideId);
    _nextButton.GetParent().SetActive(false);
    _title.SetText(Localization::Translate(kTitles.at(current)));
    _description.SetText(Localization::Translate(kDescriptions.at(current)));
    // Sets the state of every slide, which switches the former one off without having to remember
    // it. The lookups throw if the window has fewer dots or animators than kSlideCount.
    for (std::size_t slide = 0; slide < kSlideCount; ++slide) {
        _images.at(slide).SetColor(slide == current ? Color::White() : _inactiveColor);
        _animators.at(slide).SetActive(slide == current);
    }
    Run(OnNextButtonShow());
}

Task<> TutorialPanelView::OnNextButtonShow() {
    co_await Delay(kNextButtonDelay);
    _nextButton.GetParent().SetActive(true);
}

} // namespace Game::Windows::TutorialPanel
