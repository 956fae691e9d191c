/*
 * Runs the product data services against a real store, from search results and in-session objects
 * down to what is written, and the business rules on top. Most tests create records through the
 * support helpers, act through a service, then read the record back to compare values and stamps.
 * Writes of in-session objects gather in a turn that the main loop commits when it runs its
 * pending work, or that a blocking box commits as it opens. A stamp tells whether a record has
 * changed since it was read, so a write with an old one is refused. Lists of the platform count
 * from 1.
 */
#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/knowledge/Factories.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/plm/PathElement.h"
#include "platform/plm/Services.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>

using testing::ElementsAre;

namespace {

using Properties = ZYNPLMNavPropertiesServices;

// An empty handle becomes a text, so a missing error shows up as a failed comparison rather than a
// crash.
ZYNString KeyOf(const ZYNError_var& iError)
{
    return iError ? iError->GetKey() : "no error";
}

// The result is dereferenced at once, so the type has to be known to the dictionary. Edition
// leaves out attributes that are masked for creation alone.
ZYNQELNavInfoAttrMask MaskOf(std::string_view iType)
{
    return *ZYNQELNavToolbox::BuildQELNavMask(ZYNPLMTypeId::Named(iType), ZYNPLMLookUp::Edition);
}

/// The ids of the objects of the notifications of one class.
template <class Notification>
class Hearer : public ZYNEventSubscriber
{
public:
    explicit Hearer(ZYNCallbackManager& ioEvents) { AddCallback(ioEvents, kEventOf<Notification>, &Hearer::Hear); }

    ZYNListValZYNString heard;

private:
    // An object is appended once per notification that lists it, so a repeated id counts the
    // notifications.
    void Hear(const Notification& iNotification)
    {
        for (const ZYNIPLMComponent_var& component : iNotification.ListComponents())
            heard.Append(component->GetPLMID().GetKey());
    }
};

class NavigatorTest : public WorldTest
{
protected:
    // The order of these members matters: the object is read into the info, and the info's reader
    // is what the editable proxy copies its values from.
    ZYNQELNavPLMObj_var _bolt = Navigate(CreatePart("bolt", {{"Count", 2}, {"Colour", "red"}}, {"TestCoating"}));
    ZYNQELNavInfo _info = ZYNQELNavGenericServices::GetPLMInfo(_bolt, MaskOf("TestPart"));
    ZYNIInstance_var _proxy = Properties::ListAttributeValues(_info.reader, MaskOf("TestPart"));
};

using AuthoringTest = WorldTest;

/// Two in-session objects, in a store that other processes open too.
class FailingStoreTest : public WorldTest
{
protected:
    // Commits the creation of both objects, so that a turn failing in a test undoes the test's own
    // writes and not the objects themselves.
    FailingStoreTest() { RunPending(); }

    // Gives "no error" when the set is accepted, since a status of success has no last error.
    static ZYNString Refusal(const ZYNPLMAuthoringObject_var& ioObject, const char* iName, const ZYNDatum& iValue)
    {
        return KeyOf(ZYNError::ZYNGetLastError(ioObject->SetContent(iName, iValue)));
    }
    // Commits without running the main loop, so an action that failed is still the current one
    // afterwards and goes on refusing.
    static ZYNError_var CommitTurn() { return Session().GetStore().CommitTurn(); }

    /// Both agree with the store, values and stamps.
    static void ExpectAsStored(const ZYNPLMAuthoringObject_var& iObject)
    {
        // A copy that can be indexed by name: an attribute the record lacks then reads as an unset
        // value, which is what the object must hold too.
        ZYNPLMRecord record = Record(iObject->GetPLMID().GetKey());
        EXPECT_EQ(iObject->GetStamp(), record.stamp);
        for (const char* name : {"Count", "Notes"})
            EXPECT_EQ(iObject->GetValue(name)->Content(), record.values[name]) << name;
    }

    // The store must be open before the two objects are created, and the folder, declared first,
    // is removed after their handles are released.
    TemporaryFolder _folder;
    ZYNUnicodeString _path = OpenStoreIn(_folder.Path());
    ZYNPLMAuthoringObject_var _bolt = Load(CreatePart("bolt"));
    ZYNPLMAuthoringObject_var _nut = Load(CreatePart("nut"));
};
using MetadataTest = WorldTest;
using PLMSessionTest = WorldTest;

class BusinessLogicTest : public WorldTest
{
protected:
    // Empty when the last error is of another kind, which lets a test tell findings from a plain
    // failure.
    static ZYNHandle<PLMBLAttributesValuationError> Findings(ZYNStatus iStatus)
    {
        return As<PLMBLAttributesValuationError>(ZYNError::ZYNGetLastError(iStatus));
    }

    // A proxy in memory: the rules can be run on it without anything being stored.
    ZYNIInstance_var _part = Make<ZYNIInstance>(TypeNamed("TestPart"));
};

} // namespace

TEST_F(NavigatorTest, AReadGivesTheObjectAndOneEntryForEachExtension)
{
    EXPECT_EQ(_info.stamp, Record("bolt").stamp);
    EXPECT_EQ(_info.reader->GetAttrValue("Count"), "2");
    ASSERT_THAT(_info.entryNames, ElementsAre("PLMCore::TestCoating"));

    // The entry of an extension has the extension's type but the identity of the object that
    // carries it.
    const ZYNIQELNavObjAttrRead_var entry = _info.entryReaders[1];
    EXPECT_EQ(As<ZYNIInstance>(entry)->Type(), TypeNamed("TestCoating"));
    EXPECT_EQ(As<ZYNIPLMComponent>(entry)->GetPLMID(), _bolt->GetPLMID());
    EXPECT_EQ(Properties::ListAttributeValues(entry, MaskOf("TestCoating"))->GetValue("Colour")->AsString(), "red");

    // Objects and masks are paired by position. The second pair fails because a part does not
    // match a mask for shapes, the third because it has neither object nor mask, and neither
    // failure spoils the first.
    const auto infos = ZYNQELNavGenericServices::GetPLMInfoWithExtensions({_bolt, _bolt, nullptr},
                                                                          {MaskOf("TestPart"), MaskOf("TestShape")});
    EXPECT_EQ(infos[1].entryNames, _info.entryNames);
    EXPECT_EQ(KeyOf(infos[2].error), ZYNPLMErrorKey::kNotRetrieved);
    EXPECT_EQ(KeyOf(infos[3].error), ZYNPLMErrorKey::kNotRetrieved);
}

