#pragma once

#include "platform/plm/Component.h"

#include <optional>
#include <vector>

// The objects that are loaded in the session, and the occurrences that the product tree shows of them.
// `ZYNPLMSession::Load` makes them. A relation that leads nowhere gives an empty handle.

/// An in-session object. It writes each set through to the store, under the stamp that it holds; the sets of one turn
/// of the main loop reach other processes together, and should the store not keep them the object gets back what it
/// held before. A set that is refused leaves it unchanged and the reason in the last-error slot, which names it by its
/// alias. It takes what other users commit only where it is read again (`Reload`): until then, found stale, it stays
/// so, and what was read from it is refused as stale where it would overwrite what they committed. So nothing else
/// that this process does reads it again under the eyes of what was read from it: a write of the navigator's services
/// gives it only what was written (`TakeWrite`), and the scene leaves the values that were copied from it (`Refresh`).
/// Where it is read again with another user's commit, what was copied from it before holds values that the commit
/// overtook, under the stamp that it now holds: whoever writes such a copy back through it is refused as stale
/// (`IsCopiedBeforeCommitOfOthers`).
class ZYNPLMAuthoringObject : public ZYNPLMObject
{
    ZYN_DECLARE_CLASS(ZYNPLMAuthoringObject, ZYNPLMObject);

    /// An object of the class that its core kind asks for.
    static ZYNHandle<ZYNPLMAuthoringObject> From(const ZYNPLMRecord& iRecord);

    explicit ZYNPLMAuthoringObject(const ZYNPLMRecord& iRecord) : ZYNPLMObject(iRecord) {}

    /// False for an object that is loaded on demand, until a scene completion has loaded the rest of it.
    bool IsComplete() const { return _completed || !Is(ZYNPLMFact::kLoadedOnDemand); }
    void MarkComplete() { _completed = true; }

    /// After a write of this process under the stamp that it holds: it takes the values written, and the stamp that
    /// the write gave, and is drawn again. What the store holds besides is what it held, so it reads nothing.
    void TakeWrite(const ZYNPLMValues& iValues, const ZYNPLMCEStamp& iStamp);
    /// As `Reload`, for the scene; but where values were copied from it, they and the stamp that they were read under
    /// stay as they are, so that what holds the copy cannot commit it over another user's commit. Fails all the same
    /// where the store cannot give it.
    [[nodiscard]] ZYNError_var Refresh();
    /// Whether this process has learnt that another user committed the object since it was read, as a write under its
    /// stamp was refused as stale or a failed action found it so. Reading it again (`Reload`) ends it.
    bool IsKnownOvertaken() const { return _overtakenStamp && *_overtakenStamp == GetStamp(); }
    void NoteOvertaken() { _overtakenStamp = GetStamp(); }
    /// Whether the instance was copied from it before it was last read again with what this object had neither
    /// written nor taken, another user's commit, so that its values are not those of the stamp now held. False for
    /// one copied since, and for an instance that was not copied from it.
    bool IsCopiedBeforeCommitOfOthers(const ZYNIInstance& iCopy) const;

protected:
    ZYNStatus AcceptWrite(const ZYNAttributeInfos& iAttribute, const ZYNDatum& iValue) override;
    void OnCopied(const ZYNIInstance& iCopy) const override;
    void OnReadPastItsOwn() override { ++_readingsPastItsOwn; }

private:
    /// A copy of its values, and how many times it had been read again past its own writes when it was made.
    struct Copy
    {
        ZYNWeakHandle<const ZYNIInstance> copy;
        int readings = 0;
    };

    bool _completed = false;
    // Whoever copied its values keeps them: a proxy or a frame model, which writes them back through it.
    mutable bool _isCopied = false;
    mutable std::vector<Copy> _copies;
    int _readingsPastItsOwn = 0;
    /// The stamp that it was found overtaken under.
    std::optional<ZYNPLMCEStamp> _overtakenStamp;
};

using ZYNPLMAuthoringObject_var = ZYNHandle<ZYNPLMAuthoringObject>;

class ZYNIPLMNavReference : public ZYNPLMAuthoringObject
{
    ZYN_DECLARE_CLASS(ZYNIPLMNavReference, ZYNPLMAuthoringObject);

    using ZYNPLMAuthoringObject::ZYNPLMAuthoringObject;

    /// The entities of that kind that it aggregates: instances or representation instances.
    ZYNList<ZYNPLMAuthoringObject_var> ListChildren(ZYNPLMCoreKind iKind) const;
};

