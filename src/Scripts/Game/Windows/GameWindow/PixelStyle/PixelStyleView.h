#pragma once

#include "PixelArtCore/Scripts/Data/ProgressData.h"
#include "Scripts/Game/Windows/GameWindow/PixelStyle/PixelStyleItemView.h"

namespace Game::Windows::GameWindow {

/// The panel of cell styles. The choice belongs to the pattern, and is kept in its progress record.
class PixelStyleView : public Engine::Component {
public:
    Engine::Event<> OnStyleChanged;

    /// For analytics. Empty for an id that is no style.
    static std::string GetStyleName(int id);

    void Init(std::shared_ptr<PixelArtCore::Data::ProgressData> progress);
    const std::shared_ptr<Engine::Texture>& ActiveStyle() const;

    void UpdateItems();
    void OnClick(int id, bool owned);
    void OnClose() { GetObject().SetActive(false); }

private:
    void Bind(Engine::Fields& fields) override;
    void OnEnable() override { UpdateItems(); }
    void OnDestroy() override;

    /// By style id.
    std::vector<Engine::Sprite> _styles;
    std::vector<Engine::Ref<PixelStyleItemView>> _pixelViews;
    Engine::Button _closeButton;
    std::shared_ptr<PixelArtCore::Data::ProgressData> _progressData;
};

} // namespace Game::Windows::GameWindow
