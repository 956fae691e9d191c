#pragma once

#include "platform/plm/Component.h"

#include <optional>
#include <vector>

// The objects that are loaded in the session, and the occurrences that the product tree shows of them.
// `ZYNPLMSession::Load` makes them. A relation that leads nowhere gives an empty handle.

/// An in-session object. It writes each set through to the store, under the stamp that it holds; the sets of one turn
/// of the main loop reach other processes together, and should the store not keep them the object gets back what it
/// held before. A set that is refused leaves it unchanged and the reason in the last-error slot, which names it by its
/// alias. It may be read again (`Reload`) at any time: whoever copied its values, a proxy or a frame model, keeps the
/// stamp that they were read under and writes under that one.
class ZYNPLMAuthoringObject : public ZYNPLMObject
{
    ZYN_DECLARE_CLASS(ZYNPLMAuthoringObject, ZYNPLMObject);

    /// An object of the class that its core kind asks for.
    static ZYNHandle<ZYNPLMAuthoringObject> From(const ZYNPLMRecord& iRecord);

    explicit ZYNPLMAuthoringObject(const ZYNPLMRecord& iRecord) : ZYNPLMObject(iRecord) {}

    /// Writes values that a holder of its values, a proxy say, read under that stamp, in one write under it, then reads
    /// itself again, and gives the stamp that the write gave. Refused as a set is, and where another user has committed
    /// it since; the error names it by its alias. Values that were read under no stamp go under the one that it holds.
    ZYNResult<ZYNPLMCEStamp> WriteUnder(const ZYNPLMCEStamp& iRead, const ZYNPLMValues& iValues);

    /// False for an object that is loaded on demand, until a scene completion has loaded the rest of it.
    bool IsComplete() const { return _completed || !Is(ZYNPLMFact::kLoadedOnDemand); }
    void MarkComplete() { _completed = true; }

protected:
    ZYNStatus AcceptWrite(const ZYNAttributeInfos& iAttribute, const ZYNDatum& iValue) override;

private:
    bool _completed = false;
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
