#pragma once

#include "city/screens/kit/attribute_ui_model.h"
#include "city/simulation/attributes/attribute.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Kelm {

class RestrictionController;

/// One line about an attribute or a bonus.
class AttributeWidget final : public Prototype::BaseWidgetOf<std::shared_ptr<IAttributeUIModel>> {
public:
    static void Describe(Type<AttributeWidget>& type);

private:
    void SetDataInternal(const std::shared_ptr<IAttributeUIModel>& model) override;

    Ref<Label> _descriptionLabel;
};

class AttributeWidgetsPool final : public Prototype::WidgetPool<AttributeWidget, std::shared_ptr<IAttributeUIModel>> {};

/// A build restriction on one cell.
class RestrictionWidgetModel {
public:
    RestrictionWidgetModel(std::shared_ptr<const RestrictionController> restriction, Vec2Int gridPosition)
        : _restriction(std::move(restriction)), _gridPosition(gridPosition) {}

    std::string Title() const;
    bool IsMeet() const;

private:
    std::shared_ptr<const RestrictionController> _restriction;
    Vec2Int _gridPosition;
};

/// Names a restriction, with a tick or a cross.
class RestrictionWidget final : public Prototype::BaseWidgetOf<std::shared_ptr<RestrictionWidgetModel>> {
public:
    static void Describe(Type<RestrictionWidget>& type);

private:
    void SetDataInternal(const std::shared_ptr<RestrictionWidgetModel>& model) override;

    Ref<SceneObject> _meetIcon;
    Ref<SceneObject> _notMeetIcon;
    Ref<Label> _title;
};

class RestrictionWidgetPool final
    : public Prototype::WidgetPool<RestrictionWidget, std::shared_ptr<RestrictionWidgetModel>> {};

/// A label in the world that lists what a zone yields.
class WorldZonePerformancePreview final : public Component {
public:
    static void Describe(Type<WorldZonePerformancePreview>& type);

    /// A line for each that is above 0.
    void SetData(const AttributeList& attributes);

private:
    Ref<Label> _label;
};

} // namespace Velkaro::Kelm
