#include "tests/host/HostFixture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The parameter is a variable that brings the older frames back.
class OlderFramesTest : public HostTest, public testing::WithParamInterface<const char*>
{
protected:
    static ZYNListValZYNString StoredIds() { return World::Session().GetStore().ListObjects().value; }

    ScopedVariable _older{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Variables, OlderFramesTest,
                         testing::Values("ForceOldFrame", "PLM_BL_Init", "DisableHZT2PLMFrameUI",
                                         "ForceOldAttributeEdition"),
                         [](const auto& iInfo) { return iInfo.param; });

} // namespace

TEST_P(OlderFramesTest, NewCreatesAnObject)
{
    Start();
    BlockingBoxes boxes;
    const int count = StoredIds().Size();
    Click("New");
    Choose("NewType", "Part");
    QWidget& dialog = Find("NewObjectDialog");
    SaveScreenshot(dialog, std::string("older-new-") + GetParam());
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());

    Click(FindField("OK", &dialog));
    EXPECT_THAT(ShownErrors(), Contains(HasSubstr("Name")));
    EXPECT_EQ(StoredIds().Size(), count);

    Enter("zoneBatchSize", "12");
    Type("zoneName", "Washer");
    Click(FindField("OK", &dialog));
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_THAT(RowsOf("SearchResults"), Contains("Washer | Part | A.1 | In work"));

    ASSERT_EQ(StoredIds().Size(), count + 1);
    const ZYNString id = StoredIds()[count + 1];
    EXPECT_EQ(World::Stored(id, "BatchSize"), 12);
    EXPECT_EQ(World::Stored(id, "Material"), "S235");
    EXPECT_EQ(World::Stored(id, "Process"), "machined");
    EXPECT_FALSE(World::Stored(id, "Length").IsSet());
}

TEST_P(OlderFramesTest, WhatIsTypedInNewAtOnceGoesIntoTheName)
{
    // The type line and the environment come first, which take no text.
    Start({"--open", "new:Part"});
    TypeAtOnce("NewObjectDialog", "Washer");
    EXPECT_EQ(TextOf("zoneName"), "Washer");
}

TEST_P(OlderFramesTest, ThePropertySheetStoresWhatWasEditedAndNothingElse)
{
    WITH_SWITCHES("DEACTIVATE_PROPERTIES_ADAPTOR=1");
    Start();
    BlockingBoxes boxes;
    World::Create({.id = "cover",
                   .type = "Part",
                   .values = {{"Name", "Cover"},
                              {"Maturity", "inWork"},
                              {"Material", "C45"},
                              {"Supplier", "Acme"},
                              {"ReleaseDate", "2050-06-01 10:30:00"}}});
    ZYNPLMValues expected = World::Record("cover").values;
    Application::SelectResult("cover");
    Click("OpenProperty");
    QWidget& sheet = Find("PropertySheet");
    SaveScreenshot(sheet, std::string("older-sheet-") + GetParam());
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());

    Enter("zoneName", "");
    Click(FindField("OK", &sheet));
    EXPECT_THAT(ShownErrors(), Contains(HasSubstr("Name")));
    EXPECT_EQ(World::Record("cover").values, expected);

    Enter("zoneName", "Lid");
    Type("zoneLength", "12 mm");
    Click(FindField("OK", &sheet));
    EXPECT_FALSE(IsOnScreen("PropertySheet"));

    expected["Name"] = "Lid";
    expected["Length"] = 0.012;
    EXPECT_EQ(World::Record("cover").values, expected);
}

TEST_P(OlderFramesTest, TheExtensionOfAnInstanceHasABlockOfItsOwn)
{
    WITH_SWITCHES("DEACTIVATE_PROPERTIES_ADAPTOR=1");
    Start();
    BlockingBoxes boxes;
    World::Create({.id = "hook.9",
                   .type = "Placement",
                   .extensions = {"Coating"},
                   .values = {{"InstanceName", "Hook.9"}, {"Colour", "Clear"}},
                   .owner = "winch",
                   .reference = "hook"});
    Application::SelectResult("hook.9");
    Click("OpenProperty");
    FindCommand<ZYNDlgTabContainer>(*ZYNGetMainWindow(), "PropertyTabs")->SetSelectedPage(1);
    RunUntilIdle();
    SaveScreenshot(Find("PropertySheet"), std::string("older-instance-") + GetParam());

    Enter("zoneFindNumber", "4");
    Enter("zoneColour", "Jet black");
    Click(FindField("OK", &Find("PropertySheet")));
    EXPECT_THAT(ShownErrors(), IsEmpty());
    EXPECT_EQ(World::Stored("hook.9", "FindNumber"), 4);
    EXPECT_EQ(World::Stored("hook.9", "Colour"), "Jet black");
}
