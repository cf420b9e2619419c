#include "engine/Engine.h"

#include <random>

#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "platform/Platform.h"

namespace engine {

// The scene comes last, so that components can rely on the other services even in their destructors.
struct Engine::Services {
    Services(AssetFolders folders, Vec2 windowPixels) : assets(std::move(folders)), screen(windowPixels) {}

    Assets assets;
    Screen screen;
    Input input;
    Mixer mixer;
    Scheduler scheduler;
    Tweener tweener;
    Physics physics;
    Scene scene;
};

Engine::Engine(platform::Platform& host, AssetFolders folders) : host(host) {
    StaticBase::ResetAll();
    Random::Seed(host.settings.seed ? *host.settings.seed : std::random_device{}());
    services = std::make_unique<Services>(std::move(folders), Vec2(host.settings.width, host.settings.height));
}

Engine::~Engine() {
    try {
        services->scene.ForEachLive([](Component& component) { component.OnAppQuit(); });
        services->scene.Shutdown();
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
    host.prefs.CommitNow();
}

void Engine::Frame() {
    FollowCover();
    if (!IsPaused()) {
        AppFrame();
    } else if (isPausedByCover && pauses == 1) {
        CoverFrame();
    }
    FollowCover();
}

void Engine::AppFrame() {
    Scene& scene = services->scene;
    Physics& physics = services->physics;
    ++*Time::frame;

    services->mixer.Advance();
    scene.AdvanceLoad();
    services->input.Advance();
    for (const auto& task : host.mailbox.Collect()) Contain(task);
    for (const auto& task : host.adMailbox.Collect()) Contain(task);
    scene.BeginNew();

    if (Time::Scale() > 0) {
        physics.StartSweeps();
        scene.ForEachLive([](Component& component) { component.OnPhysicsStep(); });
        physics.Step();
    }

    scene.ForEachLive([&physics](Component& component) {
        physics.StartSweeps();
        component.OnFrame();
    });
    services->scheduler.ResumeDue();
    services->tweener.Advance();

    // Again, so that what this frame has made is laid out before it is first seen.
    scene.BeginNew();
    scene.ForEachLive([](Component& component) { component.OnLateFrame(); });

    services->scheduler.ResumeEndOfFrame();
    scene.FinishRemovals();
    host.prefs.EndFrame();
}

// The ad's own notices are heard under it, so that a reward it reports is kept even if the app ends before it is
// closed.
void Engine::CoverFrame() {
    services->input.Advance();
    for (const auto& task : host.adMailbox.Collect()) Contain(task);
    for (const auto step : {&Component::OnFrame, &Component::OnLateFrame}) {
        for (const Ref<Component>& part : cover->GetAllInChildren<Component>()) {
            if (part->live && !std::exchange(part->begun, true)) Contain([&] { part->OnBegin(); });
            if (part->live) Contain([&] { (*part.*step)(); });
        }
    }
    host.prefs.EndFrame();
}

void Engine::CoverWith(Object& object) { cover = &object; }

bool Engine::IsCovered() const { return cover && cover->IsActive(); }

// Only between frames, because a pause commits the preferences, and must not save half of what a frame does.
void Engine::FollowCover() {
    if (std::exchange(isPausedByCover, IsCovered()) == IsCovered()) return;
    isPausedByCover ? Pause() : Resume();
}

void Engine::Pause() {
    if (pauses++ > 0) return;
    services->input.Reset();
    NotifyPause(true);
    host.prefs.CommitNow();
}

void Engine::Resume() {
    if (pauses == 0) return;
    if (--pauses > 0) return;
    services->input.Reset();
    NotifyPause(false);
}

void Engine::NotifyPause(bool paused) {
    services->scene.ForEachLive([paused](Component& component) { component.OnAppPause(paused); });
}

}  // namespace engine
