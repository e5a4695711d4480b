/*
 * Takes widgets from a PoolBase, readies them for use and sends them back. The pool tracks which
 * objects are free, while _widgets lists the spawned ones for ticks and refreshes; TakeWidget
 * leaves that listing to WidgetPool::SpawnWidget. InitializeInternal has to run first, since it
 * creates the pool.
 */
#include "modules/widgets/widget_pool.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/core/scratch_list.h"
#include "engine/reflect/type.h"

namespace Velkaro::Prototype {

void WidgetPoolBase::Describe(Type<WidgetPoolBase>& type) {
    type.Inject<&WidgetPoolBase::_injectionContainer>();
    type.Field<&WidgetPoolBase::_template>("template");
    type.Field<&WidgetPoolBase::_container>("container");
    type.Field<&WidgetPoolBase::_initialSize>("initialSize");
}

void WidgetPoolBase::DespawnWidgets() {
    // The list is emptied before the returns, which may spawn again, and both lists keep their room for the next
    // refresh.
    ScratchList<Ref<BaseWidget>> returning;
    returning->swap(_widgets);
    for (const Ref<BaseWidget>& widget : *returning)
        if (widget)
            Return(*widget);
    DespawnWidgetsInternal();
}

void WidgetPoolBase::DespawnWidget(BaseWidget& widget) {
    Return(widget);
    // Returning only disposes and hides the widget, so its address still serves to find it in the
    // list.
    std::erase(_widgets, &widget);
    DespawnWidgetInternal();
}

// These two walk by index: a widget may have the list redrawn from inside the call.
void WidgetPoolBase::RefreshWidgets() {
    // The size is read again at each step: a list that shrank ends the loop, and one that grew has
    // its new widgets refreshed too.
    for (std::size_t i = 0; i < _widgets.size(); ++i)
        if (BaseWidget* widget = _widgets[i].Get())
            widget->Refresh();
}

void WidgetPoolBase::TickInternal(float deltaTime) {
    for (std::size_t i = 0; i < _widgets.size(); ++i)
        if (BaseWidget* widget = _widgets[i].Get())
            widget->Tick(deltaTime);
}

void WidgetPoolBase::InitializeInternal() {
    _pool.emplace(_template, &WidgetsContainer(), _initialSize, _findWidget);
    _widgets.clear();
}

void WidgetPoolBase::DisposeInternal() {
    // Widgets go back first, because the pool destroys its objects without calling Dispose on the
    // widgets.
    DespawnWidgets();
    if (_pool)
        _pool->Dispose();
}

BaseWidget& WidgetPoolBase::TakeWidget() {
    auto& widget = static_cast<BaseWidget&>(GetPool().Spawn());
    // Done on every take, for reused widgets too, and before Initialize so that it can use what
    // was injected. Spawn has already activated the object by now.
    _injectionContainer->InjectTree(widget.Owner());
    widget.Initialize();
    widget.SubscribeToEvents();
    return widget;
}

void WidgetPoolBase::ReportAbsentModels() {
    Log::Error("#BATCHED WIDGETS POOL# Can't spawn widgets, models list is null!");
}

PoolBase& WidgetPoolBase::GetPool() {
    if (!_pool)
        throw Error("The widget pool {} has not been initialized", Owner().Path());
    return *_pool;
}

void WidgetPoolBase::Return(BaseWidget& widget) {
    // Disposed while the pool still counts it as used, so a spawn from inside Dispose cannot be
    // given this same widget.
    widget.Dispose();
    GetPool().Despawn(widget);
}

} // namespace Velkaro::Prototype
