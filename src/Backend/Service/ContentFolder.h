#pragma once

#include "Backend/Protocol/Message.h"
#include "Backend/Service/Amounts.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Backend {

/// The rewards of each level, or of each place in the tourney.
using RewardTable = std::map<std::int64_t, std::vector<Money>>;

/// The shipped content keeps within a book pattern's bounds, as its tests check. A folder that a server is given may
/// not, so its book pictures are checked when it opens.
enum class ContentSource { Shipped, Given };

/// What the backend serves unchanged: the title data, the pictures and the two pages. Safe to share between threads.
class ContentFolder {
public:
    /// Throws std::runtime_error when the title data cannot be read. Of a given folder, names each book picture that it
    /// will not serve on the standard error.
    explicit ContentFolder(std::filesystem::path folder, ContentSource source = ContentSource::Shipped);

    const std::map<std::string, std::string>& TitleData() const { return _titleData; }
    const RewardTable& LevelRewards() const { return _levelRewards; }
    const RewardTable& TourneyRewards() const { return _tourneyRewards; }

    /// Answers a Get.
    Response Serve(std::string_view path) const;

private:
    std::filesystem::path _folder;
    std::map<std::string, std::string> _titleData;
    RewardTable _levelRewards;
    RewardTable _tourneyRewards;
    /// The paths of book pictures beyond a book pattern's bounds, which are answered as missing.
    std::set<std::string, std::less<>> _unservedPictures;
};

} // namespace Backend
