#include "classic_frames/ZYNPLMAttrFrame.h"
#include "core/TurnCommit.h"
#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/ZYNImmQELPLMAttrFrame.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/Sheet.h"
#include "widget_frames/ZYNPLMAttributesCmd.h"

#include "platform/plm/NavigatorServices.h"
#include "platform/plm/PathElement.h"
#include "platform/plm/Space.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

/// A classic frame on the screen that checks and commits an object with its extensions at one OK.
class ClassicOK
{
public:
    virtual ~ClassicOK() = default;

    virtual ZYNStatus Show(const ZYNIPLMComponent_var& iObject) = 0;
    /// The field of the attribute, on the screen.
    virtual QWidget& Field(std::string_view iAttribute) = 0;
    virtual ZYNStatus Commit() = 0;
};

/// The frame of the property sheet, in either attribute edition.
class NavigatorFrameOK : public ClassicOK
{
public:
    using Operation = ZYNStatus (ZYNImmQELPLMAttrFrame::*)();

    NavigatorFrameOK(Operation iCommit, bool iOlder)
        : _older("ForceOldAttributeEdition", iOlder ? "1" : nullptr), _isOlder(iOlder), _commit(iCommit)
    {
        _dialog->Attach4Sides(_frame);
        _dialog->SetVisibility(ZYNDlgVisibility::Shown);
    }

    ZYNStatus Show(const ZYNIPLMComponent_var& iObject) override
    {
        return _frame->SetPLMObject(iObject.Get(), /*iCheckInSession=*/true, /*iCreation=*/false);
    }
    QWidget& Field(std::string_view iAttribute) override
    {
        return FindField(_isOlder ? "zone" + std::string(iAttribute) : std::string(iAttribute));
    }
    ZYNStatus Commit() override { return std::invoke(_commit, _frame); }

private:
    ScopedVariable _older;
    bool _isOlder;
    Operation _commit;
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    ZYNImmQELPLMAttrFrame* _frame = new ZYNImmQELPLMAttrFrame(_dialog);
};

/// The tab container, with a page for the object and one for its extension.
class PagesOK : public ClassicOK
{
public:
    PagesOK() { _dialog->SetVisibility(ZYNDlgVisibility::Shown); }

    ZYNStatus Show(const ZYNIPLMComponent_var& iObject) override
    {
        return _tabs->SetPLMComponent(iObject.Get(), /*iCheckInSession=*/true, /*iCreation=*/false);
    }
    QWidget& Field(std::string_view iAttribute) override
    {
        _tabs->SetSelectedPage(iAttribute == "Colour" ? 1 : 0);
        RunUntilIdle();
        return FindField(iAttribute);
    }
    ZYNStatus Commit() override { return _tabs->CheckandCommitModel(); }

private:
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    ZYNPLMAttrFrame* _tabs = new ZYNPLMAttrFrame(_dialog);
};

/// What stands in the way of the OK.
enum class Obstacle {
    Check,           ///< The object's own check refuses its Count; its extension is valid.
    FullDisk,        ///< The store cannot keep anything.
    BusyStore,       ///< Another program holds the store past the wait.
    FullAfterAWrite, ///< The disk fills up as soon as the store has kept a write.
};

struct ClassicOKCase
{
    const char* road;
    std::function<std::unique_ptr<ClassicOK>()> make;
    Obstacle obstacle;
};

/// Bolt with its coating, in a store in a file: Colour "red" and Count 1 stored.
class ClassicOKTest : public ApplicationTest,
                      public ZYNEventSubscriber,
                      public testing::WithParamInterface<ClassicOKCase>
{
protected:
    ClassicOKTest()
    {
        CreatePart("bolt", {{"Colour", "red"}, {"Count", 1}}, {"TestCoating"});
        RunUntilIdle();
    }

    /// Commits once, with the obstacle in the way; gives the result and what the user was told.
    std::pair<ZYNStatus, std::vector<std::string>> CommitAgainst(ClassicOK& ioOK, Obstacle iObstacle)
    {
        std::optional<FullDisk> full;
        std::optional<StoreWriter> writer;
        if (iObstacle == Obstacle::FullDisk)
            full.emplace();
        if (iObstacle == Obstacle::BusyStore)
            writer.emplace(_path);
        if (iObstacle == Obstacle::FullAfterAWrite)
            AddCallback(Session().GetAttributeEvents(), kEventOf<ZYNPLMAttributesModifiedNotif>, [&] {
                if (!full)
                    full.emplace();
            });

        const ZYNStatus status = ioOK.Commit();
        RunUntilIdle();
        RemoveAllCallbacks();
        full.reset();
        writer.reset();
        return {status, TakeErrors()};
    }

    BlockingBoxes _boxes;
    TemporaryFolder _folder;
    ZYNUnicodeString _path = OpenStoreIn(_folder.Path());
};

