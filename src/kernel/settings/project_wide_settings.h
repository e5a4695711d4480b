#pragma once

#include "engine/assets/assets.h"
#include "engine/core/class_name.h"

namespace Velkaro::Core {

/// Settings that can fill in their first values, for a tool that creates their file.
class IProjectWideSettings {
public:
    virtual ~IProjectWideSettings() = default;
    virtual void SetupFirstTime() = 0;
};

/// A settings asset that is found by its class: "settings/<class name>.yaml" in the game's folder or the shared one.
template <class T>
class ProjectWideSettings : public Asset, public IProjectWideSettings {
public:
    static constexpr std::string_view PROJECTWIDE_SETTINGS_PATH = "Assets/Resources/Settings/";
    static constexpr std::string_view RUNTIME_SETTINGS_PATH = "settings/";

    /// Null when there is no such file.
    static std::shared_ptr<T> GetSettings() { return Assets::TryLoad<T>(GetRuntimeAssetPath()); }

    void SetupFirstTime() override {}

protected:
    /// Worked out once: settings are looked up many times a frame.
    static const std::string& GetRuntimeAssetPath() {
        static const std::string path = std::string(RUNTIME_SETTINGS_PATH) + ClassName<T>();
        return path;
    }
    /// Where an authoring tool keeps its own copy.
    static std::string GetAssetPath() { return std::string(PROJECTWIDE_SETTINGS_PATH) + ClassName<T>() + ".asset"; }
};

} // namespace Velkaro::Core
