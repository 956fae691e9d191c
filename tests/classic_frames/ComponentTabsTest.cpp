/*
 * A tabbed frame shows a component with a page for the object and one for its extension, and the
 * cases follow edits from the fields to the stored record. SetPLMComponent, called through Show,
 * makes the pages and the models behind them; without it both checking and committing fail.
 * CheckModel leaves the store alone, while CheckandCommitModel writes if the checks pass. Refusals
 * are read from ShownErrors, and notices in message boxes from _boxes.
 */
#include "classic_frames/ZYNPLMAttrFrame.h"
#include "tests/support/Application.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ComponentTabsTest : public ApplicationTest
{
protected:
    // The members below are initialized before this body runs, so the dialog and its tabs already
    // exist here.
    ComponentTabsTest()
    {
        CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"});
        _dialog->SetRectDimensions({.width = 520, .height = 600});
        _dialog->SetVisibility(ZYNDlgVisibility::Shown);
    }

    // Pending events are run before the status is returned, so a case can look at the pages at
    // once. The session check is on for all cases that come this way.
    ZYNStatus Show(const ZYNIPLMComponent_var& iComponent, bool iCreation = false)
    {
        const ZYNStatus status = _tabs->SetPLMComponent(iComponent.Get(), /*iCheckInSession=*/true, iCreation);
        RunUntilIdle();
        return status;
    }

    std::vector<std::string> PageNames() const
    {
        std::vector<std::string> names;
        for (int page = 0; page < _tabs->GetNumberOfPage(); ++page)
            names.emplace_back(_tabs->GetPageName(page));
        return names;
    }

    /// Turns to the attribute's page.
    QWidget& Field(std::string_view iName)
    {
        // Colour belongs to the extension, on page 1, and any other name is looked for on page 0.
        // A field of a further extension would need its own branch.
        _tabs->SetSelectedPage(iName == "Colour" ? 1 : 0);
        RunUntilIdle();
        return FindField(iName);
    }

    // Declared first, so it is there before the dialog is built and outlives the other members.
    BlockingBoxes _boxes;
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    // The initializer uses _dialog, so this member has to stay below it.
    ZYNPLMAttrFrame* _tabs = new ZYNPLMAttrFrame(_dialog);
};

/// With and without the creation flag: the extension is edited by the object's own model, or by one of its own.
class EitherComponentTabsTest : public ComponentTabsTest, public testing::WithParamInterface<bool>
{};

} // namespace

INSTANTIATE_TEST_SUITE_P(Creation, EitherComponentTabsTest, testing::Bool());