std::vector<ClassicOKCase> ClassicOKCases()
{
    using Operation = NavigatorFrameOK::Operation;
    const auto navigatorFrame = [](Operation iCommit, bool iOlder) {
        return [=] { return std::make_unique<NavigatorFrameOK>(iCommit, iOlder); };
    };
    const std::pair<const char*, std::function<std::unique_ptr<ClassicOK>()>> roads[] = {
        {"CheckAndCommit", navigatorFrame(&ZYNImmQELPLMAttrFrame::CheckandCommitModel, false)},
        {"Update", navigatorFrame(&ZYNImmQELPLMAttrFrame::UpDateModel, false)},
        {"OlderCheckAndCommit", navigatorFrame(&ZYNImmQELPLMAttrFrame::CheckandCommitModel, true)},
        {"Pages", [] { return std::make_unique<PagesOK>(); }},
    };
    std::vector<ClassicOKCase> cases;
    for (const auto& [road, make] : roads)
        for (const Obstacle obstacle :
             {Obstacle::Check, Obstacle::FullDisk, Obstacle::BusyStore, Obstacle::FullAfterAWrite})
            cases.push_back({road, make, obstacle});
    return cases;
}

std::string ClassicOKName(const testing::TestParamInfo<ClassicOKCase>& iInfo)
{
    constexpr const char* kObstacles[] = {"Check", "FullDisk", "BusyStore", "FullAfterAWrite"};
    return std::string(iInfo.param.road) + "_" + kObstacles[static_cast<int>(iInfo.param.obstacle)];
}

INSTANTIATE_TEST_SUITE_P(Roads, ClassicOKTest, testing::ValuesIn(ClassicOKCases()), ClassicOKName);

} // namespace

/// The object and its extension are stored together or not at all, as the result says, and a failure is told once.
/// Once the obstacle is gone, the next OK stores both, each model in a write of its own, in one transaction.
TEST_P(ClassicOKTest, OneOKIsStoredWholeOrNotAtAllAndToldOnce)
{
    const Obstacle obstacle = GetParam().obstacle;
    const std::unique_ptr<ClassicOK> ok = GetParam().make();
    ASSERT_EQ(ok->Show(Navigate("bolt")), S_OK);
    RunUntilIdle();
    Enter(ok->Field("Colour"), "blue");
    Enter(ok->Field("Count"), obstacle == Obstacle::Check ? "-1" : "4");
    const std::int64_t writes = Record("bolt").stamp.GetCount();
    constexpr int kModels = 2;

    const auto [status, told] = CommitAgainst(*ok, obstacle);
    const bool stored = status == S_OK;
    EXPECT_TRUE(!stored || obstacle == Obstacle::FullAfterAWrite);
    EXPECT_EQ(Stored("bolt", "Colour"), ZYNDatum(stored ? "blue" : "red"));
    EXPECT_EQ(Stored("bolt", "Count"), stored ? 4 : 1);
    EXPECT_EQ(Record("bolt").stamp.GetCount(), writes + (stored ? kModels : 0));
    if (stored) {
        EXPECT_THAT(told, IsEmpty());
        return;
    }
    const char* const reason = obstacle == Obstacle::Check       ? kNegativeCount
                               : obstacle == Obstacle::BusyStore ? "in use by another program"
                                                                 : "I/O error";
    EXPECT_THAT(told, ElementsAre(HasSubstr(reason)));

    if (obstacle == Obstacle::Check)
        Enter(ok->Field("Count"), "4");
    EXPECT_EQ(ok->Commit(), S_OK);
    RunUntilIdle();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");
    EXPECT_EQ(Stored("bolt", "Count"), 4);
    EXPECT_EQ(Record("bolt").stamp.GetCount(), writes + kModels);
}

