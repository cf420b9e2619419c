#pragma once

#include <utility>

namespace engine {

class StaticBase {
public:
    /// Gives every `Static` its initial value again. The engine does this when an app starts.
    static void ResetAll() {
        for (StaticBase* entry = first; entry; entry = entry->next) entry->Reset();
    }

protected:
    StaticBase() : next(std::exchange(first, this)) {}
    ~StaticBase() = default;

private:
    virtual void Reset() = 0;

    static inline constinit StaticBase* first = nullptr;
    StaticBase* next;
};

/// A static variable that starts afresh with every app, so that a test can restart the game in its own process.
/// A static `Ref` needs no such help: its target went with the last app.
template <class T>
class Static final : StaticBase {
public:
    Static() : initial(), value() {}
    explicit Static(const T& initial) : initial(initial), value(initial) {}
    Static(const Static&) = delete;

    // NOLINTNEXTLINE(performance-unnecessary-value-param): by value, so that a string is moved in
    Static& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }

    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = initial; }

    const T initial;
    T value;
};

}  // namespace engine
