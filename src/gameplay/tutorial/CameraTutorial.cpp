/*
 * Follows the object tagged as the player through the tutorial, which supplies the camera's
 * limits; the player is looked up before the following starts.
 */
#include "core/app/Constants.h"
#include "gameplay/tutorial/Tutorial.h"
#include "gameplay/view/FollowCamera.h"

namespace game {

class CameraTutorial : public FollowCamera {
public:
    CameraTutorial() : FollowCamera(0.75f) {}

protected:
    void OnBegin() override {
        player = Scene::Instance().FindByTag(Constants::PlayerTag);
        StartFollowing();
    }

private:
    std::optional<Rect> Limits() const override { return Tutorial::Instance()->Limits(); }
};

REGISTER_COMPONENT(CameraTutorial);

}  // namespace game