namespace {

/// Bolt with its coating, in a store in a file, which a process of its own commits through the property sheet's
/// frame, and which is killed as soon as the store has kept a write.
class KilledClassicCommitTest : public ApplicationTest, public ZYNEventSubscriber
{
protected:
    KilledClassicCommitTest()
    {
        EXPECT_FALSE(Session().OpenStore(_path));
        CreatePart("bolt", {{"Colour", "red"}, {"Count", 1}}, {"TestCoating"});
        RunUntilIdle();
        // The connection must not cross into the writer, which opens the file itself.
        EXPECT_FALSE(Session().OpenStore(_folder.Path() + "/elsewhere.store"));
    }

    [[noreturn]] void CommitUntilTheFirstWriteIsKept()
    {
        if (Session().OpenStore(_path))
            _exit(2);
        auto* const dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
        auto* const frame = new ZYNImmQELPLMAttrFrame(dialog);
        dialog->Attach4Sides(frame);
        dialog->SetVisibility(ZYNDlgVisibility::Shown);
        if (Failed(frame->SetPLMObject(Navigate("bolt").Get(), /*iCheckInSession=*/true, /*iCreation=*/false)))
            _exit(3);
        RunUntilIdle();
        Enter("Colour", "blue");
        Enter("Count", "4");
        AddCallback(Session().GetAttributeEvents(), kEventOf<ZYNPLMAttributesModifiedNotif>,
                    [] { std::raise(SIGKILL); });
        frame->CheckandCommitModel();
        _exit(4);
    }

    TemporaryFolder _folder;
    ZYNUnicodeString _path = _folder.Path() + "/objects.store";
};

} // namespace

TEST_F(KilledClassicCommitTest, AnOKThatIsKilledOnceAWriteIsKeptLeavesTheObjectAndItsExtensionWhollyOldOrWhollyNew)
{
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0)
        CommitUntilTheFirstWriteIsKept();
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);

    const ZYNPLMValues values = ZYNPLMStore::Open(_path).Require()->Read("bolt").Require().values;
    const bool isNew = values.at("Colour") == ZYNDatum("blue");
    EXPECT_EQ(values.at("Count"), ZYNDatum(isNew ? 4 : 1));
}

namespace {

/// A way by which an edit of "two" reaches the store. `Edit` types the count; each try gives what the user was told.
class CommitRoad
{
public:
    virtual ~CommitRoad() = default;

    /// Types the count, which it remembers.
    void Edit(int iCount)
    {
        _typed = iCount;
        Type(iCount);
    }
    int Typed() const { return _typed; }

    virtual std::vector<std::string> Commit() = 0;
    virtual std::vector<std::string> Retry() { return Commit(); }
    /// Whether it asks for a refresh before anything more can be committed.
    virtual bool NeedsRefresh() const { return false; }
    /// Whether "two" is written at all; the instance's road writes only "two.1".
    virtual bool WritesTwo() const { return true; }
    /// Whether the first try fails only after a box has kept what came before it.
    virtual bool KeepsAtABox() const { return false; }
    /// The function is called between the write that a box of the first try kept and the failure of the rest.
    virtual void AtTheBox(std::function<void()> iThen) { _atTheBox = std::move(iThen); }

protected:
    virtual void Type(int iCount) = 0;

    std::function<void()> _atTheBox;

private:
    int _typed = 0;
};

/// The panel, on "two" or on "two.1" in the product tree, or on the search result "two".
class PanelCommitRoad : public CommitRoad
{
public:
    enum class Shows { Reference, Instance, KeptReference, SearchResult };

    explicit PanelCommitRoad(Shows iShows) : _shows(iShows)
    {
        fctCreateZYNPLMAttributesCmd();
        RunUntilIdle();
        if (_shows == Shows::SearchResult)
            Application::SelectResult("two");
        else
            Application::SelectInTree(_shows == Shows::Reference ? "two" : "two.1");
        Click("SwitchEditionButton");
        if (_shows == Shows::KeptReference)
            KeepTheReferenceAtABox();
    }

