/*
 * Binds the command line's options to the fields of Options, and finds the default folder for
 * saves.
 */
#include "app/options.h"

#include "engine/core/error.h"
#include "engine/text/numbers.h"

#include <CLI/CLI.hpp>

namespace Velkaro::App {

namespace {

constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;

Vec2Int ParseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    // A part that is no number becomes 0, which the range check then refuses. "640x480" gives 640
    // and 480, while "640" has no cross and so gets a height of 0.
    const Vec2Int size(TryParseInt(text.substr(0, cross)).value_or(0),
                       cross == std::string::npos ? 0 : TryParseInt(text.substr(cross + 1)).value_or(0));
    // Clamping changes a size unless both sides are in range: 8x480 becomes 16x480, differs from
    // what was asked, and is refused.
    if (size != glm::clamp(size, SmallestSide, LargestSide))
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
    return size;
}

} // namespace

// The fields are written during the parse, so `options` must outlive it. A field whose option is
// not given keeps the value it had.
void AddOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--game", options.game, "The game to play; the city unless given")
        ->check(CLI::IsMember({"city", "template", "survival"}));
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    commandLine.add_option("--server", options.server, "A game server to use in place of the embedded one")
        ->type_name("URL");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The screen, in pixels")
        ->type_name("WxH");
    commandLine.add_flag("--development", options.development, "A development build: tools, and the whole log");
    commandLine.add_option("--scene", options.scene, "Start with this scene; without --game, outside any game")
        ->type_name("NAME");
}

std::filesystem::path UserDataFolder() {
    // A relative path is passed over just like an unset or empty one, because the first character
    // must be a slash.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "velkaro";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/velkaro";
    throw Error("There is no home folder to keep saves in; name one with --data-dir");
}

} // namespace Velkaro::App
