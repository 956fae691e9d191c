/*
 * Drives the attributes panel with selections, typed values and clicks, and checks what it shows,
 * asks, tells and stores. Each test starts with the panel open and browsing, over two parts in an
 * in-memory store. An edit goes from a field into the panel, through the type's rules, and on a
 * commit into the store, where it is refused if the object's stamp has moved on since it was read.
 * Texts of boxes and errors gather until a test takes them, so leftovers are taken before the step
 * that matters. The later tests go on with a store in a file and make it busy, full or stale.
 */
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/Sheet.h"
#include "widget_frames/ZYNPLMAttributesCmd.h"
#include "widget_frames/ZYNVidAttributeFilterBox.h"

#include "platform/plm/Collaboration.h"
#include "platform/plm/CopyDialog.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/screen/Screen.h"

#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr const char* kWindow = "ImmersivePropDialogBox";
// Parts of the texts of the panel's boxes. They match whatever object names or reasons stand
// around them.
const auto kQuestion = HasSubstr("Do you want to commit");
const auto kCommitted = HasSubstr("were committed");
const auto kNotSaved = HasSubstr("were not saved");

/// The open panel, the parts "one" and "two", and "two.1", the instance of the second in the first.
class Panel : public ApplicationTest
{
protected:
    Panel()
    {
        CreatePart("one", {{"Count", 1}});
        CreatePart("two", {{"Count", 2}});
        Open();
    }

    static void Open()
    {
        fctCreateZYNPLMAttributesCmd();
        RunUntilIdle();
    }

    // The button toggles, so this counts on a panel that is browsing: in edition it would lead
    // back out. A result is shown without being in the session, unless something loaded it before.
    static void Edit(std::string_view iResult)
    {
        SelectResult(iResult);
        Click("SwitchEditionButton");
    }

    // As `Edit`, but on an object in the session. There, going on to another object of the session
    // commits without a question.
    static void EditInTree(std::string_view iId)
    {
        SelectInTree(iId);
        Click("SwitchEditionButton");
    }

    static std::string Heading() { return TextOf(Find<QLabel>("SelectionLabel")); }
    static std::string Refusal() { return Find(kCommitRefused).toolTip().toStdString(); }

    /// In a store in a file, "two.1" of "two" with Count 5 typed on the reference and Position 3 on the instance. At
    /// the next commit, the box of the instance's rule commits the reference's writes; the disk then cannot keep the
    /// instance's until `_full` is reset.
    void EditWhereABoxKeepsTheReferenceBeforeTheDiskFillsUp()
    {
        // The new store has none of the constructor's parts, so they are made again. The folder is
        // kept in a member because the store goes on using it after this returns.
        OpenStoreIn(_folder.emplace().Path());
        CreatePart("one", {{"Count", 1}});
        CreatePart("two", {{"Count", 2}});
        EditInTree(CreateInstance("two.1", "one", "two"));
        Enter("Count", "5");
        Enter("Position", "3");
        // The reference is committed before its instance, so this rule runs between the two. The
        // box lets the turn end, and the store keeps the reference; filling the disk before the
        // box would lose that part too. Only the first run fills the disk, so a second commit can
        // succeed, but its box opens each time.
        Logic("TestInstance").finalization = [this, isFirst = true](ZYNPLMRuleRun&) mutable {
            ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notice", ZYNDlgStyle::Notice, "Checked.", "Check");
            if (std::exchange(isFirst, false))
                _full.emplace();
        };
    }

    /// An error panel of the same name as those of the panel's commits, opened by another command's listener: "one"
    /// with Count -1.
    static void ShowAnotherCommandsError()
    {
        ZYNIInstance_var proxy;
        ZYNPLMProxyListener_var listener;
        ZYNPLMFrameServices::GenerateProxyFromComponent(Navigate("one"), ModeCode::Edition, proxy, InOut(listener),
                                                        /*iUserType=*/nullptr, /*iNotInSession=*/true,
                                                        /*iCompleteNavigation=*/true, /*iRunCheck=*/true,
                                                        /*iWithExtensions=*/true);
        // A Count below 0 breaks the valuation rule. The check hands that error to the listener,
        // which then shows it in a panel of its own; nothing is committed.
        proxy->SetContent("Count", -1);
        RunEvent(proxy, Event::CheckAttributesModification);
        listener->DisplayError();
    }

    BlockingBoxes _boxes;
    // Both stay empty unless the helper above fills them. Members end in reverse order, so files
    // can grow again before the folder is removed.
    std::optional<TemporaryFolder> _folder;
    std::optional<FullDisk> _full;
};

} // namespace

TEST_F(Panel, FollowsTheSelectionAndThereIsOnlyOne)
{
    CreateInstance("two.1", "one", "two");
    EXPECT_THAT(Heading(), HasSubstr("Select an object"));
    EXPECT_FALSE(IsOnScreen("SwitchEditionButton"));

    SelectResult("two.1");
    // An instance is shown in two parts, its reference first and itself second. A reference alone
    // has no expanders, and its name stands in the heading.
    EXPECT_EQ(TextOf("ImmersivePropAttributesExpander1"), "  two");
    EXPECT_EQ(TextOf("ImmersivePropAttributesExpander2"), "  two.1");
    EXPECT_FALSE(IsEditable("Count"));

    // Starting the command again keeps the one window but is counted as another use, hence the 2
    // at the end.
    Open();
    SelectResult("one");
    EXPECT_EQ(FindAll(kWindow).size(), 1U);
    EXPECT_EQ(Heading(), "  one");
    EXPECT_FALSE(IsOnScreen("ImmersivePropAttributesExpander1"));

    SelectAll({Navigate("one"), Navigate("two")});
    EXPECT_THAT(Heading(), HasSubstr("Several objects"));
    EXPECT_FALSE(IsOnScreen("Count"));
    EXPECT_EQ(ZYNPLMCollabTracker::Get().GetUsage("Attributes").opened, 2);
}

TEST_F(Panel, AnInstanceIsShownOnlyWhereItsAttributesMayBe)
{
    // Two facts that each keep an instance's attributes from being shown. The fact's name serves
    // as the instance's id too, so each round has its own.
    for (const auto& [fact, value] : {std::pair<const char*, ZYNDatum>(ZYNPLMFact::kFixedAttributes, true),
                                      {ZYNPLMFact::kUnavailableCommands, "Other, InstanceProperties"}}) {
        SetFact(CreateInstance(fact, "one", "two"), fact, value);
        SelectResult(fact);
        // What is left is the reference, shown as if it had been selected by itself.
        EXPECT_EQ(Heading(), "  two");
        EXPECT_FALSE(IsOnScreen("Label")) << fact;
    }
}

TEST_F(Panel, MerelySelectingAsksNothingAndStoresNothing)
{
    // A write gives the object a new stamp, so an equal one at the end shows that none took place.
    const ZYNPLMCEStamp stamp = Record("one").stamp;
    // The button toggles: the first round runs while browsing and ends in edition, the second runs
    // in edition. Both modes are therefore tried for side effects.
    for (int round = 0; round < 2; ++round) {
        SelectResult("two");
        SelectInTree("one");
        Focus(FindField("Name"));
        SelectResult("one");
        Click("SwitchEditionButton");
    }
    SelectNothing();
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
    EXPECT_EQ(Record("one").stamp, stamp);
}