    void Type(int iCount) override
    {
        if (_shows != Shows::Instance)
            Enter("Count", std::to_string(iCount));
        if (_shows == Shows::Instance || _shows == Shows::KeptReference)
            Enter("Position", std::to_string(iCount));
    }
    std::vector<std::string> Commit() override
    {
        for (const char* button : {kCommitAllowed, kCommitRefused})
            if (IsOnScreen(button)) {
                Click(button);
                break;
            }
        std::vector<std::string> told = _boxes.TakeTexts();
        std::ranges::copy(TakeErrors(), std::back_inserter(told));
        return told;
    }
    std::vector<std::string> Retry() override
    {
        // As the user who types again what the store does not hold.
        if (_shows == Shows::KeptReference && IsEditable("Count"))
            Edit(6);
        return Commit();
    }
    bool NeedsRefresh() const override { return !IsEditable("Count") || IsOnScreen(kCommitRefused); }
    bool WritesTwo() const override { return _shows != Shows::Instance; }
    bool KeepsAtABox() const override { return _shows == Shows::KeptReference; }

private:
    /// The instance's rule shows a box, which commits what was written of the reference before it.
    void KeepTheReferenceAtABox()
    {
        World::Logic("TestInstance").finalization = [this](ZYNPLMRuleRun&) {
            ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notice", ZYNDlgStyle::Notice, "Checked.", "Check");
            if (_atTheBox)
                std::exchange(_atTheBox, {})();
        };
    }

    Shows _shows;
    BlockingBoxes _boxes;
};

/// A frame model of the in-session object, saved in the session.
class ModelCommitRoad : public CommitRoad
{
public:
    ModelCommitRoad()
        : _two(World::Load("two")),
          _model(Make<ZYNPLMMetaDataFrameModel>(_two.Get(), ZYNListValZYNBaseUnknown_var(), ZYNRawCollint()))
    {}

    void Type(int iCount) override { ProxyOf(*_model->GetWorkingModel())->SetContent("Count", iCount); }
    std::vector<std::string> Commit() override
    {
        return TellingOf(_frame->SaveModelInSession(_two.Get(), _model.Get()));
    }

    static std::vector<std::string> TellingOf(ZYNStatus iStatus)
    {
        if (!Failed(iStatus))
            return {};
        const ZYNError_var error = ZYNError::ZYNGetLastError(iStatus);
        const auto findings = As<ZYNPLMMngtBLCheckError>(error);
        return {(findings ? findings->GetReport() : error->GetNLSMessage()).CStr()};
    }

private:
    ZYNIPLMComponent_var _two;
    ZYNPLMMetaDataFrameModel_var _model;
    ZYNImmQELPLMAttrFrame* _frame = new ZYNImmQELPLMAttrFrame(ZYNGetMainWindow());
};

/// A proxy of the in-session object committed with the listener's form for several proxies, and the turn after it.
class ListCommitRoad : public CommitRoad
{
public:
    ListCommitRoad() : _two(World::Load("two"))
    {
        ZYNPLMFrameServices::GenerateProxyFromComponent(_two, ModeCode::Edition, _proxy, InOut(_listener), nullptr,
                                                        true, true, true, true);
    }

    void Type(int iCount) override
    {
        _proxy->SetContent("Count", iCount);
        RunEvent(_proxy, Event::CheckAttributesModification);
    }
    std::vector<std::string> Commit() override
    {
        TurnCommit turn;
        turn.Remember(*_listener, _proxy, _two);
        _listener->CommitProxy(ZYNListValZYNIInstance_var{_proxy}, {_two});
        if (const ZYNError_var unkept = turn.Commit())
            return {unkept->GetNLSMessage().CStr()};
        return ModelCommitRoad::TellingOf(_listener->GetCheckStatus());
    }

private:
    ZYNIPLMComponent_var _two;
    ZYNIInstance_var _proxy;
    ZYNPLMProxyListener_var _listener;
};

/// The classic frame of the search result, in the older attribute edition.
class ClassicCommitRoad : public CommitRoad
{
public:
    ClassicCommitRoad()
    {
        _dialog->Attach4Sides(_frame);
        _dialog->SetVisibility(ZYNDlgVisibility::Shown);
        _frame->SetPLMObject(World::Navigate("two").Get(), /*iCheckInSession=*/true, /*iCreation=*/false);
        RunUntilIdle();
    }

