#include "Varnholt/Share/ShareManager.h"

#include "Engine/Wait.h"
#include "Platform/ShareSheet.h"

using namespace Engine;
using Platform::ShareSheet;

namespace Varnholt::Share {

void ShareManager::ShareImage(std::shared_ptr<Texture> picture, std::string text, std::string url,
                              std::function<void()> callback) {
    _shareTexture = std::move(picture);
    _shareText = std::move(text);
    _url = std::move(url);
    _callback = std::move(callback);
    _routines.Run(OpenSheet());
}

void ShareManager::ShareText(std::string text, std::string url, std::function<void()> callback) {
    ShareImage(nullptr, std::move(text), std::move(url), std::move(callback));
}

Task<> ShareManager::OpenSheet() {
    co_await NextFrame();
    ShareSheet::Current().Open({_shareTexture, "Image.png", _shareText, _url},
                               [callback = _callback](ShareSheet::Result result) {
                                   if (result == ShareSheet::Result::Shared && callback) {
                                       callback();
                                   }
                               });
}

} // namespace Varnholt::Share
