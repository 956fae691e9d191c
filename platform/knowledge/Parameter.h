#pragma once

#include "platform/knowledge/Type.h"
#include "platform/modeler/Events.h"
#include "platform/system/Status.h"

class ZYNIInstance;
using ZYNIInstance_var = ZYNHandle<ZYNIInstance>;
using ZYNListValZYNIInstance_var = ZYNList<ZYNIInstance_var>;

class ZYNIQynParm;
using ZYNIQynParm_var = ZYNHandle<ZYNIQynParm>;
using ZYNListValZYNIQynParm_var = ZYNList<ZYNIQynParm_var>;

/// Every value is a parameter, and a parameter is its own value object.
using ZYNIValue = ZYNIQynParm;
using ZYNIValue_var = ZYNIQynParm_var;
using ZYNIQynInst_var = ZYNIQynParm_var;

/// What users may do with a parameter. Code may always write it.
enum class ZYNUserAccess { ReadOnly = 1, Restricted = 2, ReadWrite = 3, Internal = 4 };

/// The events of a parameter: `AddCallback(parameter->GetEvents(), ZYNIParmEvents::kValueChanged, &Self::OnValue);`
class ZYNIParmEvents : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIParmEvents);

    /// The value or its set state changed.
    static constexpr ZYNEvent kValueChanged{"ValueChanged"};
    /// The user-access level or the read-only flag changed.
    static constexpr ZYNEvent kUserAccessChanged{"UserAccessChanged"};

    virtual ZYNCallbackManager& GetEvents() = 0;
    /// Sends `kValueChanged`, whether or not anything changed.
    virtual void SignalValueChanged() = 0;
};

using ZYNIParmEvents_var = ZYNHandle<ZYNIParmEvents>;

/// The notification of both events.
class ZYNParmNotification : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNParmNotification, ZYNNotification);

    ZYNParmNotification(ZYNEvent iEvent, ZYNIQynParm& iParameter);

    const ZYNIQynParm_var& GetInterfaceObject() const { return _parameter; }

private:
    ZYNIQynParm_var _parameter;
};

/// A named, typed value: on its own, or an attribute of an instance. `ZYNIQynParmFactory` makes them.
class ZYNIQynParm : public ZYNIParmEvents
{
    ZYN_DECLARE_CLASS(ZYNIQynParm, ZYNBaseUnknown);

    ~ZYNIQynParm() override;

    const ZYNUnicodeString& Name() const { return _name; }
    void Rename(const ZYNUnicodeString& iName) { _name = iName; }
    /// Never empty.
    const ZYNIType_var& Type() const { return _type; }

    // Reading. What is unset, or of another kind, reads as the empty text, false or zero.

    bool IsSet() const;
    /// Unset for a link.
    const ZYNDatum& Content() const { return _content; }
    /// The plain text (see `ZYNDatum::ToText`): an enumeration's stored value, a dimension in base units.
    ZYNUnicodeString AsString() const;
    bool AsBoolean() const { return _content.ToBoolean().value_or(false); }
    /// For an enumeration, the position of its value.
    int AsInteger() const;
    double AsReal() const { return _content.ToReal().value_or(0.0); }
    ZYNTime AsTime() const { return _content.ToTime().value_or(ZYNTime()); }
    /// The instance that a link leads to.
    ZYNIInstance_var AsInstance() const;
    /// The text that users read: a label, a date, a dimension in its display unit.
    ZYNUnicodeString Show() const;

    // Writing. A write is announced at once: to the listeners of the instance always, then by `kValueChanged` if
    // it changed anything. One that does not fit the type (`ZYNIType::Convert`) or that the instance refuses fails
    // and changes nothing.

    ZYNStatus Valuate(const ZYNDatum& iValue);
    /// Takes the other's value, or its lack of one; an empty handle unsets.
    ZYNStatus ValuateFrom(const ZYNIQynParm_var& iOther);
    /// Makes a parameter of an object type lead to the instance. An attribute does not keep a volatile instance
    /// alive, so proxies may lead to each other: it is unset once that one is gone.
    ZYNStatus Link(const ZYNIInstance_var& iInstance);
    ZYNStatus Unset() { return Valuate({}); }

    // What users may do. An attribute that is not writable starts read-only, at the level `ReadOnly`.

    ZYNUserAccess GetUserAccess() const { return _presentation.userAccess; }
    void SetUserAccess(ZYNUserAccess iAccess);
    bool IsReadOnly() const { return _presentation.readOnly; }
    void SetReadOnly(bool iReadOnly);
    /// Neither the flag nor the level stops users.
    bool IsEditable() const { return !IsReadOnly() && GetUserAccess() != ZYNUserAccess::ReadOnly; }
    /// A hidden parameter gets no editor.
    bool IsHidden() const { return _presentation.hidden; }
    void SetHidden(bool iHidden) { _presentation.hidden = iHidden; }

    // How it is edited.

