#pragma once

#include "kernel/collections/collection_errors.h"

#include <functional>
#include <vector>

namespace Velkaro::Core {

/// A binary heap. Elements that rank equal leave in no particular order.
template <class T>
class PriorityQueue {
public:
    /// Negative when the first element must leave before the second.
    using Comparison = std::function<int(const T&, const T&)>;

    /// Slot 0 is never used, so `size` slots hold one element fewer.
    PriorityQueue(Comparison compareFunction, int size)
        : _queue(std::max(size, 1)), _compare(std::move(compareFunction)) {}

    int Length() const { return _length; }
    bool IsEmpty() const { return _length == 0; }

    PriorityQueue& Enqueue(T value) {
        if (std::ssize(_queue) <= _length + 1)
            DuplicateQueueSize();
        int hole = ++_length;
        for (; hole > 1 && _compare(value, _queue[hole / 2]) < 0; hole /= 2)
            _queue[hole] = std::move(_queue[hole / 2]);
        _queue[hole] = std::move(value);
        return *this;
    }

    PriorityQueue& EnqueueArray(const std::vector<T>& values) {
        for (const T& value : values)
            Enqueue(value);
        return *this;
    }

    /// These two give the default value when the queue is empty.
    T Peek() const { return IsEmpty() ? T{} : _queue[1]; }
    T Dequeue() {
        if (IsEmpty())
            return T{};
        std::swap(_queue[1], _queue[_length]);
        T top = std::exchange(_queue[_length--], T{});
        Sink(1);
        return top;
    }

    PriorityQueue Clone() const { return *this; }

    /// In the order in which they would leave.
    std::vector<T> ToArray() const {
        std::vector<T> values;
        for (PriorityQueue rest = Clone(); !rest.IsEmpty();)
            values.push_back(rest.Dequeue());
        return values;
    }

    /// "[1,2]".
    std::string ToString() const {
        std::vector<std::string> texts;
        for (const T& value : ToArray())
            texts.push_back(ElementText(value));
        return fmt::format("[{}]", fmt::join(texts, ","));
    }

    /// Makes room for exactly one more element.
    void DuplicateQueueSize() { _queue.resize(_length + 2); }

    void Clear() {
        std::ranges::fill(_queue, T{});
        _length = 0;
    }

    /// Also gives the slots back.
    void Dispose() {
        _queue = std::vector<T>();
        _length = 0;
    }

private:
    void Sink(int position) {
        for (int child = 2 * position; child <= _length; position = child, child *= 2) {
            if (child < _length && _compare(_queue[child + 1], _queue[child]) < 0)
                ++child;
            if (_compare(_queue[child], _queue[position]) >= 0)
                return;
            std::swap(_queue[position], _queue[child]);
        }
    }

    std::vector<T> _queue;
    int _length = 0;
    Comparison _compare;
};

} // namespace Velkaro::Core
