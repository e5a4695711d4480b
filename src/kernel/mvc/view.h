#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "kernel/mvc/model.h"

namespace Velkaro::Core {

class IModelRelated {
public:
    virtual ~IModelRelated() = default;

    virtual std::shared_ptr<IModel> BaseModel() const = 0;
    virtual void SetBaseModel(const std::shared_ptr<IModel>& model) = 0;
};

class IObjectRelated {
public:
    virtual ~IObjectRelated() = default;
    virtual SceneObject& GetSceneObject() const = 0;
};

/// A view as a controller sees it, whatever its model.
class IUpdatableView : public IObjectRelated, public IModelRelated {
public:
    /// Activates the view, binds the model and draws it. A model of another class binds as null.
    virtual void UpdateView(const std::shared_ptr<IModel>& model) = 0;
    /// Lets go of the model.
    virtual void Clean() = 0;

    /// For a derived view to raise when its object is destroyed.
    Signal<IUpdatableView&> destroyed;
};

/// A component that shows one `T`.
template <class T>
class View : public Component, public IUpdatableView {
public:
    const std::shared_ptr<T>& Model() const { return _model; }
    std::shared_ptr<IModel> BaseModel() const override { return _model; }
    void SetBaseModel(const std::shared_ptr<IModel>& model) override { _model = std::dynamic_pointer_cast<T>(model); }
    SceneObject& GetSceneObject() const override { return Owner(); }

    void UpdateView(const std::shared_ptr<IModel>& model) override {
        Owner().SetActive(true);
        SetBaseModel(model);
        Show(_model);
    }
    void Clean() override { _model = nullptr; }

protected:
    virtual void Show(const std::shared_ptr<T>& model) = 0;

private:
    std::shared_ptr<T> _model;
};

} // namespace Velkaro::Core
