#include "navigator_editors/ZYNImmQELPLMAttrFrame.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/Sheet.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The parameter says whether the older attribute edition serves.
class NavigatorFrameTest : public ApplicationTest, public testing::WithParamInterface<bool>
{
protected:
    NavigatorFrameTest()
    {
        CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"});
        _dialog->Attach4Sides(_frame);
        _dialog->SetRectDimensions({.width = 560, .height = 760});
        _dialog->SetVisibility(ZYNDlgVisibility::Shown);
    }

    ZYNStatus Show(const ZYNIPLMComponent_var& iObject, bool iCreation = false)
    {
        const ZYNStatus status = _frame->SetPLMObject(iObject.Get(), /*iCheckInSession=*/true, iCreation);
        RunUntilIdle();
        return status;
    }

    static std::string Field(const std::string& iAttribute) { return GetParam() ? "zone" + iAttribute : iAttribute; }

    ScopedVariable _older{"ForceOldAttributeEdition", GetParam() ? "1" : nullptr};
    BlockingBoxes _boxes;
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    ZYNImmQELPLMAttrFrame* _frame = new ZYNImmQELPLMAttrFrame(_dialog);
};

INSTANTIATE_TEST_SUITE_P(Older, NavigatorFrameTest, testing::Bool());

} // namespace

TEST_P(NavigatorFrameTest, AValidObjectDoesNotMakeUpForAnInvalidExtension)
{
    EXPECT_EQ(_frame->CheckModel(), E_FAIL);
    ASSERT_EQ(Show(Navigate("bolt")), S_OK);
    SaveScreenshot(Find("Dialog"), GetParam() ? "navigator-frame-older" : "navigator-frame");
    Enter(Field("Colour"), "");

    using Frame = ZYNImmQELPLMAttrFrame;
    for (const auto operation : {&Frame::CheckModel, &Frame::CheckandCommitModel, &Frame::UpDateModel}) {
        EXPECT_NE(std::invoke(operation, _frame), S_OK);
        RunUntilIdle();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Colour")));
    }
    EXPECT_EQ(Stored("bolt", "Colour"), "red");
}

TEST_P(NavigatorFrameTest, NorForAnExtensionThatCouldNotBeWritten)
{
    Show(Navigate("bolt"));
    Enter(Field("Colour"), "blue");
    WriteAsOther("bolt", {{"Count", 5}});

    for (const auto operation : {&ZYNImmQELPLMAttrFrame::CheckandCommitModel, &ZYNImmQELPLMAttrFrame::UpDateModel}) {
        EXPECT_TRUE(Failed(std::invoke(operation, _frame)));
        RunUntilIdle();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("changed since it was read")));
    }
    EXPECT_EQ(Stored("bolt", "Colour"), "red");
}

TEST_P(NavigatorFrameTest, TheSameObjectKeepsItsEditsAndAnotherReplacesItsBlocks)
{
    const ZYNIPLMComponent_var bolt = Navigate("bolt");
    Show(bolt);
    Enter(Field("Name"), "Hex bolt");
    Enter(Field("Colour"), "blue");

    ASSERT_EQ(Show(bolt), S_OK);
    EXPECT_EQ(TextOf(Field("Name")), "Hex bolt");
    EXPECT_EQ(_frame->UpDateModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Name"), "Hex bolt");
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");

    ASSERT_EQ(Show(bolt, /*iCreation=*/true), S_OK);
    Enter(Field("Name"), "Screw");
    EXPECT_EQ(_frame->CheckandCommitModel(), S_OK);
    EXPECT_EQ(Stored("bolt", "Name"), "Screw");

    Show(Navigate("bolt"));
    ASSERT_EQ(Show(Navigate(CreatePart("nut"))), S_OK);
    EXPECT_EQ(TextOf(Field("Name")), "nut");
    EXPECT_FALSE(IsOnScreen(Field("Colour")));
    EXPECT_THAT(ShownErrors(), IsEmpty());
}

TEST_P(NavigatorFrameTest, AnObjectInUseIsReadOnlyAfterItsNotice)
{
    Load("bolt");
    ASSERT_EQ(Show(Navigate("bolt")), S_OK);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("open in this session")));
    EXPECT_FALSE(IsEditable(Field("Name")));
    EXPECT_FALSE(IsEditable(Field("Colour")));
}

TEST_P(NavigatorFrameTest, AnObjectReservedByAnotherUserIsReadOnlyAtOnce)
{
    // The type's edition mask does not list who has reserved the object.
    ReserveAsOther("bolt");
    ASSERT_EQ(Show(Navigate("bolt")), S_OK);
    EXPECT_FALSE(IsEditable(Field("Name")));
    EXPECT_FALSE(IsEditable(Field("Count")));

    ReserveAsOther("bolt", false);
    ASSERT_EQ(Show(Navigate(CreatePart("nut"))), S_OK);
    EXPECT_TRUE(IsEditable(Field("Name")));
}

