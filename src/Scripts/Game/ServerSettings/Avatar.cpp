/*
 * Turns avatar text into an index that is at least 0 and below kAvatarCount.
 */
#include "Scripts/Game/ServerSettings/Avatar.h"

#include "Scripts/Game/ServerSettings/ParseInt.h"

namespace Game::ServerSettings {

int ParseAvatarId(std::string_view address) {
    const int id = ParseInt(address).value_or(0);
    // "13" stays 13, while "14" and "-1" become 0.
    return id >= 0 && id < kAvatarCount ? id : 0;
}

} // namespace Game::ServerSettings