    void Type(int iCount) override { Enter("zoneCount", std::to_string(iCount)); }
    std::vector<std::string> Commit() override
    {
        _frame->CheckandCommitModel();
        RunUntilIdle();
        return TakeErrors();
    }

private:
    ScopedVariable _older{"ForceOldAttributeEdition", "1"};
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    ZYNImmQELPLMAttrFrame* _frame = new ZYNImmQELPLMAttrFrame(_dialog);
};

/// What keeps the first try from storing the edit.
enum class FirstTry {
    Unkept,  ///< The disk is full.
    Refused, ///< Another user committed before it: it is stale.
};

struct RoadCase
{
    const char* road;
    std::function<std::unique_ptr<CommitRoad>()> make;
    FirstTry first;
    /// Whether another user commits after the first try and before the next one.
    bool other;
};

/// "one" and "two", with "two.1" in "one", in a store in a file that another user writes too.
class TwoPartsTest : public ApplicationTest
{
protected:
    TwoPartsTest()
    {
        CreatePart("one", {{"Count", 1}});
        CreatePart("two", {{"Count", 2}});
        CreateInstance("two.1", "one", "two");
        RunUntilIdle();
    }

    TemporaryFolder _folder;
    ZYNUnicodeString _path = OpenStoreIn(_folder.Path());
};

class CommitRoadTest : public TwoPartsTest, public testing::WithParamInterface<RoadCase>
{};

using Shows = PanelCommitRoad::Shows;

template <class Road, auto... iArguments>
std::unique_ptr<CommitRoad> MakeRoad()
{
    return std::make_unique<Road>(iArguments...);
}

std::vector<RoadCase> RoadCases()
{
    struct Road
    {
        const char* name;
        std::function<std::unique_ptr<CommitRoad>()> make;
        /// A box that keeps part of the commit comes after a refusal of the reference.
        bool isRefusable = true;
    };
    const Road roads[] = {
        {"PanelOnTheReference", MakeRoad<PanelCommitRoad, Shows::Reference>},
        {"PanelOnTheInstance", MakeRoad<PanelCommitRoad, Shows::Instance>},
        {"PanelWhereABoxKeptTheReference", MakeRoad<PanelCommitRoad, Shows::KeptReference>, false},
        {"PanelOnTheSearchResult", MakeRoad<PanelCommitRoad, Shows::SearchResult>},
        {"FrameModel", MakeRoad<ModelCommitRoad>},
        {"ListOfProxies", MakeRoad<ListCommitRoad>},
        {"ClassicPages", MakeRoad<ClassicCommitRoad>},
    };
    std::vector<RoadCase> cases;
    for (const Road& road : roads)
        for (const FirstTry first : {FirstTry::Unkept, FirstTry::Refused})
            for (const bool other : {true, false})
                if (first == FirstTry::Unkept || road.isRefusable)
                    cases.push_back({road.name, road.make, first, other});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<RoadCase>& iInfo)
{
    const RoadCase& road = iInfo.param;
    const char* first = road.first == FirstTry::Unkept ? "Unkept" : "Refused";
    return std::string(road.road) + "_" + first + (road.other ? "ThenAnotherUserCommits" : "ThenNobodyElse");
}

INSTANTIATE_TEST_SUITE_P(Roads, CommitRoadTest, testing::ValuesIn(RoadCases()), CaseName);

} // namespace

/// Whatever holds values read before another user's commit writes nothing over it at the next try: the user is told
/// by name, or must refresh first. With nobody else in between, the next try commits.
TEST_P(CommitRoadTest, TheNextTryNeverOverwritesAnotherUsersCommit)
{
    const RoadCase& road = GetParam();
    const std::unique_ptr<CommitRoad> way = road.make();
    way->Edit(3);
    int theirs = 0;
    const auto commitAsOther = [&](int iCount) {
        WriteAsOtherIn(_path, "two", {{"Count", iCount}});
        theirs = iCount;
    };

    // Where a box keeps part of the first try, the other user commits while it is open, before the rest fails.
    const bool commitsAtTheBox = road.other && way->KeepsAtABox();
    std::optional<FullDisk> full;
    if (road.first == FirstTry::Refused) {
        commitAsOther(9);
        way->Commit();
    } else {
        way->AtTheBox([&] {
            if (commitsAtTheBox)
                commitAsOther(8);
            full.emplace();
        });
        if (!way->KeepsAtABox())
            full.emplace();
        way->Commit();
        full.reset();
    }
    RunUntilIdle();
    if (road.other && !commitsAtTheBox)
        commitAsOther(8);

    const std::vector<std::string> told = way->Retry();
    RunUntilIdle();
    if (!theirs) {
        EXPECT_EQ(Stored("two", "Count"), way->WritesTwo() ? way->Typed() : 2);
        return;
    }
    EXPECT_EQ(Stored("two", "Count"), theirs);
    if (way->WritesTwo() && !way->NeedsRefresh()) {
        EXPECT_THAT(told, Contains(HasSubstr("\"two\" has been changed since it was read")));
    }
}

