#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace game {

/// The two buttons that pop up on today's cell of the gift calendar.
class ReciveRewardPanel : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Link("btnCollect", btnCollect);
        fields.Link("btnWatchVideo", btnWatchVideo);
    }

    Ref<Button> btnCollect;
    Ref<Button> btnWatchVideo;

protected:
    void OnActivate() override {
        GetObject().SetScale(0);
        Tween::Scale(GetObject(), 1, 0.35f).Unscaled();
    }

    void OnDeactivate() override {
        Tween::KillAll(GetObject());
        GetObject().SetScale(0);
    }
};

}  // namespace game
