/*
 * Posts from another thread through a copy of the mailbox and checks that Collect hands the tasks
 * to the caller in posting order, then comes back empty.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/Mailbox.h"

namespace platform {
namespace {

TEST(Mailbox, HandsOverEachTaskOnceAndInOrder) {
    const Mailbox mailbox;
    std::vector<int> ran;
    std::jthread([mailbox, &ran] {
        for (int i : {1, 2, 3}) mailbox.Post([&ran, i] { ran.push_back(i); });
    }).join();

    for (const auto& task : mailbox.Collect()) task();

    EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(mailbox.Collect().empty());
}

}  // namespace
}  // namespace platform
