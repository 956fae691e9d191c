/*
 * Drives the attributes panel of a running host by clicks, typing and keys, then compares what the
 * panel shows with what the store holds. World reads the store directly or writes to it as a
 * second user, which makes a commit stale only when the write comes after the panel has read the
 * object. BlockingBoxes gathers the messages that stop the user; TakeTexts hands over those since
 * its last call, so an exact match also proves that no other box opened.
 */
#include "core/ZYNPLMProxyListener.h"
#include "tests/host/HostFixture.h"

#include "platform/screen/Screen.h"

#include <QMainWindow>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class PanelRoad : public HostTest
{
protected:
    // A second call within a test serves as the restart, after which stored values and settings
    // must still be there.
    HostWindow& StartPanel(const char* iId) { return Start({"--select", iId, "--open", "panel"}); }
};

} // namespace

TEST_F(PanelRoad, AnEditedVolumeChangesTheMassAndBothSurviveARestart)
{
    Start();
    {
        BlockingBoxes boxes;
        ClickRow("SearchResults", "Pawl");
        Click("Attributes");
        Click("SwitchEditionButton");
        Type("Volume", "12.5");
        Press(FindField("Volume"), Qt::Key_Return);
        // 12.5 without a unit is read as cm3: 12.5e-6 m3 at 7850 kg/m3 gives 0.098125 kg.
        EXPECT_EQ(TextOf("Mass"), "0.098125 kg");
        Type("Name", "Spring pawl");
        Click(kCommitAllowed);
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("committed")));
    }

    StartPanel("pawl");
    EXPECT_EQ(World::Stored("pawl", "Volume"), 12.5e-6);
    EXPECT_EQ(TextOf("Name"), "Spring pawl");
    EXPECT_EQ(TextOf("Mass"), "0.098125 kg");
}

TEST_F(PanelRoad, AVolumeThatGivesNoMassStopsTheCommitAndNothingIsStored)
{
    StartPanel("pawl");
    // Equal values at the end show that nothing was changed, an equal stamp that nothing was
    // committed.
    const ZYNPLMRecord before = World::Record("pawl");
    BlockingBoxes boxes;
    Click("SwitchEditionButton");
    // 1e299 m3 at 7850 kg/m3 would be 7.85e302 kg, which a double can hold but the host does not
    // keep.
    Type("Volume", "1e299 m3");
    Press(FindField("Volume"), Qt::Key_Return);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("mass too large to keep")));
    EXPECT_EQ(TextOf("Mass"), "");

    Click(kCommitRefused);
    ClickRow("SearchResults", "Brake disc");
    // One text only: the click on the refused commit opened no box, and leaving the object told of
    // the dropped edits.
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("were not saved")));
    EXPECT_EQ(World::Record("pawl").values, before.values);
    EXPECT_EQ(World::Record("pawl").stamp, before.stamp);
}

TEST_F(PanelRoad, WhatWasHiddenCollapsedAndResizedStaysSoAfterARestart)
{
    StartPanel("pawl");
    // Global positions make fields with different parents comparable: equal x means one column, a
    // smaller y means higher up.
    EXPECT_EQ(FindField("Name").mapToGlobal(QPoint()).x(), FindField("Volume").mapToGlobal(QPoint()).x());
    EXPECT_LT(FindField("Name").mapToGlobal(QPoint()).y(), FindField("Maturity").mapToGlobal(QPoint()).y());
    Click("Part_MainExpanderInCusto");
    Click("FilterButton");
    QWidget& box = Find("ImmersiveFilterAttributeBox");
    box.resize(333, 444);
    // Density is looked up inside the filter box, since the panel has a field of that name too.
    Click(FindField("Density", &box));
    Click("OK");
    Click("ClosePanel");

    StartPanel("pawl");
    // Name went with the collapsed section and Density through the filter; Volume, touched by
    // neither, shows that the panel itself is there.
    EXPECT_FALSE(IsOnScreen("Name"));
    EXPECT_FALSE(IsOnScreen("Density"));
    EXPECT_TRUE(IsOnScreen("Volume"));
    Click("FilterButton");
    EXPECT_EQ(Find("ImmersiveFilterAttributeBox").size(), QSize(333, 444));
}

TEST_F(PanelRoad, ARefreshReadsWhatAnotherUserCommittedAndAPartlyRefusedCommitNamesBothObjects)
{
    StartPanel("drum.1");
    BlockingBoxes boxes;
    Click("SwitchEditionButton");
    World::WriteAsOther("drum", {{"Volume", 400e-6}});
    Click("RefreshButton");
    EXPECT_EQ(TextOf("Volume"), "400 cm3");

    Type("Volume", "350 cm3");
    Type("FindNumber", "25");
    // Written after the refresh, so the panel holds a current reading of Drum but an outdated one
    // of Drum.1, which splits the commit.
    World::WriteAsOther("drum.1", {{"FindNumber", 21}});
    Click(kCommitAllowed);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr("\"Drum\" were committed, but not those to \"Drum.1\""),
                                                     HasSubstr("\"Drum.1\" has been changed since it was read"))));
    EXPECT_EQ(World::Stored("drum", "Volume"), 350e-6);

    Click("RefreshButton");
    // Find number 25 was refused and is still an edit, so the refresh drops it with a message and
    // 21 appears.
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("were not saved")));
    EXPECT_THAT(ShownErrors(), testing::IsEmpty());
    EXPECT_EQ(TextOf("FindNumber"), "21");
}

