#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"

#include "platform/dialogs/Controls.h"
#include "platform/plm/CopyDialog.h"
#include "platform/plm/Facts.h"
#include "platform/plm/Services.h"
#include "platform/widgets/Buttons.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kReadyIcon = "I_ZYNImmCommitProperties.png";
constexpr const char* kRefusedIcon = "I_ZYNImmCommitPropertiesKO.png";
constexpr const char* kFinaliseIcon = "I_ZYNImmCommitPropertiesFinalize.png";
constexpr const char* kWarningIcon = "I_ZYNImmCommitPropertiesWithWarning.png";
// A classic light.
constexpr const char* kGreenLight = "I_GreenLightForEditProperties";
constexpr const char* kRedLight = "I_RedLight";

/// One listener, a commit button as the properties panel has it, and the parts "bolt" and "nut".
class ListenerTest : public ApplicationTest
{
protected:
    ListenerTest()
    {
        CreatePart("bolt", {{"Notes", "old"}, {"Length", 0.5}, {"Colour", "red"}}, {"TestCoating"});
        CreatePart("nut");
    }

    ZYNIInstance_var Open(const ZYNIPLMComponent_var& iObject)
    {
        ZYNIInstance_var proxy;
        EXPECT_EQ(ZYNPLMFrameServices::GenerateProxyFromComponent(iObject, ModeCode::Edition, proxy, InOut(_listener),
                                                                  nullptr, true, true, true, true),
                  S_OK);
        _listener->SetProxyWithExtFlag();
        return proxy;
    }

    /// Opens the object with the button as its light.
    ZYNIInstance_var Show(const ZYNIPLMComponent_var& iObject)
    {
        ZYNIInstance_var proxy = Open(iObject);
        Mark(proxy, Internal::kAccessibility, TextOf(proxy, Internal::kAccessibility));
        _listener->SetSingleErrorDisplayFlag();
        _listener->AddAssociatedStatusVisu(proxy, _button, kReadyIcon, kRefusedIcon, kFinaliseIcon,
                                           kNothingToCommitIcon);
        return proxy;
    }

    static void Edit(const ZYNIInstance_var& ioProxy, const char* iAttribute, const ZYNDatum& iValue)
    {
        ASSERT_EQ(ioProxy->SetContent(iAttribute, iValue), S_OK);
        ZYNPLMFrameServices::Propagate(ioProxy, true, {}, iAttribute);
        RunEvent(ioProxy, Event::CheckAttributesModification);
    }

    static void Mark(const ZYNIInstance_var& ioProxy, const char* iInternal, const ZYNUnicodeString& iText)
    {
        ZYNPLMAttributeUtilities::AddAttribute(iInternal, iText, ioProxy);
    }

    static ZYNStatus Commit(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iComponents)
    {
        return RunEvent(iProxy, Event::CommitProxy, iComponents).value();
    }

    static ZYNListValZYNString Modified(const ZYNIInstance_var& iProxy)
    {
        return ZYNPLMProxyListener::ModifiedAttributesOf(iProxy);
    }

    std::string Tooltip() const { return _button->GetTooltip().CStr(); }

    /// The rows of the error panel, which is closed again.
    std::vector<std::string> DisplayedErrors() const
    {
        _listener->DisplayError();
        RunUntilIdle();
        std::vector<std::string> rows = ShownErrors();
        if (QWidget* const panel = TryFind("PLMLockErrorPanel"))
            panel->close();
        RunUntilIdle();
        return rows;
    }

    ZYNPLMProxyListener_var _listener;
    ZYNVidCtlButton* const _button = ZYNVidCtlButton::CreateButton(nullptr, "CommitButton");
};

// Editing and committing, for both kinds of object

enum class Kind { Navigator, InSession };

class CommitTest : public ListenerTest, public testing::WithParamInterface<Kind>
{
protected:
    static ZYNPLMObject_var Object(std::string_view iId)
    {
        return GetParam() == Kind::Navigator ? ZYNPLMObject_var(Navigate(iId)) : ZYNPLMObject_var(Load(iId));
    }

