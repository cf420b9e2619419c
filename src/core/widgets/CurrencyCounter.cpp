/*
 * Animates a label from the last counted value to the current balance. Show moves the start of the
 * next count and Write does not, which lets a hidden counter display the right balance and still
 * count up to it later.
 */
#include "core/widgets/CurrencyCounter.h"

#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(CurrencyCounter);

void CurrencyCounter::Bind(Fields& fields) {
    fields.Require("currency", currency);
    fields.Link("valueText", valueText);
    fields.Read("isLively", isLively);
    // Relies on Coin, Gem and Energy being the first three items of the enum.
    if (currency > TypeItem::Energy) fields.Fail("a counter shows Coin, Gem or Energy");
}

void CurrencyCounter::CountToBalance() {
    // A count under way is stopped where it is, and the new one goes on from that `shown`.
    counting.Kill();
    if (!IsActive()) return Write(Balance());
    // The label is still written: it may hold a balance from while the counter was hidden, or an
    // old energy maximum.
    if (shown == Balance()) return Write(shown);
    counting = Tween::Count(shown, Balance(), 1, {this, &CurrencyCounter::Show}).With(Ease::OutExpo).Unscaled();
    // Two loops replace the endless ones that Pulse sets, which makes one swell and return.
    if (isLively) Pulse(GetObject(), 1.1f, 0.3f).Loops(2, Loop::Yoyo);
}

void CurrencyCounter::OnCreate() {
    Show(Balance());
    RegisterListener(EventID::COIN_GEM_CHANGE, {this, &CurrencyCounter::CountToBalance});
}

void CurrencyCounter::OnActivate() {
    if (isLively) Show(0);
    CountToBalance();
}

int CurrencyCounter::Balance() const {
    if (currency == TypeItem::Energy) return DataManager::Energy();
    return currency == TypeItem::Coin ? DataManager::Coin() : DataManager::Gem();
}

void CurrencyCounter::Show(int value) {
    shown = value;
    Write(value);
}

void CurrencyCounter::Write(int value) {
    valueText->text = std::to_string(value);
    if (currency == TypeItem::Energy) valueText->text += "/" + std::to_string(DataManager::MaxEnergy());
}

}  // namespace game
