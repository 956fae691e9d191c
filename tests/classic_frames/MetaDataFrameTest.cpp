/*
 * Opens attribute frames in dialogs, types into their fields and checks what the screen, the
 * frame's model and its instance then hold. A frame is built either from a mode and a type, or
 * without a model, which then arrives through SetCurrentPLMModel. CreationFrame runs the
 * application until idle before it returns, so its callers can read fields at once; where a test
 * builds a frame or discards a dialog itself, it has to wait in the same way. Fields are found by
 * attribute name, and by dialog name where several dialogs show the same attributes.
 */
#include "classic_frames/ZYNDlgMetaDataFrame.h"
#include "classic_frames/ZYNPLMDlgMetaDataFrame.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"

#include "platform/dialogs/Controls.h"

#include <gmock/gmock.h>

using testing::SizeIs;

namespace {

class MetaDataFrameTest : public ApplicationTest
{
protected:
    // The dialog is a child of the main window and is not deleted here; a test that needs it gone
    // calls Discard and then RunUntilIdle.
    static ZYNDlgDialog* OpenDialog(const char* iName)
    {
        auto* const dialog = new ZYNDlgDialog(ZYNGetMainWindow(), iName);
        dialog->SetVisibility(ZYNDlgVisibility::Shown);
        return dialog;
    }

    // iMode may differ from the default despite the method's name: one test passes "Edition".
    // iPrevious is the frame from which the new one takes its starting values.
    static ZYNDlgMetaDataFrame* CreationFrame(ZYNDialog* iParent, ZYNDlgMetaDataFrame* iPrevious = nullptr,
                                              const char* iMode = "Creation")
    {
        auto* const frame =
            new ZYNDlgMetaDataFrame("Frame", iParent, iMode, "PLMCore", "TestPart", ZYNDlgStyle::None, iPrevious);
        RunUntilIdle();
        return frame;
    }

    // Passes no values and no flags, yet the rows still show what is stored: the model of "bolt"
    // gives the text "bolt" in Name.
    static ZYNPLMMetaDataFrameModel_var ModelOf(std::string_view iId)
    {
        return Make<ZYNPLMMetaDataFrameModel>(Navigate(iId).Get(), ZYNListValZYNBaseUnknown_var(), ZYNRawCollint());
    }

    // Drops the status, so a frame without an object yields an empty handle.
    static ZYNIInstance_var InstanceOf(const ZYNDlgMetaDataFrame* iFrame)
    {
        ZYNIInstance_var instance;
        iFrame->GetInstance(instance);
        return instance;
    }

    static QWidget& Field(std::string_view iName, std::string_view iDialog) { return FindField(iName, &Find(iDialog)); }

    // Members are initialised in order of declaration, so this is in place before the first dialog
    // opens.
    BlockingBoxes _boxes;
    ZYNDlgDialog* _dialog = OpenDialog("First");
};

} // namespace

TEST_F(MetaDataFrameTest, AnObjectToCreateIsInitialisedAndShownAtOnce)
{
    auto* const pages = new ZYNDlgTabContainer(_dialog, "Pages");
    // Two ways in at once: a type given by name in mode CreationExt inside a plain dialog, and a
    // type object in mode Creation inside a tab container.
    ZYNDlgMetaDataFrame* const frames[] = {
        CreationFrame(OpenDialog("Second"), nullptr, "CreationExt"),
        new ZYNDlgMetaDataFrame("Frame", pages, "Creation", TypeNamed("TestPart"), ZYNDlgStyle::None),
    };
    RunUntilIdle();
    for (const char* dialog : {"First", "Second"}) {
        EXPECT_EQ(TextOf(Field("Count", dialog)), "1");
        EXPECT_EQ(TextOf(Field("Serial", dialog)), "New-001");
    }
    // The frame in the tab container stays hidden although its fields are found in First: they sit
    // on the page that it adds to the container.
    EXPECT_EQ(frames[0]->GetVisibility(), ZYNDlgVisibility::Shown);
    EXPECT_EQ(frames[1]->GetVisibility(), ZYNDlgVisibility::Hidden);

    ASSERT_EQ(pages->GetPageCount(), 1);
    EXPECT_EQ(pages->GetTabPage(0)->GetIconName(), "I_RedLight");
    // Name is all that is typed between the two icon checks, so filling it is what turns the light
    // green.
    Enter(Field("Name", "First"), "Bolt");
    EXPECT_EQ(pages->GetTabPage(0)->GetIconName(), "I_GreenLightForEditProperties");
    EXPECT_EQ(TextOf(InstanceOf(frames[1]), "Name"), "Bolt");
}