    /// The commit fails, the store keeps its notes and the proxy its own, and the user is told why.
    void ExpectRefusal(const std::string& iReason)
    {
        EXPECT_EQ(Commit(_proxy, {_bolt}), E_FAIL);
        EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("old"));
        EXPECT_EQ(TextOf(_proxy, "Notes"), "new");
        EXPECT_THAT(Modified(_proxy), Contains("Notes"));

        EXPECT_EQ(_button->GetName(), kCommitRefused);
        EXPECT_EQ(_button->GetIcon(), kRefusedIcon);
        EXPECT_THAT(Tooltip(), HasSubstr(iReason));
        EXPECT_THAT(DisplayedErrors(), Contains(HasSubstr(iReason)).Times(1));
    }

    void ExpectSuccess()
    {
        EXPECT_EQ(Commit(_proxy, {_bolt}), S_OK);
        EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("new"));
        EXPECT_TRUE(Modified(_proxy).IsEmpty());
        EXPECT_EQ(_button->GetName(), kCommitAllowed);
        EXPECT_FALSE(_button->GetVisibleFlag());
        EXPECT_THAT(DisplayedErrors(), IsEmpty());
    }

    void SetUp() override { Edit(_proxy, "Notes", "new"); }

    const ZYNPLMObject_var _bolt = Object("bolt");
    const ZYNIInstance_var _proxy = Show(_bolt);
};

INSTANTIATE_TEST_SUITE_P(, CommitTest, testing::Values(Kind::Navigator, Kind::InSession),
                         [](const auto& iCase) { return iCase.param == Kind::Navigator ? "Navigator" : "InSession"; });

TEST_P(CommitTest, AFreshProxyReadsWhatWasCommitted)
{
    Edit(_proxy, "Count", 4);
    Edit(_proxy, "Layers", 2);
    Edit(_proxy, "Tags", ZYNDatumList{"a", "b"});
    Edit(_proxy, "Finish", {});
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("old"));
    ExpectSuccess();

    const ZYNIInstance_var fresh = Open(Object("bolt"));
    EXPECT_EQ(fresh->GetValue("TotalLength")->AsReal(), 2.0);
    EXPECT_EQ(fresh->GetValue("Layers")->AsInteger(), 2);
    EXPECT_EQ(fresh->GetValue("Tags")->Content(), ZYNDatum(ZYNDatumList{"a", "b"}));
    EXPECT_FALSE(fresh->GetValue("Finish")->IsSet());

    // The proxy has the new stamp, and nothing left to write.
    EXPECT_EQ(_listener->CommitProxy(_proxy, {_bolt}), S_FALSE);
    Edit(_proxy, "Count", 5);
    ExpectSuccess();
    EXPECT_EQ(Stored("bolt", "Count"), ZYNDatum(5));
}

TEST_P(CommitTest, OnlyModifiedAttributesAreWritten)
{
    _proxy->RemoveListener(_listener);
    _proxy->SetContent("Supplier", "unheard");
    _proxy->AddListener(_listener);

    ExpectSuccess();
    EXPECT_EQ(Stored("bolt", "Supplier"), ZYNDatum());
}

TEST_P(CommitTest, AFaultyValueStopsTheCommitUntilItIsCorrected)
{
    Edit(_proxy, "Colour", " ");
    ExpectRefusal("mandatory");
    EXPECT_EQ(Commit(_proxy, {}), S_OK) << "without a component only the children are committed";
    Edit(_proxy, "Colour", "blue");

    Edit(_proxy, "Count", -1);
    ExpectRefusal(kNegativeCount);
    Edit(_proxy, "Count", 2);

    Edit(_proxy, "Approved", true);
    EXPECT_EQ(_button->GetName(), kCommitAllowed);
    ExpectRefusal(kNotReleased);
    Edit(_proxy, "Approved", false);
    EXPECT_EQ(_button->GetIcon(), kFinaliseIcon);

    ExpectSuccess();
}

TEST_P(CommitTest, AWarningStopsNothing)
{
    Edit(_proxy, "Ratio", 2.0);
    EXPECT_EQ(_button->GetIcon(), kWarningIcon);
    EXPECT_THAT(Tooltip(), HasSubstr(kHighRatio));
    ExpectSuccess();
}

