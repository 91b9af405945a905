#pragma once

#include <string>

namespace CrossPromo {

/// Another game to advertise, as the title data describes it.
struct CrossPromoData {
    bool Enabled = false;
    std::string VideoUrl;
    std::string BannerUrl;
    std::string IconUrl;
    std::string GameName;
    std::string StoreLinkAndroid;
    std::string StoreLinkIos;
};

} // namespace CrossPromo
