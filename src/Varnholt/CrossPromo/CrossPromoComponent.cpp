/*
 * Runs an advertisement in two stages, a video and then a card. Init must come first, since it
 * stores the data and connects the buttons. Show starts the video and a routine that loads the
 * pictures and later offers the skip button. The video's end, its failure and the skip button all
 * lead to Skip, which switches to the card, and OfferClose then brings the close button that leads
 * to Close.
 */
#include "Varnholt/CrossPromo/CrossPromoComponent.h"

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Wait.h"
#include "Engine/WebRequest.h"
#include "Platform/Browser.h"

using namespace Engine;

namespace CrossPromo {

static const bool kRegistered = RegisterComponent<CrossPromoComponent>("CrossPromoComponent");

namespace {

constexpr double kSecondsBeforeSkip = 5;
constexpr double kSecondsBeforeClose = 3;

/// A download that fails leaves the image empty, so the next showing tries again.
Task<> FillIfEmpty(Image image, std::string url) {
    if (!image.GetSprite()) {
        image.SetSprite(co_await CrossPromoComponent::LoadTexture(url));
    }
}

} // namespace

void CrossPromoComponent::Bind(Fields& fields) {
    fields.Get("videoPlayer", _videoPlayer);
    fields.Get("crossPromoObject", _crossPromoObject);
    fields.Get("videoImage", _videoImage);
    fields.Get("afterBoject", _afterBoject);
    fields.Get("banner", _banner);
    fields.Get("icon", _icon);
    fields.Get("gameName", _gameName);
    fields.Get("skipButton", _skipButton);
    fields.Get("closeButton", _closeButton);
    fields.Get("clickButton", _clickButton);
}

void CrossPromoComponent::Init(const std::vector<CrossPromoData>& datas) {
    if (datas.empty()) {
        return;
    }
    // Data is stored only below, so a repeated Init replaces it without connecting the handlers
    // twice.
    if (!Initialized()) {
        _skipButton.OnClick().Add(this, &CrossPromoComponent::Skip);
        _closeButton.OnClick().Add(this, &CrossPromoComponent::Close);
        _clickButton.OnClick().Add(this, &CrossPromoComponent::OpenStore);
        _videoPlayer.OnFailed().Add(this, &CrossPromoComponent::VideoFailed);
    }
    _crossPromoData = datas.front();
}

void CrossPromoComponent::Show() {
    // Showing again while active would connect VideoEnded a second time.
    if (!Initialized() || _crossPromoObject.IsActive()) {
        return;
    }
    _crossPromoObject.SetActive(true);
    if (_videoPlayer.GetUrl().empty()) {
        _videoPlayer.SetUrl(_crossPromoData->VideoUrl);
    }
    _gameName.SetText(_crossPromoData->GameName);
    _videoImage.SetActive(true);
    // Connected for this showing only; Skip disconnects it.
    _videoPlayer.OnEnded().Add(this, &CrossPromoComponent::VideoEnded);
    _videoPlayer.Play();
    StartRoutine(LoadPicturesAndOfferSkip());
}

Task<> CrossPromoComponent::LoadPicturesAndOfferSkip() {
    co_await FillIfEmpty(_banner, _crossPromoData->BannerUrl);
    co_await FillIfEmpty(_icon, _crossPromoData->IconUrl);
    // The wait starts after both downloads: if they take 2 seconds together, the button comes
    // after 7.
    co_await Delay(kSecondsBeforeSkip);
    // A short video has ended by now, and the card has nothing to skip.
    _skipButton.SetActive(_videoImage.IsActive());
}

void CrossPromoComponent::VideoFailed() {
    Log::Warning(Format("Cannot play {0}: {1}", _videoPlayer.GetUrl(), _videoPlayer.GetError()));
    Skip();
}

void CrossPromoComponent::Skip() {
    _skipButton.SetActive(false);
    _videoPlayer.Stop();
    _videoPlayer.OnEnded().Remove(this, &CrossPromoComponent::VideoEnded);
    _videoImage.SetActive(false);
    _afterBoject.SetActive(true);
    StartRoutine(OfferClose());
}

Task<> CrossPromoComponent::OfferClose() {
    co_await Delay(kSecondsBeforeClose);
    _closeButton.SetActive(true);
}

void CrossPromoComponent::Close() {
    // A routine still waiting on a slow download would otherwise offer the skip button too early
    // in the next showing.
    StopAllRoutines();
    _skipButton.SetActive(false);
    _closeButton.SetActive(false);
    _afterBoject.SetActive(false);
    _crossPromoObject.SetActive(false);
}

void CrossPromoComponent::OpenStore() {
    Platform::Browser::Current().OpenUrl(_crossPromoData->StoreLinkAndroid);
}

// The url is taken by value because a coroutine's frame keeps the copy while it is suspended,
// where a reference could dangle.
Task<std::shared_ptr<Texture>> CrossPromoComponent::LoadTexture(std::string url) {
    const WebRequest request = WebRequest::GetTexture(url);
    const WebRequest::Result result = co_await request.Completion();
    if (result == WebRequest::Result::Success) {
        // Only a successful request has content to set up.
        request.GetContent()->SetFilterMode(FilterMode::Smooth);
    } else {
        Log::Error(Format("{0}, result {1}, URL:{2}", request.GetError(), Engine::ToString(result), url));
    }
    co_return request.GetContent();
}

} // namespace CrossPromo