TEST_P(CommitTest, AStaleStampStopsTheCommit)
{
    WriteAsOther("bolt", {{"Supplier", "Borg"}});
    ExpectRefusal("has been changed since it was read");
    EXPECT_EQ(Stored("bolt", "Supplier"), ZYNDatum("Borg"));
}

TEST_P(CommitTest, AReservationStopsTheCommitUntilItEnds)
{
    Edit(_proxy, "Count", 2);
    ReserveAsOther("bolt");
    ExpectRefusal("reserved by bob");
    ExpectRefusal("reserved by bob");
    ReserveAsOther("bolt", false);
    ExpectSuccess();
}

TEST_P(CommitTest, OneValueThatCannotBeStoredKeepsAllTheOthersOut)
{
    Edit(_proxy, ZYNQynPLMDefinitions::Attribute_majorrevision, "Z");
    Edit(_proxy, "Count", 2);
    EXPECT_EQ(Commit(_proxy, {_bolt}), E_FAIL);
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("old"));
    EXPECT_NE(Stored("bolt", "Count"), ZYNDatum(2));
    EXPECT_EQ(TextOf(_bolt, "Notes"), "old");
    EXPECT_THAT(Modified(_proxy), testing::IsSupersetOf({"Notes", "Count"}));
}

TEST_P(CommitTest, AValueThatCannotBeStoredIsRefusedUnderTheNameThatTheListsGive)
{
    CreatePart("drum", {{"Name", "Drum"}});
    const ZYNPLMObject_var drum = Object("drum");
    const ZYNIInstance_var proxy = Show(drum);
    Edit(proxy, ZYNQynPLMDefinitions::Attribute_reservedby, "eve");

    EXPECT_EQ(Commit(proxy, {drum}), E_FAIL);
    const std::string refusal = R"(of "Drum" cannot be written.)";
    EXPECT_THAT(Tooltip(), HasSubstr(refusal));
    EXPECT_THAT(DisplayedErrors(), Contains(HasSubstr(refusal)).Times(1));
    EXPECT_TRUE(Record("drum").reservedBy.IsEmpty());
}

TEST_P(CommitTest, WhatTheFinalisationSetsIsWrittenToo)
{
    Logic("TestPart").finalization = [](ZYNPLMRuleRun& ioRun) { ioRun.Set("Serial", "S-1"); };
    ExpectSuccess();
    EXPECT_EQ(Stored("bolt", "Serial"), ZYNDatum("S-1"));
}

TEST_P(CommitTest, OnlyAnUnchangedProxyThatPassedIsNotFinalisedAgain)
{
    Edit(_proxy, "Approved", true);
    RunEvent(_proxy, Event::AttributesFinalize);
    ExpectRefusal(kNotReleased);

    Edit(_proxy, "Approved", false);
    RunEvent(_proxy, Event::AttributesFinalize);
    Edit(_proxy, "Approved", true);
    RunEvent(Open(Object("nut")), Event::AttributesFinalize);
    ExpectRefusal(kNotReleased);
    EXPECT_EQ(_listener->CommitProxy(ZYNListValZYNIInstance_var{_proxy}, {_bolt}), E_FAIL);

    int runs = 0;
    Logic("TestPart").finalization = [&](ZYNPLMRuleRun&) { ++runs; };
    RunEvent(_proxy, Event::AttributesFinalize);
    ExpectSuccess();
    EXPECT_EQ(runs, 1);
}

TEST_P(CommitTest, ValuesThatNobodyTookAreNoSuccess)
{
    const std::string failed = "The changes cannot be committed. \nThe changes could not be written to the object.";
    EXPECT_EQ(Commit(_proxy, {nullptr, Make<ZYNIInstance>(TypeNamed("TestPart"))}), E_FAIL);
    EXPECT_THAT(DisplayedErrors(), ElementsAre(failed));

    // The copy dialog is closed.
    _listener->SetPLMCopyContext(true);
    ExpectRefusal(failed.substr(failed.find('\n') + 1));
    _listener->SetPLMCopyContext(false);

    ReserveAsOther("nut");
    EXPECT_EQ(Commit(_proxy, {Load("nut"), _bolt}), E_FAIL);
    EXPECT_THAT(Modified(_proxy), ElementsAre("Notes"));
}