TEST_P(EitherComponentTabsTest, CommitsAnObjectAndItsExtension)
{
    const ZYNPLMCEStamp untouched = Record("bolt").stamp;
    ASSERT_EQ(Show(Navigate("bolt"), GetParam()), S_OK);
    EXPECT_THAT(PageNames(), ElementsAre("Test part", "TestCoating"));
    EXPECT_EQ(_tabs->CheckandCommitModel(), S_OK);
    // An equal stamp proves that a commit without edits does not touch the record.
    EXPECT_EQ(Record("bolt").stamp, untouched);

    Enter(Field("Colour"), "blue");
    EXPECT_EQ(_tabs->CheckandCommitModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");

    Enter(Field("Colour"), "green");
    Enter(Field("Name"), "Hex bolt");
    SaveScreenshot(Find("Dialog"), "component-tabs");
    // Both pages have edits by now. Checking alone must leave the stored name as it was, and the
    // commit that follows writes the two together.
    EXPECT_EQ(_tabs->CheckModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Name"), "bolt");
    EXPECT_EQ(_tabs->CheckandCommitModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Name"), "Hex bolt");
    EXPECT_EQ(Stored("bolt", "Colour"), "green");
    EXPECT_THAT(ShownErrors(), IsEmpty());
}

TEST_P(EitherComponentTabsTest, AnObjectInUseIsReadOnlyAfterItsNotice)
{
    // Loading the bolt puts it into the session first, which is what Show then reports. The lock
    // covers the extension's page as well as the object's.
    Load("bolt");
    ASSERT_EQ(Show(Navigate("bolt"), GetParam()), S_OK);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("open in this session")));
    EXPECT_FALSE(IsEditable(Field("Name")));
    EXPECT_FALSE(IsEditable(Field("Colour")));
}

TEST_P(EitherComponentTabsTest, TheSameComponentKeepsItsEditsAndAnotherReplacesItsPages)
{
    const ZYNIPLMComponent_var bolt = Navigate("bolt");
    Show(bolt, GetParam());
    Enter(Field("Colour"), "blue");
    // The text is typed but not confirmed with Return. Showing the same component again must keep
    // it, and the commit must take it along.
    Type(Field("Name"), "Hex bolt");

    ASSERT_EQ(Show(bolt, GetParam()), S_OK);
    EXPECT_THAT(PageNames(), ElementsAre("Test part", "TestCoating"));
    EXPECT_EQ(TextOf(Field("Name")), "Hex bolt");
    EXPECT_EQ(_tabs->CheckandCommitModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Name"), "Hex bolt");
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");

    ASSERT_EQ(Show(Navigate(CreatePart("nut")), GetParam()), S_OK);
    EXPECT_THAT(PageNames(), ElementsAre("Test part"));
    EXPECT_EQ(TextOf(Field("Name")), "nut");
    // The nut has no extension, and the bolt's frame must be gone altogether, not just off the
    // screen.
    EXPECT_FALSE(_tabs->FindChild("TestCoating_Frame_MetaFrame"));
}

TEST_P(EitherComponentTabsTest, AStoredExtensionValueThatARuleRefusesCanBeCorrected)
{
    // The rule refuses the value that the fixture has already stored, so the check fails before
    // any edit. It must not keep the user from entering a better one.
    Logic("TestCoating").valuation = [](ZYNPLMRuleRun& ioRun) {
        if (ioRun.Get("Colour") == "red")
            ioRun.AddError("Colour", "Red is no longer made.");
    };
    const std::int64_t writes = Record("bolt").stamp.GetCount();
    Show(Navigate("bolt"), GetParam());
    EXPECT_EQ(_tabs->CheckModel(), E_FAIL);

    Enter(Field("Colour"), "blue");
    EXPECT_EQ(_tabs->CheckModel(), S_OK);
    EXPECT_EQ(_tabs->CheckandCommitModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");
    // The whole correction makes one write to the record, whichever model edits the extension.
    EXPECT_EQ(Record("bolt").stamp.GetCount(), writes + 1);
}

TEST_F(ComponentTabsTest, AValidObjectDoesNotHideItsInvalidExtension)
{
    Show(Navigate("bolt"));
    Enter(Field("Colour"), "");
    Enter(Field("Name"), "Hex bolt");

    // The object's page would pass by itself. Nothing may be written while the extension lacks its
    // mandatory Colour, so the new name is not stored either.
    EXPECT_EQ(_tabs->CheckandCommitModel(), E_FAIL);
    RunUntilIdle();
    EXPECT_THAT(ShownErrors(), ElementsAre(AllOf(HasSubstr("Colour"), HasSubstr("mandatory"))));
    EXPECT_EQ(Stored("bolt", "Colour"), "red");
    EXPECT_EQ(Stored("bolt", "Name"), "bolt");
    EXPECT_EQ(_tabs->CheckModel(), E_FAIL);
}

TEST_F(ComponentTabsTest, ARefusedWriteIsShownAndIsTheResult)
{
    Show(Navigate("bolt"));
    Enter(Field("Colour"), "blue");
    // Another user changes the record after it was shown, so the commit finds a newer state and
    // must not overwrite it: black stays.
    WriteAsOther("bolt", {{"Colour", "black"}});

    EXPECT_TRUE(Failed(_tabs->CheckandCommitModel()));
    RunUntilIdle();
    EXPECT_THAT(ShownErrors(), ElementsAre(AllOf(testing::StartsWith("bolt: "), HasSubstr("changed"))));
    EXPECT_EQ(Stored("bolt", "Colour"), "black");
}

TEST_F(ComponentTabsTest, WithoutModelsNothingIsCheckedOrCommitted)
{
    EXPECT_EQ(_tabs->SetPLMComponent(nullptr, true, false), E_FAIL);
    EXPECT_EQ(_tabs->CheckModel(), E_FAIL);

    Show(Navigate("bolt"));
    // This component names an object that is not stored. The failed Show also clears the pages of
    // the bolt that was shown before.
    const ZYNIPLMComponent_var gone = ZYNQELNavPLMObj::From({.id = "gone", .type = "TestPart"});
    EXPECT_TRUE(Failed(Show(gone)));
    EXPECT_THAT(PageNames(), IsEmpty());
    EXPECT_EQ(_tabs->CheckandCommitModel(), E_FAIL);
    EXPECT_THAT(ShownErrors(), IsEmpty());

    const ZYNIPLMComponent_var bolt = Navigate("bolt");
    // A missing model is an invalid argument, while a model that is there but made with an empty
    // name is a failure.
    EXPECT_EQ(_tabs->CommitModel(bolt.Get(), nullptr), E_INVALIDARG);
    EXPECT_EQ(_tabs->CommitModel(bolt.Get(), Make<ZYNPLMProxyFrameModel>(bolt.Get(), ZYNString()).Get()), E_FAIL);
}

TEST_F(ComponentTabsTest, UpToLevelFourEachValidityCodeBecomesARow)
{
    ReplayLevel(4);
    Define({.name = "Form",
            .attributes = {{.name = "M1", .mandatory = true},
                           {.name = "M2", .mandatory = true},
                           {.name = "Key", .identifier = true}}});
    // Pairs the bolt with a new creation model in which the named attributes are filled with x and
    // iInvalid is marked as not valid.
    const auto form = [](const ZYNListValZYNString& iFilled, const char* iInvalid = "") {
        const ZYNPLMFrameModel_var model =
            Make<ZYNPLMProxyFrameModel>("PLMCore", "Form", "Creation", ZYNListValZYNBaseUnknown_var(), "");
        for (const ZYNString& name : iFilled)
            ProxyOf(*model)->SetContent(name, "x");
        model->SetInvalidPLMAttr(iInvalid);
        return EditedComponent{Navigate("bolt"), model};
    };

    const ZYNListValZYNString all = {"M1", "M2", "Key"};
    // Six entries give four messages: the one without a model is passed over, and the complete one
    // has nothing to tell. The second form lacks Key too, but its empty mandatory attributes are
    // reported first.
    const EditedComponents forms = {form({"M1"}), form({}), {}, form({"M1", "M2"}), form(all, "M2"), form(all)};
    // The result is the code of the first form, which lacks M2 only, though later forms fail in
    // other ways.
    EXPECT_EQ(CheckModels(forms, "ZYNPLMAttrFrame"), Validity::kSomeMandatoryEmpty);
    RunUntilIdle();
    EXPECT_THAT(
        ShownErrors(),
        ElementsAre("bolt: Some mandatory attributes are empty. These attributes need a value: M2",
                    "bolt: No mandatory attribute has a value. These attributes need a value: M1, M2",
                    "bolt: The object cannot be identified. At least one of these attributes needs a value: Key",
                    "bolt: An attribute has a value that is not valid. Check these attributes: M2"));
}
