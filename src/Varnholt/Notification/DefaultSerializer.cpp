/*
 * Saves pending notifications to a binary file and restores them. Serialize builds all bytes in a
 * Writer and writes the file once at the end; Deserialize reads the file whole and lets a Reader
 * consume it from the front. The order of fields in Serialize and ReadEntry must stay the same,
 * since nothing in the file names them. Damage shows up as a std::runtime_error from the reading
 * code, which Deserialize turns into an empty list.
 */
#include "Varnholt/Notification/DefaultSerializer.h"

#include "Engine/Files.h"
#include "Engine/Log.h"

#include <bit>

using namespace Engine;

namespace Varnholt::Notification {

namespace {

static_assert(std::endian::native == std::endian::little, "Integers are copied to and from the file as they are");

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// Times are counted from this local midnight, so the start of 2 January of year 1 is stored as
// 864,000,000,000 ticks.
constexpr std::chrono::local_days kFirstTick{std::chrono::year(1) / 1 / 1};

struct Writer {
    std::string Bytes;

    template <class T>
    void Integer(T value) {
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }

    void Optional(std::optional<std::int32_t> value) {
        Integer<std::uint8_t>(value.has_value());
        if (value) {
            Integer(*value);
        }
    }

    // The lowest 7 bits go first, and the high bit says that another byte follows. A length of 300
    // becomes 0xAC, which is 44 with the high bit set, and then 0x02.
    void Text(const std::string& text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            Integer<std::uint8_t>(length | 0x80);
        }
        Integer<std::uint8_t>(length);
        Bytes += text;
    }
};

struct Reader {
    std::string_view Rest;

    // Every read passes through this check, so a cut-off file throws instead of reading past the
    // end.
    std::string_view Take(std::size_t count) {
        if (count > Rest.size()) {
            throw std::runtime_error("it ends too early");
        }
        return std::exchange(Rest, Rest.substr(count)).substr(0, count);
    }

    template <class T>
    T Integer() {
        T value;
        // Copied by bytes, because a value may start at any offset in the file.
        std::memcpy(&value, Take(sizeof(value)).data(), sizeof(value));
        return value;
    }

    std::optional<std::int32_t> Optional() {
        return Integer<std::uint8_t>() != 0 ? std::optional(Integer<std::int32_t>()) : std::nullopt;
    }

    std::string Text() {
        std::size_t length = 0;
        // Shifts of 0 to 28 allow at most five bytes. For 0xAC 0x02 the groups give 44 and 2
        // shifted by 7, which is 300.
        for (int shift = 0; shift < 32; shift += 7) {
            const std::size_t group = Integer<std::uint8_t>();
            length |= (group & 0x7f) << shift;
            if (group < 0x80) {
                return std::string(Take(length));
            }
        }
        throw std::runtime_error("the length of a text does not end");
    }
};

void ReadEntry(Reader& reader, IGameNotification& notification) {
    notification.SetId(reader.Optional());
    notification.SetTitle(reader.Text());
    notification.SetBody(reader.Text());
    notification.SetSubtitle(reader.Text());
    notification.SetGroup(reader.Text());
    notification.SetBadgeNumber(reader.Optional());
    const Ticks time(reader.Integer<std::int64_t>());
    if (time < Ticks::zero()) {
        throw std::runtime_error("a time lies before the year 1");
    }
    notification.SetDeliveryTime(kFirstTick + std::chrono::floor<TimeSpan>(time));
}

} // namespace

void DefaultSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
    Writer writer;
    writer.Integer(Version);
    writer.Integer(static_cast<std::int32_t>(notifications.size()));
    for (const PendingNotification& pending : notifications) {
        const IGameNotification& notification = *pending.Notification;
        writer.Optional(notification.Id());
        writer.Text(notification.Title());
        writer.Text(notification.Body());
        writer.Text(notification.Subtitle());
        writer.Text(notification.Group());
        writer.Optional(notification.BadgeNumber());
        // A notification without a delivery time throws here, before the file is touched, so the
        // earlier file stays as it was.
        writer.Integer(Ticks(notification.DeliveryTime().value() - kFirstTick).count());
    }
    Files::Write(_filename, writer.Bytes);
}

std::vector<std::shared_ptr<IGameNotification>> DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
    if (!Files::Exists(_filename)) {
        return {};
    }
    try {
        const std::string bytes = Files::Read(_filename);
        // The reader only views the bytes, so the string must outlive it.
        Reader reader{bytes};
        reader.Take(sizeof(Version));
        std::vector<std::shared_ptr<IGameNotification>> notifications;
        // A count of zero or less gives an empty list.
        for (auto count = reader.Integer<std::int32_t>(); count > 0; --count) {
            // The platform makes the objects, so they are of the class that it can schedule.
            ReadEntry(reader, *notifications.emplace_back(platform.CreateNotification()));
        }
        return notifications;
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignored the damaged file " + _filename + ": " + error.what());
        // One damaged entry discards the ones already read as well.
        return {};
    }
}

} // namespace Varnholt::Notification