TEST_F(Panel, CommitTakesTheValueThatIsStillBeingTypedInBothObjects)
{
    Edit(CreateInstance("two.1", "one", "two"));
    EXPECT_FALSE(IsOnScreen(kCommitAllowed));
    Enter("Count", "5");
    // `Type` leaves the text in the field without ending the input. The click on the button has to
    // take it over before it commits, or the label would be lost.
    Type("Label", "spare");
    Click(kCommitAllowed);

    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kCommitted));
    EXPECT_EQ(Stored("two", "Count"), 5);
    EXPECT_EQ(Stored("two.1", "Label"), "spare");
    // The panel stays in edition after a commit, but with nothing left to commit the button goes.
    EXPECT_TRUE(IsEditable("Count"));
    EXPECT_FALSE(IsOnScreen(kCommitAllowed));
}

TEST_F(Panel, AnErrorRefusesTheCommitAndDroppingTheEditIsTold)
{
    Edit("one");
    Enter("Count", "-1");
    // Takes the box of the broken rule, so that the check below sees only what leaving says.
    _boxes.TakeTexts();
    EXPECT_THAT(Refusal(), HasSubstr(kNegativeCount));

    // The refused button commits nothing. As there is nothing that could be committed, leaving
    // asks no question and only tells of the loss.
    Click(kCommitRefused);
    SelectResult("two");
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
    EXPECT_EQ(Stored("one", "Count"), 1);
}

TEST_F(Panel, ACommitThatComesSecondFailsAndKeepsTheEditsAndTheMode)
{
    Edit("one");
    Enter("Count", "5");
    // The other user's write moves the stamp in the store on, while the panel keeps the one it
    // read.
    WriteAsOther("one", {{"Count", 9}});
    // The answer is given beforehand, because the box blocks the click that opens it.
    _boxes.Answer("Yes");
    Click("SwitchEditionButton");

    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kQuestion));
    EXPECT_THAT(ShownErrors(), testing::SizeIs(1));
    EXPECT_EQ(Stored("one", "Count"), 9);
    // The failed commit also stops the change of mode, so the user still has the 5 and can see it.
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_TRUE(IsEditable("Count"));
    EXPECT_EQ(ZYNPLMCollabTracker::Get().GetUsage("Attributes").failed, 1);
}

TEST_F(Panel, EveryWayOutAsksAboutAHalfTypedValueAndStoresItOnlyOnYes)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"another result", [] { SelectResult("two"); }},
        {"an object in the session", [] { SelectInTree("two"); }},
        {"nothing", [] { SelectNothing(); }},
        {"the other mode", [] { Click("SwitchEditionButton"); }},
        {"minimising", [] { Click("MinimizePanel"), SelectNothing(); }},
        {"closing the panel", [] { Click("ClosePanel"); }},
        {"closing the window", [] { ZYNScreen::Get().GetMainWindow().close(), RunUntilIdle(); }},
    };
    for (const auto& [way, leave] : ways) {
        for (const char* answer : {"No", "Yes"}) {
            SCOPED_TRACE(std::string(way) + ", " + answer);
            // The last way closes the main window, so it is shown again. A panel that is still
            // open is closed first: a new one starts out browsing, as `Edit` needs.
            ZYNScreen::Get().GetMainWindow().show();
            if (IsOnScreen("ClosePanel"))
                Click("ClosePanel");
            Open();
            // Puts back the name that the round before stored on "Yes", before the panel reads the
            // object.
            WriteAsOther("one", {{"Name", "one"}});
            Edit("one");
            Type("Name", "typed");
            _boxes.Answer(answer);
            leave();

            const bool yes = answer == std::string("Yes");
            // "No" is the user's own choice, so no box follows to tell of the loss.
            EXPECT_THAT(_boxes.TakeTexts(),
                        testing::Conditional(yes, ElementsAre(kQuestion, kCommitted), ElementsAre(kQuestion)));
            EXPECT_EQ(Stored("one", "Name"), yes ? "typed" : "one");
            EXPECT_EQ(Stored("two", "Name"), "two");
            SelectNothing();
        }
    }
}

TEST_F(Panel, WorkingOnInTheSessionCommitsWithoutAsking)
{
    EditInTree("one");
    Type("Count", "5");
    SelectInTree("two");

    // One box tells of the commit, in place of the question. It takes the half-typed 5 with it.
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("in the session")));
    EXPECT_EQ(Stored("one", "Count"), 5);
    EXPECT_EQ(TextOf("Count"), "2");
}

/// Nothing has told this process of the other user's commit: the panel learns of it from the store as it shows the
/// object again.
TEST_F(Panel, AnObjectThatAnotherUserCommittedIsNotOfferedWithItsOlderValuesOnComingBackToItInEdition)
{
    EditInTree("one");
    Type("Count", "5");
    WriteAsOther("one", {{"Count", 9}});
    _boxes.Answer("No");
    // A search result is not in the session, so this way out does ask, and the answer "No" drops
    // the 5.
    SelectResult("two");
    _boxes.TakeTexts();

    SelectInTree("one");
    // An object may be held back by a read-only field or by a disabled frame, so both have to let
    // the user in.
    const bool offered = IsEditable("Count") && Find("EditionFrameforAttributeScrollable").isEnabled();
    // Only the older 1 in an editable field fails. A panel that shows 9, or one that shows 1 but
    // cannot be edited, passes.
    EXPECT_FALSE(offered && TextOf("Count") == "1") << "offered 1 for editing while the store holds 9";
    Click("RefreshButton");
    EXPECT_EQ(TextOf("Count"), "9");
    EXPECT_TRUE(IsEditable("Count"));
    EXPECT_EQ(Stored("one", "Count"), 9);
}

TEST_F(Panel, AnObjectInTheSessionIsEditedThereAndNotAmongTheResults)
{
    // Once loaded, the object belongs to the session: as a search result it can still be looked
    // at, but not edited.
    Load("one");
    Edit("one");
    EXPECT_FALSE(IsEditable("Count"));
    SelectInTree("one");
    EXPECT_TRUE(IsEditable("Count"));
}

TEST_F(Panel, RefreshDropsTheEditsAndSaysSo)
{
    Edit("one");
    Enter("Count", "5");
    WriteAsOther("one", {{"Count", 9}});
    Click("RefreshButton");
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
    // The refresh reads the store again, so neither the typed 5 nor the first 1 is left.
    EXPECT_EQ(TextOf("Count"), "9");
}

TEST_F(Panel, OnlyNewsOfAShownObjectMakesItStaleUntilItIsRefreshed)
{
    Edit("one");
    // A true result would be a failure, which is why success is asserted as false. "two" is not
    // shown, so its news leaves the panel alone.
    ASSERT_FALSE(Session().SetReserved("two", true));
    EXPECT_TRUE(IsEditable("Count"));

    Type("Count", "5");
    // A reservation changes no attribute, yet it is news of the shown object and enough to make
    // the edit stale.
    ASSERT_FALSE(Session().SetReserved("one", true));
    RunUntilIdle();
    EXPECT_FALSE(IsEditable("Count"));
    EXPECT_THAT(Refusal(), HasSubstr("changed elsewhere"));

    Click("RefreshButton");
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
    EXPECT_TRUE(IsEditable("Count"));
}

TEST_F(Panel, FollowsWhatOtherCommandsDoToAnObjectInTheSession)
{
    EditInTree("one");
    for (const bool editable : {false, true}) {
        SetFact("one", ZYNPLMFact::kNotEditable, !editable);
        // With no edit waiting, the panel redraws by itself after a reload and follows the fact in
        // both directions.
        ASSERT_FALSE(Load("one")->Reload());
        RunUntilIdle();
        EXPECT_EQ(IsEditable("Count"), editable);
    }

    // A value changed by another command is different: the panel locks itself, and the 7 appears
    // only after a refresh.
    ASSERT_EQ(Load("one")->SetContent("Count", 7), S_OK);
    EXPECT_FALSE(IsEditable("Count"));
    Click("RefreshButton");
    EXPECT_EQ(TextOf("Count"), "7");
}

