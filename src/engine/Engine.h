#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"

namespace platform {
struct Platform;
}

namespace engine {

class Object;

/// One running app: it owns the engine's services and steps them, and never draws. One at a time in a process.
class Engine : public Service<Engine> {
public:
    Engine(platform::Platform& host, AssetFolders folders);
    /// Quits in order: `OnAppQuit`, the scene, what was kept across scenes, and a last commit of the preferences.
    ~Engine();

    platform::Platform& Host() const { return host; }

    /// One logic frame: of the app, or of its cover, or of nothing while it is otherwise paused.
    void Frame();

    /// Pauses add up: the app runs when every `Pause` has had its `Resume`.
    void Pause();
    void Resume();
    bool IsPaused() const { return pauses > 0; }

    /// From the end of this frame the app is paused for as long as `object` is active, as if another app lay over it.
    /// Only that object's tree then gets input and frames, and only the ad networks' notices are run. Routines and
    /// tweens stand still, its own too.
    void CoverWith(Object& object);
    bool IsCovered() const;

    /// Asks whoever runs the frames to stop.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

private:
    struct Services;

    void AppFrame();
    void CoverFrame();
    void FollowCover();
    void NotifyPause(bool paused);

    platform::Platform& host;
    std::unique_ptr<Services> services;
    int pauses = 0;
    Ref<Object> cover;
    bool isPausedByCover = false;
    bool quitting = false;
};

/// Everything outside the game.
inline platform::Platform& Host() { return Engine::Instance().Host(); }

}  // namespace engine
