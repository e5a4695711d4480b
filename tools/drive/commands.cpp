#include "commands.h"

#include "engine/audio/audio.h"
#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "kernel/audio/music_service.h"
#include "kernel/audio/sound_service.h"
#include "sight.h"

#include <cstdlib>
#include <fmt/ranges.h>
#include <fstream>
#include <limits>
#include <map>

namespace Velkaro::Drive {

namespace {

constexpr float DefaultPatience = 10;
constexpr float DefaultDragSeconds = 0.3f;
/// Where the mixer no longer lets anything be heard.
constexpr float SilentDecibels = -80;

Sighting Require(const std::string& name) {
    if (std::optional<Sighting> found = LookFor(name))
        return *found;
    throw Error("\"{}\" is not in sight", name);
}

Vec2 MiddleOf(const std::string& name) {
    const Sighting found = Require(name);
    if (!found.rect)
        throw Error("\"{}\" has no place on the screen", found.path);
    return found.rect->Center();
}

void AwaitSight(Player& player, ScriptLine& line, bool wanted) {
    const std::string name = line.Word();
    const float patience = line.Seconds(DefaultPatience);
    for (const double deadline = player.Now() + patience; LookFor(name).has_value() != wanted; player.Step())
        if (player.Now() >= deadline)
            throw Error("\"{}\" is {} in sight after {} s", name, wanted ? "not" : "still", patience);
}

void Tap(Player& player, ScriptLine& line) {
    player.Tap(line.Remaining() == 2 ? line.Point() : MiddleOf(line.Word()));
}

void Hold(Player& player, ScriptLine& line) {
    const Vec2 point = line.Remaining() == 3 ? line.Point() : MiddleOf(line.Word());
    player.Hold(point, line.Seconds());
}

void Drag(Player& player, ScriptLine& line) {
    const Vec2 from = line.Point();
    const Vec2 to = line.Point();
    player.Drag(from, to, line.Seconds(DefaultDragSeconds));
}

constexpr float DefaultWalkDistance = 1;
/// Where the thumb goes down to walk, in parts of the screen: low in the middle.
constexpr Vec2 WalkingThumb{0.5f, 0.25f};
/// How far the thumb pushes from there, in parts of the screen's shorter side: inside the rim of the game's sticks, so
/// that a floating base stays where it was pressed and the push points exactly where the thumb is.
constexpr float WalkingPush = 0.1f;

/// A walk that has come no nearer by this much in this time is held up.
constexpr float HeldUpMetres = 0.1f;
constexpr double HeldUpSeconds = 0.5;
/// How long the first step aside lasts; each next one lasts that much longer, to the other side.
constexpr double StepAsideSeconds = 0.4;

float ApartOnTheGround(Vec3 one, Vec3 other) {
    return glm::length(Vec2(one.x - other.x, one.z - other.z));
}

std::string OnTheGround(const SceneObject& object) {
    const Vec3 position = object.GetTransform().Position();
    return fmt::format("({:.1f}, {:.1f})", position.x, position.z);
}

SceneObject& ThePlayer() {
    for (SceneObject* object : Scenes::FindWithTag("Player"))
        if (!RectTransform::Find(*object))
            return *object;
    throw Error("there is no player in the world");
}

/// Steers the stick towards the object, as someone watching the screen would: the thumb pushes from where the player is
/// drawn towards where the object is drawn, frame by frame, until the player stands within the distance of it, or it is
/// gone: taken, killed or put away.
void Walk(Player& player, ScriptLine& line) {
    const std::string name = line.Word();
    const float distance = line.Remaining() > 0 ? line.Number() : DefaultWalkDistance;
    const float patience = line.Seconds(DefaultPatience);

    const Ref<SceneObject> walker = &ThePlayer();
    std::vector<SceneObject*> candidates = FindInWorld(name);
    std::erase_if(candidates, [&](const SceneObject* object) { return object->IsInside(*walker); });
    // What a pattern names may all have been taken already: then there is nothing left to walk to.
    if (candidates.empty() && name.find_first_of("*?") != std::string::npos)
        return;
    if (candidates.empty())
        throw Error("\"{}\" is not in the world", name);
    const auto apart = [&](const SceneObject& object) {
        return ApartOnTheGround(walker->GetTransform().Position(), object.GetTransform().Position());
    };
    const Ref<SceneObject> target =
        std::ranges::min(candidates, {}, [&](const SceneObject* one) { return apart(*one); });
    const std::string path = target->Path();

    const Vec2 screen(Screen::Size());
    const Vec2 thumb = WalkingThumb * screen;
    const float push = WalkingPush * std::min(screen.x, screen.y);
    const double deadline = player.Now() + patience;
    std::optional<std::string> failure;
    Vec2 heading(0, 1);
    // Held up by a wall, a barrel or a crowd, one steps aside and tries again, to one side and then further to the
    // other.
    float nearest = apart(*target);
    double cameNearerAt = player.Now();
    double asideUntil = 0;
    int stepsAside = 0;
    const auto next = [&]() -> std::optional<Vec2> {
        if (!walker || !walker->IsActiveInHierarchy())
            failure = "the player is gone";
        else if (!target || !target->IsActiveInHierarchy() || apart(*target) <= distance)
            return std::nullopt;
        else if (player.Now() >= deadline)
            failure = fmt::format("the player at {} is still {:.1f} m from \"{}\" at {} after {} s",
                                  OnTheGround(*walker), apart(*target), path, OnTheGround(*target), patience);
        const Camera* camera = Camera::Main();
        if (failure || !camera) {
            failure = failure.value_or("there is no camera");
            return std::nullopt;
        }
        // Both on the ground the player stands on, as the eye takes them.
        const Vec3 from = walker->GetTransform().Position();
        Vec3 to = target->GetTransform().Position();
        to.y = from.y;
        const Vec2 way = Vec2(camera->WorldToScreenPoint(to)) - Vec2(camera->WorldToScreenPoint(from));
        if (glm::length(way) > 1)
            heading = glm::normalize(way);

        const double now = player.Now();
        if (now < asideUntil)
            return thumb + Vec2(-heading.y, heading.x) * (stepsAside % 2 ? push : -push);
        if (const float left = apart(*target); left < nearest - HeldUpMetres) {
            nearest = left;
            cameNearerAt = now;
        } else if (now - cameNearerAt > HeldUpSeconds) {
            ++stepsAside;
            asideUntil = now + StepAsideSeconds * stepsAside;
            cameNearerAt = asideUntil;
            nearest = std::numeric_limits<float>::infinity();
        }
        return thumb + heading * push;
    };
    if (apart(*target) <= distance)
        return;
    player.Steer(thumb, next);
    if (failure)
        throw Error("{}", *failure);
}

void PressKey(Player& player, ScriptLine& line) {
    const std::string name = line.Word();
    const std::optional<Key> key = Strings::EqualsIgnoreCase(name, "back") ? Key::Escape : ParseEnum<Key>(name, true);
    if (!key)
        throw Error("there is no key \"{}\"", name);
    player.PressKey(*key);
}

void Expect(Player&, ScriptLine& line) {
    const std::string path = Require(line.Word()).path;
    const std::string wanted = line.Rest();
    std::vector<std::string> texts;
    for (const Sighting& seen : LookAround())
        if (seen.text && (seen.path == path || seen.path.starts_with(path + "/")))
            texts.push_back(Strings::Trim(Strings::Replace(*seen.text, "\n", " ")));

    if (std::ranges::none_of(texts, [&](const std::string& text) { return Matches(wanted, text); }))
        throw Error("\"{}\" reads {}, not \"{}\"", path, texts, wanted);
}

void Logged(Player& player, ScriptLine& line) {
    const std::string pattern = line.Rest();
    if (!player.TakeLogged(pattern))
        throw Error("no exception like \"{}\" was logged since it was allowed", pattern);
}

/// Calls `act` with the music's or the effects' service and the mixer parameter that its mute sets: the switches of a
/// settings screen, saved as the player's own choice would be.
template <class Act>
void WithVolume(const std::string& name, Act act) {
    Container& container = Scenes::Project().GetContainer();
    if (Strings::EqualsIgnoreCase(name, "music"))
        act(container.Resolve<Core::IMusicService>(), Core::MusicService::VOLUME_ATTRIBUTE);
    else if (Strings::EqualsIgnoreCase(name, "effects"))
        act(container.Resolve<Core::ISoundService>(), Core::SoundService::VOLUME_ATTRIBUTE);
    else
        throw Error("\"{}\" is neither music nor effects", name);
}

void SetMuted(ScriptLine& line, bool muted) {
    WithVolume(line.Word(), [&](auto& service, std::string_view) { service.SetMuted(muted); });
}

/// The player's choice, and that the mixer keeps to it.
void Muted(Player&, ScriptLine& line) {
    const std::string name = line.Word();
    const std::string answer = line.Word();
    if (answer != "yes" && answer != "no")
        throw Error("\"{}\" is neither yes nor no", answer);
    WithVolume(name, [&](const auto& service, std::string_view parameter) {
        // Unmuted, a fade may still be on its way up from silence.
        const float decibels = Audio::MixerParameter(parameter);
        if (service.IsMuted() != (answer == "yes") || (service.IsMuted() && decibels > SilentDecibels))
            throw Error("{} is {}muted, at {:.2f} dB", name, service.IsMuted() ? "" : "not ", decibels);
    });
}

void PrintTree(Player&, ScriptLine&) {
    for (const auto& [path, rect, text, reachable, tappable] : LookAround()) {
        if (!rect)
            continue;
        fmt::print("{}  [{:.0f} {:.0f} {:.0f}x{:.0f}]", path, rect->x, rect->y, rect->width, rect->height);
        if (text)
            fmt::print("  \"{}\"", Strings::Replace(*text, "\n", "\\n"));
        fmt::print("{}\n", tappable ? "  tappable" : "");
    }
    std::fflush(stdout);
}

void Shot(Player& player, ScriptLine& line) {
    const std::string file = line.Word();
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(player.Capture()) << std::flush))
        throw Error("cannot write {}", file);
}

