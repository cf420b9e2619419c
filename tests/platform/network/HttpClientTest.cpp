/*
 * Sends real requests to a server on this machine and checks what arrives there and what comes
 * back. Replies travel through the mailbox, so Keep only stores one, and AwaitReply runs the
 * mailbox until it is there. The cases cover field encoding, redirects, failures, timeouts, an
 * offline device and quitting with a request still open.
 */
#include <gmock/gmock.h>

#include "platform/network/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"
#include "support/Waiting.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class HttpClientTest : public testing::Test {
protected:
    HttpClient::OnReply Keep() {
        return [this](const HttpReply& received) { reply = received; };
    }

    HttpReply AwaitReply() {
        RunMailboxUntil(mailbox, [this] { return reply.has_value(); });
        // Clears the stored reply, so the next wait cannot be satisfied by an old one.
        return std::exchange(reply, std::nullopt).value();
    }

    LoopbackHttpServer server;
    Mailbox mailbox;
    std::optional<HttpReply> reply;
};

TEST_F(HttpClientTest, FieldsArriveAsTheyWereGivenWhileAnotherRequestHangs) {
    // Holds the characters that separate or escape fields, along with a letter outside ASCII, so a
    // missed encoding would split or change the value.
    const std::string awkward = "{\"a\": \"b&c=d+e%20 #Việt\"}";
    server.Stall("/stalled");
    server.Answer("/page", "hello");
    server.Redirect("/moved", server.Url("/page"));
    HttpClient http(mailbox, true);
    http.Get(server.Url("/stalled"), Keep());
    // The stalled request must have reached the server first, or the later ones would not prove
    // that it holds nobody up.
    WaitInRealTime([&] { return !server.Requests().empty(); });

    http.Get(server.Url("/page?" + EncodeFields({{"q", awkward}, {"r", ""}})), Keep());
    EXPECT_EQ(AwaitReply().body, "hello");
    EXPECT_THAT(server.Requests().back().fields, ElementsAre(Pair("q", awkward), Pair("r", "")));

    http.PostForm(server.Url("/moved"), {{"content", awkward}}, Keep());
    EXPECT_EQ(AwaitReply().body, "hello");
    // The redirect must keep both the method and the form, not turn into a GET without fields.
    EXPECT_EQ(server.Requests().back().method, "POST");
    EXPECT_THAT(server.Requests().back().fields, ElementsAre(Pair("content", awkward)));
}

TEST_F(HttpClientTest, AFailureHasAReasonAndNoBody) {
    const TempFolder folder;
    folder.Write("secret", "secret");
    const std::string file = "file://" + folder.PathOf("secret");
    server.Answer("/broken", "sorry", 500);
    // One byte over the limit of 100 set below.
    server.Answer("/long", std::string(101, 'x'));
    // A file address is refused both when asked for directly and when a server redirects to it.
    server.Redirect("/file", file);
    server.Redirect("/loop", server.Url("/loop"));
    HttpClient http(mailbox, true, {.maxReplyBytes = 100});

    for (const auto& [url, reason] : {std::pair{server.Url("/broken"), "500"},
                                      {server.Url("/long"), "too long"},
                                      {server.Url("/loop"), "redirects"},
                                      {server.Url("/file"), "protocol"},
                                      {file, "protocol"},
                                      {"http://127.0.0.1:1/", "connect"}}) {
        http.Get(url, Keep());
        const HttpReply failure = AwaitReply();
        EXPECT_THAT(failure.error, HasSubstr(reason)) << url;
        EXPECT_EQ(failure.body, "") << url;
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    server.Stall("/");
    HttpClient http(mailbox, true, {.timeout = 50ms});
    http.Get(server.Url("/"), Keep());
    EXPECT_THAT(AwaitReply().error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, NothingLeavesADeviceThatIsOffline) {
    HttpClient http(mailbox, false);
    http.Get(server.Url("/"), Keep());
    // Even a refusal that needs no network is not delivered inside Get; it waits for the mailbox
    // like any other reply.
    EXPECT_FALSE(reply);
    EXPECT_FALSE(AwaitReply().Succeeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, QuittingSendsTheLastPostButGivesUpOnItsAnswer) {
    server.Stall("/log");
    // The client is a temporary, destroyed at the end of this statement. Its request must still go
    // out, without waiting for the answer that the server holds back.
    HttpClient(mailbox, true).PostForm(server.Url("/log"), {{"content", "last"}}, Keep());

    WaitInRealTime([&] { return !server.Requests().empty(); });
    EXPECT_TRUE(mailbox.Collect().empty());
}

}  // namespace
}  // namespace platform
