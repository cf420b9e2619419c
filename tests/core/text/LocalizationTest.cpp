/*
 * Checks the path of a text from file to screen: splitting CSV, filling placeholders, choosing a
 * language with its fallbacks, and the language panel. WithTable replaces the game's table and
 * sets the saved language before the start, so most cases need just a lookup afterwards.
 */
#include "core/language/LanguagePanel.h"
#include "core/text/Localization.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"

using namespace game;
using testing::ElementsAre;

namespace {

GameSetup WithTable(const std::string& csv, const std::string& language) {
    return {.save = {{"Language", language}}, .assets = {{"texts/Localization.csv", csv}}};
}

}  // namespace

TEST(TextFiles, ReadsQuotesBreaksAndTrailingCommas) {
    using Case = std::pair<const char*, std::vector<TextRow>>;
    // Blank lines give no row, a trailing comma gives no cell, and an empty cell in the middle is
    // kept. Quoted cells may hold commas, line breaks and doubled quotes, and an unclosed quote
    // runs to the end of the file.
    for (const auto& [file, rows] : {
             Case{"a,b,\r\n\r\n\tc,,d", {{"a", "b"}, {"c", "", "d"}}},
             {"k,\"one, \"\"two\"\"\nthree\",x", {{"k", "one, \"two\"\nthree", "x"}}},
             {"k,up\\ndown", {{"k", "up\ndown"}}},
             {"k,\"never closed", {{"k", "never closed"}}},
         }) {
        EXPECT_EQ(ParseCsv(file), rows) << file;
    }
}

TEST(FormatText, LeavesATextWithABrokenPlaceholderAsItStands) {
    EXPECT_EQ(FormatText("{1} of {0} {{x}}", 7, "two"), "two of 7 {x}");
    // There is one argument, so {1} is out of range and counts as broken too. The whole text then
    // comes back unchanged.
    for (const char* broken : {"{", "{0", "0}", "{}", "{1}", "{-1}", "{0:d", "{99999999999999999999}"}) {
        EXPECT_EQ(FormatText(broken, 7), broken);
    }
}

TEST(Localization, FallsBackToTheFirstLanguageAndThenToTheKey) {
    // The capture has to exist before the game, because the table is loaded, and its messages
    // logged, during the start.
    const LogCapture log;
    const BareGame game{WithTable("KEY,English,Spanish\nyes,Old,Viejo\nyes,Yes,Sí\nbare,Bare,", "Spanish")};
    // The later of the two "yes" rows wins. "bare" has no Spanish cell and falls back to English,
    // "none" becomes its own key, and the unclosed bracket stays as written.
    EXPECT_EQ(Localization::GetWithFormat("[yes] [bare] [none] [yes"), "Sí Bare none [yes");
    EXPECT_EQ(Localization::GetWithFormat("yes"), "Sí");
    EXPECT_THAT(log.Lines(), ElementsAre("Localization key 'yes' is already present"));

    // The true argument adds a language to the loaded table, so the Spanish texts remain.
    ASSERT_TRUE(Localization::LoadCSV("KEY,Russian\nyes,Да", true));
    EXPECT_EQ(Localization::Get("yes", "Russian"), "Да");
    EXPECT_EQ(Localization::Get("yes"), "Sí");
}

TEST(Localization, AnUnknownStoredLanguageGivesTheFirst) {
    const LogCapture log;
    const BareGame game{WithTable("KEY,English,Spanish\nyes,Yes,Sí", "../Klingon")};
    EXPECT_EQ(Localization::Get("yes"), "Yes");
    EXPECT_THAT(log.Lines(), ElementsAre("Language not found: ../Klingon"));
}

TEST(Localization, WithoutATableItReadsOneLanguagesOwnFile) {
    GameSetup setup = WithTable("no header", "Spanish");
    // The line with slashes is skipped, a line is split at its first equals sign, and blanks
    // around key and value are dropped. An empty value reads as its key.
    setup.assets["texts/Spanish.txt"] = "// yes = No\n yes = Sí = claro \nempty =\n";
    const BareGame game{setup};
    EXPECT_EQ(Localization::Get("yes"), "Sí = claro");
    EXPECT_EQ(Localization::Get("empty"), "empty");
}

TEST(LanguagePanel, AChoiceReloadsHomeAndOutlivesTheRun) {
    const TempFolder folder;
    {
        BareGame game{{.folder = &folder}};
        LanguagePanel::Setup()->Show();
        game.Tap("Russian");
        EXPECT_TRUE(game.Shows("Язык"));
        game.Until("MainHome");
        EXPECT_THAT(game.Popups(), ElementsAre());
    }
    BareGame game{{.folder = &folder}};
    LanguageBox::Setup();
    game.Until("LanguagePanel");
    EXPECT_TRUE(game.Shows("Spanish  (Español)"));
}

TEST(Localization, TheCheckFindsBrokenColourTagsInTextsOfAnyLength) {
    const std::string longText(200'000, 'a');
    struct Case {
        std::string cell;
        bool isSound;
    };
    const BareGame game;
    // The opening tag may contain blanks, a line break and capitals, but the closing name must
    // match its case: color with COLOR fails. A line break inside the coloured text or a blank
    // after the closing name also fails.
    for (const auto& [cell, isSound] : {
             Case{"<color=#ffd700>gold</color>", true},
             {"< COLOR=#ffd700\n>gold</ COLOR>", true},
             {"<color=#ffd700>" + longText + "</color>", true},
             {"<color=#ffd700>gold</COLOR>", false},
             {"<color=#ffd700>gold\n</color>", false},
             {"<color=#ffd700>gold</color >", false},
             {"<color=#ffd700>gold<b>", false},
             {"gold</color>", false},
             {"<color=" + longText + "</color>", false},
         }) {
        // The quotes keep line breaks inside the cell, so a case must not contain a quote itself.
        ASSERT_TRUE(Localization::LoadCSV("KEY,English\nk,\"" + cell + "\""));
        EXPECT_EQ(Localization::Testlanguage(), isSound) << cell.substr(0, 40);
    }
}
