/*
 * Runs the property sheet of the host through its ways of showing attributes and checks that
 * Apply, OK, Cancel and closing do the same on each. The parameterized fixture sets environment
 * variables before the host starts, and the Road decides which; tests that do not depend on the
 * road use SheetInHostTest. A sheet opened on an instance such as pawl.1 edits two objects at
 * once, the instance and its reference pawl, so many tests look at both in the store. Whatever
 * refuses a write, the sheet must stay open with what was typed.
 */
#include "core/ZYNPLMProxyListener.h"
#include "tests/host/HostFixture.h"
#include "tests/support/Sheet.h"

#include "platform/screen/Images.h"

#include <QLabel>
#include <gmock/gmock.h>

#include <algorithm>

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// One of the ways by which the sheet comes to show the attributes.
struct Road
{
    const char* name;
    // Needs a process of its own, started with the adaptor deactivated; see ON_THE_ROAD.
    bool classic;
    // Without layouts the sheet has plain Reference and Instance tabs instead of the customized
    // ones.
    bool withLayouts;
    // These frames prefix their field names with "zone" and show no lists.
    bool older = false;
};

// The variables are members so that they are in place before a test body starts the host, which
// must therefore not be started earlier.
class SheetRoadTest : public HostTest, public testing::WithParamInterface<Road>
{
protected:
    // The sheet reads the object here. A test whose second user must act before that reading calls
    // Start and clicks OpenProperty itself.
    void Open(const char* iId)
    {
        Start({"--select", iId});
        Click("OpenProperty");
    }

    // Hides the naming of the older frames: "Name" is looked up as "zoneName" there and as "Name"
    // elsewhere.
    static QWidget& Field(const std::string& iAttribute)
    {
        return SheetField(GetParam().older ? "zone" + iAttribute : iAttribute);
    }

    // A road without layouts points the path at the home folder of the test, where the host finds
    // none.
    ScopedVariable _layouts{"CustoLayoutPath", GetParam().withLayouts ? nullptr : Home().Path().CStr()};
    ScopedVariable _older{"ForceOldAttributeEdition", GetParam().older ? "1" : nullptr};
};

// The road's name becomes part of the test name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Roads, SheetRoadTest,
                         testing::Values(Road{"GenericPages", false, true}, Road{"GenericFrame", false, false},
                                         Road{"TabContainer", true, true}, Road{"ClassicFrame", true, false},
                                         Road{"OlderFrame", true, false, true}),
                         [](const auto& iInfo) { return iInfo.param.name; });

// A macro, because its return has to leave the test body itself. When RanInProcessWith returns
// true, the test has run in a process with the variable set and must not run again here. It
// belongs before anything that starts the host.
#define ON_THE_ROAD()                                                                                                  \
    if (GetParam().classic && RanInProcessWith({"DEACTIVATE_PROPERTIES_ADAPTOR=1"}))                                   \
    return

using SheetInHostTest = HostTest;

} // namespace

TEST_P(SheetRoadTest, ApplyAndOKStoreAndCancelDoesNot)
{
    ON_THE_ROAD();
    Open("pawl.1");
    std::vector<std::string> tabs = {"Reference", "Instance"};
    if (GetParam().withLayouts)
        tabs = {"General", "Engineering", "Sourcing and supply", "Instance"};
    // Versions and Preview close the row of tabs with and without layouts.
    tabs.insert(tabs.end(), {"Versions", "Preview"});
    EXPECT_EQ(SheetTabs(), tabs);
    SaveScreenshot(Sheet(), std::string("sheet-") + GetParam().name);

    // Apply without an edit must not write: a new stamp would make the readings of other users
    // stale for nothing.
    const ZYNPLMCEStamp untouched = World::Record("pawl").stamp;
    PressInSheet("Apply");
    EXPECT_EQ(World::Record("pawl").stamp, untouched);

    Enter(Field("FindNumber"), "11");
    Type(Field("Name"), "Catch");
    PressInSheet("Apply");
    // Name belongs to the reference and FindNumber to the instance; one Apply has to reach both.
    EXPECT_EQ(World::Stored("pawl", "Name"), "Catch");
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 11);
    EXPECT_EQ(TextOf(Field("Name")), "Catch");
    EXPECT_THAT(RowsOf("SearchResults"), Contains(HasSubstr("Catch")));

    // A second round on the same sheet works only if Apply left it with the current stamps; with
    // the old ones, OK would be refused as stale.
    Enter(Field("BatchSize"), "7");
    Type(Field("InstanceName"), "Catch.1");
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Stored("pawl", "BatchSize"), 7);
    EXPECT_EQ(World::Stored("pawl.1", "InstanceName"), "Catch.1");

    Click("OpenProperty");
    Enter(Field("FindNumber"), "12");
    Type(Field("Name"), "Dropped");
    PressInSheet("Cancel");
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Stored("pawl", "Name"), "Catch");
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 11);
}

