#pragma once

#include "platform/knowledge/Datum.h"
#include "platform/plm/Errors.h"
#include "platform/plm/Identity.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

/// Values by name. A name that is absent has an unset value.
using ZYNPLMValues = std::map<ZYNString, ZYNDatum, std::less<>>;

/// An object's place in its history. The objects of one family are versions of each other.
struct ZYNPLMVersion
{
    /// Empty for an object that is alone in its history.
    ZYNString family;
    /// Each is empty for an object that has no versions of that kind.
    ZYNUnicodeString major;
    ZYNUnicodeString minor;
};

/// All that the store keeps of an object: `{.id = "bolt", .type = "Bolt", .values = {{"Pitch", 1.5}}}`.
struct ZYNPLMRecord
{
    /// A new object that comes without one is given one.
    ZYNString id;
    ZYNString type;
    ZYNListValZYNString extensions;
    /// Those of the type and of the extension types.
    ZYNPLMValues values;
    /// For an instance: the id of the reference that aggregates it, and of the one that it is an instance of.
    ZYNString owner;
    ZYNString reference;
    ZYNPLMVersion version;
    ZYNUnicodeString reservedBy;
    /// See `ZYNPLMFact`.
    ZYNPLMValues facts;
    ZYNPLMCEStamp stamp;
};

/// New values for some attributes of an object that was read with that stamp. An unset value clears.
struct ZYNPLMChange
{
    ZYNString id;
    ZYNPLMCEStamp stamp;
    ZYNPLMValues values;
};

class ZYNSqlDatabase;
class ZYNSqlTransaction;

/// The objects, in a file that several processes may share. It knows nothing of types: the session checks those.
/// Each operation is one transaction, or a part of the turn's (see `GatherTurns`): one that fails, or whose process is
/// killed, changes nothing.
class ZYNPLMStore
{
public:
    /// An empty store in memory.
    ZYNPLMStore();
    /// Ends the turn first.
    ~ZYNPLMStore();

    /// From now on the writes of one turn of the main loop are one transaction, which the first of them opens and
    /// `ZYNMainLoop::AtTurnEnd` commits: other processes see them all at once, or none. Each write is still checked
    /// at once; one that is refused changes nothing and leaves the turn's others as they were. Should the store fail
    /// to keep the turn, or any write of it, the turn is undone and the rest of the user action is refused at once
    /// with the same error (`ZYNMainLoop::AtActionEnd`); the functions of `WhenUndone` are called once, by the
    /// action's end at the latest.
    void GatherTurns();
    /// Whether the open turn holds a write of the object.
    bool IsInTurn(std::string_view iId) const;
    /// After a write that the open turn holds: the function brings back what the write changed outside the store.
    /// It is called should the store not keep the turn, the latest first, and forgotten once the turn is committed.
    void WhenUndone(std::function<void()> iUndo);
    /// Opens the turn's transaction now, unless it is open, rather than at the turn's first write: until the turn is
    /// committed no other process writes, so what is read in between still holds when the turn writes. Gives the
    /// error that refuses the rest of the action, if any. A store that does not gather turns opens nothing.
    [[nodiscard]] ZYNError_var OpenTurn();
    /// Commits the turn's writes now, if there are any, rather than once the turn ends; so a caller that is about to
    /// tell the user that the action's writes are stored learns whether they are. Gives the error that undid them
    /// instead, after the functions of `WhenUndone` have been called. While a `ZYNPLMHeldTurn` holds the turn, it
    /// commits nothing and gives only the error that undid the action so far, if any.
    ZYNError_var CommitTurn();
    /// After a write that the open turn holds: the function is called once the turn is committed, in the order given,
    /// and forgotten should the store not keep it. Without an open turn it is called at once.
    void WhenKept(std::function<void()> iTell);
    /// Whether the current user action wrote the object in a turn that was committed before the action failed, and
    /// none of its writes was undone; so whoever tells of the failure knows what of the action is stored all the same.
    bool IsKept(std::string_view iId) const;

    /// Opens a store, or creates it where there is no file or an empty one. Any other file that is not a store, and
    /// one that cannot be written, is refused and left as it was.
    static ZYNResult<std::unique_ptr<ZYNPLMStore>> Open(const ZYNUnicodeString& iPath);

    /// Adds all the objects or none, and gives their ids. Relations may lead to any of them.
    ZYNResult<ZYNListValZYNString> Create(const ZYNList<ZYNPLMRecord>& iRecords);
    ZYNResult<ZYNPLMRecord> Read(std::string_view iId) const;