TEST_F(MetaDataFrameTest, TheTypeIsThatOfTheCurrentEnvironmentOrOfTheFirstThatHasIt)
{
    Define({.name = "AeroPart", .parent = "TestPart"});
    ZYNIPLMCompMetaDataService& dictionary = ZYNPLMComponentServices::GetMetaDataService();
    dictionary.DefineEnvironment({.id = "Aero", .types = {"AeroPart"}});
    dictionary.DefineEnvironment({.id = "Shapes", .types = {"TestShape"}});

    // With Aero current, a request for TestPart yields its subtype AeroPart, which that
    // environment lists. Shapes lists neither type, so the frame falls back to Standard and to
    // TestPart itself.
    for (const auto& [current, environmentId, type] :
         {std::tuple("Aero", "Aero", "AeroPart"), std::tuple("Shapes", "Standard", "TestPart")}) {
        Session().SetEnvironment(current);
        ZYNDlgMetaDataFrame* const frame = CreationFrame(_dialog);
        ZYNIAdpEnvironment_var environment;
        ASSERT_EQ(frame->GetLocalEnvironment(InOut(environment)), S_OK);
        EXPECT_EQ(environment->GetName(), environmentId);
        EXPECT_EQ(InstanceOf(frame)->Type()->Name(), type);
    }
}

TEST_F(MetaDataFrameTest, ASecondFrameFollowsTheFirstUntilTheUserEditsIt)
{
    ZYNDlgMetaDataFrame* const first = CreationFrame(_dialog);
    Enter(Field("Notes", "First"), "one");
    ZYNDlgMetaDataFrame* const second = CreationFrame(OpenDialog("Second"), first);
    // This forward link is separate from iPrevious, which alone is enough for the starting values,
    // as Fourth shows below.
    first->SetNextFrame(second);
    EXPECT_EQ(TextOf(Field("Notes", "Second")), "one");

    Enter(Field("Notes", "First"), "two");
    EXPECT_EQ(TextOf(Field("Notes", "Second")), "two");

    // One edit in the second frame ends the following for the whole frame: Notes stays at "two"
    // after the first says "three", even when RefreshInit is called.
    Enter(Field("Name", "Second"), "Mine");
    Enter(Field("Notes", "First"), "three");
    second->RefreshInit();
    EXPECT_EQ(TextOf(Field("Notes", "Second")), "two");

    CreationFrame(OpenDialog("Third"), first);
    CreationFrame(OpenDialog("Fourth"), first);
    EXPECT_EQ(TextOf(Field("Notes", "Fourth")), "three");
}

TEST_F(MetaDataFrameTest, RefreshInitInitialisesTheProxyUntilTheUserEditsIt)
{
    int runs = 0;
    // Count tells which run wrote it: building the frame is run 1 and writes 10, the first
    // RefreshInit writes 20, the second 30.
    Logic("TestPart").initialization = [&](ZYNPLMRuleRun& ioRun) { ioRun.Set("Count", ++runs * 10); };
    ZYNDlgMetaDataFrame* const frame = CreationFrame(_dialog);

    EXPECT_EQ(frame->RefreshInit(), S_OK);
    EXPECT_EQ(TextOf("Count"), "20");
    frame->RefreshInit();
    EXPECT_EQ(TextOf("Count"), "30");

    // After the edit RefreshInit still reports success but no longer runs the initialisation, so
    // runs stays at 3.
    Enter("Name", "Bolt");
    EXPECT_EQ(frame->RefreshInit(), S_OK);
    EXPECT_EQ(runs, 3);
}

TEST_F(MetaDataFrameTest, LinkedFramesAndCoupledProxiesGoWithTheirDialogs)
{
    ZYNDlgDialog* const secondDialog = OpenDialog("Second");
    ZYNDlgMetaDataFrame* const first = CreationFrame(new ZYNDlgTabContainer(_dialog, "Pages"));
    ZYNDlgMetaDataFrame* const second = CreationFrame(secondDialog, first);
    first->SetNextFrame(second);
    // Weak handles, because a strong one would itself keep the instances alive and the checks
    // after each Discard would fail.
    const ZYNWeakHandle<ZYNIInstance> firstProxy = InstanceOf(first).Get();
    const ZYNWeakHandle<ZYNIInstance> secondProxy = InstanceOf(second).Get();

    // The first frame goes while the second was built with it as its previous one; refreshing and
    // typing in the second must work without it.
    _dialog->Discard();
    RunUntilIdle();
    EXPECT_FALSE(firstProxy);
    EXPECT_EQ(second->RefreshInit(), S_OK);
    Enter("Name", "Alone");

    secondDialog->Discard();
    RunUntilIdle();
    EXPECT_FALSE(secondProxy);
}

