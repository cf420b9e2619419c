/*
 * Registers one listener twice and follows it through a removal and a change of scene.
 */
#include "core/events/EventDispatcher.h"
#include "core/loading/Context.h"
#include "support/BareGame.h"

using namespace game;

TEST(EventDispatcher, RemovesOneRegistrationAtATimeAndEndsWithTheScene) {
    BareGame game;
    std::string heard;
    const EventListener listener{&game, [&](const EventParam& id) { heard += std::get<std::string>(id); }};
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, listener);
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, listener);
    // Two registrations hear "a" twice, the one left hears "b" once, and none survives the scene
    // change to hear "c", hence "aab".
    PostEvent(EventID::BUY_PRODUCT_SUCCESS, "a");
    RemoveListener(EventID::BUY_PRODUCT_SUCCESS, listener);
    PostEvent(EventID::BUY_PRODUCT_SUCCESS, "b");

    Context::FadeTo("MainHome");
    game.Until("MainHome");
    PostEvent(EventID::BUY_PRODUCT_SUCCESS, "c");
    EXPECT_EQ(heard, "aab");
}
