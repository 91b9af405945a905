/*
 * Declares the game window's view, which stands between the widgets and the colouring controller.
 * Button clicks leave as events, and the window controller answers through the Apply methods and
 * CloseGame. Reports from the colouring controller come back the other way, to update buttons and
 * markers or to be passed on.
 */
#pragma once

#include "PixelArtCore/Scripts/Controllers/PixelArtController.h"
#include "Scripts/Game/Windows/GameWindow/GameWindowModel.h"
#include "Scripts/Game/Windows/GameWindow/PixelStyle/PixelStyleView.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::GameWindow {

/// The buttons, the style panel and the milestone markers around the colouring controller.
class GameWindowView : public Varnholt::MVC::ModuleView<GameWindowModel> {
public:
    /// With the percentage of a milestone that is newly reached. Its flag in the progress record is set by then.
    Engine::Event<int> EventShowProgressRewardWindow;
    /// The style button, while the styles are still locked.
    Engine::Event<> EventOnStyleClick;
    Engine::Event<> EventOnBackClick;
    Engine::Event<> EventOnBombClick;
    Engine::Event<> EventOnHintClick;
    Engine::Event<> EventOnChangeColor;
    Engine::Event<> EventOnFinishColorColor;
    Engine::Event<> EventOnSettingsClick;
    Engine::Event<std::shared_ptr<Data::GameData>> EventPatternComplete;

    // The boosters are applied by the window controller's call, not by the click itself.
    void ApplyBomb() { _pixelArtController->OnBombBoosterClick(); }
    void ApplyHint() { _pixelArtController->OnHintClick(); }
    void ApplyFinishColor() { _pixelArtController->OnFinishColorClick(); }
    // Also cancels a handover that is still waiting.
    void CloseGame();

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Runs as a routine of this view, which is what lets CloseGame stop it.
    Engine::Task<> HandOverPattern();
    void OnProgressChanged(int percents);
    void HideMarkersUpTo(int lastReached) const;
    // Serves both the handover and each change of style in the panel.
    void UpdateStyleTexture() { _pixelArtController->UpdateStyleTexture(_pixelStyle->ActiveStyle()); }
    void OpenPixelStyle();

    // True disables the button and false enables it again.
    void OnBombUsed(bool used) { _bombButton.SetInteractable(!used); }
    void OnFinishColorUsed(bool used) { _finishColorButton.SetInteractable(!used); }
    void OnSettingsClick() { EventOnSettingsClick(); }
    void OnBackClick() { EventOnBackClick(); }
    void OnBombClick() { EventOnBombClick(); }
    void OnHintClick() { EventOnHintClick(); }
    void OnFinishColorClick() { EventOnFinishColorColor(); }
    void PatternComplete(std::shared_ptr<Data::GameData> game) { EventPatternComplete(std::move(game)); }
    void ColorChanged() { EventOnChangeColor(); }

    Engine::Button _settingsButton;
    Engine::Button _backButton;
    Engine::Button _bombButton;
    Engine::Button _hintButton;
    Engine::Button _finishColorButton;
    Engine::Button _pixelStyleButton;
    Engine::Ref<PixelArtCore::Controllers::PixelArtController> _pixelArtController;
    // Active only in a development build.
    Engine::Object _cheatPanel;
    Engine::Ref<PixelStyleView> _pixelStyle;
    /// The markers of 25, 50, 75 and 100 %.
    std::vector<Engine::Object> _progressRewards;
    // False until the first progress report, which updates the markers even if its milestone was
    // claimed before.
    bool _firsInit = false;
};

} // namespace Game::Windows::GameWindow