TEST_F(Panel, InTheCopyDialogItSavesForTheCopyAndLeavesTheOriginal)
{
    ZYNPLMCopyDlgMngt::Get().SetState(ZYNPLMCopyDlgMngt::State::Active);
    Edit("one");
    Enter("Count", "5");
    Click(kCommitAllowed);
    // While the copy dialog is active, the same button keeps the values for the copy. The original
    // stays at 1 in the store and the panel goes on showing 5.
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("saved for the copy")));
    EXPECT_EQ(Stored("one", "Count"), 1);
    EXPECT_EQ(TextOf("Count"), "5");
}

TEST_F(Panel, UnderAChangeActionAnInstanceIsCommittedWithItsEnds)
{
    Session().SetFact(ZYNSessionFact::kCurrentAction, "CA-1");
    ZYNUnicodeString ends;
    // Under a current action, the rule run also carries the ids of the instance's two ends: its
    // owner "one" and its reference "two".
    Logic("TestInstance").finalization = [&](ZYNPLMRuleRun& ioRun) {
        ends = ioRun.Get(Internal::kPLMIDFrom).ToText() + " > " + ioRun.Get(Internal::kPLMIDTo).ToText();
    };
    Edit(CreateInstance("two.1", "one", "two"));
    Enter("Position", "3");
    Click(kCommitAllowed);
    EXPECT_EQ(ends, "one > two");
}

TEST_F(Panel, AListIsEditedInItsDialogAndCommitted)
{
    WriteAsOther("one", {{"Tags", ZYNDatumList{"a", "b"}}});
    Edit("one");
    Click("TagsButton");
    Click("_RemoveAllPB");
    Click("OK");
    Click(kCommitAllowed);
    // The stored value is a list without entries, which is not the same as an attribute that was
    // never set.
    EXPECT_EQ(Stored("one", "Tags"), ZYNDatum(ZYNDatumList{}));
}

TEST_F(Panel, AListOrADayLeftAsItWasIsNoEditAndMakesNoOtherUsersEditStale)
{
    // The date has an hour, which a calendar of days does not show. Pressing OK on the same day
    // must not cut it off, or the unchanged date would count as an edit.
    WriteAsOther("one", {{"Tags", ZYNDatumList{"a", "b"}}, {"Released", ZYNTime::FromCivil({2024, 5, 1, 9}).value()}});
    const ZYNPLMCEStamp read = Record("one").stamp;
    Edit("one");
    Click("TagsButton");
    Click("OK");
    Click("ReleasedButton");
    // Searched for inside the calendar, since OK is the name of a button in other dialogs too.
    Click(Find("OK", &Find("Calendar")));
    EXPECT_FALSE(IsOnScreen(kCommitAllowed));
    SelectResult("two");
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());

    // This change carries the stamp from before the panel was used. The store takes it only if the
    // panel has written nothing in between.
    const ZYNPLMChange edit{.id = "one", .stamp = read, .values = {{"Count", 9}}};
    EXPECT_TRUE(Session().GetStore().Write({edit}, kOtherUser));
}

TEST_F(Panel, OpenCalendarsAndFilterBoxesPutNothingOnTheNextObject)
{
    Edit("one");
    Click("FilterButton");
    Click("ReleasedButton");
    ASSERT_TRUE(IsOnScreen("Calendar"));
    ASSERT_TRUE(IsOnScreen("ImmersiveFilterAttributeBox"));
    SelectResult("two");
    // The calendar belongs to a field of the page and goes with it. The filter box is only
    // required to be gone once the panel is closed.
    EXPECT_FALSE(IsOnScreen("Calendar"));

    Click("ClosePanel");
    EXPECT_FALSE(IsOnScreen("ImmersiveFilterAttributeBox"));
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
}

TEST_F(Panel, EndsWithTheLastDocumentAndGivesWayToTheCommandThatItDisplaced)
{
    // Opening the panel is what displaces the other command, so it has to start out closed.
    Click("ClosePanel");
    ZYNCommandHeader& displaced =
        ZYNCommandHeader::CreateHeader("PLMPaillettes", [](void*) { return new ZYNCommand(nullptr, "Displaced"); }, "");
    displaced.StartCommand();
    Open();
    EXPECT_FALSE(displaced.IsCommandRunning());

    ZYNWindowLayout& layout = Frame().GetCurrentLayout();
    ZYNDocumentWindow& first = *layout.GetCurrentWindow();
    // A second window takes the place of the first in front, and the panel goes on following the
    // selection there.
    layout.OpenWindow();
    SelectResult("two");
    EXPECT_EQ(Heading(), "  two");
    Click("ClosePanel");
    EXPECT_TRUE(displaced.IsCommandRunning());

    Open();
    // Both windows are closed, the current one first. With no document left, the panel ends by
    // itself.
    layout.CloseWindow(*layout.GetCurrentWindow());
    layout.CloseWindow(first);
    RunUntilIdle();
    EXPECT_FALSE(IsOnScreen(kWindow));
}

TEST_F(Panel, AsADialogItIsModalWhileThereIsSomethingToCommit)
{
    // The panel was opened by the constructor, so the switch works on one that is already there.
    WITH_SWITCHES("ActivateModalBehaviorInAttributes=1");
    Edit("one");
    const auto& dialog = dynamic_cast<ZYNVidFraDialog&>(*ZYNScreenWidget::FromNative(&Find(kWindow)));
    EXPECT_FALSE(dialog.GetModalFlag());
    Enter("Count", "5");
    EXPECT_TRUE(dialog.GetModalFlag());
    Click(kCommitAllowed);
    EXPECT_FALSE(dialog.GetModalFlag());
}

TEST_F(Panel, TheFilterBoxHidesAttributesOnOKAloneAndKeepsTheEdits)
{
    Edit(CreateInstance("two.1", "one", "two"));
    Enter("Count", "5");
    // Cancel comes first: that Ratio is still on screen at the start of the OK round shows that
    // Cancel hid nothing.
    for (const char* button : {"Cancel", "OK"}) {
        EXPECT_TRUE(IsOnScreen("Ratio"));
        Click("FilterButton");
        // The second click meets a box that is open already, and the steps below work on it all
        // the same.
        Click("FilterButton");
        QWidget& box = Find("ImmersiveFilterAttributeBox");
        SaveScreenshot(box, "filter-box");
        // The page has a field of that name too, so the search is limited to the box.
        Click(FindField("Ratio", &box));
        Click("##_Position");
        Click(button);
    }
    EXPECT_FALSE(IsOnScreen("Ratio"));
    EXPECT_FALSE(IsOnScreen("Position"));
    // Hiding attributes lays the page out again, and the edit has to survive that.
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_TRUE(IsOnScreen(kCommitAllowed));
}

TEST_F(Panel, AFilterBoxWithReorderingRemembersTheOrderBelowItsPinnedEntry)
{
    Define({.name = "Bolt",
            .attributes = {{.name = "A", .identifier = true}, {.name = "B"}, {.name = "C"}, {.name = "Internal_D"}}});
    const auto open = [] {
        const ZYNListValZYNUnicodeString extra = {"DisplayName"};
        auto* const box = new ZYNVidAttributeFilterBox;
        box->SetPreference("Columns", "IdentificationAttributes", &extra, &extra, nullptr, nullptr);
        box->EnableReordering();
        box->BuildBox({Make<ZYNIInstance>(TypeNamed("Bolt"))}, {}, /*iWithExtensions=*/false);
        RunUntilIdle();
    };
    // From top to bottom, with the checked ones marked.
    const auto rows = [] {
        std::map<int, std::string> byHeight;
        // Keyed by the height on the screen, so that the map sorts the rows from top to bottom
        // whatever order the names are asked in.
        for (const char* name : {"DisplayName", "A", "B", "C"})
            byHeight[FindField(name).y()] = name + std::string(FindField(name).property("checked").toBool() ? "*" : "");
        ZYNListValZYNString names;
        for (const auto& [height, name] : byHeight)
            names.Append(name);
        return Join(names, " ");
    };

    open();
    EXPECT_EQ(rows(), "DisplayName A* B C");
    EXPECT_FALSE(IsOnScreen("Internal_D"));
    // A stands right below the pinned entry, so it has no button to move up.
    EXPECT_FALSE(IsOnScreen("UPA"));
    // From A B C, moving C up gives A C B, and moving A down gives C A B. The box that is opened
    // next shows that order, with all entries checked.
    Click("UPC");
    Click("DNA");
    Click("AllCheckBox");
    Click("OK");

    open();
    EXPECT_EQ(rows(), "DisplayName* C* A* B*");
    // Only the order goes back; the check marks stay.
    Click("ResetOrderBox");
    EXPECT_EQ(rows(), "DisplayName* A* B* C*");
}