namespace {

/// What reads "two" again in the session, or could, once another user has committed it.
enum class ReadAgain {
    ByAWrite,      ///< A command writes its notes through the navigator's services, under the stamp that it just read.
    ByACompletion, ///< Loaded on demand, it is completed as its occurrence in the tree is displayed.
    ByARefresh,    ///< The user refreshes the panel on it.
    ByACommitOfItsInstance, ///< The user commits only the position of "two.1", and the panel reads both again.
};

struct HeldCase
{
    const char* road;
    std::function<std::unique_ptr<CommitRoad>()> make;
    ReadAgain by;
    /// Whether another user commits "two" first.
    bool other;
};

class HeldValuesTest : public TwoPartsTest, public testing::WithParamInterface<HeldCase>
{
protected:
    static void WriteNotesAsACommand()
    {
        const ZYNPLMAuthoringObject_var two = Load("two");
        const auto mask = ZYNQELNavToolbox::BuildQELNavMask(two->GetPLMID().GetType(), ZYNPLMLookUp::Edition);
        ZYNPLMCEStamp stamp = ZYNQELNavGenericServices::GetPLMInfo(two, *mask).stamp;
        EXPECT_FALSE(ZYNPLMNavPropertiesServices::SetPLMInfo(two, ZYNListValZYNString{"Notes"},
                                                             {ZYNIQynParmFactory::CreateString("", "checked")}, stamp));
    }

    static void DisplayInTheTree()
    {
        const auto path = Make<ZYNPathElement>(ZYNListValZYNBaseUnknown_var{Occurrence("one"), Occurrence("two.1")});
        ZYNBaseUnknown_var reference;
        ZYNBaseUnknown_var instance;
        ZYNPLMFrameServices::GetObjectToDisplay(path.Get(), InOut(reference), InOut(instance));
        ASSERT_EQ(ZYNPLMComponentServicesProtected::GetCompletionLevel(Load("two")), ZYNPLMCompletionLevel::Complete);
    }

    static void ReadInThePanel(ReadAgain iBy)
    {
        BlockingBoxes boxes;
        fctCreateZYNPLMAttributesCmd();
        RunUntilIdle();
        if (iBy == ReadAgain::ByARefresh) {
            SelectInTree("two");
            Click("RefreshButton");
            ASSERT_EQ(TextOf("Count"), Stored("two", "Count").ToText().CStr());
        } else {
            SelectInTree("two.1");
            if (!IsEditable("Position"))
                Click("SwitchEditionButton");
            Enter("Position", "4");
            Click(kCommitAllowed);
            ASSERT_EQ(Stored("two.1", "Position"), 4);
        }
        SelectNothing();
        Click("ClosePanel");
        boxes.TakeTexts();
    }
};

std::vector<HeldCase> HeldCases()
{
    std::vector<HeldCase> cases;
    for (const ReadAgain by :
         {ReadAgain::ByAWrite, ReadAgain::ByACompletion, ReadAgain::ByARefresh, ReadAgain::ByACommitOfItsInstance})
        for (const bool other : {true, false}) {
            cases.push_back({"FrameModel", MakeRoad<ModelCommitRoad>, by, other});
            cases.push_back({"ListOfProxies", MakeRoad<ListCommitRoad>, by, other});
        }
    return cases;
}

std::string HeldCaseName(const testing::TestParamInfo<HeldCase>& iInfo)
{
    const HeldCase& held = iInfo.param;
    static constexpr const char* kBy[] = {"_ByAWrite", "_ByACompletion", "_ByARefresh", "_ByACommitOfItsInstance"};
    return std::string(held.road) + kBy[static_cast<int>(held.by)] +
           (held.other ? "AfterAnotherUsersCommit" : "WithNobodyElse");
}

INSTANTIATE_TEST_SUITE_P(Roads, HeldValuesTest, testing::ValuesIn(HeldCases()), HeldCaseName);

} // namespace