TEST_F(MetaDataFrameTest, TheFrameKeepsTheModelThatItBuildsAndHandsOut)
{
    ZYNDlgMetaDataFrame* const frame = CreationFrame(_dialog, nullptr, "Edition");
    ZYNPLMMetaDataFrameModel_var model;
    ASSERT_EQ(frame->GetCurrentPLMModel(InOut(model)), S_OK);
    EXPECT_EQ(model->GetWorkingModel()->GetTypeId(), "TestPart");

    // Emptying the local handle leaves the model to whatever else holds it. It survives because
    // the frame does, and a null model passed in does not replace it.
    const ZYNWeakHandle<ZYNPLMMetaDataFrameModel> built = std::exchange(model, nullptr).Get();
    frame->SetCurrentPLMModel(nullptr, false);
    frame->GetCurrentPLMModel(InOut(model));
    EXPECT_EQ(model, built.Get());

    // Starts out filled, so that the test sees GetInstance clear the handle as well as fail.
    ZYNIInstance_var instance = Make<ZYNIInstance>(TypeNamed("TestPart"));
    EXPECT_EQ(frame->GetInstance(instance), E_FAIL);
    EXPECT_FALSE(instance);
}

TEST_F(MetaDataFrameTest, AModelTakesThePlaceOfTheOneBefore)
{
    // Colour comes from the extension TestCoating, which nut lacks, so its row has to vanish when
    // nut is shown.
    CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"});
    CreatePart("nut");

    for (const bool asPages : {false, true}) {
        SCOPED_TRACE(asPages);
        ZYNDlgDialog* const dialog = OpenDialog("Second");
        // Both branches of the conditional need a common type, hence the cast of the dialog.
        ZYNDialog* const parent = asPages ? new ZYNDlgTabContainer(dialog, "Pages") : static_cast<ZYNDialog*>(dialog);
        auto* const frame = new ZYNDlgMetaDataFrame("Frame", parent, nullptr, ZYNDlgStyle::None, true);
        const auto show = [&](const ZYNPLMMetaDataFrameModel_var& iModel, bool iWithExtensions) {
            EXPECT_EQ(frame->SetCurrentPLMModel(iModel.Get(), iWithExtensions), S_OK);
            RunUntilIdle();
        };

        show(ModelOf("bolt"), true);
        EXPECT_EQ(TextOf("Name"), "bolt");
        EXPECT_TRUE(FindCommand(*dialog, "Colour"));

        const ZYNPLMMetaDataFrameModel_var nut = ModelOf("nut");
        // Shown twice on purpose: the same model again must replace its rows, so that one Name
        // remains.
        show(nut, false);
        show(nut, false);
        EXPECT_THAT(FindAll("Name"), SizeIs(1));
        EXPECT_EQ(TextOf("Name"), "nut");
        EXPECT_FALSE(FindCommand(*dialog, "Colour"));

        Enter("Count", "-1");
        // The light is on the tab page, named after the type, when the parent is a tab container,
        // and on a label otherwise.
        const ZYNDialog* const light = FindCommand<ZYNDialog>(*dialog, asPages ? "TestPartTabPage" : "QELPLMLabel");
        EXPECT_EQ(light->GetIconName(), "I_RedLight");

        show(Make<ZYNPLMMetaDataFrameModel>(TypeNamed("TestPart"), "Browse", nullptr), false);
        EXPECT_FALSE(IsOnScreen("Name"));
        // The next pass opens another dialog called Second, so this one must be gone before names
        // are looked up again.
        dialog->Discard();
        RunUntilIdle();
    }
}