TEST_P(CommitTest, DuringACopyTheOriginalIsLeftAlone)
{
    ZYNPLMCopyDlgMngt::Get().SetState(ZYNPLMCopyDlgMngt::State::Active);
    EXPECT_EQ(Commit(_proxy, {_bolt}), S_OK);
    EXPECT_EQ(ZYNPLMCopyDlgMngt::Get().GetValues(_bolt->GetPLMID()).at("Notes"), ZYNDatum("new"));

    Edit(_proxy, "Notes", "newer");
    EXPECT_EQ(_listener->CommitProxy(ZYNListValZYNIInstance_var{_proxy}, {_bolt}), S_OK);
    EXPECT_EQ(ZYNPLMCopyDlgMngt::Get().GetValues(_bolt->GetPLMID()).at("Notes"), ZYNDatum("newer"));
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("old"));
    EXPECT_TRUE(Modified(_proxy).IsEmpty());
}

TEST_P(CommitTest, AListIsWrittenWholeOrNotAtAll)
{
    const ZYNPLMObject_var nut = Object("nut");
    const ZYNIInstance_var nutProxy = Open(nut);
    const auto commitBoth = [&] { return _listener->CommitProxy({_proxy, nutProxy}, {_bolt, nut}); };

    Edit(nutProxy, "Count", -1);
    EXPECT_EQ(commitBoth(), E_FAIL);
    Edit(nutProxy, "Count", 7);
    ReserveAsOther("nut");
    EXPECT_EQ(commitBoth(), E_FAIL);
    EXPECT_THAT(DisplayedErrors(), Contains(HasSubstr("reserved by bob")).Times(2));
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("old"));

    ReserveAsOther("nut", false);
    EXPECT_EQ(commitBoth(), S_OK);
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("new"));

    Edit(nutProxy, "Count", 8);
    EXPECT_EQ(commitBoth(), S_OK);
    EXPECT_EQ(Stored("nut", "Count"), ZYNDatum(8));
}

TEST_P(CommitTest, EmptyElementsDoNotShiftAList)
{
    const ZYNPLMObject_var nut = Object("nut");
    const ZYNPLMRecord nutBefore = Record("nut");

    EXPECT_EQ(_listener->CommitProxy({_proxy, nullptr}, {nullptr, nut}), E_FAIL);
    EXPECT_THAT(Modified(_proxy), ElementsAre("Notes"));
    EXPECT_EQ(_listener->CommitProxy({nullptr, _proxy}, {nut, _bolt}), S_OK);
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("new"));
    EXPECT_EQ(Record("nut").values, nutBefore.values);
}

/// Another user writes the object as soon as it has taken its first value.
class Interloper final : public ZYNIInstanceListener
{
public:
    ZYNStatus AttributeChanged(const ZYNIInstance_var&, const ZYNUnicodeString&, const ZYNIValue_var&) override
    {
        if (!std::exchange(_hasWritten, true))
            World::WriteAsOther("bolt", {{"Supplier", "Borg"}});
        return S_OK;
    }

private:
    bool _hasWritten = false;
};

