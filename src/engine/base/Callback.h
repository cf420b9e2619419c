#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// A function bound to an owner: `{this, [this] { ... }}` or `{this, &Guard::MoveRandom}`.
/// Calling one that is empty, or whose owner is gone, does nothing. The function may leave the arguments out.
template <class... Args>
class Callback {
public:
    Callback() = default;

    // No moves: a moved-from callback would keep its owner and lose its function.
    Callback(const Callback&) = default;
    Callback& operator=(const Callback&) = default;

    template <class T, class Function>
    Callback(T* owner, Function function) : owner(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Store(std::bind_front(function, owner));
        } else {
            Store(std::move(function));
        }
    }

    explicit operator bool() const { return owner.IsAlive(); }
    Lifetime Owner() const { return owner; }

    /// Only copies of one callback are equal.
    bool operator==(const Callback&) const = default;

    void operator()(Args... args) const {
        if (!owner.IsAlive()) return;
        const auto running = function;  // The call may well replace this callback.
        (*running)(std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void Store(Function stored) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function = std::make_shared<std::function<void(Args...)>>(std::move(stored));
        } else {
            Store([stored = std::move(stored)](Args...) mutable { stored(); });
        }
    }

    Lifetime owner;
    std::shared_ptr<std::function<void(Args...)>> function;
};

using Action = Callback<>;

/// Clears the callback and then runs it, so that it may set its successor.
inline void RunOnce(Action& action) { std::exchange(action, {})(); }

}  // namespace engine
