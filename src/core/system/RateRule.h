#pragma once

/// When the player is asked for a rating.
namespace game::RateRule {

/// Opens the rate box, but never after five stars, nor on the day of a lower rating.
void Rate();

/// After a won level. True for the listed Mission levels, even when `Rate` shows nothing.
bool CheckShowRate(int levelPass);

/// The home screen's variant, with a list of its own and a wait between two offers.
void CheckShowRateAtHome(int levelPass);

/// On arriving home after the day's first win. True when this arrival is the rating's turn, even if it is too soon.
bool OfferOnArrival();

}  // namespace game::RateRule