TEST_F(Panel, WhatTheRulesDeriveOnDisplayIsStoredOnlyAlongWithAnEdit)
{
    // The rule makes TotalLength 2 * 0.5 = 1.0, which differs from the stored 9.0. Merely showing
    // the part therefore derives a value that the store does not have.
    WriteAsOther("two", {{"Length", 0.5}, {"TotalLength", 9.0}});
    CreateInstance("two.1", "one", "two");
    // Two rounds see both modes and leave the panel browsing, which `EditInTree` below needs.
    for (int round = 0; round < 2; ++round) {
        SelectInTree("two.1");
        EXPECT_FALSE(IsOnScreen(kCommitAllowed));
        SelectInTree("one");
        Click("SwitchEditionButton");
    }
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());

    EditInTree("two.1");
    // Only the instance is edited, so the reference is not written and its 9.0 stays.
    Enter("Label", "spare");
    Click(kCommitAllowed);
    EXPECT_EQ(Stored("two", "TotalLength"), 9.0);

    // Now the reference has an edit of its own, and the derived 1.0 is stored with it.
    Enter("Name", "renamed");
    Click(kCommitAllowed);
    EXPECT_EQ(Stored("two", "TotalLength"), 1.0);
}

TEST_F(Panel, AStalePanelStaysSoAndNeverOverwritesWhatChangedElsewhere)
{
    // What may happen to a panel that is already stale; neither may make it look current again.
    const std::pair<const char*, std::function<void()>> sequels[] = {
        {"a redraw", [] { Load("one")->Reload(), RunUntilIdle(); }},
        {"a list dialog", [] { Click("_RemoveAllPB"), Click("OK"); }},
    };
    WriteAsOther("one", {{"Tags", ZYNDatumList{"a"}}});
    EditInTree("one");
    // The other command sets 8 in the first round and 9 in the second, so the stored value can be
    // told from the typed 5 and from the round before.
    for (int count = 7; const auto& [sequel, happen] : sequels) {
        SCOPED_TRACE(sequel);
        Enter("Count", "5");
        // Opened before the change elsewhere, so that the second sequel can press OK in a dialog
        // whose page has become stale.
        Click("TagsButton");
        ASSERT_EQ(Load("one")->SetContent("Count", ++count), S_OK);
        happen();

        EXPECT_THAT(Refusal(), HasSubstr("changed elsewhere"));
        SelectInTree("two");
        EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
        EXPECT_EQ(Stored("one", "Count"), count);
        // The mode stays edition over the changes of selection, so the next round can type at
        // once.
        SelectInTree("one");
    }
}

TEST_F(Panel, AListDialogEndsWithItsPage)
{
    Edit("one");
    Click("TagsButton");
    ASSERT_TRUE(IsOnScreen("ZYNPLMDlgMVADataPanel"));
    SelectResult("two");
    EXPECT_FALSE(IsOnScreen("ZYNPLMDlgMVADataPanel"));

    Click("TagsButton");
    EXPECT_TRUE(IsOnScreen("ZYNPLMDlgMVADataPanel"));
    // A change of mode builds a new page for the same object, and that ends the dialog as another
    // selection does.
    Click("SwitchEditionButton");
    EXPECT_FALSE(IsOnScreen("ZYNPLMDlgMVADataPanel"));
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
}

TEST_F(Panel, AnEditableInstanceDoesNotCarryTheEditsOfAReferenceThatNoLongerIs)
{
    EditInTree(CreateInstance("two.1", "one", "two"));
    Enter("Count", "5");
    Enter("Position", "3");
    // The reference loses its right to be edited after the 5 was typed, and the reload tells the
    // panel so.
    SetFact("two", ZYNPLMFact::kNotEditable);
    ASSERT_FALSE(Load("two")->Reload());
    RunUntilIdle();
    Click(kCommitAllowed);

    // The instance goes through on its own. The box says what could not be stored, and the 5 stays
    // on the screen while the store keeps 2.
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("could not")));
    EXPECT_EQ(Stored("two", "Count"), 2);
    EXPECT_EQ(Stored("two.1", "Position"), 3);
    EXPECT_EQ(TextOf("Count"), "5");
}

TEST_F(Panel, InTheSessionTooACommitThatComesSecondFailsAndKeepsTheEdits)
{
    EditInTree("one");
    Enter("Count", "5");
    WriteAsOther("one", {{"Count", 9}});
    Click(kCommitAllowed);

    // When nothing of a commit went through, the reason stands in an error panel and no box opens.
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
    EXPECT_THAT(ShownErrors(), testing::SizeIs(1));
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_TRUE(IsOnScreen(kCommitRefused));

    Click("RefreshButton");
    EXPECT_EQ(TextOf("Count"), "9");
    EXPECT_EQ(Stored("one", "Count"), 9);
}

TEST_F(Panel, ARefreshReadsWhatAnotherUserCommittedAndNeverRepeatsTheErrorOfACommit)
{
    EditInTree(CreateInstance("two.1", "one", "two"));
    WriteAsOther("two", {{"Count", 9}});
    WriteAsOther("two.1", {{"Position", 4}});
    // Nothing has been typed yet, so the refresh loses nothing and has nothing to tell.
    Click("RefreshButton");
    EXPECT_EQ(TextOf("Count"), "9");
    EXPECT_EQ(TextOf("Position"), "4");
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());

    // The refresh has read 9, so this further write is what makes the edit stale.
    WriteAsOther("two", {{"Count", 8}});
    Enter("Count", "5");
    Click(kCommitAllowed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("changed since it was read")));

    Click("RefreshButton");
    // The refresh closes the error of the refused commit together with the edit it was about.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
    EXPECT_EQ(TextOf("Count"), "8");
    EXPECT_EQ(Stored("two", "Count"), 8);
}

