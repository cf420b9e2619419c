/*
 * Animates the wheel's surroundings by reading the disk's angle each frame, so it needs no word
 * from the code that turns the disk. Celebrate only sets a timer, which OnFrame runs down.
 */
#include "rewards/lucky_spin/WheelShow.h"

#include "core/audio/MusicManager.h"
#include "engine/ui/Image.h"
#include "rewards/lucky_spin/ItemSpin.h"

namespace game {

REGISTER_COMPONENT(WheelShow);

namespace {

constexpr float kFlickDegrees = 26;
constexpr float kLampsPerSecond = 4;
/// One lamp in so many is fully lit, and those behind it are fading.
constexpr float kChaseLength = 4;
constexpr float kFlashSeconds = 2.4f;
constexpr float kFlashPeriod = 0.4f;

}  // namespace

void WheelShow::Bind(Fields& fields) {
    fields.Link("disk", disk);
    fields.Link("pointer", pointer);
    fields.Link("confetti", confetti);
    fields.Link("lights", lights);
}

void WheelShow::Celebrate() {
    flashSecondsLeft = kFlashSeconds;
    confetti->SetActive(false);
    // Switched off and on again, so that confetti still active from an earlier win restarts.
    confetti->SetActive(true);
    PlaySfx(&MusicManager::sfxGetItem);
}

void WheelShow::OnFrame() {
    const int now = CellUnderPointer();
    // Flicks once per frame at most, even if several cells went by. It comes before the fmod,
    // which wraps the push that Flick adds to chase.
    if (std::exchange(cell, now) != now) Flick();
    chase = std::fmod(chase + kLampsPerSecond * Time::UnscaledDelta(), kChaseLength);
    flashSecondsLeft = std::max(0.f, flashSecondsLeft - Time::UnscaledDelta());
    ShowLights();
}

void WheelShow::OnDeactivate() { confetti->SetActive(false); }

int WheelShow::CellUnderPointer() const {
    const int passed = static_cast<int>(std::lround(disk->LocalRotation() / ItemSpin::kDegrees));
    // The second modulo handles negative angles: -1665 degrees is -37 cells, whose remainder -5
    // becomes 3.
    return (passed % ItemSpin::kCount + ItemSpin::kCount) % ItemSpin::kCount;
}

void WheelShow::Flick() {
    Tween::KillAll(*pointer);
    pointer->SetLocalRotation(kFlickDegrees);
    Tween::RotateLocal(*pointer, 0, 0.2f).With(Ease::OutBack);
    chase += 0.5f;
    PlaySfx(&MusicManager::sfxWheelTick);
}

void WheelShow::ShowLights() {
    const float flash = std::fmod(flashSecondsLeft, kFlashPeriod) / kFlashPeriod;
    // Adding the lamp count keeps the value positive for the last lamp. With chase at 0 and 8
    // lamps, the first five get 1, 0.25, 0.5, 0.75 and 1.
    float behind = chase + static_cast<float>(lights.size());
    for (const Ref<Image>& light : lights) {
        light->color.a = flashSecondsLeft > 0 ? flash : 1 - std::fmod(behind--, kChaseLength) / kChaseLength;
    }
}

}  // namespace game