/// The first few paths of what is in sight, to show where a game is.
std::vector<std::string> SomeInSight() {
    std::vector<std::string> paths;
    for (const Sighting& seen : LookAround())
        if (seen.rect && paths.size() < 12)
            paths.push_back(seen.path);
    return paths;
}

/// A game in which nothing answers a tap for longer than this is stuck; any loading screen is gone well before.
constexpr double LongestUntappableSeconds = 10;

void Monkey(Player& player, ScriptLine& line) {
    // A chance of its own leaves the game's undisturbed.
    RandomSource chance(Runtime::Current().Options().seed + static_cast<std::uint64_t>(Time::Frame()));
    const auto anywhere = [&] { return Vec2{chance.Value(), chance.Value()} * Vec2(Screen::Size()); };

    double lastAnswered = player.Now();
    for (const double end = player.Now() + line.Seconds(); player.Now() < end;) {
        const float roll = chance.Value();
        if (roll < 0.68f) {
            const std::vector<Sighting> targets = LookForTappable();
            if (!targets.empty())
                lastAnswered = player.Now();
            else if (player.Now() - lastAnswered > LongestUntappableSeconds)
                throw Error("nothing in sight has answered a tap for {:.0f} s; in sight: {}",
                            player.Now() - lastAnswered, fmt::join(SomeInSight(), ", "));
            player.Tap(targets.empty() ? anywhere()
                                       : targets[chance.Range(0, static_cast<int>(targets.size()))].rect->Center());
        } else if (roll < 0.8f) {
            player.Tap(anywhere());
        } else if (roll < 0.94f) {
            const std::array ends{anywhere(), anywhere()};
            player.Drag(ends[0], ends[1], chance.Range(0.1f, 0.5f));
        } else {
            player.Pinch(chance.Range(-0.5f, 0.5f) * static_cast<float>(Screen::Width()));
        }
        player.Wait(chance.Range(0.0f, 0.5f));
    }
}

