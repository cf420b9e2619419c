#pragma once

namespace game {

/// What analytics calls a button. `None` is not logged.
enum class ActionClick {
    None,
    Play,
    Rate,
    Share,
    Policy,
    Feedback,
    Term,
    Energy,
    Coin,
    Gem,
    NoAds,
    Settings,
    Quest,
    DailyQuest
};

}  // namespace game