using ZYNIPLMNavReference_var = ZYNHandle<ZYNIPLMNavReference>;

/// What a configuration can filter: it belongs to an evolution of its product.
class ZYNICfgFilterable : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNICfgFilterable);

    /// Whether a change action covers it.
    virtual bool IsUnderChange() const = 0;
    /// Whether its evolution is not frozen.
    virtual bool IsEvolutionOpen() const = 0;
};

class ZYNIPLMNavInstance : public ZYNPLMAuthoringObject, public ZYNICfgFilterable
{
    ZYN_DECLARE_CLASS(ZYNIPLMNavInstance, ZYNPLMAuthoringObject);

    using ZYNPLMAuthoringObject::ZYNPLMAuthoringObject;

    ZYNIPLMNavReference_var GetReference() const;

    bool IsUnderChange() const override { return Is(ZYNPLMFact::kUnderChange); }
    bool IsEvolutionOpen() const override { return !Is(ZYNPLMFact::kFrozen); }
};

using ZYNIPLMNavInstance_var = ZYNHandle<ZYNIPLMNavInstance>;

class ZYNIPLMNavRepReference : public ZYNPLMAuthoringObject
{
    ZYN_DECLARE_CLASS(ZYNIPLMNavRepReference, ZYNPLMAuthoringObject);

    using ZYNPLMAuthoringObject::ZYNPLMAuthoringObject;
};

using ZYNIPLMNavRepReference_var = ZYNHandle<ZYNIPLMNavRepReference>;

class ZYNIPLMNavRepInstance : public ZYNPLMAuthoringObject
{
    ZYN_DECLARE_CLASS(ZYNIPLMNavRepInstance, ZYNPLMAuthoringObject);

    using ZYNPLMAuthoringObject::ZYNPLMAuthoringObject;

    ZYNIPLMNavRepReference_var GetRepReference() const;
};

using ZYNIPLMNavRepInstance_var = ZYNHandle<ZYNIPLMNavRepInstance>;

/// A representation at one place of a product tree.
class ZYNIPLMNavRepOccurrence : public ZYNIAlias
{
    ZYN_DECLARE_CLASS(ZYNIPLMNavRepOccurrence, ZYNBaseUnknown);

    /// A representation that is opened on its own has no instance.
    explicit ZYNIPLMNavRepOccurrence(ZYNIPLMNavRepReference_var iReference, ZYNIPLMNavRepInstance_var iInstance = {})
        : _reference(std::move(iReference)), _instance(std::move(iInstance))
    {}

    const ZYNIPLMNavRepReference_var& GetRepReference() const { return _reference; }
    const ZYNIPLMNavRepInstance_var& GetRepInstance() const { return _instance; }
    ZYNUnicodeString GetAlias() const override { return _reference->GetAlias(); }

private:
    ZYNIPLMNavRepReference_var _reference;
    ZYNIPLMNavRepInstance_var _instance;
};

using ZYNIPLMNavRepOccurrence_var = ZYNHandle<ZYNIPLMNavRepOccurrence>;

class ZYNIPLMNavOccurrence;
using ZYNIPLMNavOccurrence_var = ZYNHandle<ZYNIPLMNavOccurrence>;
using ZYNListPtrZYNIPLMNavOccurrence = ZYNList<ZYNIPLMNavOccurrence_var>;

/// A reference at one place of a product tree.
class ZYNIPLMNavOccurrence : public ZYNIAlias
{
    ZYN_DECLARE_CLASS(ZYNIPLMNavOccurrence, ZYNBaseUnknown);

    /// The root of a tree has no instance.
    explicit ZYNIPLMNavOccurrence(ZYNIPLMNavReference_var iReference, ZYNIPLMNavInstance_var iInstance = {})
        : _reference(std::move(iReference)), _instance(std::move(iInstance))
    {}

    const ZYNIPLMNavReference_var& GetReference() const { return _reference; }
    const ZYNIPLMNavInstance_var& GetInstance() const { return _instance; }
    /// That of its reference.
    ZYNUnicodeString GetAlias() const override { return _reference->GetAlias(); }

    /// New occurrences for what the reference aggregates. One that would repeat a reference above it is left out.
    ZYNListPtrZYNIPLMNavOccurrence ListChildren() const;
    ZYNList<ZYNIPLMNavRepOccurrence_var> ListRepOccurrences() const;

private:
    ZYNIPLMNavReference_var _reference;
    ZYNIPLMNavInstance_var _instance;
    ZYNList<ZYNIPLMNavReference_var> _above;
};