    /// Makes all the changes or none, and gives the new stamp for each. Several may be of one object, under one
    /// stamp. Refused for an object that another user has reserved, or whose stamp is no longer the given one. An
    /// object whose values all stay as they are keeps its stamp.
    ZYNResult<ZYNListValZYNPLMCEStamp> Write(const ZYNList<ZYNPLMChange>& iChanges, const ZYNUnicodeString& iUser);

    /// Reserves the object for the user, or releases it; the stamp stays. Refused while another user holds it.
    /// Users whose names differ only in case are the same.
    [[nodiscard]] ZYNError_var SetReserved(std::string_view iId, const ZYNUnicodeString& iUser, bool iReserved);

    /// Unset when the object has no such fact. Setting one leaves the stamp as it is.
    ZYNResult<ZYNDatum> GetFact(std::string_view iId, std::string_view iName) const;
    [[nodiscard]] ZYNError_var SetFact(std::string_view iId, std::string_view iName, const ZYNDatum& iValue);

    // Ids, oldest object first.

    ZYNResult<ZYNListValZYNString> ListObjects() const;
    ZYNResult<ZYNListValZYNString> ListAggregated(std::string_view iOwner) const;
    /// The objects of that one's family, itself included.
    ZYNResult<ZYNListValZYNString> ListVersions(std::string_view iId) const;
    /// Those whose attribute holds that text.
    ZYNResult<ZYNListValZYNString> ListHolding(std::string_view iAttribute, std::string_view iText) const;

private:
    friend class ZYNPLMHeldTurn;

    /// The writes of one user action, from the first to its end.
    struct Action
    {
        /// The objects written in the open turn, and those whose writes earlier turns committed.
        std::set<ZYNString, std::less<>> inTurn;
        std::set<ZYNString, std::less<>> kept;
        /// Those of `WhenUndone` for the open turn, or for the one that the failure undid.
        std::vector<std::function<void()>> undos;
        /// Those of `WhenKept` for the open turn.
        std::vector<std::function<void()>> tellings;
        /// What undid the action; the rest of it is refused with that.
        ZYNError_var failure;
        bool isFailureTold = false;
    };

    explicit ZYNPLMStore(std::unique_ptr<ZYNSqlDatabase> iDatabase);

    /// Does a write in one transaction, a part of the turn's if it gathers turns; gives its value or why it failed.
    template <class Work>
    auto Change(Work iWork);
    /// After a write that the turn holds.
    void NoteWritten(const ZYNList<ZYNPLMChange>& iChanges);
    /// Commits the turn, if one is open.
    void EndTurn();
    /// Undoes the turn and refuses the rest of the action; gives the error that the action failed with.
    ZYNError_var Fail(const ZYNError_var& iError);
    /// Calls the functions of `WhenUndone` once for the failure.
    void TellFailure();
    void EndAction();

    std::unique_ptr<ZYNSqlDatabase> _database;
    bool _gathersTurns = false;
    // Shared with nobody: the main loop's work holds weak ones, which expire with the store.
    std::shared_ptr<ZYNSqlTransaction> _turn;
    std::shared_ptr<Action> _action;
    int _holds = 0;
};

/// The writes of one user action that is told of once, such as one OK, as one transaction: from its making to
/// `Commit`, the turn stays open (`ZYNPLMStore::OpenTurn`) and no write commits it early (`ZYNPLMStore::CommitTurn`).
/// What the turn wrote before its making is committed first, so that the transaction holds the action's writes alone.
/// One made while another holds the turn leaves the commit to that one. A box that waits for the user still ends the
/// turn, as it always does, so that no other process waits for the user.
class ZYNPLMHeldTurn
{
public:
    explicit ZYNPLMHeldTurn(ZYNPLMStore& ioStore);
    ~ZYNPLMHeldTurn();

    ZYNPLMHeldTurn(const ZYNPLMHeldTurn&) = delete;
    ZYNPLMHeldTurn& operator=(const ZYNPLMHeldTurn&) = delete;

    /// The error that refused the action at the opening of its turn, if any: nothing it writes is stored.
    const ZYNError_var& GetRefusal() const { return _refusal; }
    /// Commits the turn unless an outer one holds it; gives the error that undid the action, if any.
    [[nodiscard]] ZYNError_var Commit();
    /// Undoes every write of the turn, as should the store fail to keep it (`ZYNPLMStore::WhenUndone`), so that an
    /// action refused halfway stores nothing; the rest of the action is refused with that error.
    void Undo(const ZYNError_var& iWhy);

private:
    /// Lets go of the turn, once.
    void Release();

    ZYNPLMStore& _store;
    ZYNError_var _refusal;
    bool _isHolding = true;
};
