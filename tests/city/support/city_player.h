#pragma once

#include "city/screens/kit/ui_system.h"
#include "engine/core/error.h"
#include "engine/ui/label.h"
#include "modules/menus/menu.h"
#include "modules/statistics/statistics.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

namespace Velkaro::Testing {

/// The running city, and someone who plays it by sight and touch.
class CityPlayer : public CityEngine {
public:
    using CityEngine::CityEngine;

    /// Long enough for one menu to close and the next to open.
    void Settle() { Run(0.7); }
    /// Touches the active object of that name or path.
    void Tap(std::string_view name);

    static bool Sees(std::string_view name) { return Scenes::FindObject(name) != nullptr; }
    /// The first label at or below an active object, with its tags.
    static std::string TextOf(std::string_view name) {
        return Active(name).GetComponentsInChildren<Label>().at(0)->Text();
    }
    /// Its object's name; empty on the heads-up display.
    static std::string TopMenu() {
        const auto menu = Kelm::UISystem::Instance()->TopMostMenu();
        return menu ? menu->Name() : std::string();
    }

    void SetStatistic(const std::string& id, double value) {
        Resolve<Prototype::IStatisticsSystem>().SetDouble(id, value, Prototype::eStatisticScope::MAP);
    }

private:
    static SceneObject& Active(std::string_view name) {
        SceneObject* object = Scenes::FindObject(name);
        if (!object)
            throw Error("\"{}\" is not in sight", name);
        return *object;
    }
};

} // namespace Velkaro::Testing
