/*
 * Keeps distinct elements in a vector for their order and a hash map from each element to its
 * state, so that state questions need no scan. Adding and removing change both containers
 * together, and the rest of the class relies on their holding the same elements. Freshness is
 * worked out on demand from the time provider, so no timer runs. `T` needs a hash and equality
 * that agree, and neither may change while an element is held.
 */
#pragma once

#include "engine/core/ref.h"
#include "kernel/collections/collection_errors.h"
#include "kernel/time/time_provider.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Velkaro::Core {

/// Knows how fresh the data of each element is. Times are whole seconds.
template <class T>
class IExpirableCollection {
public:
    virtual ~IExpirableCollection() = default;

    virtual bool IsExpired(const T& element) const = 0;
    virtual float LastUpdateTime(const T& element) const = 0;
    virtual void SetAsUpdated(const T& element) = 0;
    /// Negative once it has expired.
    virtual int CalculateTimeToExpire(const T& element) const = 0;
};

/// Knows whether all the data of each element is held, or only a summary.
template <class T>
class IPartialDataCollection {
public:
    virtual ~IPartialDataCollection() = default;

    virtual bool IsComplete(const T& element) const = 0;
    virtual bool IsPartial(const T& element) const = 0;
    virtual void SetAsPartial(const T& element) = 0;
    virtual void SetAsComplete(const T& element) = 0;
};

/// The index of a cache: distinct elements in order, each with the state of its data. It only reports, and never drops
/// anything by itself. A new element is partial and fresh; asking about an absent one throws `ItemNotFoundException`.
template <class T>
class ExpirablePartialUniqueList : public IExpirableCollection<T>, public IPartialDataCollection<T> {
public:
    ExpirablePartialUniqueList(const ITimeProvider& timeProvider, int expirationDuration)
        : _timeProvider(&timeProvider), _expirationDuration(expirationDuration) {}

    int Count() const { return static_cast<int>(_list.size()); }
    // A negative index becomes a huge unsigned one, so `at` throws for it as well.
    const T& operator[](int index) const { return _list.at(index); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    bool Contains(const T& item) const { return _info.contains(item); }
    /// -1 when it is absent.
    int IndexOf(const T& item) const {
        // The map answers for absent elements at once; only a present one costs a linear scan.
        return Contains(item) ? static_cast<int>(std::find(begin(), end(), item) - begin()) : -1;
    }

    // Overwrites existing slots and never grows `array`. If it is too short, `at` throws after the
    // slots that fit have been written.
    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        for (const T& item : _list)
            array.at(arrayIndex++) = item;
    }

    void Add(const T& item) { Insert(Count(), item); }
    void Insert(int index, const T& item) {
        if (Contains(item))
            throw DuplicateItemException("Element {} is already present in list.", ElementText(item));
        // An index equal to the count is valid and appends, which is how `Add` works. Both checks
        // come before the first change, so a refused element leaves the list and the map as they
        // were.
        if (index < 0 || index > Count())
            throw std::out_of_range("The index lies outside the list.");
        _info.emplace(item, InfoNode{true, _timeProvider->Time()});
        _list.insert(_list.begin() + index, item);
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        // The map entry goes first, because its key is read from the list slot that the next line
        // erases. A bad index throws in `at` before anything has changed.
        _info.erase(_list.at(index));
        _list.erase(_list.begin() + index);
    }
    void Clear() {
        _list.clear();
        _info.clear();
    }

    // Zero already counts as expired. With a duration of 60 and an update at 100, time 130 leaves
    // 30, time 160 leaves 0 and is expired, and time 165 gives -5.
    bool IsExpired(const T& element) const override { return CalculateTimeToExpire(element) <= 0; }
    // A float holds whole numbers exactly only up to 16777216, so large times may come back
    // rounded. The expiry sum uses the stored integer instead.
    float LastUpdateTime(const T& element) const override {
        return static_cast<float>(InfoIn(_info, element).lastUpdateTime);
    }
    // Restarts the expiry period only; whether the element is partial stays as it was.
    void SetAsUpdated(const T& element) override { InfoIn(_info, element).lastUpdateTime = _timeProvider->Time(); }
    int CalculateTimeToExpire(const T& element) const override {
        return _expirationDuration - (_timeProvider->Time() - InfoIn(_info, element).lastUpdateTime);
    }

    bool IsComplete(const T& element) const override { return !IsPartial(element); }
    bool IsPartial(const T& element) const override { return InfoIn(_info, element).isPartial; }
    void SetAsPartial(const T& element) override { InfoIn(_info, element).isPartial = true; }
    void SetAsComplete(const T& element) override { InfoIn(_info, element).isPartial = false; }

private:
    struct InfoNode {
        bool isPartial;
        int lastUpdateTime;
    };

    // `auto&` lets the const queries and the setters share this lookup. The reference lasts until
    // the element is removed.
    static auto& InfoIn(auto& info, const T& element) {
        const auto found = info.find(element);
        if (found == info.end())
            throw ItemNotFoundException("Element {} is not present in collection.", ElementText(element));
        return found->second;
    }

    std::vector<T> _list;
    std::unordered_map<T, InfoNode> _info;
    Ref<const ITimeProvider> _timeProvider;
    int _expirationDuration;
};

} // namespace Velkaro::Core
