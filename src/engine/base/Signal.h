#pragma once

#include <vector>

#include "engine/base/Callback.h"

namespace engine {

/// A list of listeners, called in the order of their arrival. They may change the list as it runs: one that is added
/// waits for the next call, and one that is removed is not called.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(const Listener& listener) {
        std::erase_if(listeners, [](const auto& held) { return !*held; });
        listeners.push_back(std::make_shared<Listener>(listener));
    }

    template <class T, class Function>
    void Add(T* owner, Function function) {
        Add(Listener{owner, std::move(function)});
    }

    /// Makes this the only listener.
    template <class... Parts>
    void Set(Parts&&... listener) {
        Clear();
        Add(std::forward<Parts>(listener)...);
    }

    /// Removes every listener of this owner.
    void Remove(const Referable* owner) {
        for (const auto& listener : listeners) {
            if (listener->Owner() == owner->Life()) *listener = {};
        }
    }

    void Clear() {
        for (const auto& listener : listeners) *listener = {};
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) (*listener)(args...);
    }

private:
    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