/// Only the panel's reading again brings another user's commit into an object of the session: whatever holds values
/// read from it before that commit is told by name, and commits nothing over it, the panel's reading again
/// notwithstanding. With nobody else in between, it commits.
TEST_P(HeldValuesTest, NoHolderOfOlderValuesCommitsOverAnotherUsersCommit)
{
    const HeldCase& held = GetParam();
    if (held.by == ReadAgain::ByACompletion) {
        SetFact("two", ZYNPLMFact::kLoadedOnDemand);
        RunUntilIdle();
    }
    const std::unique_ptr<CommitRoad> way = held.make();
    way->Edit(3);
    if (held.other)
        WriteAsOtherIn(_path, "two", {{"Count", 9}});

    if (held.by == ReadAgain::ByAWrite)
        WriteNotesAsACommand();
    else if (held.by == ReadAgain::ByACompletion)
        DisplayInTheTree();
    else
        ReadInThePanel(held.by);
    RunUntilIdle();

    const std::vector<std::string> told = way->Commit();
    RunUntilIdle();
    if (held.by == ReadAgain::ByAWrite) {
        EXPECT_EQ(Stored("two", "Notes"), "checked");
    }
    if (!held.other) {
        EXPECT_THAT(told, IsEmpty());
        EXPECT_EQ(Stored("two", "Count"), 3);
        return;
    }
    EXPECT_THAT(told, Contains(HasSubstr("\"two\" has been changed since it was read")));
    EXPECT_EQ(Stored("two", "Count"), 9);
}

namespace {

/// A frame of an application that commits each model its own way: it notes the position of the component, and refuses
/// the one at `refused`.
class ApplicationFrame : public ZYNImmQELPLMAttrFrame
{
public:
    using ZYNImmQELPLMAttrFrame::ZYNImmQELPLMAttrFrame;

    ZYNStatus CommitModel(ZYNIPLMComponent* iComponent, ZYNPLMMetaDataFrameModel* iModel) override
    {
        int position = GetNbModified();
        while (position > 0 && GetModified(position).Get() != iComponent)
            --position;
        committed.push_back(position);
        return position == refused ? E_FAIL : ZYNImmQELPLMAttrFrame::CommitModel(iComponent, iModel);
    }

    std::vector<int> committed;
    int refused = 0;
};

} // namespace