TEST_P(NavigatorFrameTest, AnExtensionOfAnotherOwnerIsReadOnly)
{
    Define({.name = "Owned", .attributes = {{.name = "Title"}, {.name = "Owner", .masks = {}}}});
    Define({.name = "Review",
            .extension = ZYNExtensionKind::Applicative,
            .attributes = {{.name = "Verdict"}, {.name = "Owner"}}});
    // An extension whose edition mask does not list its owner.
    Define({.name = "Audit",
            .extension = ZYNExtensionKind::Applicative,
            .attributes = {{.name = "Finding"}, {.name = "Owner", .masks = {}}}});
    for (const char* owner : {"ALICE", "bob"}) {
        Show(Navigate(
            Create({.id = owner, .type = "Owned", .extensions = {"Review", "Audit"}, .values = {{"Owner", owner}}})));
        EXPECT_TRUE(IsEditable(Field("Title")));
        EXPECT_EQ(IsEditable(Field("Verdict")), owner != std::string(kOtherUser));
        EXPECT_EQ(IsEditable(Field("Finding")), owner != std::string(kOtherUser));
    }
}

TEST_P(NavigatorFrameTest, TheStatusLightFollowsTheEdits)
{
    Show(Navigate("bolt"));
    const ZYNDialog& light = *FindCommand<ZYNDialog>(*_frame, "QELPLMLabel");
    Enter(Field("Count"), "-1");
    EXPECT_EQ(light.GetIconName(), "I_RedLight");
    EXPECT_THAT(light.GetShortHelp().CStr(), HasSubstr(kNegativeCount));
    Enter(Field("Count"), "2");
    EXPECT_TRUE(light.GetIconName().StartsWith("I_GreenLight"));
}

using NavigatorFrameSaving = ApplicationTest;

TEST_F(NavigatorFrameSaving, AModelReachesTheSessionOnlyOnceItsChecksPass)
{
    const ZYNIPLMComponent_var bolt = Load(CreatePart("bolt"));
    const auto model = Make<ZYNPLMMetaDataFrameModel>(bolt.Get(), ZYNListValZYNBaseUnknown_var(), ZYNRawCollint());
    auto* const frame = new ZYNImmQELPLMAttrFrame(ZYNGetMainWindow());
    const ZYNIInstance_var proxy = ProxyOf(*model->GetWorkingModel());

    proxy->SetContent("Count", -1);
    const ZYNStatus status = frame->SaveModelInSession(bolt.Get(), model.Get());
    ASSERT_TRUE(Failed(status));
    EXPECT_THAT(ZYNPLMMngtBLCheckError::TakeLastError(status)->GetReport().CStr(), HasSubstr(kNegativeCount));

    proxy->SetContent("Count", 3);
    EXPECT_EQ(frame->SaveModelInSession(bolt.Get(), model.Get()), S_OK);
    EXPECT_EQ(Stored("bolt", "Count"), 3);
}

/// Bolt, loaded from a store in a file, with Count 1 stored and 3 typed in its model.
class NavigatorFrameSavingInAFile : public NavigatorFrameSaving
{
protected:
    NavigatorFrameSavingInAFile()
    {
        CreatePart("bolt", {{"Count", 1}});
        RunUntilIdle();
        _bolt = Load("bolt");
        _model = Make<ZYNPLMMetaDataFrameModel>(_bolt.Get(), ZYNListValZYNBaseUnknown_var(), ZYNRawCollint());
        ProxyOf(*_model->GetWorkingModel())->SetContent("Count", 3);
    }

    ZYNStatus Save() const { return _frame->SaveModelInSession(_bolt.Get(), _model.Get()); }

    TemporaryFolder _folder;
    ZYNUnicodeString _path = OpenStoreIn(_folder.Path());
    ZYNIPLMComponent_var _bolt;
    ZYNPLMMetaDataFrameModel_var _model;
    ZYNImmQELPLMAttrFrame* _frame = new ZYNImmQELPLMAttrFrame(ZYNGetMainWindow());
};

TEST_F(NavigatorFrameSavingInAFile, AModelThatTheStoreCannotKeepFailsAndStaysModified)
{
    ZYNStatus status = S_OK;
    {
        const FullDisk full;
        status = Save();
        RunUntilIdle();
    }
    ASSERT_TRUE(Failed(status));
    EXPECT_THAT(ZYNError::ZYNGetLastError(status)->GetNLSMessage().CStr(), HasSubstr("I/O error"));
    EXPECT_EQ(Stored("bolt", "Count"), 1);

    EXPECT_EQ(Save(), S_OK);
    EXPECT_EQ(Stored("bolt", "Count"), 3);
}

TEST_F(NavigatorFrameSavingInAFile, AModelIsNeverSavedOverWhatAnotherUserCommittedWhileTheStoreWasBusy)
{
    WriteAsOtherIn(_path, "bolt", {{"Count", 9}});
    {
        const StoreWriter writer(_path);
        const ZYNStatus status = Save();
        ASSERT_TRUE(Failed(status));
        EXPECT_THAT(ZYNPLMMngtBLCheckError::TakeLastError(status)->GetReport().CStr(),
                    AllOf(HasSubstr("in use by another program"), HasSubstr("changed since it was read")));
        RunUntilIdle();
    }

    for (int again = 0; again < 2; ++again) {
        const ZYNStatus status = Save();
        ASSERT_TRUE(Failed(status));
        EXPECT_THAT(ZYNPLMMngtBLCheckError::TakeLastError(status)->GetReport().CStr(),
                    HasSubstr("\"bolt\" has been changed since it was read"));
        RunUntilIdle();
    }
    EXPECT_EQ(Stored("bolt", "Count"), 9);
}
