/*
 * Maps component names to the functions that make them: registrations fill the map through Add,
 * and Find reads it.
 */
#include "engine/scene/Registry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace engine::Registry {
namespace {

// Built on first use, because registrations run during static initialisation. The keys are views,
// so a name must outlive the map, as the macro's literals do.
std::map<std::string_view, Factory>& Factories() {
    static std::map<std::string_view, Factory> factories;
    return factories;
}

}  // namespace

bool Add(std::string_view name, Factory factory) {
    if (!Factories().emplace(name, factory).second) throw std::logic_error("two components named " + std::string{name});
    return true;
}

Factory Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace engine::Registry
