/*
 * Declares the path from level results to the screen: the service returns a list of line models,
 * and the pool's widgets each take one. The widget and the pool know the models only through their
 * interface, so another kind of line can be added without touching them. Models hold finished
 * text, so a line does not follow later changes in the figures; a new list has to be asked for.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"
#include "modules/widgets/widget_pool.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Core {
// Declared only, as the members below merely name these types; the source file includes the full
// definitions it calls into.
class IAssetProvider;
}

namespace Velkaro::Drovane {

class IGoalsService;
class IMoneyCacheSystem;

/// One line of what the player did in the level just ended.
class ITaskStatWidgetUIModel {
public:
    virtual ~ITaskStatWidgetUIModel() = default;

    // The getters return references, which an implementation must back with something that
    // outlives the call, so a temporary will not do.
    virtual const std::shared_ptr<Sprite>& Icon() const = 0;
    virtual const std::string& StatText() const = 0;
    virtual const std::string& StatAmount() const = 0;
};

// Has no setters, so a line stays as it was built and can be shared through its pointer.
class TaskStatWidgetUIModel final : public ITaskStatWidgetUIModel {
public:
    // Takes its arguments by value and moves them in, so a caller that passes temporaries pays for
    // no copies.
    TaskStatWidgetUIModel(std::shared_ptr<Sprite> icon, std::string statText, std::string statAmount)
        : _icon(std::move(icon)), _statText(std::move(statText)), _statAmount(std::move(statAmount)) {}

    const std::shared_ptr<Sprite>& Icon() const override { return _icon; }
    const std::string& StatText() const override { return _statText; }
    const std::string& StatAmount() const override { return _statAmount; }

private:
    std::shared_ptr<Sprite> _icon;
    std::string _statText;
    std::string _statAmount;
};

/// The lines worth showing once a level has ended: enemies defeated, gold found and time spent, each only when above 0.
class ITaskStatsUIService {
public:
    virtual ~ITaskStatsUIService() = default;

    /// Read afresh at every call.
    virtual std::vector<std::shared_ptr<ITaskStatWidgetUIModel>> GetTaskStatModels() const = 0;
};

class TaskStatsUIService final : public ITaskStatsUIService {
public:
    // The localization sheet in which `Make` looks up the label keys.
    static constexpr std::string_view UI_SHEET = "UI";

    static void Describe(Type<TaskStatsUIService>& type);

    std::vector<std::shared_ptr<ITaskStatWidgetUIModel>> GetTaskStatModels() const override;

private:
    std::shared_ptr<ITaskStatWidgetUIModel> Make(std::string_view iconName, std::string_view labelKey,
                                                 std::string amount) const;

    // Registered as optional in `Describe`, so each of the three is tested before use.
    Injected<Core::IAssetProvider> _assetProvider;
    Injected<IGoalsService> _goalsService;
    Injected<IMoneyCacheSystem> _moneyCacheSystem;
};

class TaskStatWidget : public Prototype::BaseWidgetOf<std::shared_ptr<ITaskStatWidgetUIModel>> {
public:
    static void Describe(Type<TaskStatWidget>& type);

private:
    void SetDataInternal(const std::shared_ptr<ITaskStatWidgetUIModel>& model) override;

    // Each may be unset; `SetDataInternal` then skips that part and fills the others.
    Ref<Image> _statIcon;
    Ref<Label> _statLabel;
    Ref<Label> _statAmount;
};

class TaskStatWidgetsPool : public Prototype::WidgetPool<TaskStatWidget, std::shared_ptr<ITaskStatWidgetUIModel>> {};

} // namespace Velkaro::Drovane
