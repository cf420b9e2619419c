/*
 * Checks that saved values survive restarts, kills, full disks and damaged files. Values are set
 * on a Preferences object, which keeps them in memory and commits them to save.db on request, at
 * the end of a flushed frame or when it is destroyed. The tests look at the result through a new
 * Preferences or, past the class, with SQL on the file itself, and read the log to see whether a
 * repair took place.
 */
#include <climits>
#include <thread>

#include <gmock/gmock.h>

#include "platform/StartupError.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/ChildProcess.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/RunSql.h"
#include "support/TempFolder.h"
#include "support/Waiting.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    std::string Sql(const std::string& sql) const { return RunSql(temp.PathOf("save.db"), sql); }
    std::string OnDisk() const { return Sql("SELECT key || '=' || value FROM prefs ORDER BY key"); }
    // The temporary is destroyed at the end of the statement, so this is a whole run from start to
    // saved exit.
    void PlayOnce(int coin) const { Preferences(folder).SetInt("coin", coin); }

    TempFolder temp;
    DataFolder folder{temp.Path()};
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesAndDeletionsOutlastARestart) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    const std::string awkward("'); DROP TABLE prefs; --\0\xff", 26);
    {
        Preferences prefs(folder);
        prefs.SetInt("least", INT_MIN);
        prefs.SetFloat("tenth", 0.1F);
        prefs.SetFloat("whole", 3);
        prefs.SetString(awkward, awkward);
        prefs.SetString("empty", "");
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.CommitNow());
        // The key is already on disk by now, so the deletion has to remove a row and not just
        // cancel a pending write.
        prefs.Delete("gone");
    }
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("least"), INT_MIN);
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1F);
    // A whole number set as a float stays a float, so reading it as an int gives the fallback.
    EXPECT_EQ(prefs.GetInt("whole", -1), -1);
    EXPECT_EQ(prefs.GetString(awkward), awkward);
    EXPECT_EQ(prefs.GetString("empty", "absent"), "");
    EXPECT_FALSE(prefs.Has("gone"));
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(PreferencesTest, APlantedValueOfTheWrongKindReadsAsAbsent) {
    struct Case {
        std::string literal;
        int asInt;
        float asFloat;
        std::string asText;
    };
    // An integer can also be read as a float, but not the reverse. 2147483648 is one more than the
    // largest int and then counts for neither; 1e300 exceeds a float. A blob is not text, even if
    // its byte spells 7.
    for (const auto& [literal, asInt, asFloat, asText] : {Case{"7", 7, 7, "-"},
                                                          {"2.5", -1, 2.5, "-"},
                                                          {"'7'", -1, -1, "7"},
                                                          {"2147483648", -1, -1, "-"},
                                                          {"1e300", -1, -1, "-"},
                                                          {"x'37'", -1, -1, "-"},
                                                          {"NULL", -1, -1, "-"}}) {
        Sql("INSERT OR REPLACE INTO prefs VALUES('key', " + literal + ")");
        const Preferences prefs(folder);
        EXPECT_EQ(prefs.GetInt("key", -1), asInt) << literal;
        EXPECT_EQ(prefs.GetFloat("key", -1), asFloat) << literal;
        EXPECT_EQ(prefs.GetString("key", "-"), asText) << literal;
    }
}

TEST_F(PreferencesTest, AFlushCommitsAllThatIsPendingAtTheEndOfTheFrame) {
    Preferences prefs(folder);
    prefs.SetInt("early", 1);
    prefs.EndFrame();
    prefs.SetInt("coin", 5);
    prefs.Flush();
    std::this_thread::sleep_for(50ms);
    // The flush alone writes nothing before the frame ends, and the earlier frame ended without a
    // flush.
    EXPECT_EQ(OnDisk(), "");

    prefs.SetInt("item", 1);
    prefs.EndFrame();
    // Item was set after the flush but in the same frame, so it goes along; late belongs to the
    // next frame, which no flush commits.
    prefs.SetInt("late", 1);
    prefs.EndFrame();
    WaitInRealTime([&] { return !OnDisk().empty(); });
    EXPECT_EQ(OnDisk(), "coin=5 early=1 item=1");
}

