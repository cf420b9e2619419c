/*
 * Plays a level or the tutorial through the driver and reports how it went. `Play` waits until one
 * of them is up, then hands over to the tutorial's tapping loop or to a `LevelBot`. The latter
 * makes a new forecast every few frames, has the planner search it for a way to attack and a way
 * to hide, and drags one held finger along the path it picks. Between decisions it remembers
 * whether the finger is down and when it last made progress, which sets how much risk it takes.
 */
#include "drive/bot/Bot.h"

#include "core/loading/Context.h"
#include "drive/Driver.h"
#include "drive/bot/Planner.h"
#include "engine/base/Enum.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/levels/Level.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/scene/GamePlayController.h"
#include "gameplay/tutorial/Tutorial.h"

namespace drive {
namespace {

using namespace game;
using Kind = platform::InputEvent::Kind;

constexpr int kFramesPerDecision = 6;
constexpr double kLongestDither = 120;
constexpr double kPatience = 20;
constexpr double kLongestLevel = 600;

double SecondsSince(int frame) { return static_cast<double>(Time::FrameCount() - frame) / Time::kFramesPerSecond; }

/// The guards or hostages that the level still asks for.

bool IsLevelUnderWay() {
    // The order matters: `TargetsLeft` dereferences the controller and its level, so both must be
    // known to exist before it is called.
    const Ref<GamePlayController> controller = GamePlayController::Instance();
    return controller && controller->currentLevel && controller->playerController && TargetsLeft() > 0 &&
           controller->stateLevel == StateLevel::Playing;
}

// Binds the level and the player by reference as it is built, so it needs `IsLevelUnderWay` to
// hold first and must not outlive the scene.
class LevelBot {
public:
    LevelBot(Driver& driver, Temper temper) : driver(driver), temper(temper), planner(level.NavMap(), level.Limits()) {}

    Outcome Play() {
        const int start = Time::FrameCount();
        while (TargetsLeft() > 0 && !player.isDie) {
            if (SecondsSince(start) > kLongestLevel) throw Failure("the level is neither won nor lost");
            driver.CloseInterstitial();
            if (driver.Popups().empty()) {
                Decide();
            } else {
                // The steering press ends before the button is tapped; the next decision without a
                // popup presses anew.
                LiftFinger();
                driver.Tap("closeBtn");
            }
            driver.Frames(kFramesPerDecision);
        }
        LiftFinger();
        // The targets decide: if the last one falls in the same few frames as the player, the
        // level counts as won.
        return {TargetsLeft() == 0, SecondsSince(start), std::max(player.Hp(), 0.f)};
    }

private:
    void Decide() {
        if (std::exchange(targetsLeft, TargetsLeft()) != targetsLeft) lastProgress = Time::FrameCount();

        Forecast forecast = Forecast::OfLevel();
        // Without hazards every exposure is 0, so any attack that is found passes the test below.
        if (temper == Temper::Reckless) Blind(forecast);
        // A light that sweeps fast can send it to and fro between two ways for ever.
        if (SecondsSince(lastProgress) > kLongestDither) forecast.hazards.clear();
        const Planner::Options options = planner.Search(forecast, player.Position(), player.agent->maxSpeed);
        if (!options.attack && !forecast.quarries.empty() && SecondsSince(lastProgress) > kPatience) {
            // He stands in a gap too narrow for the planner's grid. The game's own path leads there.
            PointAt(forecast.quarries.front().course.At(0).position);
            return;
        }
        // If hiding costs 0.1 and attacking 0.5, he hides after 10 seconds without progress (0.1 +
        // 0.32) and attacks after 20 (0.1 + 0.52).
        const bool attacks = options.attack && options.attack->exposure <= options.hide.exposure + Tolerance();
        Follow(attacks ? *options.attack : options.hide);
    }

    /// Leaves only the targets, and no way round a shield.
    void Blind(Forecast& forecast) const {
        forecast.hazards.clear();
        // Guards to run into have a stay of 0. In a rescue level they are not what `TargetsLeft`
        // counts, so he runs past them to the hostages.
        if (level.IsRescueHostage())
            std::erase_if(forecast.quarries, [](const Quarry& quarry) { return quarry.stay == 0; });
        for (Quarry& quarry : forecast.quarries) quarry.shield = 0;
    }