/// The reference and its instance are committed each on its own: the user learns which of them is stored.
TEST_F(Panel, ACommitThatIsPartlyRefusedNamesWhatWasCommittedAndWhatWasNot)
{
    for (const bool instanceRefused : {true, false}) {
        SCOPED_TRACE(instanceRefused ? "the instance is refused" : "the reference is refused");
        // Each round has a reference and an instance of its own, so the first round's stored
        // values and stamps do not matter in the second.
        const ZYNString reference = CreatePart(instanceRefused ? "three" : "four", {{"Count", 2}});
        const ZYNString instance = CreateInstance(reference + ".1", "one", reference);
        SelectInTree(instance);
        // The first round leaves the panel in edition, where another click would switch it off.
        if (!IsEditable("Count"))
            Click("SwitchEditionButton");
        Enter("Count", "5");
        Enter("Position", "3");
        // The other user touches only the object that is to be refused, with a 7 that is neither
        // the old value nor the typed one.
        WriteAsOther(instanceRefused ? instance : reference, {{instanceRefused ? "Position" : "Count", 7}});
        Click(kCommitAllowed);

        // In the first round this is: to "three" were committed, but not those to "three.1".
        const ZYNString told = "to \"" + (instanceRefused ? reference : instance) +
                               "\" were committed, but not those to \"" + (instanceRefused ? instance : reference) +
                               "\"";
        EXPECT_THAT(_boxes.TakeTexts(),
                    ElementsAre(AllOf(HasSubstr(told.CStr()), HasSubstr("changed since it was read"))));
        // Both outcomes and the reason are in the one box, so no error panel repeats them.
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_EQ(Stored(reference, "Count"), instanceRefused ? 5 : 7);
        EXPECT_EQ(Stored(instance, "Position"), instanceRefused ? 7 : 3);
        EXPECT_EQ(TextOf("Count"), "5");
        EXPECT_EQ(TextOf("Position"), "3");
        // Leaves the refused edit behind. The box that this opens is taken here, so the next round
        // starts with none.
        SelectNothing();
        _boxes.TakeTexts();
    }
}

TEST_F(Panel, APartOfACommitThatTheStoreCannotKeepIsToldAsNotCommitted)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    EditInTree(CreateInstance("two.1", "one", "two"));
    Enter("Count", "5");
    Enter("Position", "3");
    // Makes the instance stale, while the reference could be stored.
    WriteAsOther("two.1", {{"Position", 7}});
    // Ends the turn, so that everything so far is in the file before files can no longer grow.
    RunUntilIdle();
    {
        const FullDisk full;
        Click(kCommitAllowed);
    }

    // The store first accepts the reference and then cannot keep it. Telling it as committed would
    // be wrong, so the box speaks of no part that went through.
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("were not committed")));
    EXPECT_EQ(Stored("two", "Count"), 2);
    EXPECT_EQ(Stored("two.1", "Position"), 7);
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_EQ(TextOf("Position"), "3");
}

/// The other user's change is not overwritten unseen once the store can keep the commit again.
TEST_F(Panel, AnObjectRefusedAsStaleInACommitThatTheStoreCannotKeepIsToldSoAndNotOverwritten)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    EditInTree(CreateInstance("two.1", "one", "two"));
    Enter("Count", "5");
    Enter("Position", "3");
    WriteAsOther("two.1", {{"Position", 7}});
    RunUntilIdle();
    {
        // The limit ends with this block, so the checks below see a store that could be written
        // again.
        const FullDisk full;
        Click(kCommitAllowed);
    }
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("were not committed")));
    // Two causes, two messages: the box tells of the disk, and the error panel of the stale
    // instance.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("changed since it was read")));

    EXPECT_EQ(TextOf("Position"), "3");
    // The panel refuses another commit although the disk has room again. Otherwise a second click
    // would put 3 over the other user's 7.
    EXPECT_TRUE(IsOnScreen(kCommitRefused));
    EXPECT_FALSE(IsOnScreen(kCommitAllowed));
    EXPECT_EQ(Stored("two.1", "Position"), 7);
}

/// The objects keep the stamp that they were read with after the failure: what the panel shows was read before the
/// other user's commit, whether the user edited that object or only the other one.
TEST_F(Panel, WhatAnotherUserCommittedWhileTheStoreWasBusyIsNeverOverwrittenByASecondClick)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    const ZYNString instance = CreateInstance("two.1", "one", "two");
    // With 9 the user edits both objects, with 8 only the instance. The reference is stale in both
    // rounds, and in the second only the panel's older display of it is at stake.
    for (const int theirs : {9, 8}) {
        const bool editsTheirs = theirs == 9;
        SelectInTree(instance);
        if (!IsEditable("Count"))
            Click("SwitchEditionButton");
        const std::string shown = TextOf("Count");
        if (editsTheirs)
            Enter("Count", "5");
        Enter("Position", "3");
        // Ends the turn, so that the store has committed what it had waiting before another
        // connection writes to the file.
        RunUntilIdle();
        WriteAsOtherIn(path, "two", {{"Count", theirs}});
        {
            // Takes the lock only after the other user's write, which would have to wait for it
            // too.
            const StoreWriter writer(path);
            Click(kCommitAllowed);
        }
        // Only a refresh can help: nothing invites a second try.
        EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr("were not committed"), HasSubstr("another program"),
                                                          Not(HasSubstr("Try again")))));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"two\" has been changed since it was read")));

        // As when an object that it shows changes elsewhere: it keeps what the user typed, but needs a refresh.
        EXPECT_EQ(TextOf("Count"), editsTheirs ? "5" : shown);
        EXPECT_FALSE(IsEditable("Count"));
        // The refused button must do nothing: the other user's value stays, and the instance has
        // still no Position in the store.
        Click(kCommitRefused);
        EXPECT_EQ(Stored("two", "Count"), theirs);
        EXPECT_FALSE(Stored("two.1", "Position").IsSet());

        Click("RefreshButton");
        EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
        EXPECT_EQ(TextOf("Count"), std::to_string(theirs));
        SelectNothing();
    }
}

/// Where the store cannot even be read to learn whether another user committed the object meanwhile, a second try may
/// be refused as stale as well as stored: the box gives the cause alone.
TEST_F(Panel, ACommitThatFailsWhereTheStoreCannotEvenBeReadGivesTheCauseAloneWithNoInvitationToTryAgain)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    RunUntilIdle();
    // The first store can only be changed while it is closed, so the session goes on with another
    // one for the time being.
    const TemporaryFolder elsewhere;
    OpenStoreIn(elsewhere.Path());
    UseOlderJournal(path);
    {
        // Opened while another program reads it, the store stays in the older mode.
        const StoreReader reader(path);
        ASSERT_FALSE(Session().OpenStore(path));
    }
    RunUntilIdle();
    Edit("one");
    Enter("Count", "5");
    {
        // This lock keeps reads away as well, so the panel cannot find out whether the object has
        // changed meanwhile.
        const StoreWriter writer(path, StoreWriter::Lock::Everything);
        Click(kCommitAllowed);
    }
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr("were not committed"), HasSubstr("another program"),
                                                      Not(HasSubstr("Try again")))));
    // Whether an error panel opens too is left open here; it is only cleared away.
    TakeErrors();
    // Nobody else wrote, so the store still has the 1 it started with.
    EXPECT_EQ(Stored("one", "Count"), 1);
    EXPECT_EQ(TextOf("Count"), "5");
}

/// A search result is read anew for each display, but the panel keeps it until it is refreshed.
TEST_F(Panel, ASearchResultThatAnotherUserCommittedWhileTheStoreWasBusyIsToldAsChangedWithNoInvitationToTryAgain)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    RunUntilIdle();
    Edit("one");
    Enter("Count", "5");
    // Comes before the lock below. The commit then fails because the store is busy, while the
    // object is stale as well, and the user is told both.
    WriteAsOtherIn(path, "one", {{"Count", 9}});
    {
        const StoreWriter writer(path);
        Click(kCommitAllowed);
    }
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr("were not committed"), HasSubstr("another program"),
                                                      Not(HasSubstr("Try again")))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"one\" has been changed since it was read")));
    // The panel would have to read the object again to edit it, so it locks itself until the
    // refresh.
    EXPECT_FALSE(IsEditable("Count"));
    EXPECT_EQ(Stored("one", "Count"), 9);

    Click("RefreshButton");
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kNotSaved));
    EXPECT_EQ(TextOf("Count"), "9");
}