TEST_F(NavigatorTest, TheObjectIsReadOnlyAndItsListedValuesAreEditableCopies)
{
    EXPECT_FALSE(_bolt->GetValue("Count")->IsEditable());
    EXPECT_TRUE(Failed(_bolt->SetContent("Count", 3)));

    EXPECT_TRUE(_proxy->GetValue("Count")->IsEditable());
    // Being a copy does not lift the dictionary's own limits: the serial number stays closed to
    // editing.
    EXPECT_FALSE(_proxy->GetValue("Serial")->IsEditable());
    EXPECT_EQ(_proxy->SetContent("Count", 3), S_OK);
    // The proxy now says 3 while the store still says 2, since a proxy is written by an explicit
    // call.
    EXPECT_EQ(Stored("bolt", "Count"), 2);

    const auto listed = Properties::ListAttributeValues(_info.reader, ZYNListValZYNString{"Count", "Tags"});
    EXPECT_EQ(As<ZYNIQynParm>(listed->values[1])->Content(), 2);
    EXPECT_TRUE(As<ZYNIQynParm>(listed->values[1])->IsEditable());
    // One flag for each name asked for, in the same order: Count has one value, Tags can have
    // several.
    EXPECT_THAT(listed->multiValuedFlags, ElementsAre(0, 1));
    // A name that the type does not know makes the whole request come back empty.
    EXPECT_FALSE(Properties::ListAttributeValues(_info.reader, ZYNListValZYNString{"Nothing"}));
}

TEST_F(NavigatorTest, TheEntriesOfAnObjectAreWrittenInTurnUnderOneStamp)
{
    Hearer<ZYNPLMAttributesModifiedNotif> modified(Session().GetAttributeEvents());
    _proxy->SetContent("Name", "screw");
    // An empty value clears the attribute: Count is missing from the record at the end.
    _proxy->SetContent("Count", {});
    _proxy->SetContent("Notes", "not named");

    // The text "3" is stored as the number 3. The call also puts the new stamp into the info,
    // without which the second write would be refused as stale.
    EXPECT_FALSE(Properties::SetPLMInfo(As<ZYNIPLMComponent>(_info.entryReaders[1]), ZYNListValZYNString{"Layers"},
                                        {ZYNIQynParmFactory::CreateString("", "3")}, _info.stamp));
    // The names decide what is taken from the proxy, so the changed Notes stay behind.
    EXPECT_FALSE(Properties::SetPLMInfo(_bolt, _proxy, {"Name", "Count"}, _info.stamp));

    EXPECT_EQ(Record("bolt").values,
              (ZYNPLMValues{{"Name", "screw"}, {"Finish", "raw"}, {"Colour", "red"}, {"Layers", 3}}));
    // A stamp must survive being turned into text and back, or a caller that keeps it as text
    // could not write again.
    EXPECT_EQ(ZYNPLMCEStamp::Unstream(_info.stamp.Stream()), Record("bolt").stamp);
    EXPECT_EQ(_bolt->GetAlias(), "screw");
    // The two writes touch different entries of one object, and both are announced under the
    // object's id.
    EXPECT_THAT(modified.heard, ElementsAre("bolt", "bolt"));
}

TEST_F(NavigatorTest, ARefusedWriteSaysWhyAndChangesNothing)
{
    Hearer<ZYNPLMAttributesModifiedNotif> modified(Session().GetAttributeEvents());
    const auto write = [&](const char* iName) {
        const auto value = ZYNIQynParmFactory::CreateString(iName, "many");
        // Name comes first and would be accepted alone, so finding it unchanged at the end proves
        // that a refusal of the second attribute holds back the first.
        return KeyOf(Properties::SetPLMInfo(_bolt, ZYNListValZYNString{"Name", iName}, {value, value}, _info.stamp));
    };

    EXPECT_EQ(write("Count"), ZYNPLMErrorKey::kUnfitValue);
    EXPECT_EQ(write("Nothing"), ZYNPLMErrorKey::kUnknownAttribute);
    // The dictionary knows this attribute, but it belongs to reserving and cannot be written like
    // a value.
    EXPECT_EQ(write("ReservedBy"), ZYNPLMErrorKey::kNotStorable);
    ReserveAsOther("bolt");
    EXPECT_EQ(write("Notes"), ZYNPLMErrorKey::kReserved);
    EXPECT_EQ(ZYNQELNavGenericServices::GetLockInfo({_bolt})[1].user, kOtherUser);
    // The reservation has to go before the other user's write, so that the next refusal is due to
    // the stamp.
    ReserveAsOther("bolt", false);
    WriteAsOther("bolt", {{"Count", 7}});
    EXPECT_EQ(write("Notes"), ZYNPLMErrorKey::kStale);

    EXPECT_EQ(Stored("bolt", "Name"), "bolt");
    EXPECT_TRUE(modified.heard.IsEmpty());
}

TEST_F(NavigatorTest, SeveralObjectsAreWrittenTogetherOrNotAtAll)
{
    const ZYNPLMAuthoringObject_var nut = Load(CreatePart("nut"));
    _proxy->SetContent("Count", 5);
    ZYNListValZYNPLMCEStamp stamps{_info.stamp, nut->GetStamp()};
    const auto write = [&] {
        // One proxy serves both objects; the names and the stamps are matched to the objects by
        // position.
        return Properties::SetPLMInfo(ZYNListPtrZYNIPLMComponent{_bolt, nut}, {_proxy, _proxy}, {{"Count"}, {"Count"}},
                                      stamps);
    };

    // The second object is the stale one, so the first has passed its own check when the refusal
    // comes and must still keep its 2.
    WriteAsOther("nut", {{"Count", 9}});
    EXPECT_EQ(KeyOf(write()), ZYNPLMErrorKey::kStale);
    EXPECT_EQ(Stored("bolt", "Count"), 2);
    RunPending();
    // A new turn does not renew the caller's stamps, so the same call is refused again.
    EXPECT_EQ(KeyOf(write()), ZYNPLMErrorKey::kStale);

    ASSERT_FALSE(nut->Reload());
    // Position 2 is the nut. The bolt's stamp can stay, because the refused calls left its record
    // alone.
    stamps.Set(2, nut->GetStamp());
    EXPECT_FALSE(write());
    EXPECT_EQ(Stored("bolt", "Count"), 5);
    EXPECT_EQ(nut->GetValue("Count")->Content(), 5);
    // Both stamps were renewed in place, so the caller could write again without reading.
    EXPECT_THAT(stamps, ElementsAre(Record("bolt").stamp, Record("nut").stamp));
}

