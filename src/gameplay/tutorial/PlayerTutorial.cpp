/*
 * Redraws the path line in every late frame from an agent and an arrow that are linked as fields,
 * instead of looking for a level's player.
 */
#include "gameplay/view/PathLine.h"

namespace game {

/// The tutorial's path line.
class PlayerTutorial : public PathLine {
public:
    void Bind(Fields& fields) override {
        PathLine::Bind(fields);
        fields.Link("player", agent);
        fields.Link("arrow", arrow);
    }

protected:
    void OnLateFrame() override { SetPointsToLine(*agent, *arrow); }

private:
    Ref<NavAgent> agent;
    Ref<Object> arrow;
};

REGISTER_COMPONENT(PlayerTutorial);

}  // namespace game