TEST_P(SheetRoadTest, WhatApplyHasStoredIsNotWrittenAgain)
{
    ON_THE_ROAD();
    Open("pawl");
    Enter(Field("Name"), "Catch");
    PressInSheet("Apply");

    // If the sheet still took Name for an edit, OK would either be refused as stale or put "Catch"
    // over "Latch"; the checks below rule out both.
    World::WriteAsOther("pawl", {{"Name", "Latch"}});
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Stored("pawl", "Name"), "Latch");
}

TEST_P(SheetRoadTest, AListLeftOpenAcrossApplyIsStoredOrSaysThatItIsNot)
{
    // Comes before ON_THE_ROAD, so no process is started for a test that has nothing to do.
    if (GetParam().older)
        return; // its frames show no lists
    ON_THE_ROAD();
    Open("brake-disc");
    // The list dialog is emptied but not confirmed when Apply comes, so its own OK arrives after
    // the sheet has already stored.
    Click(Field("HoleDiametersButton"));
    Click("_RemoveAllPB");
    PressInSheet("Apply");

    // Pages stay through Apply; a single frame is built anew, on another proxy.
    const bool kept = GetParam().withLayouts;
    BlockingBoxes boxes;
    // The sheet has an OK button too, so this one is looked up inside the dialog.
    Click(FindField("OK", &Find("ZYNPLMDlgMVADataPanel")));
    EXPECT_EQ(boxes.TakeTexts().size(), kept ? 0u : 1u);
    EXPECT_EQ(IsOnScreen("ZYNPLMDlgMVADataPanel"), !kept);
    PressInSheet("OK");
    // Compares two truths: where the pages were kept the stored list must now be empty, and where
    // the frame was rebuilt it must not be.
    EXPECT_EQ(World::Stored("brake-disc", "HoleDiameters") == ZYNDatum(ZYNDatumList{}), kept);
}

TEST_P(SheetRoadTest, AListOrADayLeftAsItWasIsNoEditAndValuesAsTheyAreStoredKeepTheStamp)
{
    ON_THE_ROAD();
    Start({"--select", "pawl"});
    // Written before the sheet opens, so that the sheet reads it. The time of nine o'clock
    // matters: a calendar that gave back the bare day would turn a plain OK into an edit.
    World::WriteAsOther("pawl", {{"ReleaseDate", ZYNTime::FromCivil({2024, 3, 18, 9}).value()}});
    const ZYNPLMCEStamp read = World::Record("pawl").stamp;
    BlockingBoxes boxes;
    Click("OpenProperty");
    if (!GetParam().older) { // its frames show no lists
        Click(Field("KeywordsButton"));
        Click(FindField("OK", &Find("ZYNPLMDlgMVADataPanel")));
    }
    Click(Field("ReleaseDateButton"));
    Click(FindField("OK", &Find("Calendar")));
    // Closing asks whether to store when there are edits, so the absence of a box proves that
    // there are none.
    Sheet().close();
    RunUntilIdle();
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty()) << "nothing to store";
    EXPECT_FALSE(IsOnScreen("PropertySheet"));

    Click("OpenProperty");
    // The name goes away from "Pawl" and back, so the field was touched but ends at the stored
    // value.
    Enter(Field("Name"), "Latch");
    Enter(Field("Name"), "Pawl");
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(World::Record("pawl").stamp, read);

    // Another user's edit of what that user read before is not stale.
    const ZYNPLMChange edit{.id = "pawl", .stamp = read, .values = {{"Name", "Catch"}}};
    // The write carries the stamp from the start of the test and succeeds only if the sheet has
    // not committed since.
    EXPECT_TRUE(World::Session().GetStore().Write({edit}, World::kOtherUser));
}