/// Bolt's coating is the first component, bolt itself the second.
TEST_F(ApplicationTest, AnOKCommitsEachModelThroughTheFramesOwnCommitModelAndStoresNoneThatItRefuses)
{
    CreatePart("bolt", {{"Colour", "red"}, {"Count", 1}}, {"TestCoating"});
    BlockingBoxes boxes;
    auto* const dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    auto* const frame = new ApplicationFrame(dialog);
    dialog->Attach4Sides(frame);
    dialog->SetVisibility(ZYNDlgVisibility::Shown);
    ASSERT_EQ(frame->SetPLMObject(Navigate("bolt").Get(), /*iCheckInSession=*/true, /*iCreation=*/false), S_OK);
    RunUntilIdle();
    Enter("Colour", "blue");
    Enter("Count", "4");

    frame->refused = 2;
    EXPECT_EQ(frame->CheckandCommitModel(), E_FAIL);
    EXPECT_THAT(frame->committed, ElementsAre(1, 2));
    EXPECT_EQ(Stored("bolt", "Colour"), "red");
    EXPECT_EQ(Stored("bolt", "Count"), 1);

    // The next OK is another user action.
    RunUntilIdle();
    frame->refused = 0;
    frame->committed.clear();
    EXPECT_EQ(frame->CheckandCommitModel(), S_OK);
    EXPECT_THAT(frame->committed, ElementsAre(1, 2));
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");
    EXPECT_EQ(Stored("bolt", "Count"), 4);
    RunUntilIdle();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

namespace {

/// A frame of an application whose commit of the object notes that it was checked, through the navigator's services,
/// under the stamp that it reads. With `fillsTheDisk`, the disk is full from that note on.
class NotingFrame : public ZYNImmQELPLMAttrFrame
{
public:
    using ZYNImmQELPLMAttrFrame::ZYNImmQELPLMAttrFrame;

    ZYNStatus CommitModel(ZYNIPLMComponent* iComponent, ZYNPLMMetaDataFrameModel* iModel) override
    {
        if (const ZYNStatus status = ZYNImmQELPLMAttrFrame::CommitModel(iComponent, iModel); Failed(status))
            return status;
        if (GetModified(GetNbModified()).Get() != iComponent)
            return S_OK;
        if (fillsTheDisk)
            full.emplace();
        const ZYNIPLMComponent_var object(iComponent);
        const auto mask = ZYNQELNavToolbox::BuildQELNavMask(object->GetPLMID().GetType(), ZYNPLMLookUp::Edition);
        ZYNPLMCEStamp stamp = ZYNQELNavGenericServices::GetPLMInfo(object, *mask).stamp;
        const ZYNError_var refusal = ZYNPLMNavPropertiesServices::SetPLMInfo(
            object, ZYNListValZYNString{"Notes"}, {ZYNIQynParmFactory::CreateString("", "checked")}, stamp);
        return refusal ? ZYNError::GetReturn(ZYNErrorType::Critical, refusal) : S_OK;
    }

    bool fillsTheDisk = false;
    std::optional<FullDisk> full;
};

/// Bolt with its coating, in a store in a file, in a frame that notes each commit. The parameter says whether the
/// store fails to keep the note.
class NotedOKTest : public ApplicationTest, public testing::WithParamInterface<bool>
{
protected:
    NotedOKTest()
    {
        CreatePart("bolt", {{"Colour", "red"}, {"Count", 1}}, {"TestCoating"});
        _dialog->Attach4Sides(_frame);
        _dialog->SetVisibility(ZYNDlgVisibility::Shown);
        RunUntilIdle();
    }

    BlockingBoxes _boxes;
    TemporaryFolder _folder;
    ZYNUnicodeString _path = OpenStoreIn(_folder.Path());
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    NotingFrame* _frame = new NotingFrame(_dialog);
};

INSTANTIATE_TEST_SUITE_P(Store, NotedOKTest, testing::Bool(),
                         [](const auto& iInfo) { return iInfo.param ? "FailingAtTheNote" : "KeepingAll"; });

} // namespace

/// What an application's own commit writes is a part of the OK: stored with the models, under no stamp that the models'
/// writes made stale, or not stored at all with them. After the store's failure, the next OK stores everything.
TEST_P(NotedOKTest, AnOverrideThatWritesANoteIsStoredWithTheModelsOrNotAtAll)
{
    const bool fails = GetParam();
    ASSERT_EQ(_frame->SetPLMObject(Navigate("bolt").Get(), /*iCheckInSession=*/true, /*iCreation=*/false), S_OK);
    RunUntilIdle();
    Enter("Colour", "blue");
    Enter("Count", "4");

    _frame->fillsTheDisk = fails;
    EXPECT_EQ(_frame->CheckandCommitModel() == S_OK, !fails);
    RunUntilIdle();
    _frame->full.reset();
    const std::vector<std::string> told = TakeErrors();
    EXPECT_EQ(Stored("bolt", "Notes") == ZYNDatum("checked"), !fails);
    EXPECT_EQ(Stored("bolt", "Count"), fails ? 1 : 4);
    EXPECT_EQ(Stored("bolt", "Colour"), ZYNDatum(fails ? "red" : "blue"));
    if (!fails) {
        EXPECT_THAT(told, IsEmpty());
        return;
    }
    EXPECT_THAT(told, ElementsAre(HasSubstr("I/O error")));

    _frame->fillsTheDisk = false;
    EXPECT_EQ(_frame->CheckandCommitModel(), S_OK);
    RunUntilIdle();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Stored("bolt", "Notes"), "checked");
    EXPECT_EQ(Stored("bolt", "Count"), 4);
    EXPECT_EQ(Stored("bolt", "Colour"), "blue");
}
