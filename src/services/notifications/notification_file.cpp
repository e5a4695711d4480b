/*
 * Writes the pending notifications to a binary file and restores them in a later run. Serialize
 * builds the whole content in memory and then replaces the file in one call. Deserialize reads the
 * same layout back into objects made by the platform, so that they are of the type it can
 * schedule. Write and Read must handle the same fields in the same order, because the file holds
 * no names or offsets.
 */
#include "services/notifications/notification_file.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Velkaro::Core {

namespace {

// Times are stored in steps of 100 ns since the year 1.
constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t MillisecondsBefore1970 = 62'135'596'800'000;

class ByteWriter {
public:
    template <std::integral T>
    void Number(T value) {
        // Puts the low byte first whatever the machine's own byte order; -2 as a 32-bit number
        // becomes FE FF FF FF.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> 8 * i);
    }

    void Optional(std::optional<std::int32_t> value) {
        Number(value.has_value());
        if (value)
            Number(*value);
    }

    /// The length takes seven bits a byte, the low ones first.
    void Text(std::string_view text) {
        std::size_t length = text.size();
        // A set high bit means that another byte follows. 300 becomes AC 02: its low seven bits,
        // 2C, with the high bit set, then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7)
            bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    std::string bytes;
};

/// Throws `ParseError` rather than read past the end.
class ByteReader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    template <std::integral T>
    T Number() {
        const std::string_view bytes = Take(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
        return static_cast<T>(value);
    }

    std::optional<std::int32_t> Optional() {
        return Number<bool>() ? std::optional(Number<std::int32_t>()) : std::nullopt;
    }

    std::string Text() {
        std::uint64_t length = 0;
        // Accepts at most five groups, which bounds the loop on damaged data. AC 02 gives 2C, or
        // 44, plus 2 << 7, or 256: 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto group = Number<std::uint8_t>();
            length |= std::uint64_t{group & 0x7Fu} << shift;
            if (group < 0x80)
                return std::string(Take(length));
        }
        throw ParseError("A length does not end");
    }

private:
    std::string_view Take(std::uint64_t count) {
        // The count may come straight from a damaged file, so it is checked before anything is cut
        // or copied.
        if (count > _rest.size())
            throw ParseError("The file ends early");
        return std::exchange(_rest, _rest.substr(count)).substr(0, count);
    }

    std::string_view _rest;
};

void Write(ByteWriter& writer, const IGameNotification& notification) {
    writer.Optional(notification.Id());
    writer.Text(notification.Title());
    writer.Text(notification.Body());
    writer.Text(notification.Subtitle());
    writer.Text(notification.Group());
    writer.Text(notification.Data());
    writer.Optional(notification.BadgeNumber());
    // A delivery time is required, as value() throws on an empty one. Unix time 0 is stored as
    // 621355968000000000.
    writer.Number((notification.DeliveryTime().value().UnixMilliseconds() + MillisecondsBefore1970) *
                  TicksPerMillisecond);
}

void Read(ByteReader& reader, std::uint8_t version, IGameNotification& notification) {
    notification.SetId(reader.Optional());
    notification.SetTitle(reader.Text());
    notification.SetBody(reader.Text());
    notification.SetSubtitle(reader.Text());
    notification.SetGroup(reader.Text());
    // Version 0 has no data text. Reading one there would take the badge number's bytes for a
    // length.
    if (version != 0)
        notification.SetData(reader.Text());
    notification.SetBadgeNumber(reader.Optional());
    // Dividing as a double keeps the milliseconds: 1500 becomes 1.5 seconds.
    const std::int64_t milliseconds = reader.Number<std::int64_t>() / TicksPerMillisecond - MillisecondsBefore1970;
    notification.SetDeliveryTime(DateTime::FromUnixSeconds(double(milliseconds) / 1000));
}

} // namespace

void DefaultSerializer::Serialize(const PendingNotificationList& notifications) {
    ByteWriter writer;
    writer.Number(Version);
    writer.Number(static_cast<std::int32_t>(notifications.size()));
    for (const auto& pending : notifications)
        Write(writer, *pending->notification);
    // The game goes to the background even when the disk is full: the notifications are then only not kept.
    try {
        Files::Replace(_filename, writer.bytes);
        _writeFailure.clear();
    } catch (const Error& error) {
        // The exchange stores the new reason and yields the old one, so a failure is logged only
        // when its reason differs from the last.
        if (error.what() != std::exchange(_writeFailure, error.what()))
            Log::Error("#LocalPush# The notifications cannot be stored: {}", error.what());
    }
}

GameNotifications DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
    const std::optional<std::string> bytes = Files::TryRead(_filename);
    if (!bytes)
        return {};
    try {
        ByteReader reader(*bytes);
        const auto version = reader.Number<std::uint8_t>();
        GameNotifications notifications;
        // Nothing is reserved by the count: a wrong one runs into the end of the file.
        for (auto left = reader.Number<std::int32_t>(); left > 0; --left)
            Read(reader, version, *notifications.emplace_back(platform.CreateNotification()));
        return notifications;
    } catch (const ParseError& error) {
        // Notifications read before the damage are dropped too, so the result is the whole list or
        // nothing.
        Log::Warning("#LocalPush# The stored notifications are damaged: {}", error.what());
        return {};
    }
}

} // namespace Velkaro::Core
