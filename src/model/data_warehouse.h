#pragma once

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "kernel/collections/linked_queue.h"
#include "model/record_map.h"

#include <functional>

namespace Velkaro::Core {

/// The runtime objects of one kind, by id. It also links them: an object whose references cannot be filled yet stays
/// pending and is tried again, so objects can be registered in any order.
template <class T>
class IWarehouse {
public:
    using Model = std::shared_ptr<T>;
    using Filter = std::function<bool(const T&)>;

    virtual ~IWarehouse() = default;

    /// The first model under an id stays. A new model is pending until a pass resolves it.
    virtual void Register(const std::string& id, Model model) = 0;
    virtual void Unregister(const std::string& id) = 0;
    virtual void RegisterAndResolve(const std::string& id, Model model) = 0;
    virtual Model Find(const std::string& id) const = 0;
    /// Lazy: the filter runs while the sequence is walked, on every walk.
    virtual RecordSequence<T> Find(Filter filter) const = 0;
    virtual void Clear() = 0;

    /// Tries this model, then one pass over all that are pending. True when it resolved, or nothing is left pending.
    virtual bool ResolveReferences(const std::string& id) = 0;
    /// Fills one model's references, the same ones each time; true when all were found.
    virtual bool ResolveReferences(T& model) = 0;
    /// Tries every model afresh, then once more those that failed.
    virtual bool ResolveAllReferences() = 0;
    /// Up to two passes over the pending models.
    virtual bool ResolvePending() = 0;
    /// One pass over the pending models; those that fail again go to the back.
    virtual bool ResolveFailed() = 0;

    /// Every model, in the order of registration.
    auto begin() const { return Find(Filter{}).begin(); }
    auto end() const { return Find(Filter{}).end(); }
};

/// A kind that has references derives from this and overrides `ResolveReferences(T&)`.
template <class T>
class DataWarehouse : public Object, public IWarehouse<T> {
public:
    using Model = std::shared_ptr<T>;
    using Filter = typename IWarehouse<T>::Filter;

    void Register(const std::string& id, Model model) override {
        if (!dictionary.emplace(id, model).second)
            Log::Warning("#Warehouse# Model element with id {} is already in warehouse {}", id, Name());
        else if (model)
            FailedElements.Enqueue(std::move(model));
    }

    void Unregister(const std::string& id) override {
        const auto found = dictionary.find(id);
        if (found == dictionary.end()) {
            Log::Warning("#Warehouse# Model elemen with id {} is not registered in the warehouse {}", id, Name());
            return;
        }
        FailedElements.Remove(found->second);
        dictionary.erase(found);
    }

    void RegisterAndResolve(const std::string& id, Model model) override {
        Register(id, std::move(model));
        ResolveReferences(id);
    }

    Model Find(const std::string& id) const override { return ValueOr(dictionary, id); }
    RecordSequence<T> Find(Filter filter) const override {
        if (!filter)
            return RecordSequence<T>(dictionary);
        return RecordSequence<T>(dictionary, [filter](const std::string&, const T& model) { return filter(model); });
    }

    void Clear() override {
        dictionary.clear();
        FailedElements.Clear();
    }

    bool ResolveReferences(const std::string& id) override {
        const Model model = Find(id);
        const bool resolved = model && ResolveReferences(*model);
        if (resolved)
            FailedElements.Remove(model);
        const bool pendingResolved = ResolveFailed();
        return resolved || pendingResolved;
    }

    bool ResolveReferences(T&) override { return true; }

    bool ResolveAllReferences() override {
        FailedElements.Clear();
        bool allResolved = true;
        for (const Model& model : *this)
            if (!ResolveReferences(*model)) {
                FailedElements.Enqueue(model);
                allResolved = false;
            }
        return allResolved || ResolveFailed();
    }

    bool ResolvePending() override { return ResolveFailed() || ResolveFailed(); }

    bool ResolveFailed() override {
        bool allResolved = true;
        for (int left = FailedElements.Count(); left > 0; --left) {
            Model model = FailedElements.Dequeue();
            if (!ResolveReferences(*model)) {
                FailedElements.Enqueue(std::move(model));
                allResolved = false;
            }
        }
        return allResolved;
    }

protected:
    RecordMap<T> dictionary;
    /// Registered models whose references are not all filled yet, oldest first.
    LinkedQueue<Model> FailedElements;

private:
    std::string Name() const { return ClassName(typeid(*this)); }
};

} // namespace Velkaro::Core
