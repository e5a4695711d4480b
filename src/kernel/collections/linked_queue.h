#pragma once

#include "kernel/collections/collection_errors.h"

#include <algorithm>
#include <list>

namespace Velkaro::Core {

/// First in, first out, and an element can also leave from the middle.
template <class T>
class LinkedQueue {
public:
    int Count() const { return static_cast<int>(_list.size()); }
    void Enqueue(T element) { _list.push_back(std::move(element)); }

    /// These two throw when the queue is empty.
    const T& Peek() const {
        if (_list.empty())
            throw ItemNotFoundException("The queue is empty.");
        return _list.front();
    }
    T Dequeue() {
        T front = Peek();
        _list.pop_front();
        return front;
    }

    /// Takes out the first equal element; false when there is none.
    bool Remove(const T& element) {
        const auto found = std::find(_list.begin(), _list.end(), element);
        if (found == _list.end())
            return false;
        _list.erase(found);
        return true;
    }

    void Clear() { _list.clear(); }

private:
    std::list<T> _list;
};

} // namespace Velkaro::Core
