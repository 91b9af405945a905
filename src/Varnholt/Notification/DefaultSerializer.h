#pragma once

#include "Varnholt/Notification/IPendingNotificationsSerializer.h"

#include <cstdint>

namespace Varnholt::Notification {

/// The file is a version byte and a 32-bit count, then for each entry: optional id, title, body, subtitle, group,
/// optional badge, and the local delivery time in ticks of 100 ns since the year 1. Integers are little-endian, an
/// optional one follows a byte that says whether it is there, and a text follows its length in groups of 7 bits.
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 0;

    explicit DefaultSerializer(std::string filename) : _filename(std::move(filename)) {}

    void Serialize(const std::vector<PendingNotification>& notifications) override;

    /// A file that is missing or damaged reads as empty.
    std::vector<std::shared_ptr<IGameNotification>> Deserialize(IGameNotificationsPlatform& platform) override;

private:
    std::string _filename;
};

} // namespace Varnholt::Notification
