#include "drive/bot/Monkey.h"

#include "core/text/Localization.h"
#include "drive/Driver.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"

namespace drive {
namespace {

using namespace engine;

/// The button that stays in the game, while the game asks whether to quit.
std::optional<std::string> WayToStay(const Driver& driver) {
    const std::vector<std::string> popups = driver.Popups();
    if (popups.empty() || driver.Ad() != "none") return std::nullopt;
    if (popups.back() == "QuitBox") return "noBtn";
    // The home screen's question has its "No" on the first button.
    const bool isAsked = std::ranges::count(driver.Texts(), game::Localization::Get("lb_quit")) > 0;
    return popups.back() == "ConfirmBox" && isAsked ? std::optional{"yesBtn"} : std::nullopt;
}

void Act(Driver& driver, RandomStream& chance) {
    const auto anywhere = [&] {
        return Screen::Instance().Bounds().At({chance.Range(0.01f, 0.99f), chance.Range(0.01f, 0.99f)});
    };
    const std::vector<Simulation::Target> buttons = driver.Targets();
    const int roll = chance.Range(0, 100);
    // With next to no buttons about, as in a level, they must not crowd out the play.
    const int shareOfButtons = buttons.size() > 1 || !driver.Popups().empty() ? 65 : 4;

    if (roll < shareOfButtons && !buttons.empty()) {
        driver.TapScreen(buttons[chance.Range(0, static_cast<int>(buttons.size()))].point);
    } else if (roll < 83) {
        driver.TapScreen(anywhere());
    } else if (roll < 95) {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        driver.Drag(from, to, chance.Range(2, 40));
    } else {
        driver.Back();
    }
}

}  // namespace

void RunMonkey(Driver& driver, double seconds, std::uint64_t seed) {
    RandomStream chance(seed);
    const auto end = Host().clock.SinceBoot() + std::chrono::duration<double>(seconds);
    while (Host().clock.SinceBoot() < end) {
        if (const auto button = WayToStay(driver)) {
            // At once, or not at all: the offers at the start of a visit home may yet come up over the question.
            const std::vector<Simulation::Target> targets = driver.Targets();
            const std::vector<std::string> names = driver.Buttons();
            const auto found = std::ranges::find(names, *button);
            if (found != names.end()) driver.TapScreen(targets[found - names.begin()].point);
        } else {
            Act(driver, chance);
        }
        // Often at once, for the sake of double taps.
        driver.Frames(std::max(1, chance.Range(-15, 40)));
    }
}

}  // namespace drive
