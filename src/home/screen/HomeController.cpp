#include "home/screen/HomeController.h"

#include "home/screen/HomeScene.h"

namespace game {

REGISTER_COMPONENT(HomeController);

void HomeController::Bind(Fields& fields) { fields.LinkOwn(homeScene); }

void HomeController::OnCreate() {
    if (!instance) instance = this;
}

}  // namespace game
