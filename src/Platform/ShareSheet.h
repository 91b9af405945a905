#pragma once

#include "Engine/Device.h"
#include "Engine/Texture.h"

#include <functional>
#include <string>

namespace Platform {

class ShareSheet : public Engine::Device<ShareSheet> {
public:
    enum class Result { Unknown, Shared, NotShared };

    struct Content {
        /// May be null.
        std::shared_ptr<Engine::Texture> Picture;
        std::string PictureFileName;
        std::string Text;
        std::string Url;
    };

    ShareSheet() = default;

    /// A sheet that is still open when the scene unloads goes without reporting.
    virtual void Open(Content content, std::function<void(Result)> onClosed) = 0;
};

} // namespace Platform