TEST_F(NavigatorTest, AnInstanceLeadsToItsReferenceAndItsOwner)
{
    const ZYNQELNavPLMObj_var instance = Navigate(CreateInstance("bolt.1", CreatePart("frame"), "bolt"));
    const auto occurrence = As<ZYNIImmOccurrenceNavigate>(instance);

    EXPECT_TRUE(instance->IsAKindOf("BRYInstance"));
    // Asking twice gives the same object, not a new one for each call.
    EXPECT_EQ(occurrence->GetReference(), occurrence->GetReference());
    // The answer is a position counted from 1: the instance is first, its reference second.
    EXPECT_EQ(ZYNPLMQELNavServices::Locate({instance, _bolt}, occurrence->GetReference()), 2);
    EXPECT_EQ(As<ZYNIAlias>(As<ZYNIImmInstanceNavigate>(instance)->GetSource())->GetAlias(), "frame");
    EXPECT_EQ(ZYNPLMCommandPropagationServices::GetReference(instance)->GetPLMID(), _bolt->GetPLMID());
    // Navigating to an object reads it without loading it into the session.
    EXPECT_FALSE(ZYNTosOsmComponent::IsUsed(_bolt->GetPLMID()));
}

TEST_F(AuthoringTest, EachSetIsWrittenThrough)
{
    const ZYNPLMAuthoringObject_var bolt = Load(CreatePart("bolt", {}, {"TestCoating"}));

    // The text is read with its unit and kept in metres, so 9 mm is stored as 0.009.
    EXPECT_EQ(bolt->SetContent("Length", "9 mm"), S_OK);
    EXPECT_EQ(bolt->SetContent("Colour", "red"), S_OK);
    // The finish is cleared, not stored as an empty text: it is absent from the record below.
    EXPECT_EQ(bolt->SetContent("Finish", {}), S_OK);
    EXPECT_TRUE(Failed(bolt->SetContent("ReservedBy", kUser)));

    EXPECT_EQ(Record("bolt").values, (ZYNPLMValues{{"Name", "bolt"}, {"Length", 0.009}, {"Colour", "red"}}));
    // Loading an object that is already in the session gives back the same one.
    EXPECT_EQ(Load("bolt"), bolt);
}

TEST_F(AuthoringTest, FoundStaleItRefusesUntilItIsReadAgain)
{
    const ZYNPLMAuthoringObject_var bolt = Load(CreatePart("bolt", {{"Count", 1}, {"Notes", "old"}}));
    WriteAsOther("bolt", {{"Count", 7}, {"Notes", {}}});

    EXPECT_EQ(KeyOf(ZYNError::ZYNGetLastError(bolt->SetContent("Count", 2))), ZYNPLMErrorKey::kStale);
    // Setting the value the object already holds is refused too. Taking it as nothing to do would
    // hide that the store has moved on to 7.
    EXPECT_TRUE(Failed(bolt->SetContent("Count", 1)));
    EXPECT_EQ(bolt->GetValue("Count")->Content(), 1);
    RunPending();
    EXPECT_EQ(bolt->GetValue("Count")->Content(), 1);
    // The end of the turn does not refresh a stale object; it takes an explicit reload.
    EXPECT_EQ(KeyOf(ZYNError::ZYNGetLastError(bolt->SetContent("Count", 2))), ZYNPLMErrorKey::kStale);

    ASSERT_FALSE(bolt->Reload());
    EXPECT_EQ(bolt->GetValue("Count")->Content(), 7);
    // The other user cleared the notes, so a reload must also drop values that the record no
    // longer has.
    EXPECT_FALSE(bolt->GetValue("Notes")->IsSet());
    EXPECT_EQ(bolt->SetContent("Count", 2), S_OK);

    ReserveAsOther("bolt");
    EXPECT_EQ(KeyOf(ZYNError::ZYNGetLastError(bolt->SetContent("Count", 3))), ZYNPLMErrorKey::kReserved);
    EXPECT_EQ(Stored("bolt", "Count"), 2);
}

TEST_F(AuthoringTest, TheSetsOfOneTurnReachOtherProcessesTogetherAndNoneWaitsForABox)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    const ZYNPLMAuthoringObject_var bolt = Load(CreatePart("bolt"));
    const ZYNPLMAuthoringObject_var nut = Load(CreatePart("nut"));
    RunPending();
    const std::unique_ptr<ZYNPLMStore> other = ZYNPLMStore::Open(path).Require();
    const auto seen = [&](std::string_view iId, const char* iName) { return other->Read(iId).value.values[iName]; };

    // A refused set changes nothing, and leaves the turn's other writes as they were.
    ASSERT_EQ(bolt->SetContent("Count", 2), S_OK);
    // This goes through the session's own store, hence into the same turn. It changes the record's
    // stamp, so the bolt's next set is stale while its earlier one stands.
    WriteAsOther("bolt", {{"Supplier", "Borg"}});
    EXPECT_TRUE(Failed(bolt->SetContent("Notes", "refused")));
    EXPECT_FALSE(seen("bolt", "Count").IsSet());
    RunPending();
    EXPECT_EQ(seen("bolt", "Count"), 2);
    EXPECT_EQ(seen("bolt", "Supplier"), "Borg");
    EXPECT_FALSE(seen("bolt", "Notes").IsSet());

    ASSERT_FALSE(bolt->Reload());
    ASSERT_EQ(bolt->SetContent("Count", 3), S_OK);
    {
        // Opening a box commits the turn first, since the user may leave it open for long. The 3
        // is therefore visible at once.
        const ZYNMainLoop::BlockingScope box;
        EXPECT_EQ(seen("bolt", "Count"), 3);
        // The write succeeds only if the box left no lock on the store. It takes the stamp from
        // its own connection, so it cannot be stale.
        EXPECT_TRUE(other->Write({{"nut", other->Read("nut").value.stamp, {{"Ratio", 0.5}}}}, kOtherUser));

        // What the box's own loop does is done by the time that loop is back.
        RunPending();
        // Inside the box a set waits for the end of a turn as usual: others see 3 until the loop
        // has run, then 4.
        ASSERT_EQ(bolt->SetContent("Count", 4), S_OK);
        EXPECT_EQ(seen("bolt", "Count"), 3);
        RunPending();
        EXPECT_EQ(seen("bolt", "Count"), 4);
    }
    EXPECT_EQ(Stored("nut", "Ratio"), 0.5);
}