TEST_P(SheetRoadTest, AFailedCheckStoresNothingAndKeepsTheEdits)
{
    ON_THE_ROAD();
    Open("pawl.1");
    // Its texts are not read, as this test looks for the reasons in the error panel; it only has
    // to live while the sheet is used.
    const BlockingBoxes boxes;
    Enter(Field("FindNumber"), "11");
    Enter(Field("BatchSize"), "7");
    Enter(Field("Name"), "");
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Name")));
    // The batch size and the find number are valid in themselves, yet they must wait for the empty
    // name: nothing is stored in part.
    EXPECT_EQ(World::Stored("pawl", "BatchSize"), 400);
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 10);
    EXPECT_EQ(TextOf(Field("BatchSize")), "7");

    // Only the name is typed again; the 7 and the 11 stored below come from the first attempt.
    Enter(Field("Name"), "Catch");
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(World::Stored("pawl", "BatchSize"), 7);
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 11);
}

TEST_P(SheetRoadTest, AVolumeThatGivesNoMassStoresNothing)
{
    ON_THE_ROAD();
    Open("pawl");
    const ZYNPLMRecord before = World::Record("pawl");
    const BlockingBoxes boxes;
    // Its field is named after the frame of a magnitude, as the classic toolkit has it.
    Enter(GetParam().older ? Field("Volume") : SheetField("ZYNPLMDlgDimensionParamFrameVolumeParamFrame"), "1e299 m3");
    PressInSheet("OK");
    // The mass is derived, not typed, so the refusal shows that the sheet runs the rules before it
    // writes.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("mass too large to keep")));
    EXPECT_EQ(World::Record("pawl").values, before.values);
    EXPECT_EQ(World::Record("pawl").stamp, before.stamp);
}

TEST_P(SheetRoadTest, AnInvalidInstanceIsNotStoredAndHoldsTheSheetWithItsEdits)
{
    ON_THE_ROAD();
    Open("pawl.1");
    const BlockingBoxes boxes;
    Enter(Field("FindNumber"), "11");
    Enter(Field("InstanceName"), "");
    PressInSheet("Apply");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Instance name")));
    EXPECT_EQ(TextOf(Field("FindNumber")), "11");

    // OK after the refused Apply must fail in the same way, which shows that the first refusal did
    // not use up the edits.
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Instance name")));
    EXPECT_TRUE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(TextOf(Field("FindNumber")), "11");
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 10);
}

TEST_P(SheetRoadTest, ARefusedWriteKeepsTheSheetWithItsEditsForAnotherTry)
{
    ON_THE_ROAD();
    Open("brake-disc");
    Enter(Field("Name"), "Disc");
    // Reserved only after the sheet has opened, so the fields are editable and the refusal comes
    // from the write. A reservation made earlier locks the fields instead.
    World::ReserveAsOther("brake-disc");
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("\"Brake disc\" is reserved by bob")));
    EXPECT_EQ(World::Stored("brake-disc", "Name"), "Brake disc");
    EXPECT_EQ(TextOf(Field("Name")), "Disc");

    World::ReserveAsOther("brake-disc", false);
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Stored("brake-disc", "Name"), "Disc");
}

TEST_P(SheetRoadTest, AWriteThatTheStoreCannotKeepKeepsTheSheetWithItsEditsForAnotherTry)
{
    ON_THE_ROAD();
    Open("pawl.1");
    const ZYNDatum name = World::Stored("pawl", "Name");
    const BlockingBoxes boxes;
    Enter(Field("FindNumber"), "11");
    Enter(Field("Name"), "Catch");
    {
        // The scope limits the full disk to this one OK, so that the next OK finds the store
        // writable again.
        const FullDisk full;
        PressInSheet("OK");
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("I/O error")));
    EXPECT_EQ(World::Stored("pawl", "Name"), name);
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 10);
    EXPECT_EQ(TextOf(Field("Name")), "Catch");
    EXPECT_EQ(TextOf(Field("FindNumber")), "11");

    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Stored("pawl", "Name"), "Catch");
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 11);
}

