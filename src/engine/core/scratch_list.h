#pragma once

#include <utility>
#include <vector>

namespace Velkaro::Engine {

/// A list for the length of a call, which keeps its room for the next one: what a call gathers for a moment (the
/// components of a tree, say) then asks the heap for nothing once the lists have grown. A call made inside another
/// takes a list of its own, so the lists are a stack, one of each depth, per thread.
template <class T>
class ScratchList {
public:
    ScratchList() {
        std::vector<std::vector<T>>& spares = Spares();
        if (!spares.empty()) {
            _list = std::move(spares.back());
            spares.pop_back();
        }
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList() {
        _list.clear();
        Spares().push_back(std::move(_list));
    }

    std::vector<T>& operator*() { return _list; }
    std::vector<T>* operator->() { return &_list; }
    const std::vector<T>& operator*() const { return _list; }
    const std::vector<T>* operator->() const { return &_list; }

private:
    static std::vector<std::vector<T>>& Spares() {
        thread_local std::vector<std::vector<T>> spares;
        return spares;
    }

    std::vector<T> _list;
};

} // namespace Velkaro::Engine