TEST_F(ListenerTest, AProxyGoesIntoItsInSessionObjectInOneWriteAndAnotherUsersLaterCommitIsNeverOverwritten)
{
    const ZYNPLMAuthoringObject_var bolt = Load("bolt");
    const ZYNIInstance_var proxy = Show(bolt);
    Edit(proxy, "Notes", "new");
    Edit(proxy, "Count", 2);
    const auto interloper = Make<Interloper>();
    bolt->AddListener(interloper);

    // Nobody writes between the values of one commit: they are one write.
    EXPECT_EQ(Commit(proxy, {bolt}), S_OK);
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("new"));
    EXPECT_EQ(Stored("bolt", "Count"), ZYNDatum(2));
    RunPending();
    ASSERT_EQ(Stored("bolt", "Supplier"), ZYNDatum("Borg"));

    // The proxy holds the stamp of its own write, which the other user's commit has replaced.
    Edit(proxy, "Count", 3);
    EXPECT_EQ(Commit(proxy, {bolt}), E_FAIL);
    EXPECT_THAT(Tooltip(), HasSubstr("has been changed since it was read"));
    EXPECT_TRUE(Modified(proxy).Contains("Count"));

    // Read again, as a refresh does, the object takes what the other user committed; the proxy read before that
    // commit is still refused, and one read since commits.
    ASSERT_FALSE(bolt->Reload());
    EXPECT_EQ(Commit(proxy, {bolt}), E_FAIL);
    EXPECT_EQ(Stored("bolt", "Count"), ZYNDatum(2));
    const ZYNIInstance_var again = Show(bolt);
    Edit(again, "Count", 3);
    // The listener's status still holds the refusal of the older proxy.
    Commit(again, {bolt});
    EXPECT_TRUE(Modified(again).IsEmpty());
    EXPECT_EQ(Stored("bolt", "Count"), ZYNDatum(3));
    EXPECT_EQ(Stored("bolt", "Supplier"), ZYNDatum("Borg"));
}

/// A reference with many attributes, and an instance of it, that a writer in another process commits through the
/// listener, one generation of values after the other. As on one click in the panel: the reference, then the instance.
class KilledCommitTest : public ListenerTest
{
protected:
    static constexpr int kAttributes = 40;

    KilledCommitTest()
    {
        ZYNTypeDefinition wide{.name = "TestWidePart"};
        for (int i = 1; i <= kAttributes; ++i)
            wide.attributes.Append({.name = AttributeOf(i), .type = "Integer"});
        Define(wide);

        EXPECT_FALSE(Session().OpenStore(_path));
        CreateInstance("wide.1", CreatePart("frame"), Create({.id = "wide", .type = "TestWidePart"}));
        RunPending();
        // The writers open the file themselves, and the test reads it afresh each time.
        EXPECT_FALSE(Session().OpenStore(_folder.Path() + "/elsewhere.store"));
    }

    static ZYNString AttributeOf(int iNumber) { return "A" + std::to_string(iNumber); }

    /// Says so on the pipe once it has committed once, and goes on until it is killed.
    [[noreturn]] void CommitUntilKilled(int iReady)
    {
        if (Session().OpenStore(_path))
            _exit(2);
        const ZYNPLMAuthoringObject_var reference = Load("wide");
        const ZYNPLMAuthoringObject_var instance = Load("wide.1");
        const ZYNIInstance_var referenceProxy = Open(reference);
        const ZYNIInstance_var instanceProxy = Open(instance);
        for (int generation = reference->GetValue("A1")->Content().ToInteger().value_or(0) + 1;; ++generation) {
            for (int i = 1; i <= kAttributes; ++i)
                referenceProxy->SetContent(AttributeOf(i), generation);
            instanceProxy->SetContent("Position", generation);
            if (Commit(referenceProxy, {reference}) != S_OK || Commit(instanceProxy, {instance}) != S_OK)
                _exit(3);
            RunPending();
            if (iReady >= 0 && (write(iReady, "+", 1) != 1 || close(std::exchange(iReady, -1)) != 0))
                _exit(4);
        }
    }

    /// The generation that the store holds. The test fails unless all the values are of it.
    int StoredGeneration() const
    {
        const std::unique_ptr<ZYNPLMStore> store = ZYNPLMStore::Open(_path).Require();
        const ZYNPLMValues values = store->Read("wide").value.values;
        const ZYNDatum generation = values.contains("A1") ? values.at("A1") : ZYNDatum();
        for (int i = 1; i <= kAttributes; ++i)
            EXPECT_EQ(values.contains(AttributeOf(i)) ? values.at(AttributeOf(i)) : ZYNDatum(), generation) << i;
        EXPECT_EQ(store->Read("wide.1").value.values["Position"], generation);
        return generation.ToInteger().value_or(0);
    }

    TemporaryFolder _folder;
    ZYNUnicodeString _path = _folder.Path() + "/objects.store";
};

