/*
 * Checks that callbacks survive changes to their list during a call and fall silent once their
 * owner is gone.
 */
#include <gmock/gmock.h>

#include "engine/base/MessageBroker.h"
#include "engine/base/Signal.h"

namespace engine {
namespace {

TEST(Signal, ListenersMayChangeTheListAsItRuns) {
    Referable first;
    Referable second;
    Signal<int> signal;
    std::vector<int> heard;
    // Set leaves its listener alone in the list, but not before the next call: the first run hears
    // 1, the second -2. The removed 0 is not heard.
    signal.Add(&first, [&](int value) {
        signal.Remove(&second);
        signal.Set(&second, [&](int later) { heard.push_back(-later); });
        heard.push_back(value);
    });
    signal.Add(&second, [&] { heard.push_back(0); });

    signal(1);
    signal(2);

    EXPECT_THAT(heard, testing::ElementsAre(1, -2));
}

TEST(Callback, IsDroppedWithItsOwner) {
    struct Ping {};
    int calls = 0;
    Action action;
    {
        Referable owner;
        action = {&owner, [&] { ++calls; }};
        MessageBroker::Subscribe<Ping>({&owner, [&] { ++calls; }});
        action();
        MessageBroker::Publish(Ping{});
    }
    // A new object may land at the dead owner's address and must not revive its callbacks.
    const Referable takesItsPlace;
    action();
    MessageBroker::Publish(Ping{});

    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
