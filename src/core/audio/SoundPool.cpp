/*
 * Plays overlapping effects on pooled objects: GetSfx takes a player, which starts its clip and
 * watches for the end. Switching itself off is how a player becomes free again.
 */
#include "core/audio/SoundPool.h"

namespace game {

REGISTER_COMPONENT(ItemSound);
REGISTER_COMPONENT(SoundPool);

void ItemSound::StartSoundItem(AudioClip clip) {
    source->clip = clip;
    source->Play();
    StartRoutine(WatchForEnd());
}

Routine ItemSound::WatchForEnd() {
    // Waits a frame before the first look at the source, so IsPlaying is never asked in the frame
    // that started it.
    do {
        co_await NextFrame();
    } while (source->IsPlaying());
    SetActive(false);
}

Ref<Object> SoundPool::GetPooledObject(const Template& source, bool forceNew) {
    return players.Take(source, GetObject(), std::nullopt, forceNew);
}

void SoundPool::GetSfx(AudioClip clip) {
    if (const Ref<Object> player = GetPooledObject(itemSound, false)) player->Get<ItemSound>()->StartSoundItem(clip);
}

void SoundPool::OnBegin() {
    // A plain assignment, so a later scene's pool takes over as the instance.
    instance = this;
    players.Stock(itemSound, GetObject(), 10);
}

}  // namespace game