TEST_P(SheetRoadTest, AnInstanceWhoseWriteTheStoreCannotKeepHoldsTheSheetWithItsEditForAnotherTry)
{
    ON_THE_ROAD();
    Open("pawl.1");
    const BlockingBoxes boxes;
    // Only the instance is edited, so its write is the one that fails, with no write of the
    // reference before it.
    Enter(Field("FindNumber"), "11");
    {
        const FullDisk full;
        PressInSheet("OK");
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("I/O error")));
    EXPECT_TRUE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(TextOf(Field("FindNumber")), "11");
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 10);

    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 11);
}

TEST_P(SheetRoadTest, AnotherTryAfterABusyStoreIsRefusedWhereAnotherUserCommittedMeanwhile)
{
    ON_THE_ROAD();
    // The store gets a file with a known path, because the second user's write and the lock below
    // both go to that file.
    const ZYNUnicodeString path = Home().Path() + "/objects.db";
    Start({"--store", path, "--select", "pawl"});
    Click("OpenProperty");
    const BlockingBoxes boxes;
    Enter(Field("BatchSize"), "7");
    // The sheet is told nothing of the write.
    World::WriteAsOtherIn(path, "pawl", {{"BatchSize", 500}});
    {
        // Keeps the store busy during this Apply only; the second Apply meets a free store.
        const StoreWriter writer(path);
        PressInSheet("Apply");
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("is in use by another program")));
    EXPECT_EQ(TextOf(Field("BatchSize")), "7");

    // The failed attempt must not renew what the sheet knows of the object. With a fresh stamp,
    // this Apply would put 7 over the other user's 500.
    PressInSheet("Apply");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("\"Pawl\" has been changed since it was read")));
    EXPECT_EQ(World::Stored("pawl", "BatchSize"), 500);
    EXPECT_EQ(TextOf(Field("BatchSize")), "7");
}

TEST_P(SheetRoadTest, WhatAnotherUserHasReservedCannotBeChanged)
{
    ON_THE_ROAD();
    Start({"--select", "pawl.1"});
    World::ReserveAsOther("pawl");
    World::ReserveAsOther("pawl.1");
    const ZYNPLMCEStamp untouched = World::Record("pawl").stamp;
    Click("OpenProperty");
    // The first two attributes belong to the reference, the last two to the instance; both objects
    // are reserved.
    for (const char* attribute : {"Name", "BatchSize", "InstanceName", "FindNumber"})
        EXPECT_FALSE(IsEditable(Field(attribute))) << attribute;

    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(IsOnScreen("PropertySheet"));
    EXPECT_EQ(World::Record("pawl").stamp, untouched);
}