TEST_F(Panel, ACommitThatTheStoreCannotKeepIsToldAsNotCommittedAndKeepsTheEditsForAnotherTry)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    RunUntilIdle();
    EditInTree(CreateInstance("two.1", "one", "two"));
    // Compared with later, so that the check holds whether or not a new instance has a Position.
    const ZYNDatum position = Stored("two.1", "Position");
    Enter("Count", "5");
    Enter("Position", "3");
    {
        const FullDisk full;
        Click(kCommitAllowed);
    }

    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr("were not committed"), HasSubstr("I/O error"))));
    EXPECT_EQ(Stored("two", "Count"), 2);
    EXPECT_EQ(Stored("two.1", "Position"), position);
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_EQ(TextOf("Position"), "3");

    // Nothing is typed again. The failure has left both edits and the stamps as they were, and
    // with room on the disk the same commit goes through.
    Click(kCommitAllowed);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(kCommitted));
    EXPECT_EQ(Stored("two", "Count"), 5);
    EXPECT_EQ(Stored("two.1", "Position"), 3);
}

TEST_F(Panel, WhatABoxOfTheCommitKeptBeforeTheStoreFailedIsToldAsCommitted)
{
    EditWhereABoxKeepsTheReferenceBeforeTheDiskFillsUp();
    Click(kCommitAllowed);
    // Gives the disk its room back for the second click; the failure has already been told.
    _full.reset();

    // The rule's box comes first, as it opens in the middle of the commit. The reference was kept
    // when that box ended the turn, so only the instance is told as not committed.
    EXPECT_THAT(_boxes.TakeTexts(),
                ElementsAre("Checked.", AllOf(HasSubstr("The changes to \"two\" were committed"),
                                              HasSubstr("not those to \"two.1\""), HasSubstr("disk I/O error"))));
    EXPECT_EQ(Stored("two", "Count"), 5);
    EXPECT_FALSE(Stored("two.1", "Position").IsSet());

    // Only the instance is left to commit. Its rule shows the box again but no longer fills the
    // disk.
    Click(kCommitAllowed);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre("Checked.", kCommitted));
    EXPECT_EQ(Stored("two.1", "Position"), 3);
}

TEST_F(Panel, ASearchResultThatTheStoreCannotKeepIsCommittedByASecondClick)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    // Its warning refuses nothing.
    CreatePart("one", {{"Count", 1}, {"Ratio", 2.0}});
    RunUntilIdle();
    Edit("one");
    Enter("Count", "5");
    {
        const FullDisk full;
        Click(kCommitAllowed);
    }
    // `Contains`, because the warning about the ratio may have a box of its own next to this one.
    EXPECT_THAT(_boxes.TakeTexts(), Contains(AllOf(HasSubstr("were not committed"), HasSubstr("I/O error"))));
    EXPECT_EQ(TextOf("Count"), "5");

    Click(kCommitAllowed);
    EXPECT_THAT(_boxes.TakeTexts(), Contains(kCommitted));
    EXPECT_EQ(Stored("one", "Count"), 5);
}

/// Leaving lets go of the edits whatever became of their commit: what the store did not keep, or refused as stale, is
/// told as lost, and why, in words that ask for no second try; a search result as well as an object in the session.
TEST_F(Panel, EditsThatAreNotStoredOnTheWayOutAreToldAsNotSavedWithNoInvitationToTryAgain)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    struct Way
    {
        const char* name;
        bool asks;
        void (*edit)();
        void (*leave)();
    };
    const Way ways[] = {
        {"another result", true, [] { Edit("one"); }, [] { SelectResult("two"); }},
        {"closing the panel", true, [] { Edit("one"); }, [] { Click("ClosePanel"); }},
        {"quitting", true, [] { Edit("one"); }, [] { ZYNScreen::Get().GetMainWindow().close(), RunUntilIdle(); }},
        // Last: once in the session, the object is edited there and no longer among the results.
        {"another object in the session", false, [] { EditInTree("one"); }, [] { SelectInTree("two"); }},
    };
    // Counted up before each stale write, from 11 on, so that each is a real change even where an
    // earlier value is still in the store.
    for (int theirs = 10; const Way& way : ways) {
        // Stale last: the object in the session then needs a refresh.
        for (const bool isStale : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (isStale ? ", stale" : ", busy"));
            ZYNScreen::Get().GetMainWindow().show();
            if (IsOnScreen("ClosePanel"))
                Click("ClosePanel");
            Open();
            way.edit();
            const ZYNDatum before = Stored("one", "Count");
            Enter("Count", "5");
            // The way within the session never asks, and an answer given for it would be left over
            // for a later box.
            if (way.asks)
                _boxes.Answer("Yes");
            // The other user's write needs the store free, while the lock is held only for the way
            // out itself. That is why the two cases are set up separately.
            if (isStale) {
                WriteAsOtherIn(path, "one", {{"Count", ++theirs}});
                way.leave();
            } else {
                const StoreWriter writer(path);
                way.leave();
            }

            const auto notSaved =
                AllOf(HasSubstr("Your changes to the attributes were not saved.\n"),
                      HasSubstr(isStale ? "\"one\" has been changed since it was read." : "in use by another program"),
                      Not(HasSubstr("not committed")), Not(HasSubstr("Try again")), Not(HasSubstr("Refresh it")));
            EXPECT_THAT(_boxes.TakeTexts(),
                        testing::Conditional(way.asks, ElementsAre(kQuestion, notSaved), ElementsAre(notSaved)));
            EXPECT_THAT(TakeErrors(), IsEmpty());
            EXPECT_EQ(Stored("one", "Count"), isStale ? ZYNDatum(theirs) : before);
            EXPECT_FALSE(IsOnScreen(kCommitAllowed));
            // The edits are really gone: leaving once more neither asks nor tells anything.
            SelectNothing();
            EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
        }
    }
}