TEST_F(MetaDataFrameTest, NoPageOfALayoutOutlivesItsModel)
{
    const TemporaryFolder folder;
    // Declared after the folder, so it is destroyed before the folder that it points to.
    const ScopedVariable layouts("CustoLayoutPath", folder.Path().CStr());
    folder.Write("TestPart_AttributeEditionLayout_Write.xml",
                 "<CustoLayout><TabPage NAME='Counts'><Attribute NAME='Count'/></TabPage>"
                 "<TabPage NAME='Texts'><Attribute NAME='Notes'/></TabPage></CustoLayout>");
    folder.Write("TestCoating_AttributeEditionLayout_Write.xml",
                 "<CustoLayout><TabPage NAME='Paint'><Attribute NAME='Colour'/></TabPage></CustoLayout>");
    Define({.name = "Plain", .attributes = {{.name = "Label"}}});

    // The caller's own page is there before the frame and must stay first through each change of
    // model.
    auto* const pages = new ZYNDlgTabContainer(_dialog, "Pages");
    (new ZYNDlgTabPage(pages, "Callers"))->SetTitle("The caller's");
    auto* const frame = new ZYNDlgMetaDataFrame("Frame", pages, nullptr, ZYNDlgStyle::None, true);
    // Reads the titles straight after SetCurrentPLMModel without waiting, so the pages have to be
    // exchanged before that call returns.
    const auto titlesWith = [&](const ZYNString& iId) {
        frame->SetCurrentPLMModel(ModelOf(iId).Get(), /*iWithExtensions=*/true);
        ZYNListValZYNUnicodeString titles;
        for (int index = 0; index < pages->GetPageCount(); ++index)
            titles.Append(pages->GetTabPage(index)->GetTitle());
        return Join(titles, ", ");
    };

    // The bolt has the type's page, the two pages of its layout, then the extension's page and
    // Paint. The nut loses the last two, and Plain, which has no layout file, loses Counts and
    // Texts as well.
    EXPECT_EQ(titlesWith(CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"})),
              "The caller's, Test part, Counts, Texts, TestCoating, Paint");
    EXPECT_EQ(titlesWith(CreatePart("nut")), "The caller's, Test part, Counts, Texts");
    EXPECT_EQ(titlesWith(Create({.id = "plain", .type = "Plain"})), "The caller's, Plain");
}

TEST_F(MetaDataFrameTest, TheErrorPageComesAndGoesWithoutTheCallersTabContainer)
{
    Session().SetFact(ZYNSessionFact::kOlderCreation, true);
    // Set before the frame is built, since building it runs the initialisation.
    Logic("TestPart").initialization = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("No numbers are left."); };
    // The strong handle keeps the container valid for the checks below, even if it had been taken
    // out of the dialog.
    const ZYNHandle<ZYNDlgTabContainer> pages = new ZYNDlgTabContainer(_dialog, "Pages");
    ZYNDlgMetaDataFrame* const frame = CreationFrame(pages.Get());
    ASSERT_TRUE(IsOnScreen("ErrorLabel"));

    frame->SetCurrentPLMModel(ModelOf(CreatePart("nut")).Get(), false);
    RunUntilIdle();
    ASSERT_EQ(pages->GetParent(), _dialog);
    EXPECT_EQ(pages->GetPageCount(), 1);
    EXPECT_EQ(TextOf("Name"), "nut");
}

TEST_F(MetaDataFrameTest, PagesBuiltInsideAreLentToOtherDialogs)
{
    CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"});
    auto* const frame = new ZYNPLMDlgMetaDataFrame("Frame", _dialog, nullptr, ZYNDlgStyle::None, true);
    frame->SetCurrentPLMModel(ModelOf("bolt").Get(), /*iInside=*/true, /*iWithExtensions=*/true);

    // Valid indexes are 0 and 1, so index 2 gives an empty name and E_FAIL.
    ASSERT_EQ(frame->GetNumberOfPage(), 2);
    EXPECT_EQ(frame->GetPageName(0), "Test part");
    EXPECT_EQ(frame->GetPageName(2), "");
    ZYNDialog* content = nullptr;
    EXPECT_EQ(frame->GetPage(2, content), E_FAIL);
    EXPECT_EQ(frame->GetPage(1, content), S_OK);
    EXPECT_EQ(frame->ReparentFrame(nullptr, 0), E_FAIL);
    // Content is page 1 itself, so this asks for a page to be moved into itself and is refused,
    // like the null target above.
    EXPECT_EQ(frame->ReparentFrame(content, 1), E_FAIL);

    // The pages are moved, not rebuilt: the pointer fetched earlier now has LayoutFrame1 of the
    // dialog as its parent. A second call fails.
    EXPECT_EQ(frame->ReparentAll(_dialog), S_OK);
    RunUntilIdle();
    EXPECT_EQ(content->GetParent(), _dialog->FindChild("LayoutFrame1"));
    EXPECT_EQ(TextOf("Name"), "bolt");
    EXPECT_EQ(TextOf("Colour"), "red");
    EXPECT_EQ(frame->ReparentAll(_dialog), E_FAIL);
}