/// Quitting lets go of the edits as any way out does: the user is told, once, that they were not saved and why, and the
/// host ends at the first Ctrl+Q.
TEST_F(PanelRoad, OneCtrlQQuitsOnceTheUserIsToldThatEditsOfAnObjectAnotherUserCommittedWereNotSaved)
{
    StartPanel("drum");
    BlockingBoxes boxes;
    Click("SwitchEditionButton");
    World::WriteAsOther("drum", {{"Length", 0.14}});
    Type("Length", "130 mm");
    Type("Volume", "400 cm3");
    // The answer is laid ready before the key is pressed, because the question blocks.
    boxes.Answer("Yes");
    QMainWindow& window = ZYNScreen::Get().GetMainWindow();
    Press(window, Qt::Key_Q, Qt::ControlModifier);
    RunUntilIdle();

    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre(HasSubstr("Do you want to commit"),
                            AllOf(HasSubstr("Your changes to the attributes were not saved.\n\"Drum\" has been changed "
                                            "since it was read."),
                                  Not(HasSubstr("Refresh it")))));
    EXPECT_THAT(ShownErrors(), testing::IsEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(World::Stored("drum", "Length"), 0.14);
}

/// A commit that another user's commit refused opens an error panel that invites a second try after a refresh. Leaving
/// lets go of the edits, so the panel closes whichever way the user leaves, and the box tells what became of them.
TEST_F(PanelRoad, LeavingAfterACommitRefusedAsStaleClosesTheErrorPanelThatInvitedASecondTry)
{
    const std::pair<const char*, void (*)()> ways[] = {
        {"another result", [] { ClickRow("SearchResults", "Pawl"); }},
        {"closing the panel", [] { Click("ClosePanel"); }},
    };
    // The store lasts across the rounds, so the second user writes 0.15 and then 0.16: a real
    // change each time, which makes the edit stale again.
    for (double theirs = 0.14; const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        StartPanel("drum");
        BlockingBoxes boxes;
        Click("SwitchEditionButton");
        World::WriteAsOther("drum", {{"Length", theirs += 0.01}});
        Type("Length", "130 mm");
        Press(FindField("Length"), Qt::Key_Return);
        Click(kCommitAllowed);
        EXPECT_THAT(ShownErrors(), ElementsAre(HasSubstr("Refresh it, then make your change again")));

        leave();
        // The advice to refresh, which the error panel gave while the edits were alive, must not
        // appear once they are dropped.
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr("Your changes to the attributes were not saved.\n"
                                                                   "\"Drum\" has been changed since it was read."),
                                                         Not(HasSubstr("Refresh it")))));
        EXPECT_THAT(ShownErrors(), testing::IsEmpty());
        EXPECT_EQ(World::Stored("drum", "Length"), theirs);
    }
}

/// Escape on the question whether to commit, or closing it, cancels quitting: the program stays open with the edits,
/// which the next Ctrl+Q can still commit.
TEST_F(PanelRoad, QuittingThatTheUserCancelsOnTheQuestionKeepsTheProgramOpenWithTheEdits)
{
    StartPanel("drum");
    BlockingBoxes boxes;
    Click("SwitchEditionButton");
    const ZYNDatum stored = World::Stored("drum", "Length");
    Type("Length", "130 mm");
    QMainWindow& window = ZYNScreen::Get().GetMainWindow();
    // As a user does, who has the window in front.
    const auto quit = [&] {
        window.activateWindow();
        RunUntilIdle();
        Press(window, Qt::Key_Q, Qt::ControlModifier);
    };
    // The second lambda captures boxes, so a plain function pointer would not do. The Escape case
    // prepares nothing, as a box without a prepared answer counts as left by Escape.
    const std::pair<const char*, std::function<void()>> cancels[] = {
        {"Escape", [] {}},
        {"closing the question", [&] { boxes.Close(); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        cancel();
        quit();
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("Do you want to commit")));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(TextOf("Length"), "130 mm");
        EXPECT_TRUE(IsEditable("Length"));
        EXPECT_TRUE(IsOnScreen(kCommitAllowed));
        EXPECT_EQ(World::Stored("drum", "Length"), stored);
    }

    // The edit has outlived both cancelled attempts and is not typed again: 130 mm is stored as
    // 0.13 m.
    boxes.Answer("Yes");
    quit();
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("Do you want to commit"), HasSubstr("committed")));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(World::Stored("drum", "Length"), 0.13);
}