TEST_F(AuthoringTest, ATurnThatCannotBeCommittedIsUndoneAndTheObjectsGetBackWhatTheyHeld)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    const ZYNPLMAuthoringObject_var bolt = Load(CreatePart("bolt"));
    RunPending();

    ASSERT_EQ(bolt->SetContent("Count", 2), S_OK);
    {
        // The disk fills up after the set was accepted, so the failure comes at the commit, when
        // the caller has long been told S_OK.
        const FullDisk full;
        RunPending();
    }

    EXPECT_FALSE(Stored("bolt", "Count").IsSet());
    EXPECT_FALSE(bolt->GetValue("Count")->IsSet());
    // Accepted without a reload, so the object got back its stamp along with its values.
    EXPECT_EQ(bolt->SetContent("Count", 3), S_OK);
    RunPending();
    EXPECT_EQ(Stored("bolt", "Count"), 3);
}

TEST_F(FailingStoreTest, AProgramThatOnlyReadsMakesNoCommitWait)
{
    const StoreReader reader(_path);
    // A steady clock does not jump when the system time is changed, so the limit measures waiting
    // alone.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(_bolt->SetContent("Count", 2), S_OK);
    EXPECT_FALSE(CommitTurn());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(Stored("bolt", "Count"), 2);
}

TEST_F(FailingStoreTest, ATurnOpenedAheadOfItsWritesKeepsOtherProgramsFromWritingUntilItIsCommitted)
{
    const auto otherCanWrite = [&] {
        sqlite3* connection = nullptr;
        sqlite3_open(_path.CStr(), &connection);
        // BEGIN IMMEDIATE asks SQLite for the write lock at once instead of at the first write,
        // and fails while another connection has it. The rollback gives the lock back, so the
        // probe leaves no trace.
        const bool canWrite =
            sqlite3_exec(connection, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(connection);
        return canWrite;
    };
    // Nothing has been written yet: opening the turn is enough to keep others out.
    ASSERT_FALSE(Session().GetStore().OpenTurn());
    EXPECT_FALSE(otherCanWrite());
    EXPECT_FALSE(CommitTurn());
    EXPECT_TRUE(otherCanWrite());
}

TEST_F(FailingStoreTest, WhileAnotherProgramWritesTheActionWaitsOnceAndIsRefusedWhole)
{
    {
        const StoreWriter writer(_path);
        EXPECT_EQ(Refusal(_bolt, "Count", 2), ZYNPLMErrorKey::kBusy);
        // The clock starts after the first refusal, which may have waited for the lock. The two
        // that follow must be refused without waiting again, the second of them although it is for
        // another object.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Refusal(_bolt, "Notes", "refused"), ZYNPLMErrorKey::kBusy);
        EXPECT_EQ(Refusal(_nut, "Count", 3), ZYNPLMErrorKey::kBusy);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    // The other program is done, this action is not.
    EXPECT_EQ(KeyOf(CommitTurn()), ZYNPLMErrorKey::kBusy);
    // Telling the failure does not end the action, so a set that could now succeed is still
    // refused. Otherwise half of the action would be stored.
    EXPECT_EQ(Refusal(_nut, "Count", 3), ZYNPLMErrorKey::kBusy);

    // Ends the failed action; the next set belongs to a new one.
    RunPending();
    EXPECT_EQ(_bolt->SetContent("Count", 4), S_OK);
    EXPECT_FALSE(CommitTurn());
    EXPECT_EQ(Stored("bolt", "Count"), 4);
    EXPECT_FALSE(Stored("nut", "Count").IsSet());
}

TEST_F(FailingStoreTest, WhenTheStoreUndoesTheTurnItselfTheActionFailsWholeAndTheObjectsAgreeWithIt)
{
    {
        // Makes the store roll back the whole turn by itself when the nut is written, which takes
        // the bolt's accepted write with it.
        const SelfUndoingStore undoing(_path, "nut");
        ASSERT_EQ(_bolt->SetContent("Count", 2), S_OK);
        EXPECT_EQ(Refusal(_nut, "Count", 3), ZYNPLMErrorKey::kStoreFailed);
        // Were this accepted, it would be stored without the Count that went before it in the same
        // action.
        EXPECT_EQ(Refusal(_bolt, "Notes", "later"), ZYNPLMErrorKey::kStoreFailed);
        EXPECT_EQ(KeyOf(CommitTurn()), ZYNPLMErrorKey::kStoreFailed);
        // Checked before the loop runs: the objects are put back as part of the failed commit, not
        // some time later.
        ExpectAsStored(_bolt);
        ExpectAsStored(_nut);
        RunPending();
    }
    EXPECT_FALSE(Stored("bolt", "Count").IsSet());
    EXPECT_FALSE(Stored("bolt", "Notes").IsSet());

    // Nobody else wrote it: the next action is not refused as stale.
    EXPECT_EQ(_bolt->SetContent("Count", 5), S_OK);
    RunPending();
    EXPECT_EQ(Stored("bolt", "Count"), 5);
}

TEST_F(FailingStoreTest, WhenTheCommitBeforeABoxFailsTheRestOfTheActionIsRefused)
{
    ASSERT_EQ(_bolt->SetContent("Count", 2), S_OK);
    {
        // Optional, so that the disk can be freed while the box is still open. It has to be full
        // before the box is made, because the box commits as it opens.
        auto full = std::make_optional<FullDisk>();
        const ZYNMainLoop::BlockingScope box;
        full.reset();
        // There is room again, but the action has already lost the bolt's write and must not go on
        // with the nut's.
        EXPECT_EQ(Refusal(_nut, "Count", 3), ZYNPLMErrorKey::kStoreFailed);
    }
    EXPECT_EQ(KeyOf(CommitTurn()), ZYNPLMErrorKey::kStoreFailed);
    RunPending();

    EXPECT_FALSE(Stored("bolt", "Count").IsSet());
    EXPECT_FALSE(Stored("nut", "Count").IsSet());
    ExpectAsStored(_bolt);
    ExpectAsStored(_nut);
}

TEST_F(FailingStoreTest, WhatABoxKeptBeforeTheActionFailedIsKnownAsKeptUntilTheActionEnds)
{
    ASSERT_EQ(_bolt->SetContent("Count", 2), S_OK);
    {
        // An empty box is enough: its opening commits the bolt's 2, which a later failure can no
        // longer undo.
        const ZYNMainLoop::BlockingScope box;
    }
    ASSERT_EQ(_nut->SetContent("Count", 3), S_OK);
    {
        const FullDisk full;
        EXPECT_EQ(KeyOf(CommitTurn()), ZYNPLMErrorKey::kStoreFailed);
    }
    const ZYNPLMStore& store = Session().GetStore();
    // The action failed, but not for the bolt: its write was committed by the box, while the nut's
    // was undone.
    EXPECT_TRUE(store.IsKept("bolt"));
    EXPECT_FALSE(store.IsKept("nut"));
    EXPECT_EQ(Stored("bolt", "Count"), 2);
    EXPECT_FALSE(Stored("nut", "Count").IsSet());

    RunPending();
    // What was kept is remembered for one action and forgotten when that ends.
    EXPECT_FALSE(store.IsKept("bolt"));
}

TEST_F(FailingStoreTest, AnObjectThatTwoBoxesKeptStaysKnownAsKeptWhenALaterWriteFails)
{
    // Each pass commits through its own box, first 2 and then 3, so the object is kept twice. The
    // failure that follows must not take back the second mark or the value 3.
    for (const int count : {2, 3}) {
        ASSERT_EQ(_bolt->SetContent("Count", count), S_OK);
        const ZYNMainLoop::BlockingScope box;
    }
    ASSERT_EQ(_nut->SetContent("Count", 4), S_OK);
    {
        const FullDisk full;
        EXPECT_EQ(KeyOf(CommitTurn()), ZYNPLMErrorKey::kStoreFailed);
    }
    EXPECT_TRUE(Session().GetStore().IsKept("bolt"));
    EXPECT_EQ(Stored("bolt", "Count"), 3);
    EXPECT_FALSE(Stored("nut", "Count").IsSet());
}

TEST_F(FailingStoreTest, AfterAFailureTheObjectsGetBackWhatTheyHeldAndTakeNoOtherUsersCommit)
{
    // Taken before the action, as the state to which both objects must return.
    const ZYNPLMRecord bolt = Record("bolt");
    const ZYNPLMRecord nut = Record("nut");
    ASSERT_EQ(_bolt->SetContent("Count", 2), S_OK);
    ASSERT_EQ(_bolt->SetContent("Notes", "mine"), S_OK);
    {
        auto full = std::make_optional<FullDisk>();
        const ZYNMainLoop::BlockingScope box;
        // The disk is freed so that another program can commit to both records in the gap between
        // the failure and its report.
        full.reset();
        // Before the failure is told.
        WriteAsOtherIn(_path, "bolt", {{"Count", 7}});
        WriteAsOtherIn(_path, "nut", {{"Count", 9}});
    }
    EXPECT_EQ(KeyOf(CommitTurn()), ZYNPLMErrorKey::kStoreFailed);
    RunPending();

    // The objects must return to their old stamps, not take those now in the store. With the new
    // stamp the bolt would show no count, pass as up to date and overwrite the 7.
    for (const auto& [object, record] : {std::pair(_bolt, bolt), std::pair(_nut, nut)}) {
        EXPECT_EQ(object->GetStamp(), record.stamp);
        EXPECT_FALSE(object->GetValue("Count")->IsSet());
        EXPECT_FALSE(object->GetValue("Notes")->IsSet());
        EXPECT_EQ(Refusal(object, "Count", 5), ZYNPLMErrorKey::kStale);
        // Ends the turn of this refusal, so that the next object is tried in an action of its own.
        RunPending();
    }
    EXPECT_EQ(Stored("bolt", "Count"), 7);
    EXPECT_EQ(Stored("nut", "Count"), 9);

    // After the reload the object knows the other user's 7, and may replace it.
    ASSERT_FALSE(_bolt->Reload());
    EXPECT_EQ(_bolt->GetValue("Count")->Content(), 7);
    EXPECT_EQ(_bolt->SetContent("Count", 5), S_OK);
    EXPECT_FALSE(CommitTurn());
    EXPECT_EQ(Stored("bolt", "Count"), 5);
}

TEST_F(FailingStoreTest, AnObjectCreatedInATurnThatFailsIsNeitherStoredNorLoaded)
{
    const ZYNString pin = CreatePart("pin");
    // The object can be loaded before its turn is committed, so the failure has to remove it from
    // the session as well as from the store.
    ASSERT_TRUE(Load(pin));
    {
        const FullDisk full;
        RunPending();
    }
    EXPECT_FALSE(Session().FindLoaded(pin));
    EXPECT_EQ(KeyOf(Session().Read(pin).error), ZYNPLMErrorKey::kNotRetrieved);
}

TEST_F(AuthoringTest, LoadingAReferenceLoadsItsTreeEvenWithACycle)
{
    CreateInstance("bolt.1", CreatePart("frame"), CreatePart("bolt"));
    // Closes the cycle: the frame contains the bolt, and the bolt contains the frame.
    CreateInstance("frame.1", "bolt", "frame");
    CreateShape("shape", "bolt");

    const ZYNIPLMNavOccurrence_var root = Occurrence("frame");
    // The shape was not asked for by name; it is in the session because loading the root followed
    // the tree down to it.
    EXPECT_TRUE(ZYNTosOsmComponent::IsUsed(Navigate("shape")->GetPLMID()));

    ASSERT_EQ(root->ListChildren().Size(), 1);
    const ZYNIPLMNavOccurrence_var bolt = root->ListChildren()[1];
    EXPECT_EQ(bolt->GetInstance()->GetAlias(), "bolt.1");
    // The bolt does have an instance of the frame, but the frame is already above it, so the tree
    // is cut here instead of going on for ever.
    EXPECT_TRUE(bolt->ListChildren().IsEmpty());
    ASSERT_EQ(bolt->ListRepOccurrences().Size(), 1);
    const ZYNIPLMNavRepOccurrence_var shape = bolt->ListRepOccurrences()[1];
    EXPECT_TRUE(shape->GetRepReference()->Is(ZYNPLMFact::kOnceInstantiable));

    ZYNPathElement path(ZYNListValZYNBaseUnknown_var{root, bolt, shape});
    // The search gives the deepest occurrence. The shape below it is a representation and does not
    // count, so the answer is the bolt and the sub-path has two elements.
    EXPECT_EQ(path.SearchObject<ZYNIPLMNavOccurrence>(), bolt);
    EXPECT_EQ(path.GetSubPath<ZYNIPLMNavOccurrence>()->GetElements().Size(), 2);
    // No element of the path is a component itself, so there is no such sub-path, rather than an
    // empty one.
    EXPECT_FALSE(path.GetSubPath<ZYNIPLMComponent>());
    path.InitToLeafElement();
    // The walk begins with the leaf itself; its fathers come with the calls after that.
    EXPECT_EQ(path.NextFatherElement(), shape.Get());
}

TEST_F(PLMSessionTest, CreatesAnObjectFromAProxyAndRefusesWhatTheDictionaryDoesNotKnow)
{
    const ZYNIInstance_var proxy = ZYNQynPLMNavServices::CreatePLMProxyFromTypeAndEnvironment(
        TypeNamed("TestPart"),
        {ZYNIQynParmFactory::CreateString("Name", "pin"), ZYNIQynParmFactory::CreateString("Own", "x")});
    proxy->AddExtensionType(TypeNamed("TestCoating"));
    proxy->SetContent("Layers", 2);

    const ZYNPLMRecord record = Record(Create(ZYNPLMSession::Describe(*proxy)));
    EXPECT_EQ(record.values, (ZYNPLMValues{{"Name", "pin"}, {"Layers", 2}}));
    EXPECT_THAT(record.extensions, ElementsAre("TestCoating"));

    const auto refusal = [](const ZYNPLMRecord& iRecord) { return KeyOf(Session().Create(iRecord).error); };
    EXPECT_EQ(refusal({.type = "Nothing"}), ZYNPLMErrorKey::kUnknownType);
    EXPECT_EQ(refusal({.type = "TestPart", .extensions = {"Nothing"}}), ZYNPLMErrorKey::kUnknownType);
    // Colour comes with the coating, and this record does not carry that extension.
    EXPECT_EQ(refusal({.type = "TestPart", .values = {{"Colour", "red"}}}), ZYNPLMErrorKey::kUnknownAttribute);
    EXPECT_EQ(refusal({.type = "TestPart", .values = {{"Finish", "rusty"}}}), ZYNPLMErrorKey::kUnfitValue);

    // Going straight to the store passes by the session's checks, which gives a record whose type
    // the dictionary does not have. It must be refused on loading instead.
    ASSERT_TRUE(Session().GetStore().Create({{.id = "relic", .type = "Forgotten"}}));
    EXPECT_EQ(KeyOf(Session().Load("relic").error), ZYNPLMErrorKey::kUnknownType);
}

TEST_F(PLMSessionTest, ReservingIsAnnouncedAndShowsOnTheObject)
{
    Hearer<ZYNQELNavLockUnlockNotif> locks(Session().GetLockEvents());
    const ZYNPLMAuthoringObject_var bolt = Load(CreatePart("bolt"));
    ReserveAsOther(CreatePart("nut"));

    EXPECT_FALSE(Session().SetReserved("bolt", true));
    // A refused reservation is not announced: the list below has the bolt alone.
    EXPECT_EQ(KeyOf(Session().SetReserved("nut", true)), ZYNPLMErrorKey::kReserved);

    EXPECT_THAT(locks.heard, ElementsAre("bolt"));
    const ZYNString attribute = ZYNPLMType::GetPLMTypeFromAdpType(bolt->GetAdpType())->GetReservedByAttributeName();
    // The object was loaded before it was reserved and shows the user without a reload.
    EXPECT_EQ(bolt->GetValue(attribute)->AsString(), kUser);
    EXPECT_EQ(Navigate("nut")->GetAttrValue(attribute), kOtherUser);
}

TEST_F(PLMSessionTest, RefusalsNameTheObjectAsTheListsDo)
{
    const auto message = [](const ZYNError_var& iError) {
        return std::string(iError ? iError->GetNLSMessage().CStr() : "no error");
    };
    CreatePart("bolt", {{"Name", "Hex bolt"}});
    // Without a name the messages must fall back on the id, which is why the pairs below expect it
    // in quotes.
    Create({.id = "nameless", .type = "TestPart"});

    for (const auto& [id, name] : {std::pair{"bolt", "\"Hex bolt\""}, std::pair{"nameless", "\"nameless\""}}) {
        SCOPED_TRACE(id);
        const ZYNPLMAuthoringObject_var loaded = Load(id);
        // Read before the other user's write and passed to both services, so the same stamp is
        // good for the first refusal and stale for the later one.
        ZYNPLMCEStamp stamp = Record(id).stamp;
        const std::string notStorable = "of " + std::string(name) + " cannot be written.";
        EXPECT_THAT(message(ZYNError::ZYNGetLastError(loaded->SetContent("ReservedBy", "eve"))),
                    testing::EndsWith(notStorable));
        EXPECT_THAT(message(Properties::SetPLMInfo(Navigate(id), ZYNListValZYNString{"ReservedBy"},
                                                   {ZYNIQynParmFactory::CreateString("", "eve")}, stamp)),
                    testing::EndsWith(notStorable));

        WriteAsOther(id, {{"Count", 7}});
        const std::string stale = name + std::string(" has been changed since it was read.");
        EXPECT_THAT(message(ZYNError::ZYNGetLastError(loaded->SetContent("Count", 2))), testing::StartsWith(stale));
        EXPECT_THAT(message(Properties::SetPLMInfo(Navigate(id), ZYNListValZYNString{"Count"},
                                                   {ZYNIQynParmFactory::CreateString("", "3")}, stamp)),
                    testing::StartsWith(stale));

        // Leaves the refused turn behind before the next kind of refusal is provoked.
        RunPending();
        ReserveAsOther(id);
        const std::string reserved = name + std::string(" is reserved by bob.");
        EXPECT_EQ(message(Session().SetReserved(id, true)), reserved);
        // The object is still stale from the write above, yet the message is about the
        // reservation: that is looked at first.
        EXPECT_EQ(message(ZYNError::ZYNGetLastError(loaded->SetContent("Count", 3))), reserved);
    }
}

TEST_F(PLMSessionTest, AWriteOfASearchResultThatTheStoreCannotKeepIsRefusedAtOnce)
{
    const TemporaryFolder folder;
    OpenStoreIn(folder.Path());
    CreatePart("bolt", {{"Count", 1}});
    RunPending();
    const ZYNPLMCEStamp before = Record("bolt").stamp;

    ZYNPLMCEStamp stamp = before;
    ZYNError_var error;
    {
        const FullDisk full;
        // A search result has no in-session object that could be put back later, so its write is
        // committed within the call and the caller gets the failure directly.
        error = Properties::SetPLMInfo(Navigate("bolt"), ZYNListValZYNString{"Count"},
                                       {ZYNIQynParmFactory::CreateString("", "2")}, stamp);
    }
    // The disk has room again, so a write still left in the turn would be stored now and show up
    // in the checks below.
    RunPending();
    EXPECT_EQ(KeyOf(error), ZYNPLMErrorKey::kStoreFailed);
    // The caller's stamp must stay as it was, since it still matches the record.
    EXPECT_EQ(stamp, before);
    EXPECT_EQ(Stored("bolt", "Count"), 1);
    EXPECT_EQ(Record("bolt").stamp, before);
}

TEST_F(PLMSessionTest, ItsEndRunsEachExitCallbackOnceAndUnloads)
{
    // Just the id is kept. A handle on the object would outlive the session's end.
    const ZYNPLMID bolt = Load(CreatePart("bolt"))->GetPLMID();
    ZYNRawCollint calls;
    Session().AddExitCallback([&] { calls.Append(1); });
    Session().AddExitCallback([&] { calls.Append(2); });

    Session().End();
    // The second end finds nothing to do: no callback runs again.
    Session().End();

    // Callbacks run in the reverse of the order in which they were added, so what was set up last
    // is taken down first.
    EXPECT_THAT(calls, ElementsAre(2, 1));
    EXPECT_FALSE(ZYNTosOsmComponent::IsUsed(bolt));
}

TEST_F(PLMSessionTest, ServicesAnswerFromTheRecordAndItsFacts)
{
    const ZYNQELNavPLMObj_var bolt = Navigate(Create({.type = "TestPart", .version = {.major = "B"}}));
    const auto supports = [&](ZYNPLMOperation iOperation) {
        return ZYNQynPLMObjectOperationsServices::SupportsOperation(bolt, iOperation);
    };
    EXPECT_EQ(bolt->GetAttrValue(ZYNQynPLMDefinitions::Attribute_majorrevision), "B");
    EXPECT_TRUE(supports(ZYNPLMOperation::MajorVersions) && supports(ZYNPLMOperation::EditAttributes));
    EXPECT_FALSE(supports(ZYNPLMOperation::MinorVersions) || ZYNPLMGenericServices::IsEmbeddedComponent(bolt));
    // The user sees the label of the type, not its id "TestPart".
    EXPECT_EQ(ZYNPLMUserTypeServices::GetAlias(ZYNPLMUserTypeServices::GetUserTypeId(bolt)), "Test part");

    // The facts are set after the object was read, and its answers below change without reading it
    // again.
    for (const char* fact : {ZYNPLMFact::kEmbedded, ZYNPLMFact::kFixedAttributes})
        SetFact(bolt->GetPLMID().GetKey(), fact);
    SetFact(bolt->GetPLMID().GetKey(), ZYNPLMFact::kScale, 2);
    EXPECT_TRUE(ZYNPLMGenericServices::IsEmbeddedComponent(bolt));
    EXPECT_FALSE(supports(ZYNPLMOperation::EditAttributes));
    EXPECT_EQ(bolt->GetScale(), 2);
}

TEST_F(MetadataTest, APLMTypeIsAViewOfItsKnowledgeType)
{
    const auto type = ZYNPLMType::Of(Define(
        {.name = "Bolt",
         .attributes = {{.name = "Batch", .masks = {ZYNMask::Creation}},
                        {.name = "Sizes", .type = "Length", .multiValued = true},
                        {.name = "Head", .authorizedValues = {"h", "r"}, .valueLabels = {{"h", "Hexagonal"}}}}}));

    EXPECT_EQ(type->ListAttributes(ZYNPLMLookUp::Edition).Size(), 2);
    EXPECT_FALSE(type->GetAttribute(ZYNPLMLookUp::Edition, "Batch"));
    EXPECT_FALSE(type->GetAttribute(ZYNPLMLookUp::All, "ReservedBy")->IsVisible());

    const ZYNPLMAttribute_var sizes = type->GetAttribute(ZYNPLMLookUp::All, "Sizes");
    EXPECT_TRUE(sizes->IsMultiValuated());
    EXPECT_EQ(sizes->GetAttributeType(), ZYNPLMAttributeType::Real);
    // Positions are counted within a look-up. Without Batch, Sizes is first in edition; with Batch
    // before it, it is second in creation.
    EXPECT_EQ(type->GetIndexAttribute(*sizes, ZYNPLMLookUp::Edition), 1);
    EXPECT_EQ(type->GetIndexAttribute(*sizes, ZYNPLMLookUp::Creation), 2);

    const ZYNPLMAuthorizedValues heads = type->GetAttribute(ZYNPLMLookUp::All, "Head")->GetAuthorizedValues();
    // The two lists run in parallel: what is shown at a position has its stored value at the same
    // position in the ids. "h" has a label, "r" has none and is shown as it is.
    EXPECT_THAT(heads.values, ElementsAre("Hexagonal", "r"));
    EXPECT_THAT(heads.ids, ElementsAre("h", "r"));
}

TEST_F(MetadataTest, AnEnvironmentCreatesItsOwnTypesInPlaceOfThoseAboveThem)
{
    Define({.name = "AeroPart", .parent = "TestPart", .package = "Aero"});
    ZYNIPLMCompMetaDataService& metadata = ZYNPLMComponentServices::GetMetaDataService();
    // The environment names the derived type alone, so asking it for the parent has to lead there.
    metadata.DefineEnvironment({.id = "Flight", .types = {"AeroPart"}});
    const ZYNPLMEnvironment_var standard = PLMPSISessionHelpers::GetCurrentEnvironment();
    const ZYNPLMEnvironment_var flight = ZYNAdpDictionaryServices::GetEnvironment(Session().GetProvider(), "Flight");

    EXPECT_EQ(standard->GetAuthoringType("PLMCore", "TestPart")->GetId(), "TestPart");
    EXPECT_EQ(standard->GetUsableTypes("PLMCoreReference", "TestPart").Size(), 2);
    // The package has to match as well: the part exists, but not in this one.
    EXPECT_FALSE(standard->GetAuthoringType("Aero", "TestPart"));
    EXPECT_EQ(flight->GetAuthoringType("PLMCore", "TestPart")->GetId(), "AeroPart");
    // The environment has neither this type nor one derived from it, and does not fall back on the
    // standard one.
    EXPECT_FALSE(flight->GetAuthoringType("PLMCore", "TestShape"));
    EXPECT_EQ(metadata.ListTypes("Aero").Size(), 1);
    // An environment belongs to the provider it was defined for.
    EXPECT_FALSE(ZYNAdpDictionaryServices::GetEnvironment("TST", "Flight"));
}

TEST_F(BusinessLogicTest, AValuationGathersTheFindingsOfEveryTypeOfTheObject)
{
    // The logic of a type above the part runs before the part's own, so its warning comes first in
    // the list.
    Logic("QELReference").valuation = [](ZYNPLMRuleRun& ioRun) { ioRun.AddWarning("Name", "From above."); };
    Logic("TestCoating").valuation = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("No paint."); };
    _part->SetContent("Ratio", 2.0);
    const auto valuation = PLMBusinessLogicManager::GetBusinessLogicAccess<PLMIBLAttributesValuation>();

    EXPECT_THAT(Findings(valuation.Check(_part))->GetWarnings().messages, ElementsAre("From above.", kHighRatio));

    _part->SetContent("Count", -1);
    // The coating's rule has been set from the start, but it runs for this object from the moment
    // the object carries the extension.
    _part->AddExtensionType(TypeNamed("TestCoating"));
    const auto findings = Findings(valuation.Check(_part));
    // A failure without an attribute still takes its place in the list with an empty name, so that
    // attributes and messages stay in step.
    EXPECT_THAT(findings->GetErrors().attributes, ElementsAre("Count", ""));
    EXPECT_THAT(findings->GetErrors().messages, ElementsAre(kNegativeCount, "No paint."));
    EXPECT_EQ(valuation.Check(Make<ZYNIInstance>(TypeNamed("TestShape"))), S_OK);
}

TEST_F(BusinessLogicTest, AFinalisationFailsForErrorsOnly)
{
    const auto finalization = PLMBusinessLogicManager::GetBusinessLogicAccess<PLMIBLAttributesFinalize>();
    _part->SetContent("Approved", true);
    EXPECT_THAT(Findings(finalization.Finalize(_part))->GetErrors().messages, ElementsAre(kNotReleased));

    // Replaces the part's rule. The part is still approved, so the earlier error would return if
    // both rules ran, and a warning alone must give S_OK.
    Logic("TestPart").finalization = [](ZYNPLMRuleRun& ioRun) { ioRun.AddWarning("Name", "Odd."); };
    EXPECT_EQ(finalization.Finalize(_part), S_OK);

    Logic("TestPart").finalization = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("Offline {1}."); };
    const ZYNStatus status = finalization.Finalize(_part);
    // With no findings gathered, a failure comes back as a plain error. Its text is kept as
    // written: "{1}" is not taken for a place to fill in.
    EXPECT_FALSE(Findings(status));
    EXPECT_EQ(ZYNError::ZYNGetLastError(status)->GetNLSMessage(), "Offline {1}.");
}

