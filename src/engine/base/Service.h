#pragma once

namespace engine {

/// Base of the parts that the `Engine` owns one of. `Instance()` is valid for as long as the engine lives.
template <class T>
class Service {
public:
    static T& Instance() { return *static_cast<T*>(instance); }

private:
    friend T;

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    Service() { instance = this; }
    ~Service() { instance = nullptr; }

    static inline Service* instance = nullptr;
};

}  // namespace engine