/// One user with the panel and the sheet open on Pawl edits one attribute in each, and commits one, then the other.
/// Each takes what the other stored: both are stored, and neither over the other. With another user's commit in
/// between, whose value stays, the later one is refused as stale.
TEST_P(SheetRoadTest, ThePanelAndTheSheetOfOneUserStoreBothEditsInEitherOrder)
{
    ON_THE_ROAD();
    struct Case
    {
        const char* name;
        bool sheetFirst;
        bool otherBetween;
    };
    for (const auto& [name, sheetFirst, otherBetween] :
         {Case{"panel first", false, false}, Case{"sheet first", true, false},
          Case{"panel first, then another user", false, true}, Case{"sheet first, then another user", true, true}}) {
        // A store for each case: expectations such as batch size 400 and supplier "In house" rely
        // on sample values that an earlier case would have changed.
        Start({"--store", Home().Path() + "/" + name + ".db", "--select", "pawl", "--open", "panel"});
        BlockingBoxes boxes;
        // The panel and the sheet have fields of the same names, so lookups for the panel have to
        // be limited to it.
        QWidget& panel = Find("ImmersivePropDialogBox");
        Click(FindField("SwitchEditionButton", &panel));
        Click("OpenProperty");
        Enter(FindField("BatchSize", &panel), "7");
        Enter(Field("Supplier"), "Harlow Forge");

        // Joins the texts of the boxes with the rows of the error panel, so that a refusal is
        // found whichever of them tells it.
        const auto commitInPanel = [&] {
            Click(FindField(kCommitAllowed, &panel));
            std::vector<std::string> told = boxes.TakeTexts();
            std::ranges::copy(TakeErrors(), std::back_inserter(told));
            return told;
        };
        const auto commitInSheet = [&] {
            PressInSheet("OK");
            return TakeErrors();
        };
        const std::vector<std::string> first = sheetFirst ? commitInSheet() : commitInPanel();
        // Has to lie between the two commits: the first is already stored, and the second was read
        // before this write.
        if (otherBetween)
            World::WriteAsOther("pawl", {{"Process", "forged"}});
        // The view that has not committed yet must show what the other one stored and still hold
        // its own edit.
        if (sheetFirst) {
            EXPECT_EQ(TextOf(FindField("BatchSize", &panel)), "7") << name;
            EXPECT_EQ(TextOf(FindField("Supplier", &panel)), "Harlow Forge") << name;
        } else if (!GetParam().older) { // its frames show the values as they were read, and write only their edits
            EXPECT_EQ(TextOf(Field("BatchSize")), "7") << name;
        }
        const std::vector<std::string> second = sheetFirst ? commitInPanel() : commitInSheet();

        EXPECT_THAT(first, Not(Contains(HasSubstr("since it was read")))) << name;
        // With the sheet first and another user between, the supplier is stored and the batch size
        // stays 400; with the panel first, the batch size is 7 and the supplier stays "In house".
        EXPECT_EQ(World::Stored("pawl", "Supplier"),
                  ZYNDatum(sheetFirst || !otherBetween ? "Harlow Forge" : "In house"))
            << name;
        EXPECT_EQ(World::Stored("pawl", "BatchSize"), !sheetFirst || !otherBetween ? 7 : 400) << name;
        if (otherBetween) {
            EXPECT_THAT(second, Contains(HasSubstr("\"Pawl\" has been changed since it was read"))) << name;
            EXPECT_EQ(World::Stored("pawl", "Process"), "forged") << name;
        } else {
            EXPECT_THAT(second, Not(Contains(HasSubstr("since it was read")))) << name;
        }
        // Ends this host before the next case opens its own store; the panel reference must not be
        // used after this.
        Stop();
    }
}