TEST_F(BusinessLogicTest, APropagationWritesOnlyWhatDiffers)
{
    const ZYNPLMAuthoringObject_var bolt = Load(CreatePart("bolt", {{"Count", 2}, {"Length", 0.5}}, {"TestCoating"}));
    const auto propagation = PLMBusinessLogicManager::GetBusinessLogicAccess<PLMIBLAttributesPropagation>();
    const ZYNPLMCEStamp stamp = bolt->GetStamp();

    // The total already matches 2 times 0.5, so nothing is written and the stamp stays.
    EXPECT_EQ(propagation.Propagate(nullptr, bolt, nullptr), S_OK);
    EXPECT_EQ(Record("bolt").stamp, stamp);

    bolt->SetContent("Count", 3);
    // Limited to the coating's logic, so the part's rule does not run and the total stays at 1.0
    // although the count is 3. Without a type it runs and gives 3 times 0.5.
    propagation.Propagate(nullptr, bolt, TypeNamed("TestCoating"));
    EXPECT_EQ(Stored("bolt", "TotalLength"), 1.0);
    propagation.Propagate(nullptr, bolt, nullptr);
    EXPECT_EQ(Stored("bolt", "TotalLength"), 1.5);
}

TEST_F(BusinessLogicTest, BothRoutesOfTheInitialisationRunTheSameRule)
{
    const ZYNIInstance_var source = Make<ZYNIInstance>(TypeNamed("TestPart"));
    source->SetContent("Notes", "inherited");

    // The first route takes the kind of creation and the source as arguments. The rule builds the
    // serial from the kind and takes the notes from the source.
    EXPECT_EQ(ZYNQynPLMNavServices::InitializeProxyWithBusinessLogic(
                  _part, {"New", {ZYNIQynParmFactory::CreateInstanceParameter(source, "CoupledRef")}}),
              S_OK);
    EXPECT_EQ(_part->GetValue("Serial")->AsString(), "New-001");
    EXPECT_EQ(_part->GetValue("Notes")->AsString(), "inherited");

    // The second route calls the logic directly with a context of its own. The serial of the first
    // run is replaced, which shows that the rule has run again.
    PLMIBLIdentificationInitialization().Initialize(ZYNBRExecutionServices::CreateContext("BRContext", "Cloning", {}),
                                                    _part);
    EXPECT_EQ(_part->GetValue("Serial")->AsString(), "Cloning-001");
}

TEST_F(BusinessLogicTest, AnInstanceAdoptsOrCopiesTheValuesThatItsTypeKnows)
{
    const ZYNPLMType_var type = ZYNPLMType::Of(TypeNamed("TestPart"));
    const ZYNIQynParm_var count = ZYNIQynParmFactory::CreateInteger("", 4);

    const auto copied =
        ZYNPLMMngtBLServices::CreateInstanceRepresentingAttributes(type, {"Count", "Odd"}, {count, count});
    EXPECT_EQ(copied->GetValue("Count")->Content(), 4);
    // The same parameter was passed for both names. The copy keeps later edits of the instance
    // away from the caller's parameter.
    EXPECT_NE(copied->GetValue("Count"), count);
    EXPECT_FALSE(copied->GetValue("Odd"));
    // The other service adopts the parameter itself, so the caller and the instance share it.
    EXPECT_EQ(ZYNPLMMngtBLServices::CreateInstance(type, {"Count"}, {count})->GetValue("Count"), count);
    // One name without a value for it: lists of different length give no instance at all.
    EXPECT_FALSE(ZYNPLMMngtBLServices::CreateInstance(type, {"Count"}, {}));
}