TEST_F(KilledCommitTest, ACommitThatIsKilledLeavesTheObjectAndItsInstanceWhollyOldOrWhollyNew)
{
    constexpr int kRounds = 20;
    constexpr unsigned kLongestWaitInMicroseconds = 30'000;
    std::mt19937 random(kRounds);
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            close(ready[0]);
            CommitUntilKilled(ready[1]);
        }
        close(ready[1]);
        char signal = 0;
        const bool started = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        if (started)
            usleep(random() % kLongestWaitInMicroseconds);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);

        EXPECT_GE(StoredGeneration(), round + 1);
    }
}

// Proxy trees

class TreeCommitTest : public ListenerTest
{
protected:
    void SetUp() override
    {
        CreateShape("body", "bolt");
        _root = Show(Load("bolt"));
        _shape = _root->GetChildren()[1]->GetChildren()[1];
        Edit(_root, "Notes", "new");
    }

    ZYNIInstance_var _root;
    ZYNIInstance_var _shape;
};

TEST_F(TreeCommitTest, AChildThatFailsStopsItsParentAndTellsWhy)
{
    Edit(_shape, "Facets", 12);
    ReserveAsOther("body");
    EXPECT_EQ(Commit(_root, {Load("bolt")}), E_FAIL);
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("old"));

    const auto collector = Make<ZYNPLMMngtBLCheckError>("CheckError", kCheckCatalog);
    EXPECT_EQ(RunEvent(_root, Event::GetErrors, {collector}), E_FAIL);
    EXPECT_TRUE(collector->GetReport().Contains("reserved by bob"));

    ReserveAsOther("body", false);
    EXPECT_EQ(Commit(_root, {Load("bolt")}), S_OK);
    EXPECT_EQ(Stored("body", "Facets"), ZYNDatum(12));
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("new"));
}

TEST_F(TreeCommitTest, TheParentsOldFailureDoesNotRefuseTheRetry)
{
    ReserveAsOther("bolt");
    EXPECT_EQ(Commit(_root, {Load("bolt")}), E_FAIL);
    ReserveAsOther("bolt", false);

    Edit(_shape, "Facets", 12);
    EXPECT_EQ(Commit(_root, {Load("bolt")}), S_OK);
    EXPECT_EQ(Stored("bolt", "Notes"), ZYNDatum("new"));
}

TEST_F(TreeCommitTest, NothingOutlivesTheListenerNotEvenAfterAFailure)
{
    Edit(_shape, "Title", {});
    EXPECT_EQ(Commit(_root, {Load("bolt")}), E_FAIL);

    const ZYNWeakHandle<ZYNIInstance> root = _root.Get(), shape = _shape.Get();
    const ZYNWeakHandle<ZYNPLMProxyListener> listener = _listener.Get();
    _root = _shape = nullptr;
    _listener = nullptr;
    EXPECT_FALSE(root || shape || listener);
}

// Events

TEST_F(ListenerTest, TheRecordHoldsEachEditedAttributeOnceInOrder)
{
    Define({.name = "Gauge",
            .attributes = {{.name = "Size"},
                           {.name = "SizeClass"},
                           {.name = "My_Internal_Note"},
                           {.name = "Reading", .computed = true}}});
    const ZYNIInstance_var proxy = Open(Load(Create({.id = "gauge", .type = "Gauge"})));

    for (const char* attribute : {"SizeClass", "Reading", "My_Internal_Note", "Size", "SizeClass"})
        Edit(proxy, attribute, "x");
    EXPECT_EQ(TextOf(proxy, Internal::kModifiedAttributes), "@SizeClass@Size");
}

TEST_F(ListenerTest, FindingsAreShownAfterEachEditAndTheirEndOnce)
{
    BlockingBoxes boxes;
    const ZYNIInstance_var proxy = Open(Navigate("nut"));
    const auto boxesAfter = [&](int iCount) {
        Edit(proxy, "Count", iCount);
        RunEvent(proxy, Event::DisplayAttributesErrors);
        return boxes.TakeTexts();
    };

    EXPECT_THAT(boxesAfter(1), IsEmpty());
    EXPECT_THAT(boxesAfter(-1), ElementsAre(HasSubstr("Error in Count of nut : The count cannot be negative.")));
    EXPECT_THAT(boxesAfter(2), ElementsAre("No error remains."));
    EXPECT_THAT(boxesAfter(3), IsEmpty());
}