/// A value that is no JSON is a text.
void SetDevice(Player& player, ScriptLine& line) {
    const std::string member = line.Word();
    const std::string text = line.Rest();
    Json value;
    try {
        value = Json::Parse(text);
    } catch (const ParseError&) {
        value = text;
    }
    player.SetDevice(member, value);
}

void Kill(Player&, ScriptLine& line) {
    line.End();
    std::fflush(nullptr);
    std::quick_exit(EXIT_SUCCESS);
}

const std::map<std::string_view, void (*)(Player&, ScriptLine&)> Commands{
    {"wait", [](Player& player, ScriptLine& line) { player.Wait(line.Seconds()); }},
    {"until", [](Player& player, ScriptLine& line) { AwaitSight(player, line, true); }},
    {"gone", [](Player& player, ScriptLine& line) { AwaitSight(player, line, false); }},
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"walk", Walk},
    {"pinch", [](Player& player, ScriptLine& line) { player.Pinch(line.Number()); }},
    {"key", PressKey},
    {"expect", Expect},
    {"allow", [](Player& player, ScriptLine& line) { player.Allow(line.Rest()); }},
    {"logged", Logged},
    {"mute", [](Player&, ScriptLine& line) { SetMuted(line, true); }},
    {"unmute", [](Player&, ScriptLine& line) { SetMuted(line, false); }},
    {"muted", Muted},
    {"background", [](Player& player, ScriptLine& line) { player.StayInBackground(line.Seconds()); }},
    {"relaunch", [](Player& player, ScriptLine& line) { player.Relaunch(line.Seconds(0)); }},
    {"tree", PrintTree},
    {"shot", Shot},
    {"monkey", Monkey},
    {"device", SetDevice},
    {"kill", Kill},
};

} // namespace

void RunCommand(Player& player, ScriptLine line) {
    if (line.Remaining() == 0)
        return;
    const std::string name = line.Word();
    const auto command = Commands.find(name);
    if (command == Commands.end())
        throw Error("there is no command \"{}\"", name);
    command->second(player, line);
    line.End();
}

} // namespace Velkaro::Drive
