#pragma once

#include "engine/text/date_time.h"
#include "engine/ui/fwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velkaro::Core {

namespace GameVariableType {
inline constexpr const char* TYPE_LONG = "long";
inline constexpr const char* TYPE_STRING = "string";
inline constexpr const char* TYPE_DATETIME = "datetime";
inline constexpr const char* TYPE_FLOAT = "float";
inline constexpr const char* TYPE_IMAGE = "image";
} // namespace GameVariableType

/// A value that the server sets. Read as the wrong type, or unreadable, it logs an error and gives the fallback.
struct GameVariableModel {
    static void Describe(Type<GameVariableModel>& type);

    std::string name;
    std::string type;
    /// For an image, a path on the static file host.
    std::string value;

    std::int64_t GetAsLong(std::int64_t fallback) const;
    std::string GetAsString(const std::string& fallback) const;
    /// "yyyy-MM-dd hh:mm", on a 12-hour clock without AM or PM.
    DateTime GetAsDateTime(DateTime fallback) const;
    double GetAsDouble(double fallback) const;
    std::shared_ptr<Sprite> GetAsSprite(std::shared_ptr<Sprite> fallback) const;

    void SetFinalImage(std::shared_ptr<Sprite> picture) { _finalImage = std::move(picture); }

private:
    bool IsOfType(std::string_view expected, std::string_view readAs) const;
    template <class T>
    T Parsed(std::optional<T> parsed, T fallback) const;

    std::shared_ptr<Sprite> _finalImage;
};

} // namespace Velkaro::Core
