#pragma once

#include "core/Singleton.h"
#include "core/util/Pool.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// Plays one sound, and then hands itself back to the pool.
class ItemSound : public Component {
public:
    void Bind(Fields& fields) override { fields.LinkOwn(source); }

    void StartSoundItem(AudioClip clip);

private:
    Routine WatchForEnd();

    Ref<AudioSource> source;
};

/// The players of overlapping effects. It grows only while all of them are busy.
class SoundPool : public Component, public Singleton<SoundPool> {
public:
    void Bind(Fields& fields) override { fields.Require("itemSound", itemSound); }

    Ref<Object> GetPooledObject(const Template& source, bool forceNew);
    void GetSfx(AudioClip clip);

protected:
    void OnBegin() override;

private:
    Template itemSound;
    Pool players;
};

}  // namespace game
