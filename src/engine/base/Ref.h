#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// Tells whether a `Referable` still exists. Its cell is never freed, and counts the targets that it has served.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return cell && *cell == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Referable;

    std::uint64_t* cell = nullptr;
    std::uint64_t generation = 0;
};

/// Base of everything that can be referred to, own callbacks or be the target of tweens. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    ~Referable();

    Lifetime Life() const { return life; }

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A handle that reads as empty once its target is gone. Going through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // Templates, so that `T` may be incomplete wherever a handle is only stored or passed on.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), life(target ? target->Life() : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }

    T& operator*() const {
        if (!life.IsAlive()) ThrowEmptyRef(typeid(Ref));
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace engine