/// Leaving lets go of the edits whatever stopped their commit: each way out tells what was committed, what was not and
/// why, in words that ask for no second try, and closes the window it was asked to. The error panel of a commit that
/// was tried before, and invited a second try, closes with the edits; another command's stays. Back on the object, the
/// panel never offers values that the session knows another user to have committed over as current.
TEST_F(Panel, EveryWayOutTellsWhatBecameOfTheEditsWhateverStoppedTheirCommit)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    const ZYNString instance = CreateInstance("two.1", "one", "two");
    RunUntilIdle();

    struct Way
    {
        const char* name;
        bool asks;
        bool quits;
        void (*leave)();
    };
    const Way ways[] = {
        {"another result", true, false, [] { SelectResult("one"); }},
        {"closing the panel", true, false, [] { Click("ClosePanel"); }},
        {"quitting", true, true, [] { ZYNScreen::Get().GetMainWindow().close(), RunUntilIdle(); }},
        {"another object in the session", false, false, [] { SelectInTree("one"); }},
    };
    /// The store holds Count 2 of "two" and Position 1 of "two.1", and the user types 5 and 3. The other user commits
    /// first the objects that `theirs` names, with Count 9 or Position 7. Where the user `triesFirst`, Commit is
    /// pressed under the reason and refused, and the user leaves after it; else the user leaves under the reason.
    struct Reason
    {
        const char* name;
        std::vector<const char*> theirs;
        bool boxKeepsTheReference;
        std::function<void(void (*)())> under;
        testing::Matcher<std::string> told;
        int storedCount;
        int storedPosition;
        bool triesFirst = false;
    };
    // Phrases that would ask the user to do something with edits that no longer exist.
    const auto noSecondTry = AllOf(Not(HasSubstr("not committed")), Not(HasSubstr("Try again")),
                                   Not(HasSubstr("Refresh it")), Not(HasSubstr("make your change again")));
    // This and the next one hold the trouble for the length of one step. Steps are plain function
    // pointers, so they cannot capture anything of the test.
    const auto busy = [&path](void (*iStep)()) {
        const StoreWriter writer(path);
        iStep();
    };
    const auto fullDisk = [](void (*iStep)()) {
        const FullDisk full;
        iStep();
    };
    // After a refused try, the way out tells of the stale object, whatever it was that stopped the
    // try itself.
    const auto staleTry = AllOf(StartsWith("Your changes to the attributes were not saved.\n"),
                                HasSubstr("\"two\" has been changed since it was read."), noSecondTry);
    // The two numbers are what the store ends up with. In the first case the other user's 9 stays
    // and the instance's 3 goes through; in the second the box keeps the typed 5 and the instance
    // stays at the other user's 7. Where the store is busy or full and nobody else wrote, both
    // stay at 2 and 1.
    const Reason reasons[] = {
        {"stale refusal",
         {"two"},
         false,
         [](void (*iLeave)()) { iLeave(); },
         AllOf(HasSubstr("The changes to \"two.1\" were committed. Your changes to the attributes of \"two\" were not "
                         "saved.\n\"two\" has been changed since it was read."),
               noSecondTry),
         9,
         3},
        {"refused after a box kept part",
         {"two.1"},
         true,
         [](void (*iLeave)()) { iLeave(); },
         AllOf(HasSubstr("The changes to \"two\" were committed. Your changes to the attributes of \"two.1\" were not "
                         "saved.\n\"two.1\" has been changed since it was read."),
               noSecondTry),
         5,
         7},
        {"busy",
         {},
         false,
         busy,
         AllOf(StartsWith("Your changes to the attributes were not saved.\n"), HasSubstr("in use by another program"),
               noSecondTry),
         2,
         1},
        {"full disk",
         {},
         false,
         fullDisk,
         AllOf(StartsWith("Your changes to the attributes were not saved.\n"), HasSubstr("disk I/O error"),
               noSecondTry),
         2,
         1},
        {"stale refusal of a try", {"two", "two.1"}, false, [](void (*iTry)()) { iTry(); }, staleTry, 9, 7, true},
        {"busy store at a try", {"two"}, false, busy, staleTry, 9, 1, true},
        {"full disk at a try", {"two"}, false, fullDisk, staleTry, 9, 1, true},
    };
    for (const Reason& reason : reasons) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(reason.name) + ", " + way.name);
            ZYNScreen::Get().GetMainWindow().show();
            if (IsOnScreen("ClosePanel"))
                Click("ClosePanel");
            // Each round starts from the same stored values, whatever the one before left behind.
            WriteAsOther("two", {{"Count", 2}});
            WriteAsOther(instance, {{"Position", 1}});
            Open();
            SelectInTree(instance);
            // The session may still hold older values and stamps from the round before; without
            // this, the object would be stale too early.
            Click("RefreshButton");
            if (!IsEditable("Count"))
                Click("SwitchEditionButton");
            Enter("Count", "5");
            Enter("Position", "3");
            // The box lets the turn end after the reference is written, so that part is kept
            // before the instance is refused. Here the disk stays as it is.
            if (reason.boxKeepsTheReference)
                Logic("TestInstance").finalization = [](ZYNPLMRuleRun&) {
                    ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notice", ZYNDlgStyle::Notice, "Checked.", "Check");
                };
            for (const char* theirs : reason.theirs)
                WriteAsOtherIn(path, theirs, {{theirs == instance ? "Position" : "Count", theirs == instance ? 7 : 9}});
            // Shown before the try and the way out, to see that closing the panel's own error
            // leaves this one open.
            ShowAnotherCommandsError();
            // A refused try leaves nothing to commit on the way out.
            const bool asks = way.asks && !reason.triesFirst;
            if (reason.triesFirst) {
                reason.under([] { Click(kCommitAllowed); });
                // A try, unlike a way out, does ask for a second one, since the edits are still
                // there.
                EXPECT_THAT(ShownErrors(), Contains(HasSubstr("Refresh it, then make your change again")));
                // Clears the boxes of the try, so that only those of the way out are checked.
                _boxes.TakeTexts();
                way.leave();
            } else {
                if (asks)
                    _boxes.Answer("Yes");
                reason.under(way.leave);
            }
            // Taken off again, so that it neither opens boxes below nor carries over into the next
            // round.
            Logic("TestInstance").finalization = nullptr;

            std::vector<std::string> told = _boxes.TakeTexts();
            // The question is counted and then removed together with the rule's box. What is left
            // has to be exactly one box with the outcome.
            EXPECT_EQ(std::ranges::count_if(told,
                                            [](const std::string& iText) {
                                                return iText.find("Do you want to commit") != std::string::npos;
                                            }),
                      asks ? 1 : 0);
            std::erase_if(told, [](const std::string& iText) {
                return iText == "Checked." || iText.find("Do you want to commit") != std::string::npos;
            });
            EXPECT_THAT(told, ElementsAre(reason.told));
            // Quitting closes every window.
            EXPECT_THAT(TakeErrors(),
                        testing::Conditional(way.quits, IsEmpty(), ElementsAre(HasSubstr(kNegativeCount))));
            EXPECT_NE(ZYNScreen::Get().GetMainWindow().isVisible(), way.quits);
            EXPECT_EQ(Stored("two", "Count"), reason.storedCount);
            EXPECT_EQ(Stored(instance, "Position"), reason.storedPosition);

            ZYNScreen::Get().GetMainWindow().show();
            if (!IsOnScreen("ClosePanel"))
                Open();
            SelectInTree(instance);
            EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
            // A panel that was opened again starts out browsing.
            if (Find("SwitchEditionButton").toolTip() == "Edit the attributes")
                Click("SwitchEditionButton");
            const auto showsTheStore = [&] {
                return TextOf("Count") == std::to_string(reason.storedCount) &&
                       TextOf("Position") == std::to_string(reason.storedPosition);
            };
            // Older values may come back on the screen, but then neither the field nor the frame
            // may take an edit, and a refresh has to bring the stored ones.
            if (!showsTheStore()) {
                EXPECT_FALSE(IsEditable("Count"));
                EXPECT_FALSE(Find("EditionFrameforAttributeScrollable").isEnabled());
                Click("RefreshButton");
            }
            EXPECT_TRUE(showsTheStore());
            EXPECT_TRUE(IsEditable("Count"));
            SelectNothing();
            EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
        }
    }
}

/// What a box of the commit had the store keep is told as committed, and the rest as lost.
TEST_F(Panel, WhatABoxOfACommitOnTheWayOutKeptIsToldAsCommittedAndTheRestAsNotSaved)
{
    EditWhereABoxKeepsTheReferenceBeforeTheDiskFillsUp();
    // This way out commits without asking, so the rule's box is the first one to appear.
    SelectInTree("one");
    _full.reset();

    EXPECT_THAT(_boxes.TakeTexts(),
                ElementsAre("Checked.", AllOf(HasSubstr("The changes to \"two\" were committed."),
                                              HasSubstr("Your changes to the attributes of \"two.1\" were not saved."),
                                              HasSubstr("disk I/O error"), Not(HasSubstr("not committed")))));
    EXPECT_EQ(Stored("two", "Count"), 5);
    EXPECT_FALSE(Stored("two.1", "Position").IsSet());
    // The part that failed does not hold the user back: the panel has gone on to the next object.
    EXPECT_EQ(Heading(), "  one");
}

TEST_F(Panel, TheFilterBoxCanBeOpenedAgainHoweverItWasLeft)
{
    // Closing the main window comes last, because the loop does not show it again.
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& ioBox) { Press(ioBox, Qt::Key_Escape); },
        [](QWidget& ioBox) { Press(ioBox, Qt::Key_Return); },
        [](QWidget& ioBox) { ioBox.close(), RunUntilIdle(); },
        [](QWidget&) { Frame().GetCurrentLayout().OpenWindow(), SelectResult("two"); },
        [](QWidget&) { ZYNScreen::Get().GetMainWindow().close(), RunUntilIdle(); },
    };
    SelectResult("one");
    for (const auto& leave : ways) {
        // This click is the real check of the round before: it opens the box only if the panel has
        // noticed that the last one is gone.
        Click("FilterButton");
        leave(Find("ImmersiveFilterAttributeBox"));
        EXPECT_FALSE(IsOnScreen("ImmersiveFilterAttributeBox"));
    }
}

