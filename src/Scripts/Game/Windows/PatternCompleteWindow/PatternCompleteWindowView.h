#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "PixelArtCore/Scripts/Data/GameData.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::PatternCompleteWindow {

struct PatternCompleteWindowModel : Varnholt::MVC::Model {
    std::shared_ptr<GameWindow::Data::GameData> GameData;
    bool IsGame = false;
};

class PatternCompleteWindowView : public Varnholt::MVC::ModuleView<PatternCompleteWindowModel> {
public:
    Engine::Event<> EventOnBackClick;
    Engine::Event<> EventOnSaveClick;
    Engine::Event<> EventOnShareClick;

    /// Makes a picture of the pattern alone, a square of pixels to each cell. The callback runs only if it is made.
    void TakeScreenshot(std::function<void(std::shared_ptr<Engine::Texture>)> callback);

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void ShowPicture();

    Engine::Button _backButton;
    Engine::Button _saveButton;
    Engine::Button _shareButton;
    Engine::Image _imgProgress;
    Engine::Object _previewContainer;
    Engine::Object _xpObject;
    Engine::Object _energyObject;
    Engine::Object _celebration;
};

} // namespace Game::Windows::PatternCompleteWindow
