#include "core/ZYNPLMProxyListener.h"
#include "tests/host/HostFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PanelRoad : public HostTest
{
protected:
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
    const ZYNPLMRecord before = World::Record("pawl");
    BlockingBoxes boxes;
    Click("SwitchEditionButton");
    Type("Volume", "1e299 m3");
    Press(FindField("Volume"), Qt::Key_Return);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("mass too large to keep")));
    EXPECT_EQ(TextOf("Mass"), "");

    Click(kCommitRefused);
    ClickRow("SearchResults", "Brake disc");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(HasSubstr("were not saved")));
    EXPECT_EQ(World::Record("pawl").values, before.values);
    EXPECT_EQ(World::Record("pawl").stamp, before.stamp);
}

TEST_F(PanelRoad, WhatWasHiddenCollapsedAndResizedStaysSoAfterARestart)
{
    StartPanel("pawl");
    EXPECT_EQ(FindField("Name").mapToGlobal(QPoint()).x(), FindField("Volume").mapToGlobal(QPoint()).x());
    EXPECT_LT(FindField("Name").mapToGlobal(QPoint()).y(), FindField("Maturity").mapToGlobal(QPoint()).y());
    Click("Part_MainExpanderInCusto");
    Click("FilterButton");
    QWidget& box = Find("ImmersiveFilterAttributeBox");
    box.resize(333, 444);
    Click(FindField("Density", &box));
    Click("OK");
    Click("ClosePanel");

    StartPanel("pawl");
    EXPECT_FALSE(IsOnScreen("Name"));
    EXPECT_FALSE(IsOnScreen("Density"));
    EXPECT_TRUE(IsOnScreen("Volume"));
    Click("FilterButton");
    EXPECT_EQ(Find("ImmersiveFilterAttributeBox").size(), QSize(333, 444));
}