    /// The seconds of being seen that a target is worth. No guard is reached wholly unseen, and patience wears thin.
    float Tolerance() const {
        const float waited = static_cast<float>(SecondsSince(lastProgress));
        // 0.2 at first, 0.52 after 20 seconds, 2.12 after a minute: the square term makes him bold
        // in the end.
        return 0.2f + waited * (0.008f + waited * 0.0004f);
    }

    void Follow(const Plan& plan) {
        constexpr std::size_t kCellsAhead = 3;
        // The path begins with the player's own cell, so `path[3]` is three steps on. A path of
        // four cells or fewer is steered to its end, or straight at the guard.
        const bool isLastStretch = plan.path.size() <= kCellsAhead + 1;
        if (isLastStretch && plan.quarry && plan.quarry->stay == 0) {
            // A character that stands still harms nobody, and only a fresh touch on the guard sets it running.
            if (!player.agent->HasPath()) LiftFinger();
            // Poses lie 0.125 seconds apart, so 0.15 gives the one after the present: a small lead
            // on a guard who walks.
            PointAt(plan.quarry->course.At(0.15f).position);
        } else {
            PointAt(isLastStretch ? plan.path.back() : plan.path[kCellsAhead]);
        }
    }

    void PointAt(Vec2 worldPoint) {
        // A popup that was still closing may have swallowed the press.
        if (Input::Instance().IsIdle() && !Input::Instance().PointerHeld()) LiftFinger();
        finger = Camera::WorldToScreen(worldPoint);
        // Only a new press minds the widgets. If one lies under it, the press lands on the default
        // point instead, and the next decision drags the finger from there to the target.
        if (!isFingerDown && Widget::At(finger).widget) finger = {};
        driver.Send(std::exchange(isFingerDown, true) ? Kind::PointerMove : Kind::PointerDown, finger);
    }

    void LiftFinger() {
        if (std::exchange(isFingerDown, false)) driver.Send(Kind::PointerUp, finger);
    }

    Driver& driver;
    const Temper temper;
    const Level& level = *GamePlayController::Instance()->currentLevel;
    const PlayerController& player = *GamePlayController::Instance()->playerController;
    // Must stay declared below `level`, from which the constructor builds it: members are
    // initialised in the order of their declaration.
    Planner planner;
    long targetsLeft = 0;
    int lastProgress = 0;
    Vec2 finger;
    bool isFingerDown = false;
};

Outcome PlayTutorial(Driver& driver) {
    const int start = Time::FrameCount();
    while (driver.Popups().empty()) {
        if (SecondsSince(start) > kLongestLevel) throw Failure("the tutorial does not end");
        if (const std::optional<Vec2> target = Tutorial::Instance()->AwaitedTap()) driver.TapWorld(*target);
        driver.Wait(0.5);
    }
    // The health stays at its default of 0, as it is not measured here.
    return {true, SecondsSince(start)};
}

}  // namespace

long TargetsLeft() {
    const GamePlayController& controller = *GamePlayController::Instance();
    if (controller.currentLevel->IsRescueHostage()) return std::ssize(controller.listHostages);
    return std::ranges::count_if(controller.listEnemies, [](const auto& enemy) { return enemy && enemy->IsActive(); });
}

Outcome Play(Driver& driver, Temper temper) {
    const auto isReady = [&] {
        driver.CloseInterstitial();
        return !Context::IsChangingScene() && (Tutorial::Instance() || IsLevelUnderWay());
    };
    if (!driver.RunUntil(isReady, 30)) {
        const Ref<GamePlayController> level = GamePlayController::Instance();
        // Checked first because the message below calls `TargetsLeft`, which needs a level.
        if (!level || !level->currentLevel) throw Failure("there is no level to play");
        throw Failure(fmt::format("the level is not under way ({}, {} targets left)", EnumName(level->stateLevel),
                                  TargetsLeft()));
    }
    return Tutorial::Instance() ? PlayTutorial(driver) : LevelBot(driver, temper).Play();
}

}  // namespace drive
