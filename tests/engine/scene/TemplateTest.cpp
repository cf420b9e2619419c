/*
 * Writes templates and styles into the engine's folder, creates objects from them and checks the
 * result through Find and Probe. The first test follows values from include to part; the second
 * plants one mistake at a time and expects a LoadError that names the place, with no component
 * created.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/scene/Template.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

TEST(Template, IncludesTakeParametersStylesOverridesAndContent) {
    TestEngine app;
    app.folder.Write("assets/styles/test.xml", R"(<styles><style name="far" pos="9 9" number="5"/></styles>)");
    // The delimiter xml is needed because the quoted $(inner) contains the two characters that
    // would end a plain raw string.
    app.folder.Write("assets/templates/Part.xml", R"xml(<template inner="1" extra="">
        <probe number="2">
          <probe name="partner" number="$(inner)"><slot/></probe>
          <object name="extra" if="$(extra)"/>
        </probe></template>)xml");

    Object& root = app.Create(R"(<object>
        <include template="Part" name="plain"/>
        <include template="Part" name="rich" style="far" inner="3" extra="true"><object name="content"/></include>
        <include template="Part" name="amended"><Probe partner="plain"/></include></object>)");

    const auto probe = [&](const char* name) { return root.Find(name)->Get<Probe>(); };
    EXPECT_EQ(probe("plain")->number, 2);
    // No partner is given in the part, so the probe takes the child called partner, whose number
    // is the default of inner.
    EXPECT_EQ(probe("plain")->partner->number, 1);
    EXPECT_FALSE(root.Find("plain/extra"));
    // The style's 5 wins over the 2 written in the part, while inner="3" reaches only the child.
    EXPECT_EQ(probe("rich")->number, 5);
    EXPECT_EQ(probe("rich")->partner->number, 3);
    EXPECT_EQ(root.Find("rich")->Position(), Vec2(9, 9));
    // The include's own child lands where the slot stands, inside partner.
    EXPECT_TRUE(root.Find("rich/extra") && root.Find("rich/partner/content"));
    // The Probe element within the include amends the component of the part's root, so its partner
    // becomes the sibling instead of its own child.
    EXPECT_EQ(probe("amended")->partner, probe("plain"));
}

TEST(Template, EveryMistakeNamesItsFileAndLineAndCreatesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"<prob/>", "there is no component Prob"},
        {"<probe numbr='1'/>", "<Probe> has no numbr"},
        {"<probe number='1.5'/>", "number=\"1.5\": expected a whole number"},
        {"<probe partner='nobody'/>", "partner=\"nobody\": expected the name of an object"},
        {"<probe partner='x'><object name='x'/></probe>", "<Probe> needs a Probe on \"x\""},
        {"<object><Probe><row/></Probe></object>", "<Probe> takes no <row>"},
        {"<object pos='1 2 3'/>", "pos=\"1 2 3\": expected one or two numbers"},
        {"<object style='none'/>", "there is no style none"},
        {"<object name='$(who)'/>", "no parameter who"},
        {"<include template='Absent'/>", "there is no template \"Absent\""},
        {"<include template='Broken'/>", "the template includes itself"},
        {"<object <", "Error parsing"},
    };
    for (const auto& [xml, message] : cases) {
        TestEngine app;
        app.folder.Write("assets/templates/Broken.xml",
                         std::string{"<template>\n<probe>\n"} + xml + "</probe></template>");
        EXPECT_THAT(
            [] { Template{"Broken"}.Create(); },
            testing::ThrowsMessage<LoadError>(testing::StartsWith(std::string{"templates/Broken.xml:3: "} + message)));
        EXPECT_THAT(Probe::Take(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace engine
