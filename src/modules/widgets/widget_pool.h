#pragma once

#include "modules/widgets/base_widget.h"
#include "modules/widgets/pool.h"

#include <algorithm>
#include <optional>

namespace Velkaro::Prototype {

/// All of `WidgetPool` that does not depend on its types. Scene files set `template`, `container` (the pool's own
/// object unless given) and `initialSize`.
class WidgetPoolBase : public BaseWidget {
public:
    static void Describe(Type<WidgetPoolBase>& type);

    void DespawnWidgets();
    void DespawnWidget(BaseWidget& widget);
    /// `Refresh` does not reach the spawned widgets; this does.
    void RefreshWidgets();
    /// Whether any spawned widget is still there, without gathering them.
    bool HasWidgets() const {
        return std::ranges::any_of(_widgets, [](const Ref<BaseWidget>& widget) { return bool(widget); });
    }

protected:
    explicit WidgetPoolBase(PoolBase::ElementFinder findWidget) : _findWidget(findWidget) {}

    // Whoever overrides one of these calls it too.
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

    virtual void SpawnWidgetsInternal() {}
    virtual void DespawnWidgetsInternal() {}
    virtual void DespawnWidgetInternal() {}

    SceneObject& WidgetsContainer() const { return _container ? *_container : Owner(); }
    /// An active, injected, initialised widget that is not yet listed as spawned.
    BaseWidget& TakeWidget();
    static void ReportAbsentModels();

    std::vector<Ref<BaseWidget>> _widgets;

private:
    PoolBase& GetPool();
    void Return(BaseWidget& widget);

    Injected<Container> _injectionContainer;
    Ref<SceneObject> _template;
    Ref<SceneObject> _container;
    int _initialSize = 3;
    PoolBase::ElementFinder _findWidget;
    std::optional<PoolBase> _pool;
};

/// Draws a list with reused widgets, one for each model, and drives them through their lifecycle. `TWidget` is any
/// widget with `SetData(TModel)`, and with `SetListener` if there is a `TListener`. Without a model type the models are
/// the widgets' indexes. A scene file names a class derived from this: `class QuestList : public WidgetPool<...> {};`.
template <class TWidget, class TModel = void, class TListener = void>
class WidgetPool;

template <class TWidget, class TModel>
class WidgetPool<TWidget, TModel, void> : public WidgetPoolBase {
public:
    WidgetPool() : WidgetPoolBase(&PoolBase::FindElement<TWidget>) {}

    /// Appends to what is spawned already, and refreshes nothing.
    void SpawnWidgets(const std::optional<std::vector<TModel>>& models) {
        if (!models)
            return ReportAbsentModels();
        for (const TModel& model : *models)
            SpawnWidget(model);
        SpawnWidgetsInternal();
    }

    TWidget& SpawnWidget(const TModel& model) {
        TWidget& widget = static_cast<TWidget&>(TakeWidget());
        widget.SetData(model);
        _widgets.emplace_back(&widget);
        SpawnWidgetInternal(widget);
        return widget;
    }

    /// In the order of spawning; for use on the spot.
    std::vector<TWidget*> Widgets() const {
        std::vector<TWidget*> widgets;
        CollectWidgets(widgets);
        return widgets;
    }

    /// The same into a list of the caller's, which keeps its room.
    void CollectWidgets(std::vector<TWidget*>& widgets) const {
        widgets.clear();
        for (const Ref<BaseWidget>& widget : _widgets)
            if (widget)
                widgets.push_back(static_cast<TWidget*>(widget.Get()));
    }

protected:
    virtual void SpawnWidgetInternal(TWidget& /*spawnedWidget*/) {}
};

template <class TWidget, class TModel, class TListener>
class WidgetPool : public WidgetPool<TWidget, TModel> {
public:
    const Ref<TListener>& Listener() const { return _listener; }

    /// Reaches the widgets that are spawned from now on, after their `SetData`.
    virtual void SetListener(Ref<TListener> listener) {
        _listener = listener;
        SetListenerInternal(listener);
    }

protected:
    virtual void SetListenerInternal(const Ref<TListener>& /*listener*/) {}
    void SpawnWidgetInternal(TWidget& spawnedWidget) override { spawnedWidget.SetListener(_listener); }

private:
    Ref<TListener> _listener;
};

template <class TWidget>
class WidgetPool<TWidget, void, void> : public WidgetPool<TWidget, int> {
public:
    void SpawnWidgets(int widgetsAmount) {
        for (int index = 0; index < widgetsAmount; ++index)
            this->SpawnWidget(index);
        this->SpawnWidgetsInternal();
    }
};

} // namespace Velkaro::Prototype
