#pragma once

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "model/record_map.h"

#include <deque>
#include <functional>

namespace Velkaro::Core {

/// The runtime objects of one kind, by id. It also links them: an object whose references cannot be filled yet stays
/// pending and is tried again, so objects can be registered in any order.
template <class T>
class IWarehouse {
public:
    using Model = std::shared_ptr<T>;

    virtual ~IWarehouse() = default;

    /// The first model under an id stays.
    virtual void Register(const std::string& id, Model model) = 0;
    virtual void Unregister(const std::string& id) = 0;
    virtual void RegisterAndResolve(const std::string& id, Model model) = 0;
    virtual void Clear() = 0;

    virtual Model Find(const std::string& id) const = 0;
    virtual std::vector<Model> Find(const std::function<bool(const T&)>& filter) const = 0;
    /// In the order of registration.
    virtual std::vector<Model> All() const = 0;

    /// Tries this model, then all that are pending. True when it resolved, or nothing is left pending.
    virtual bool ResolveReferences(const std::string& id) = 0;
    /// Fills one model's references, the same ones each time; true when all were found.
    virtual bool ResolveReferences(T& model) = 0;
    virtual bool ResolveAllReferences() = 0;
    /// Up to two passes over the pending models.
    virtual bool ResolvePending() = 0;
    /// One pass over the pending models.
    virtual bool ResolveFailed() = 0;
};

/// A kind that has references derives from this and overrides `ResolveReferences(T&)`.
template <class T>
class DataWarehouse : public Object, public IWarehouse<T> {
public:
    using Model = std::shared_ptr<T>;

    void Register(const std::string& id, Model model) override {
        if (!_models.emplace(id, model).second)
            Log::Warning("#Warehouse# Model element with id {} is already in warehouse {}", id, Name());
        else if (model)
            _pending.push_back(std::move(model));
    }

    void Unregister(const std::string& id) override {
        const auto found = _models.find(id);
        if (found == _models.end()) {
            Log::Warning("#Warehouse# Model elemen with id {} is not registered in the warehouse {}", id, Name());
            return;
        }
        RemovePending(found->second);
        _models.erase(found);
    }

    void RegisterAndResolve(const std::string& id, Model model) override {
        Register(id, std::move(model));
        ResolveReferences(id);
    }

    void Clear() override {
        _models.clear();
        _pending.clear();
    }

    Model Find(const std::string& id) const override { return ValueOr(_models, id); }

    std::vector<Model> Find(const std::function<bool(const T&)>& filter) const override {
        std::vector<Model> models = All();
        std::erase_if(models, [&](const Model& model) { return !filter(*model); });
        return models;
    }

    std::vector<Model> All() const override { return RecordsOf(_models); }

    bool ResolveReferences(const std::string& id) override {
        const Model model = Find(id);
        const bool resolved = model && ResolveReferences(*model);
        if (resolved)
            RemovePending(model);
        return ResolveFailed() || resolved;
    }

    bool ResolveReferences(T&) override { return true; }

    bool ResolveAllReferences() override {
        const std::vector<Model> models = All();
        _pending.assign(models.begin(), models.end());
        return ResolvePending();
    }

    bool ResolvePending() override { return ResolveFailed() || ResolveFailed(); }

    bool ResolveFailed() override {
        bool allResolved = true;
        for (std::size_t left = _pending.size(); left > 0 && !_pending.empty(); --left) {
            Model model = std::move(_pending.front());
            _pending.pop_front();
            if (!ResolveReferences(*model)) {
                _pending.push_back(std::move(model));
                allResolved = false;
            }
        }
        return allResolved;
    }

private:
    std::string Name() const { return ClassName(typeid(*this)); }

    void RemovePending(const Model& model) {
        if (const auto found = std::ranges::find(_pending, model); found != _pending.end())
            _pending.erase(found);
    }

    RecordMap<T> _models;
    std::deque<Model> _pending;
};

} // namespace Velkaro::Core
