#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/base/Service.h"
#include "engine/scene/Object.h"

namespace engine {

/// A scene that is being loaded while the old one plays on. It is gone once the new scene is up.
class SceneLoad : public Referable {
public:
    /// The progress at which a load waits for `AllowActivation`.
    static constexpr float kReady = 0.9f;

    float Progress() const { return tree ? kReady : 0; }
    void AllowActivation() { allowed = true; }

private:
    friend class Scene;

    std::string name;
    std::unique_ptr<Object> tree;
    bool allowed = false;
};

/// Every object there is: those of the current scene, which is the template "Scenes/NAME", and those kept across
/// scenes.
class Scene : public Service<Scene> {
public:
    Scene();

    const std::string& Name() const { return root->name; }
    Object& Root() const { return *root; }

    /// The parent of both the current scene and what is kept across scenes.
    Object& Top() { return top; }

    /// Replaces the scene at the start of the next frame. A later load replaces an earlier one.
    void Load(std::string_view name);
    Ref<SceneLoad> LoadHeldBack(std::string_view name);
    bool IsLoading() const { return load != nullptr; }

    void KeepAcrossScenes(Object& object);

    /// A new empty object in the current scene; none while that is being torn down.
    Ref<Object> CreateObject(std::string name);

    /// Whether the object goes with a scene that is being torn down.
    bool IsDoomed(const Object& object) const;

    /// The components of this type on active objects.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        auto found = top.GetAllInChildren<T>();
        std::erase_if(found, [](const Ref<T>& component) { return !component->IsActive(); });
        return found;
    }

    template <class T>
    Ref<T> Find() const {
        const auto found = FindAll<T>();
        return found.empty() ? Ref<T>{} : found.front();
    }

    /// The first active object with this tag.
    Ref<Object> FindByTag(std::string_view tag) const;

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    /// Calls the components that are live and have begun, in the order in which they became live.
    template <class Call>
    void ForEachLive(Call call) {
        // By index, because a call may make more components live; those wait for the next round.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0, count = live.size(); i < count; ++i) {
            Component* component = live[i].Get();
            if (component && component->live && component->begun) Contain([&] { call(*component); });
        }
    }

    void Enlist(Component& component);
    void RemoveLater(Object& object) { removals.emplace_back(&object); }

    void AdvanceLoad();
    void BeginNew();
    void FinishRemovals();
    void Shutdown();

    void TearDown(Object& object);
    static void Dismantle(Object& object);

    Object top{"Top"};
    Object* root;
    Object* kept;
    const Object* doomed = nullptr;
    std::unique_ptr<SceneLoad> load;
    std::vector<Ref<Component>> live;
    std::vector<Ref<Object>> removals;
};

}  // namespace engine