TEST_F(PreferencesTest, AWriterKilledInMidCommitLeavesEveryCommitWholeOrAbsent) {
    constexpr int kKeys = 200;
    const auto commitForEver = [&] {
        Preferences prefs(folder);
        for (int commit = prefs.GetInt("commit") + 1;; ++commit) {
            prefs.SetInt("commit", commit);
            // Pads each number to 2000 characters, so a commit writes some 400 KB and takes long
            // enough to be hit in the middle. The leading spaces do not trouble stoi.
            for (int key = 0; key < kKeys; ++key) prefs.SetString(std::to_string(key), fmt::format("{:2000}", commit));
            if (prefs.CommitNow()) temp.Write("confirmed", std::to_string(commit));
        }
    };

    for (int round = 0; round < 20; ++round) {
        temp.Write("confirmed", "");
        {
            const ChildProcess writer(commitForEver);
            WaitInRealTime([&] { return !temp.Read("confirmed").empty(); });
            // Moves the kill through the commit in steps of 0.37 ms, from 0 to about 7 ms after
            // the first confirmation.
            std::this_thread::sleep_for(round * 370us);
        }
        const Preferences prefs(folder);
        const int commit = prefs.GetInt("commit");
        // The save may be ahead of the confirmation, as the writer can die between the two, but
        // never behind it.
        ASSERT_GE(commit, std::stoi(temp.Read("confirmed")));
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(std::stoi(prefs.GetString(std::to_string(key))), commit);
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(PreferencesTest, ACommitThatTheDiskRefusesStaysPendingAndIsTriedAgain) {
    PlayOnce(1);
    Preferences prefs(folder);
    {
        const FullDisk disk(1000);
        prefs.SetInt("coin", 2);
        prefs.SetInt("item", 1);
        EXPECT_FALSE(prefs.CommitNow());
        prefs.SetInt("coin", 3);
        EXPECT_FALSE(prefs.CommitNow());
        EXPECT_EQ(prefs.GetInt("coin"), 3);
        EXPECT_EQ(OnDisk(), "coin=1");
    }
    // Two commits failed, but only one line tells of it.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("Cannot save")));
    // Nothing asks for another commit here; the retry has to come from the object itself once
    // there is room.
    WaitInRealTime([&] { return OnDisk() == "coin=3 item=1"; });
}

TEST_F(PreferencesTest, AFullDiskAtTheStartIsNotTakenForDamage) {
    PlayOnce(1);
    {
        const FullDisk disk;
        EXPECT_THROW(Preferences{folder}, StartupError);
    }
    EXPECT_EQ(Preferences(folder).GetInt("coin"), 1);
}

TEST_F(PreferencesTest, ADamagedSaveIsSetAsideAndTheLastGoodStartGoesOn) {
    PlayOnce(1);
    // This second start finds a sound save with coin 1 and keeps a copy of it, so the repairs
    // below bring back 1 and not 2.
    PlayOnce(2);
    const std::string sound = temp.Read("save.db");
    std::string wrongIndex = sound;
    wrongIndex[wrongIndex.rfind("coin")] = 'j';
    // SQLite takes an empty file for a new database, and the changed letter leaves the size as it
    // was, so neither shows itself by failing to open as a file.
    const std::vector<std::string> damages{"not a database", "", sound.substr(0, sound.size() / 2), wrongIndex};

    for (const std::string& damaged : damages) {
        temp.Write("save.db", damaged);
        EXPECT_EQ(Preferences(folder).GetInt("coin"), 1) << damaged.size() << " bytes";
    }

    for (size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(temp.Read(fmt::format("save.db.damaged-{}", i + 1)), damages[i]);
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("last good start")).Times(damages.size()));
}

TEST_F(PreferencesTest, WithoutASoundCopyTheGameBeginsAnew) {
    // With a folder in place of the save and a broken backup, both have to be moved out of the way
    // before a new save can be written.
    temp.Write("save.db/a folder", "");
    temp.Write("save.db.backup", "not a database");

    PlayOnce(4);

    EXPECT_EQ(OnDisk(), "coin=4");
    EXPECT_EQ(temp.Read("save.db.backup.damaged-1"), "not a database");
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("a new save")));
}

}  // namespace
}  // namespace platform