/// Pawl.1's reference and instance, with a new Name and Find number typed and not stored: whatever refuses one of them,
/// or the store, nothing is stored, one panel says why, naming the objects as they are stored, with no advice that the
/// sheet cannot follow, and the sheet keeps what was typed. Once a reservation or the lock is gone, OK stores both.
TEST_P(SheetRoadTest, OneOKStoresTheReferenceAndTheInstanceTogetherOrNeitherAndTellsItOnce)
{
    ON_THE_ROAD();
    // BothRefused combines two reasons: the reference is stale through a commit and the instance
    // is reserved.
    enum class Obstacle { InstanceCommitted, ReferenceReserved, Lock, BothRefused };
    struct Case
    {
        const char* name;
        Obstacle obstacle;
        const char* told;
    };
    for (const auto& [name, obstacle, told] :
         {Case{"another user's commit", Obstacle::InstanceCommitted, "\"Pawl.1\" has been changed since it was read."},
          Case{"another user's reservation", Obstacle::ReferenceReserved, "\"Pawl\" is reserved by bob."},
          Case{"the lock of another program", Obstacle::Lock, "is in use by another program"},
          Case{"both refused", Obstacle::BothRefused, "\"Pawl\" has been changed since it was read."}}) {
        const ZYNUnicodeString path = Home().Path() + "/" + name + ".db";
        Start({"--store", path, "--select", "pawl.1"});
        Click("OpenProperty");
        const BlockingBoxes boxes;
        // The typed name occurs nowhere in the stored ones, so finding "Catch22" in a message
        // would show that it names the object by an unsaved edit.
        Enter(Field("Name"), "Catch22");
        Enter(Field("FindNumber"), "30");
        Enter(Field("InstanceName"), "Catch22.1");
        if (obstacle == Obstacle::InstanceCommitted || obstacle == Obstacle::BothRefused)
            World::WriteAsOther(obstacle == Obstacle::BothRefused ? "pawl" : "pawl.1", {{"Supplier", "Harlow Forge"}});
        if (obstacle == Obstacle::ReferenceReserved)
            World::ReserveAsOther("pawl");
        if (obstacle == Obstacle::BothRefused)
            World::ReserveAsOther("pawl.1");
        {
            // Optional, since only one case takes the lock, yet declared in this scope so that the
            // lock is gone before the second OK.
            std::optional<StoreWriter> writer;
            if (obstacle == Obstacle::Lock)
                writer.emplace(path);
            PressInSheet("OK");
        }

        // Even when both objects are refused, there is one panel and not one for each.
        EXPECT_EQ(FindAll("ErrorRows").size(), 1u) << name;
        const std::vector<std::string> rows = TakeErrors();
        EXPECT_THAT(rows, Contains(HasSubstr(told))) << name;
        EXPECT_THAT(rows, Each(AllOf(Not(HasSubstr("Catch22")), Not(HasSubstr("Refresh"))))) << name;
        EXPECT_EQ(World::Stored("pawl", "Name"), "Pawl") << name;
        EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 10) << name;
        EXPECT_EQ(World::Stored("pawl.1", "InstanceName"), "Pawl.1") << name;
        // Fatal, because the lines below read fields of the sheet and have nothing to read once it
        // is closed.
        ASSERT_TRUE(IsOnScreen("PropertySheet")) << name;
        EXPECT_EQ(TextOf(Field("Name")), "Catch22") << name;
        EXPECT_EQ(TextOf(Field("FindNumber")), "30") << name;

        // Only these obstacles can pass while the sheet stays open. A stale reading remains stale,
        // so those cases end here.
        if (obstacle == Obstacle::ReferenceReserved || obstacle == Obstacle::Lock) {
            if (obstacle == Obstacle::ReferenceReserved)
                World::ReserveAsOther("pawl", false);
            PressInSheet("OK");
            EXPECT_THAT(TakeErrors(), IsEmpty()) << name;
            EXPECT_FALSE(IsOnScreen("PropertySheet")) << name;
            EXPECT_EQ(World::Stored("pawl", "Name"), "Catch22") << name;
            EXPECT_EQ(World::Stored("pawl.1", "FindNumber"), 30) << name;
        }
        if (obstacle == Obstacle::Lock) {
            // With nothing to store, the lock stops nothing.
            Click("OpenProperty");
            const StoreWriter writer(path);
            PressInSheet("OK");
            EXPECT_THAT(TakeErrors(), IsEmpty());
            EXPECT_FALSE(IsOnScreen("PropertySheet"));
        }
        Stop();
    }
}

TEST_F(SheetInHostTest, SaysWhyThereIsNothingToShow)
{
    Start({"--open", "sheet"});
    EXPECT_THAT(TextOf("Note"), HasSubstr("Nothing is selected"));

    for (const auto& [list, row, reason] : {std::tuple("ProductTree", "Hand winch", "Attributes panel"),
                                            {"SearchResults", "Hand winch, approved drawing", "no properties"}}) {
        ClickRow(list, row);
        Click("OpenProperty");
        // Opening again for the second row must reuse the sheet or replace it, not add another.
        EXPECT_EQ(FindAll("PropertySheet").size(), 1u);
        EXPECT_THAT(SheetTabs(), IsEmpty());
        EXPECT_THAT(TextOf("Note"), HasSubstr(reason));

        // The title names the object, and a window manager cuts short what does not fit.
        const QWidget& sheet = Find("PropertySheet");
        EXPECT_GT(sheet.width(), 2 * sheet.fontMetrics().horizontalAdvance(sheet.windowTitle())) << row;
    }
}

