#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/VideoPlayer.h"
#include "Varnholt/CrossPromo/CrossPromoData.h"

namespace CrossPromo {

/// A full-screen advertisement for another game: its video, then a card that leads to its store page.
class CrossPromoComponent : public Engine::Component {
public:
    /// Takes the first entry. An empty list leaves the component uninitialised.
    void Init(const std::vector<CrossPromoData>& datas);
    bool Initialized() const { return _crossPromoData.has_value(); }

    /// Does nothing while uninitialised or already showing.
    void Show();

    /// A failure is logged and gives null.
    static Engine::Task<std::shared_ptr<Engine::Texture>> LoadTexture(std::string url);

private:
    void Bind(Engine::Fields& fields) override;

    void Skip();
    void Close();
    void OpenStore();
    void VideoEnded() { Skip(); }
    void VideoFailed();

    Engine::Task<> LoadPicturesAndOfferSkip();
    Engine::Task<> OfferClose();

    Engine::VideoPlayer _videoPlayer;
    Engine::Object _crossPromoObject;
    Engine::Object _videoImage;
    Engine::Object _afterBoject;
    Engine::Image _banner;
    Engine::Image _icon;
    Engine::Text _gameName;
    Engine::Button _skipButton;
    Engine::Button _closeButton;
    Engine::Button _clickButton;
    std::optional<CrossPromoData> _crossPromoData;
};

} // namespace CrossPromo
