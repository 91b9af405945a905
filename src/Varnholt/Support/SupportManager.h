#pragma once

#include <string>

namespace Varnholt::Support {

class SupportManager {
public:
    /// Opens a mail to the support address that already says which device, version and account it is about.
    void SendMessageToSupport(const std::string& userId) const;

    /// A space becomes "%20", because mail programs take "+" literally.
    static std::string MyEscapeURL(const std::string& text);
};

} // namespace Varnholt::Support
