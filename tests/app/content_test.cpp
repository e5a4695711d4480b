/*
 * Checks the content of each game against the engine, with every test run once per game on that
 * game's folder and the shared one. The first test loads each YAML and SVG file in the way its
 * kind calls for, and fails on an exception or a logged error. The second searches the text files
 * for localization keys, sprite names and sounds, and checks that each one found exists. Failures
 * are collected with EXPECT, so one run reports all the broken files and names together.
 */
#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/localization/localization.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_builder.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"
#include "engine/ui/sprite.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>
#include <regex>

namespace Velkaro::Testing {
namespace {

namespace fs = std::filesystem;

/// Every match of the pattern's first group in the files of a folder and below.
std::set<std::string> Grep(const fs::path& folder, std::string_view extensions, std::string_view hint,
                           const std::regex& pattern) {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Each extension in the list must be followed by a space, the last one too. The space
        // makes the comparison cover the whole extension, so a .yam file does not pass for ".yaml
        // ".
        if (!entry.is_regular_file() || !Strings::Contains(extensions, entry.path().extension().string() + " "))
            continue;
        for (const std::string& line : Strings::Split(Files::Read(entry.path()), '\n')) {
            // A cheap filter that spares most lines the regex. It ignores case, so the hint
            // "sound" also lets through a line with clickSoundName. Matching goes line by line, so
            // a name and its value must share a line.
            if (!Strings::ContainsIgnoreCase(line, hint))
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern); match != std::sregex_iterator();
                 ++match)
                found.insert((*match)[1]);
        }
    }
    return found;
}

/// One game's view of the content: its own folder, then the shared one.
class Content : public testing::TestWithParam<const char*> {
protected:
    std::set<std::string> Grep(std::string_view extensions, std::string_view hint, const char* pattern) const {
        std::set<std::string> found;
        for (const char* folder : {GetParam(), "shared"})
            found.merge(Testing::Grep(DefaultContentRoot() / folder, extensions, hint, std::regex(pattern)));
        return found;
    }

    void Load(const std::string& path) const {
        const std::string file = path + ".yaml";
        const Json content = Json::ParseYaml(Assets::ReadFile(file), file);
        // Drops the game or shared folder: "city/audio/sounds/click" becomes "audio/sounds/click".
        // The placed templates are compared in this form as well.
        const std::string local = path.substr(path.find('/') + 1);
        // Where a game's class shares its name with a lower layer's, the game's settings file means its own.
        const std::string className = fs::path(path).filename().string();
        const TypeInfo* namedClass =
            path.starts_with("city/") ? TypeRegistry::Global().Find("Kelm." + className) : nullptr;
        if (!namedClass)
            namedClass = TypeRegistry::Global().Find(className);

        // The order of the branches matters, since the first match decides the loader. An array is
        // a scene. A settings file whose name is no known class falls through to the template
        // test, and a file that fits no branch has only its YAML parsed.
        if (content.IsArray()) {
            Scene scene(path, -1, nullptr);
            SceneBuilder(scene).BuildScene(file);
        } else if (content.Contains("shapes")) {
            Assets::Load<Mesh>(path);
        } else if (local.starts_with("audio/sounds/") || local.starts_with("audio/music/")) {
            Assets::Load<AudioClip>(path);
        } else if (local.starts_with("settings/") && namedClass) {
            Assets::Load(path, *namedClass);
        } else if ((content.Contains("name") || content.Contains("template")) && !_placed.contains(local)) {
            // One that is placed may refer to its surroundings, and is loaded there. So is any other kind of asset.
            Assets::LoadTemplate(path);
        }
    }

    // The members are built in this order and destroyed in reverse. The log capture therefore
    // covers the application's whole life, and the folder outlives the application that uses it.
    LogCapture _log;
    TempFolder _folder;
    App::Application _application{{.game = GetParam(), .dataFolder = _folder.Path()}};
    std::set<std::string> _placed = Grep(".yaml ", "template", R"(\btemplate: *([\w/]+))");
};

TEST_P(Content, EveryFileLoads) {
    _application.Start();
    for (const char* folder : {GetParam(), "shared"}) {
        for (const std::string& path : Assets::List(folder, ".yaml"))
            EXPECT_NO_THROW(Load(path)) << path;
        for (const std::string& path : Assets::List(folder, ".svg"))
            EXPECT_NO_THROW(Assets::Load<Sprite>(path)) << path;
    }
    // Catches problems that a loader logs without throwing.
    EXPECT_THAT(_log.Lines(LogLevel::Error), testing::IsEmpty());
}

TEST_P(Content, EveryTextSpriteAndSoundThatItNamesExists) {
    // The part before the slash is the table and the rest is the entry: "UI/play.title" looks up
    // "play.title" in "UI".
    for (const std::string& key : Grep(".yaml ", "key", R"(\bkey: *"?([A-Z_]+/[\w.-]+))"))
        EXPECT_TRUE(Localization::Has(key.substr(key.find('/') + 1), key.substr(0, key.find('/')))) << key;
    for (const std::string& name :
         Grep(".yaml .csv .txt .json ", "<sprite", R"(<sprite name=[\\"]*([\w/-]+)(?![\w/{-]))"))
        EXPECT_NE(Sprite::Find(name), nullptr) << name;
    // Accepts sound, clickSound, clickSoundName and clickSoundId as the property. The value must
    // be a bare word that ends at a comma, a closing brace or the end of the line.
    for (const std::string& name : Grep(".yaml ", "sound", R"((?:\bsound|[a-z]Sound(?:Name|Id)?): *(\w+)(?:[,}]|$))"))
        EXPECT_TRUE(Assets::Locate("audio/sounds/" + name, ".yaml")) << name;
}

// The parameter serves as folder name, game option and test name suffix, so it has to stay a valid
// test name without dashes or spaces.
INSTANTIATE_TEST_SUITE_P(Game, Content, testing::Values("city", "template", "survival"),
                         [](const auto& game) { return game.param; });

} // namespace
} // namespace Velkaro::Testing
