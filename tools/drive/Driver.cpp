/*
 * Launches the game in a simulation and tells what a player would find on the screen. The queries
 * read the scene as it stands and run no frames, whereas Until and the ad methods do run frames,
 * and throw a Failure if the popup, scene or ad they wait for does not come. Full-screen ads are
 * recognised by the engine being covered and a HouseSpot being in the scene.
 */
#include "drive/Driver.h"

#include "app/Launch.h"
#include "core/loading/Context.h"
#include "core/popups/BaseBox.h"
#include "core/popups/BaseScenes.h"
#include "engine/base/TypeName.h"
#include "engine/render/Stacking.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "services/ads/house/HouseSpot.h"

namespace drive {

using namespace game;

namespace {

std::string ClassOf(const Component& component) { return TypeName(typeid(component)); }

Ref<HouseSpot> OpenSpot() { return Engine::Instance().IsCovered() ? Scene::Instance().Find<HouseSpot>() : nullptr; }

// The label's box is taken to the screen and cut with the clip area, so a text scrolled wholly out
// of its view does not count. Neither does one whose own alpha or inherited tint is zero.
bool IsSeen(const Text& label, const Stacked& place) {
    const Rect bounds = (place.spaceToScreen * label.GetObject().ToWorld()).Bounds(label.Bounds());
    return label.IsLive() && place.tint.a * label.color.a > 0 && !bounds.Intersection(place.clip).IsEmpty();
}

}  // namespace

Driver::Driver(platform::Settings settings, AssetFolders folders)
    : Simulation(std::move(settings), std::move(folders)) {
    Launch();
}

void Driver::Until(const std::string& name) {
    // Runs before each frame, so an interstitial is closed as soon as it shows. The frames spent
    // on closing it are run by SkipAd and do not count towards the thirty seconds.
    const auto isInView = [&] {
        CloseInterstitial();
        return IsUp(name);
    };
    if (!RunUntil(isInView, 30)) throw Failure(name + " has not come up");
}

bool Driver::IsUp(const std::string& name) const {
    // While scenes change, nothing counts as up, even if the name already matches.
    if (Context::IsChangingScene()) return false;
    const auto isThatPopup = [&](const Ref<BaseBox>& box) { return box->HasAppeared() && ClassOf(*box) == name; };
    return Scene::Instance().Name() == name || std::ranges::any_of(Scene::Instance().FindAll<BaseBox>(), isThatPopup);
}

std::string Driver::Ad() const {
    const Ref<HouseSpot> spot = OpenSpot();
    if (!spot) return "none";
    return spot->Format() == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

void Driver::FinishAd() {
    AwaitAd();
    RunUntil([] { return OpenSpot()->HasEnded(); }, 10);
    SkipAd();
}

void Driver::SkipAd() {
    AwaitAd();
    Tap("adCloseBtn");
    Frames(1);
}

void Driver::CloseInterstitial() {
    if (Ad() == "interstitial") SkipAd();
}

void Driver::AwaitAd() {
    if (!RunUntil([] { return Engine::Instance().IsCovered(); }, 10)) throw Failure("no ad has come up");
}

std::vector<std::string> Driver::Popups() const {
    std::vector<std::string> classes;
    for (const Ref<BackObj>& entry : BaseScenes::Stack()) {
        // Entries of the stack that are no BaseBox are passed over, so the list can be shorter
        // than the stack.
        if (const Ref<BaseBox> box = entry->GetObject().Get<BaseBox>()) classes.push_back(ClassOf(*box));
    }
    return classes;
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Stacked& place : StackingOrder()) {
        const Ref<Text> label = place.object->Get<Text>();
        if (label && IsSeen(*label, place)) texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const Target& target : Targets()) {
        const Object& button = target.widget->GetObject();
        // Tap accepts an alias as well as a name, so each entry can be handed to it. Both work
        // from the order of Targets(): the second of two equal entries is "name#2".
        names.push_back(button.aliases.empty() ? button.name : button.aliases.front());
    }
    return names;
}

}  // namespace drive
