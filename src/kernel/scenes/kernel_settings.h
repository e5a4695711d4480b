#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"

#include <memory>
#include <vector>

namespace Velkaro::Core {

class SceneController;

/// A scene that the kernel can enter.
struct SceneModel {
    VELKARO_ENUM(LOAD_TYPE, SYNC, ADDITIVE_SYNC, ASYNC, ADDITIVE_ASYNC);

    static void Describe(Type<SceneModel>& type);

    bool IsAsync() const { return loadType == LOAD_TYPE::ASYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC; }
    bool IsAdditive() const { return loadType == LOAD_TYPE::ADDITIVE_SYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC; }
    /// Searches the loaded scenes at each call; null when they hold no such active object.
    SceneController* GetSceneController() const;

    std::string sceneName;
    int id = 0;
    /// The object that carries the `SceneController`; empty for a secondary scene.
    std::string sceneControllerName;
    LOAD_TYPE loadType = LOAD_TYPE::ASYNC;
    /// From 0 to 1 while the scene loads, and 0 again when the switch has ended.
    float loadProgress = 0;
};

/// The scenes of an app, and when it restarts.
class KernelSettings : public Asset {
public:
    VELKARO_ENUM(LANGUAGE_CODE, DISABLED, ES, EN, DE, PT, RU, IT, FR, ZH, ZH_TW, JA);

    static void Describe(Type<KernelSettings>& type);

    /// Null when there is none.
    std::shared_ptr<SceneModel> GetSceneById(int id) const;
    std::shared_ptr<SceneModel> GetSceneByName(std::string_view sceneName) const;
    /// 0 when there is none.
    int GetSceneIndexById(int id) const;

    static constexpr bool autoStartTasks = true;

    std::vector<std::shared_ptr<SceneModel>> scenes;
    /// A switch to this scene does not run its enter graph: the boot that follows does.
    int initialSceneId = 0;
    std::string defaultLoadingScreenName;
    /// Seconds in the background after which the app restarts.
    float maxMinimizedDuration = 60;
    /// Seconds without a touch after which the inactivity graph runs.
    float maxInactivityDuration = 60;
    bool blockCallOnInvalidSession = true;
    /// Holds in development builds only.
    LANGUAGE_CODE forcedLanguage = LANGUAGE_CODE::DISABLED;
};

} // namespace Velkaro::Core
