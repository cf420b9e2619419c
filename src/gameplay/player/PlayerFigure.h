#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace game {

/// Plays a character's skeleton: standing or running, with a slash laid over either.
class PlayerFigure : public Component {
public:
    void Bind(Fields& fields) override { fields.LinkOwn(skeleton); }

    void Stand() { Keep("idle"); }
    void Run() { Keep("move"); }
    /// Is played to its end, whatever the character does meanwhile.
    void Slash() { skeleton->Play(kSlash, 1); }

    void SetTint(Color tint) { skeleton->color = tint; }

protected:
    void OnFrame() override;

private:
    static constexpr std::string_view kSlash = "atk";

    void Keep(std::string_view clip);

    Ref<Skeleton> skeleton;
    std::string_view pose = "idle";
};

}  // namespace game