TEST_F(Panel, DisplaysLeaveNothingBehind)
{
    CreateInstance("two.1", "one", "two");
    SelectResult("two.1");
    // Counts a command with everything below it. It calls itself, which is why it is a
    // `std::function` and not a plain lambda.
    const std::function<std::size_t(const ZYNCommand&)> countBelow = [&](const ZYNCommand& iCommand) {
        std::size_t count = 1;
        for (const ZYNCommand* child : iCommand.GetChildren())
            count += countBelow(*child);
        return count;
    };
    const ZYNCommand& panel = *ZYNScreenWidget::FromNative(&Find(kWindow))->GetFather();
    // Taken with the instance shown while browsing. The steps below come back to just that, the
    // two clicks on the switch undoing each other, so any surplus is something that was not
    // cleaned up.
    const std::size_t atFirst = countBelow(panel);

    SelectResult("one");
    SelectResult("two.1");
    for (const char* button : {"RefreshButton", "SwitchEditionButton", "SwitchEditionButton"})
        Click(button);
    EXPECT_EQ(countBelow(panel), atFirst);
}

TEST_F(Panel, AnotherObjectIsShownFromItsTopAndARefreshStaysWhereItWas)
{
    SelectResult("one");
    // Small enough that the page has to scroll. The assertion below keeps the test from passing
    // with a bar that cannot move.
    Find(kWindow).window()->resize(400, 200);
    RunUntilIdle();
    QScrollBar& bar = *Find<QScrollArea>("EditionFrameforAttributeScrollable").verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);

    bar.setValue(bar.maximum());
    Click("RefreshButton");
    EXPECT_EQ(bar.value(), bar.maximum());

    SelectResult("two");
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(Panel, ANumberThatCannotBeTakenIsToldBeforeTheNextObjectIsShown)
{
    Edit("one");
    // The text is still being typed, so the panel reads it only on the way out. It gives no
    // number, and so no edit: the user is told, and no question follows.
    Type("Count", "1,5");
    SelectResult("two");
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("“1,5” is no whole number")));
    EXPECT_EQ(Heading(), "  two");
    EXPECT_EQ(Stored("one", "Count"), 1);
}

TEST_F(Panel, ALongNameGivesWayToTheValuesWhichAllStayInView)
{
    const std::string longName =
        "Rope diameter at the drum, measured under the rated load before the first use and again after "
        "every hundred hours of service by the inspector on duty";
    Define({.name = "Winch",
            .attributes = {{.name = "Rope", .displayName = longName}, {.name = "Load", .type = "Integer"}}});
    Create({.id = "winch", .type = "Winch"});
    Edit("winch");

    QScrollArea& area = Find<QScrollArea>("EditionFrameforAttributeScrollable");
    // Nothing to scroll sideways, so the long name has not pushed the values out of the view.
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    const QRect view = area.viewport()->rect();
    // Both fields are put into the coordinates of the viewport, to compare them with each other
    // and with what is in view.
    const QRect rope(FindField("Rope").mapTo(area.viewport(), QPoint()), FindField("Rope").size());
    const QRect load(FindField("Load").mapTo(area.viewport(), QPoint()), FindField("Load").size());
    // The fields start at the same place, so the long name has not shifted its own row.
    EXPECT_EQ(rope.x(), load.x());
    EXPECT_TRUE(view.contains(rope) && view.contains(load));

    // The cut name is given in full as a tooltip; a name that fits needs none.
    EXPECT_THAT(ShownTextOf(Find<QLabel>("Rope")), testing::EndsWith("…"));
    EXPECT_EQ(TooltipOf(Find<QLabel>("Rope")), longName);
    EXPECT_EQ(ShownTextOf(Find<QLabel>("Load")), "Load");
    EXPECT_EQ(TooltipOf(Find<QLabel>("Load")), "");
}

TEST_F(Panel, WhenTheStoreCannotKeepWhatCameBeforeABoxOfTheCommitNothingOfItIsStoredOrToldAsCommitted)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    CreatePart("one", {{"Count", 1}});
    CreatePart("two", {{"Count", 2}});
    EditInTree(CreateInstance("two.1", "one", "two"));
    Enter("Count", "5");
    Enter("Position", "3");

    // The reference is written first; the box of the instance's rule then ends the turn, which the disk cannot keep.
    auto full = std::make_optional<FullDisk>();
    Logic("TestInstance").finalization = [&](ZYNPLMRuleRun&) {
        ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notice", ZYNDlgStyle::Notice, "Checked.", "Check");
        // There is room again before the instance's turn, and still the instance is not stored:
        // with the reference lost, the commit fails as a whole.
        full.reset();
    };
    Click(kCommitAllowed);

    EXPECT_THAT(_boxes.TakeTexts(),
                ElementsAre("Checked.", AllOf(HasSubstr("were not committed"), HasSubstr("disk I/O error"))));
    EXPECT_EQ(Stored("two", "Count"), 2);
    EXPECT_FALSE(Stored("two.1", "Position").IsSet());

    // Both edits are still there, and go once the store can keep them.
    Click(kCommitAllowed);
    // The rule runs again and shows its box; resetting the empty limit once more does nothing.
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre("Checked.", kCommitted));
    EXPECT_EQ(Stored("two", "Count"), 5);
    EXPECT_EQ(Stored("two.1", "Position"), 3);
}

/// Once a write of another command is refused as stale, another user has committed "one" since the panel read it: the
/// panel does not offer its older values for editing, neither on switching to edition nor while it goes on showing it
/// in edition.
TEST_F(Panel, AnObjectThatAnotherUserCommittedIsNeverOfferedForEditingWithItsOlderValues)
{
    for (const bool inEdition : {false, true}) {
        SCOPED_TRACE(inEdition ? "already in edition" : "switched to edition");
        SelectInTree("one");
        Click("RefreshButton");
        // Brings the panel into the mode of the round, whichever one it is in.
        if (IsEditable("Count") != inEdition)
            Click("SwitchEditionButton");
        const std::string shown = TextOf("Count");
        // The first round shows 1 and stores 9; the second has read 9 and stores 19. What is shown
        // and what is stored therefore differ in both.
        WriteAsOther("one", {{"Count", inEdition ? 19 : 9}});
        const ZYNPLMAuthoringObject_var one = Load("one");
        ZYNPLMCEStamp stamp = one->GetStamp();
        // The write carries the stamp that the session knows, which is out of date, so it is
        // refused; a true result is that refusal. It is how the session learns of the other user's
        // commit.
        EXPECT_TRUE(ZYNPLMNavPropertiesServices::SetPLMInfo(one, ZYNListValZYNString{"Count"},
                                                            {ZYNIQynParmFactory::CreateInteger("", 4)}, stamp));
        RunUntilIdle();
        if (!inEdition)
            Click("SwitchEditionButton");

        const bool offered = IsEditable("Count") && Find("EditionFrameforAttributeScrollable").isEnabled();
        EXPECT_FALSE(offered && TextOf("Count") == shown)
            << "offered " << shown << " for editing while the store holds " << (inEdition ? 19 : 9);
        // What the panel tells along the way is not checked here, only cleared for the next round.
        _boxes.TakeTexts();
        TakeErrors();
        SelectNothing();
        _boxes.TakeTexts();
    }
}
