#pragma once

#include "Engine/Task.h"
#include "Engine/Texture.h"
#include "Varnholt/DIContainer/Roles.h"

namespace Varnholt::Share {

/// Opens the share sheet in the next frame. The callback runs only when something was really shared.
class ShareManager : public DIContainer::IDisposable {
public:
    void ShareImage(std::shared_ptr<Engine::Texture> picture, std::string text, std::string url,
                    std::function<void()> callback = {});
    void ShareText(std::string text, std::string url, std::function<void()> callback = {});

    void Dispose() override { _shareTexture.reset(); }

private:
    Engine::Task<> OpenSheet();

    std::function<void()> _callback;
    std::shared_ptr<Engine::Texture> _shareTexture;
    std::string _shareText;
    std::string _url;
    Engine::TaskScope _routines;
};

} // namespace Varnholt::Share
