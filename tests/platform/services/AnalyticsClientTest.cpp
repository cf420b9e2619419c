/*
 * Checks the JSON lines that analytics calls append to a file in the data folder: their form, the
 * bound on their size, and the repair of a file that cannot be written.
 */
#include <gmock/gmock.h>

#include "platform/services/AnalyticsClient.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"
#include "support/Waiting.h"

namespace platform {
namespace {

class AnalyticsClientTest : public testing::Test {
protected:
    TempFolder temp;
    Mailbox mailbox;
    AnalyticsClient analytics{DataFolder(temp.Path()), mailbox};
};

TEST_F(AnalyticsClientTest, WritesOneJsonLineForEachCall) {
    analytics.LogEvent("buy_coin", {{"value", 5}, {"reason", "Ads"}, {"time", 1.5}});
    analytics.LogEvent("bare");
    // A raw line break would split the entry in two, so it stays escaped, and 0xff, which is not
    // UTF-8, becomes the replacement character.
    analytics.SetUserProperty("name", "two\nlines\xff");

    EXPECT_EQ(temp.Read("analytics.jsonl"), R"({"event":"buy_coin","params":{"value":5,"reason":"Ads","time":1.5}}
{"event":"bare","params":{}}
{"property":"name","value":"two\nlines�"}
)");
}

TEST_F(AnalyticsClientTest, KeepsTheNewestLinesWithinItsBound) {
    const std::string filler(AnalyticsClient::kMaxFileBytes / 10, 'x');
    // Thirty lines of a tenth of the bound make three times the bound, so the oldest must go,
    // while the last ten still have to be found in the two files together.
    for (int i = 1; i <= 30; ++i) analytics.SetUserProperty(std::to_string(i), filler);

    const std::string kept = temp.Read("analytics.jsonl.old") + temp.Read("analytics.jsonl");
    EXPECT_LE(kept.size(), 2 * AnalyticsClient::kMaxFileBytes);
    for (const char* name : {"\"21\"", "\"30\""}) EXPECT_NE(kept.find(name), kept.npos) << name;
}

TEST_F(AnalyticsClientTest, AFileThatCannotBeWrittenIsReplacedOnRequest) {
    // Puts a folder that is not empty where the log belongs, so the log cannot be opened as a
    // file.
    temp.Write("analytics.jsonl/a folder", "");
    DependencyStatus status = analytics.CheckDependencies();
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);

    analytics.FixDependencies([&] { status = analytics.CheckDependencies(); });
    RunMailboxUntil(mailbox, [&] { return status == DependencyStatus::Available; });
}

}  // namespace
}  // namespace platform