TEST_F(SheetInHostTest, ThePreviewIsSharp)
{
    // The soft rim of a shape is a pixel wide at any size, so a picture of twice the side has twice as many pixels
    // in it. One that is blown up from the smaller has a rim twice as wide again.
    // A pixel of the rim is neither nearly clear nor nearly solid.
    constexpr int kNearlyClear = 24;
    // Mirrors the lower limit: 231 is 255 less 24, so both ends of the alpha range are cut alike.
    constexpr int kNearlySolid = 231;
    const auto rimOf = [](const QImage& iPicture) {
        int pixels = 0;
        for (int y = 0; y < iPicture.height(); ++y)
            for (int x = 0; x < iPicture.width(); ++x) {
                const int alpha = iPicture.pixelColor(x, y).alpha();
                pixels += alpha > kNearlyClear && alpha < kNearlySolid;
            }
        return pixels;
    };
    Start({"--select", "pawl", "--open", "sheet"});
    // The cast to a reference throws if the field is no label, so a wrong widget cannot pass for
    // an empty picture.
    const QImage preview = dynamic_cast<QLabel&>(SheetField("Picture")).pixmap().toImage();
    const QImage icon = ZYNPixelImage::GetStaticIcon("I_Part")->ToPixmap(preview.width() / 2).toImage();
    // Three lies between the two outcomes: if the icon's rim has 100 pixels, a sharp preview has
    // about 200 and a blown-up one about 400, against a limit of 300.
    EXPECT_LT(rimOf(preview), 3 * rimOf(icon));
}

TEST_F(SheetInHostTest, KeepsItsObjectWhenTheSelectionMovesOn)
{
    Start({"--select", "pawl", "--open", "sheet"});
    Enter(SheetField("Name"), "Catch");
    // Opening again with an edit pending must neither add a second sheet nor lose "Catch", which
    // is checked after Apply.
    Click("OpenProperty");
    EXPECT_EQ(FindAll("PropertySheet").size(), 1u);

    // The sheet stays bound to Pawl: Apply must write there and leave the newly selected Ratchet
    // alone.
    ClickRow("SearchResults", "Ratchet");
    PressInSheet("Apply");
    EXPECT_EQ(TextOf(SheetField("Name")), "Catch");
    EXPECT_EQ(Sheet().windowTitle(), "Properties of Catch");
    EXPECT_EQ(World::Stored("pawl", "Name"), "Catch");
    EXPECT_EQ(World::Stored("ratchet", "Name"), "Ratchet");
}

TEST_F(SheetInHostTest, TheCloseBoxAndEscapeAskAboutChanges)
{
    Start({"--select", "pawl"});
    BlockingBoxes boxes;
    const std::pair<const char*, void (*)()> ways[] = {
        {"close box", [] { Sheet().close(); }},
        {"Escape in a field", [] { Press(SheetField("Name"), Qt::Key_Escape); }}};
    for (const auto& entry : ways) {
        const char* const way = entry.first;
        void (*const leave)() = entry.second;
        // Leaves the sheet in the current way and returns what was asked. The answer must be given
        // first, because the question blocks inside leave; without one, no question is expected.
        const auto close = [&](const char* iAnswer = nullptr) {
            if (iAnswer)
                boxes.Answer(iAnswer);
            leave();
            RunUntilIdle();
            return boxes.TakeTexts();
        };
        // Read anew in each round, as the first round leaves "Latch" behind and not the name of
        // the sample.
        const ZYNUnicodeString before = World::Stored("pawl", "Name").ToText();
        const std::string name = std::string("Catch by ") + way;

        Click("OpenProperty");
        Type(SheetField("Name"), name);
        // Cancel keeps the sheet open with its edit, which is why the "No" that follows can act on
        // the same sheet.
        EXPECT_THAT(close("Cancel"), ElementsAre(HasSubstr("store the changes"))) << way;
        close("No");
        EXPECT_FALSE(IsOnScreen("PropertySheet")) << way;
        EXPECT_EQ(World::Stored("pawl", "Name").ToText(), before) << way;

        Click("OpenProperty");
        Type(SheetField("Name"), name);
        close("Yes");
        EXPECT_EQ(World::Stored("pawl", "Name"), name.c_str()) << way;

        Click("OpenProperty");
        Enter(SheetField("Name"), "Latch");
        PressInSheet("Apply");
        // Apply has stored the edit, so closing has nothing left to ask about.
        EXPECT_THAT(close(), IsEmpty()) << way;
        EXPECT_FALSE(IsOnScreen("PropertySheet")) << way;
    }
}