    /// The values that this one parameter offers, beside those of its attribute: texts, numbers (in base units)
    /// or, for an enumeration, positions. They restrict editors, not code.
    const ZYNDatumList& GetChoices() const { return _presentation.choices; }
    /// What users read for each choice: one label for each, or none, and then they read the choice itself.
    const ZYNListValZYNUnicodeString& GetChoiceLabels() const { return _presentation.choiceLabels; }
    /// Labels of another number than the choices count as none.
    void SetChoices(ZYNDatumList iChoices, ZYNListValZYNUnicodeString iLabels = {});
    ZYNListValZYNUnicodeString GetChoiceTexts() const { return ToTexts(GetChoices()); }
    ZYNRawColldouble GetChoiceNumbers() const { return ToNumbers(GetChoices()); }
    /// What an editor's arrows add; 0 leaves it to the editor.
    double GetStep() const { return _presentation.step; }
    void SetStep(double iStep) { _presentation.step = iStep; }

    /// Of a dimension or a list of them; empty for any other parameter.
    ZYNIQynMagnitude_var GetMagnitude() const;
    /// The unit that `Show` uses: the one set here, or else the magnitude's current one at the context's scale.
    ZYNIQynUnit_var GetDisplayUnit() const;
    /// Ignores a unit that is not one of the magnitude's.
    void SetDisplayUnit(const ZYNIQynUnit_var& iUnit);
    /// The object that the value belongs to, which the parameter does not keep alive.
    ZYNBaseUnknown_var GetContext() const { return _presentation.context.Get(); }
    void SetContext(const ZYNBaseUnknown_var& iContext) { _presentation.context = iContext.Get(); }

    ZYNCallbackManager& GetEvents() override { return _events; }
    void SignalValueChanged() override { Dispatch(kValueChanged); }

protected:
    ZYNIQynParm(ZYNUnicodeString iName, ZYNIType_var iType);

private:
    friend class ZYNIInstance;
    friend class ZYNIList;
    friend class ZYNIQynParmFactory;

    /// What a copy of the parameter has in common with it, beside the value.
    struct Presentation
    {
        ZYNUserAccess userAccess = ZYNUserAccess::ReadWrite;
        bool readOnly = false;
        bool hidden = false;
        double step = 0;
        ZYNDatumList choices;
        ZYNListValZYNUnicodeString choiceLabels;
        ZYNIQynUnit_var displayUnit;
        ZYNWeakHandle<ZYNBaseUnknown> context;
    };

    ZYNStatus Write(const ZYNDatum& iContent, const ZYNIInstance_var& iLinked);
    /// Gives whether anything changed.
    bool Keep(const ZYNDatum& iContent, const ZYNIInstance_var& iLinked);
    void Announce(bool iChanged);
    void Dispatch(ZYNEvent iEvent);

    ZYNUnicodeString _name;
    ZYNIType_var _type;
    ZYNDatum _content;
    ZYNWeakHandle<ZYNIInstance> _linked;
    ZYNBaseUnknown_var _keptAlive;   // the linked instance, where that makes no cycle
    ZYNIInstance* _owner = nullptr;  // the instance whose attribute this is
    ZYNUnicodeString _attributeName; // its name there, which `Rename` leaves alone
    Presentation _presentation;
    ZYNCallbackManager _events;
};

using ZYNIQynParmContext = ZYNIQynParm;
using ZYNIQynParmContext_var = ZYNIQynParm_var;
using ZYNIQynParmDisplayUnit_var = ZYNIQynParm_var;

/// The parameter of a list type: `As<ZYNIList>(value)`. `Valuate` writes all its elements at once.
class ZYNIList : public ZYNIQynParm
{
    ZYN_DECLARE_CLASS(ZYNIList, ZYNIQynParm);

    ZYNIType_var GetElementType() const { return ElementTypeOf(Type()); }
    /// None when the list is unset.
    ZYNDatumList GetItems() const;
    int Size() const { return GetItems().Size(); }
    /// A parameter of its own with the value at that position: writing it leaves the list as it is.
    ZYNIQynParm_var GetItem(int iPosition) const;
    /// The position may be one past the last.
    ZYNStatus SetItem(int iPosition, const ZYNDatum& iValue);

private:
    friend class ZYNIQynParmFactory;

    ZYNIList(ZYNUnicodeString iName, ZYNIType_var iType) : ZYNIQynParm(std::move(iName), std::move(iType)) {}
};

using ZYNIList_var = ZYNHandle<ZYNIList>;

/// Makes parameters that belong to no instance.
class ZYNIQynParmFactory
{
public:
    /// An unset parameter of any type; empty without a type.
    static ZYNIQynParm_var CreateLiteral(const ZYNIType_var& iType, const ZYNUnicodeString& iName);
    static ZYNIQynParm_var CreateString(const ZYNUnicodeString& iName, const ZYNUnicodeString& iValue);
    static ZYNIQynParm_var CreateBoolean(const ZYNUnicodeString& iName, bool iValue);
    static ZYNIQynParm_var CreateInteger(const ZYNUnicodeString& iName, int iValue);
    static ZYNIQynParm_var CreateReal(const ZYNUnicodeString& iName, double iValue);
    /// A link of the instance's type; without an instance, an empty link.
    static ZYNIQynParm_var CreateInstanceParameter(const ZYNIInstance_var& iInstance,
                                                   const ZYNUnicodeString& iName = {});
    /// The same name, type, value, access and choices; empty for an empty handle.
    static ZYNIQynParm_var Copy(const ZYNIQynParm_var& iParameter);
};