TEST_F(ListenerTest, ACoupledProxyIsInitialisedFromItsSource)
{
    ZYNIInstance_var source, coupled;
    for (ZYNIInstance_var* proxy : {&source, &coupled})
        ZYNPLMFrameServices::GenerateProxy(TypeNamed("TestPart"), ModeCode::Creation, *proxy, InOut(_listener),
                                           nullptr);

    Edit(source, "Notes", "handed on");
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kCopyTo, coupled, source);
    EXPECT_EQ(TextOf(coupled, "Notes"), "handed on");
    EXPECT_FALSE(coupled->HasDynamicAttribute(Internal::kInitBLFailed));

    for (const bool olderRoute : {false, true}) {
        const ZYNUnicodeString reason = olderRoute ? "No number is left." : "No name is left.";
        Session().SetFact(ZYNSessionFact::kOlderCreation, olderRoute);
        Logic("TestPart").initialization = [reason](ZYNPLMRuleRun& ioRun) { ioRun.Fail(reason); };
        RunEvent(coupled, Event::InitializeProxy);
        EXPECT_EQ(TextOf(coupled, Internal::kInitBLFailed), reason);
    }
}

TEST_F(ListenerTest, ASheetEditReachesTheSelectedProxiesThatMayTakeIt)
{
    const auto selected = [&](const char* iId) {
        ZYNIInstance_var proxy = Open(Navigate(CreatePart(iId, {{"Length", 0.5}})));
        Mark(proxy, Internal::kSelectedInSheetEditor, Internal::kSelected);
        return proxy;
    };
    const auto edited = selected("a"), peer = selected("b");
    const auto locked = selected("c"), readOnly = selected("d"), deselected = selected("e");
    Mark(locked, Internal::kAccessibility, Reason::kLockUser);
    readOnly->GetValue("Count")->SetReadOnly(true);
    Mark(deselected, Internal::kSelectedInSheetEditor, Internal::kSelected);
    Mark(deselected, Internal::kSelectedInSheetEditor, {});

    edited->SetContent("Count", -4);
    Mark(edited, Internal::kModifiedAttribute, "Count");

    EXPECT_THAT(Modified(peer), ElementsAre("Count", "TotalLength"));
    ZYNString status;
    _listener->GetIconStatus(peer, status);
    EXPECT_EQ(status, "Error");
    for (const ZYNIInstance_var& untouched : {locked, readOnly, deselected})
        EXPECT_TRUE(Modified(untouched).IsEmpty());
}

// Lights

TEST_F(ListenerTest, TheButtonListsWhatItsProxiesHaveToCommit)
{
    const ZYNIInstance_var bolt = Show(Navigate("bolt")), nut = Show(Navigate("nut"));
    EXPECT_FALSE(_button->GetVisibleFlag());
    EXPECT_EQ(Tooltip(), "There is nothing to commit.");

    Mark(nut, Internal::kAttributeBeingEdited, "Supplier");
    EXPECT_TRUE(_button->GetVisibleFlag());
    Edit(bolt, "Notes", "new");
    EXPECT_EQ(_button->GetIcon(), kReadyIcon);
    EXPECT_EQ(Tooltip(), "Attributes to commit:\n   Notes\n   Supplier");

    _listener->SetPLMCopyContext(true);
    _listener->SetSheetEditorCallFlag();
    RunEvent(bolt, Event::CommitSuccessFul);
    EXPECT_EQ(Tooltip(), "There is nothing to save.");
}

TEST_F(ListenerTest, TheButtonTellsWhyAnObjectMayNotBeEdited)
{
    const ZYNIInstance_var bolt = Show(Navigate("bolt")), nut = Show(Navigate("nut"));
    const auto nameWith = [&](const ZYNIInstance_var& iProxy, const char* iReasons) {
        Mark(iProxy, Internal::kAccessibility, iReasons);
        return _button->GetName();
    };

    EXPECT_EQ(nameWith(nut, "NotEditableLockUser"), kCommitRefused);
    EXPECT_EQ(Tooltip(), "The object cannot be edited at present.\nThe object is reserved by another user.");

    _listener->SetNoKOReason(Reason::kIsERObject);
    EXPECT_EQ(nameWith(nut, Reason::kIsERObject), kCommitAllowed);

    _listener->CommitIfAtLeastOneEntityOK();
    EXPECT_EQ(nameWith(nut, Reason::kLockUser), kCommitAllowed);
    EXPECT_EQ(nameWith(bolt, Reason::kNotEditable), kCommitRefused);
    EXPECT_EQ(Tooltip(), "The object is reserved by another user.");
}

TEST_F(ListenerTest, AClassicLightShowsTheErrorsOfItsType)
{
    const ZYNIInstance_var proxy = Open(Navigate("bolt"));
    auto* const main = new ZYNDlgLabel(ZYNGetMainWindow(), "Main");
    auto* const coating = new ZYNDlgLabel(ZYNGetMainWindow(), "Coating");
    RunEvent(proxy, Event::UpdateStatusUI, {main});
    _listener->AddAssociatedStatusVisu(proxy, TypeNamed("TestCoating"), coating);
    _listener->SetCreationFlag();

    Edit(proxy, "Colour", {});
    EXPECT_EQ(main->GetIconName(), kGreenLight);
    EXPECT_EQ(coating->GetIconName(), kRedLight);
    EXPECT_TRUE(coating->GetShortHelp().Contains("Colour"));

    Edit(proxy, "Colour", "blue");
    EXPECT_EQ(coating->GetIconName(), kGreenLight);
    Edit(proxy, "Name", {});
    EXPECT_EQ(main->GetIconName(), kRedLight);
    EXPECT_EQ(coating->GetIconName(), kGreenLight);
}

TEST_F(ListenerTest, AClassicLightShowsWhatConcernsTheWholeObject)
{
    const ZYNPLMObject_var bolt = Navigate("bolt");
    const ZYNIInstance_var proxy = Open(bolt);
    auto* const light = new ZYNDlgLabel(ZYNGetMainWindow(), "Light");
    RunEvent(proxy, Event::UpdateStatusUI, {light});

    Edit(proxy, "Ratio", 2.0);
    EXPECT_EQ(light->GetIconName(), kGreenLight);
    EXPECT_TRUE(light->GetShortHelp().Contains(kHighRatio));

    ReserveAsOther("bolt");
    EXPECT_EQ(Commit(proxy, {bolt}), E_FAIL);
    EXPECT_EQ(light->GetIconName(), kRedLight);
    EXPECT_TRUE(light->GetShortHelp().Contains("reserved by bob"));
}

TEST_F(ListenerTest, ANewLightTakesOverOnRequestOrWhenTheOldOneIsGone)
{
    const ZYNIInstance_var proxy = Open(Navigate("bolt"));
    Edit(proxy, "Count", -1);
    const auto addLight = [&] {
        auto* const light = new ZYNDlgLabel(ZYNGetMainWindow(), "Light");
        RunEvent(proxy, Event::UpdateStatusUI, {light});
        return light;
    };

    addLight()->Destroy();
    EXPECT_EQ(addLight()->GetIconName(), kRedLight);
    EXPECT_EQ(addLight()->GetIconName(), "");
    _listener->SetReplaceVisuStatus();
    EXPECT_EQ(addLight()->GetIconName(), kRedLight);
}

TEST_F(ListenerTest, TheApplicationIsModalWhileTheButtonShows)
{
    WITH_SWITCHES("ActivateModalBehaviorInAttributes=1");
    std::optional<bool> modal;
    ZYNEventSubscriber application;
    application.AddCallback(
        ZYNPLMGenericServices::GetModalEventManager(), kEventOf<ZYNPLMModalNotif>,
        [&](const ZYNNotification& iNews) { modal = dynamic_cast<const ZYNPLMModalNotif&>(iNews).getModal(); });

    const ZYNPLMObject_var bolt = Navigate("bolt");
    const ZYNIInstance_var proxy = Show(bolt);
    EXPECT_EQ(modal, false);
    Edit(proxy, "Notes", "new");
    EXPECT_EQ(modal, true);
    Commit(proxy, {bolt});
    EXPECT_EQ(modal, false);
}

} // namespace
