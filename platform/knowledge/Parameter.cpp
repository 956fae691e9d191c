#include "platform/knowledge/Parameter.h"

#include "platform/knowledge/Instance.h"
#include "platform/knowledge/UnitServices.h"

namespace {

ZYNIQynParm_var CreateValuated(const ZYNIType_var& iType, const ZYNUnicodeString& iName, const ZYNDatum& iValue)
{
    ZYNIQynParm_var parameter = ZYNIQynParmFactory::CreateLiteral(iType, iName);
    parameter->Valuate(iValue);
    return parameter;
}

} // namespace

ZYNParmNotification::ZYNParmNotification(ZYNEvent iEvent, ZYNIQynParm& iParameter)
    : ZYNNotification(iEvent), _parameter(&iParameter)
{}

ZYNIQynParm::ZYNIQynParm(ZYNUnicodeString iName, ZYNIType_var iType) : _name(std::move(iName)), _type(std::move(iType))
{}

ZYNIQynParm::~ZYNIQynParm() = default;

bool ZYNIQynParm::IsSet() const
{
    return _content.IsSet() || _linked;
}

ZYNUnicodeString ZYNIQynParm::AsString() const
{
    return _linked ? _linked->Name() : _content.ToText();
}

int ZYNIQynParm::AsInteger() const
{
    if (const ZYNIEnumereType_var enumeration = As<ZYNIEnumereType>(_type))
        return enumeration->LocateValue(AsString());
    return _content.ToInteger().value_or(0);
}

ZYNIInstance_var ZYNIQynParm::AsInstance() const
{
    return _linked.Get();
}

ZYNUnicodeString ZYNIQynParm::Show() const
{
    return _linked ? AsString() : _type->Show(_content, GetDisplayUnit());
}

ZYNStatus ZYNIQynParm::Valuate(const ZYNDatum& iValue)
{
    const std::optional<ZYNDatum> content = _type->Convert(iValue);
    return content ? Write(*content, nullptr) : E_FAIL;
}

ZYNStatus ZYNIQynParm::ValuateFrom(const ZYNIQynParm_var& iOther)
{
    if (!iOther || !iOther->IsSet())
        return Unset();
    if (const ZYNIInstance_var linked = iOther->AsInstance())
        return Link(linked);
    // Between parameters of one type even a stored value that no longer fits it is passed on.
    if (iOther->Type()->Name() == _type->Name())
        return Write(ZYNDatum(iOther->Content()), nullptr);

    const ZYNIQynMagnitude_var ours = GetMagnitude();
    const ZYNIQynMagnitude_var theirs = iOther->GetMagnitude();
    if (ours && theirs && !theirs->IsKindOf(ours))
        return E_FAIL;
    return Valuate(iOther->Content());
}

ZYNStatus ZYNIQynParm::Link(const ZYNIInstance_var& iInstance)
{
    if (iInstance && _type->GetValueKind() != ZYNValueKind::Object)
        return E_FAIL;
    return Write({}, iInstance);
}

ZYNStatus ZYNIQynParm::Write(const ZYNDatum& iContent, const ZYNIInstance_var& iLinked)
{
    const ZYNIQynParm_var alive(this);
    if (const ZYNStatus answer = _owner ? _owner->AskToWrite(*this, iContent) : S_OK; Failed(answer))
        return answer;
    Announce(Keep(iContent, iLinked));
    return S_OK;
}

bool ZYNIQynParm::Keep(const ZYNDatum& iContent, const ZYNIInstance_var& iLinked)
{
    const bool changed = _content != iContent || iLinked != _linked.Get();
    _content = iContent;
    _linked = iLinked.Get();

    // Between instances only a link from a volatile one to a stored one holds, so links make no cycle.
    const bool holds = iLinked && (!_owner || (_owner->IsVolatile() && !iLinked->IsVolatile()));
    _keptAlive = holds ? iLinked : nullptr;
    return changed;
}

void ZYNIQynParm::Announce(bool iChanged)
{
    if (_owner)
        _owner->NotifyValueChanged(_attributeName);
    if (iChanged)
        SignalValueChanged();
}

void ZYNIQynParm::Dispatch(ZYNEvent iEvent)
{
    _events.DispatchCallbacks(ZYNParmNotification(iEvent, *this));
}

void ZYNIQynParm::SetUserAccess(ZYNUserAccess iAccess)
{
    if (std::exchange(_presentation.userAccess, iAccess) != iAccess)
        Dispatch(kUserAccessChanged);
}

void ZYNIQynParm::SetReadOnly(bool iReadOnly)
{
    if (std::exchange(_presentation.readOnly, iReadOnly) != iReadOnly)
        Dispatch(kUserAccessChanged);
}

void ZYNIQynParm::SetChoices(ZYNDatumList iChoices, ZYNListValZYNUnicodeString iLabels)
{
    if (iLabels.Size() != iChoices.Size())
        iLabels.RemoveAll();
    _presentation.choices = std::move(iChoices);
    _presentation.choiceLabels = std::move(iLabels);
}

ZYNIQynMagnitude_var ZYNIQynParm::GetMagnitude() const
{
    return As<ZYNIQynMagnitude>(ElementTypeOf(_type));
}

ZYNIQynUnit_var ZYNIQynParm::GetDisplayUnit() const
{
    const ZYNIQynMagnitude_var magnitude = GetMagnitude();
    if (!magnitude || _presentation.displayUnit)
        return _presentation.displayUnit;
    const std::optional<ZYNQynScale> scale = ZYNGlobalFunctions2::GetScalesServices().GetObjectScale(GetContext());
    return magnitude->GetCurrentUnit(scale.value_or(kNormalScale));
}

void ZYNIQynParm::SetDisplayUnit(const ZYNIQynUnit_var& iUnit)
{
    if (!iUnit || ZYNQynParmServices::IsUnitConsistentWithParm(iUnit, this))
        _presentation.displayUnit = iUnit;
}

ZYNDatumList ZYNIList::GetItems() const
{
    const ZYNDatumList* items = Content().GetIf<ZYNDatumList>();
    return items ? *items : ZYNDatumList();
}

ZYNIQynParm_var ZYNIList::GetItem(int iPosition) const
{
    ZYNIQynParm_var item = ZYNIQynParmFactory::CreateLiteral(GetElementType(), {});
    item->_content = GetItems()[iPosition];
    item->_presentation = _presentation;
    return item;
}

ZYNStatus ZYNIList::SetItem(int iPosition, const ZYNDatum& iValue)
{
    ZYNDatumList items = GetItems();
    if (iPosition == items.Size() + 1)
        items.Append(iValue);
    else
        items.Set(iPosition, iValue);
    return Valuate(items);
}

ZYNIQynParm_var ZYNIQynParmFactory::CreateLiteral(const ZYNIType_var& iType, const ZYNUnicodeString& iName)
{
    if (!iType)
        return {};
    return Adopt(iType->GetValueKind() == ZYNValueKind::List ? new ZYNIList(iName, iType)
                                                             : new ZYNIQynParm(iName, iType));
}

ZYNIQynParm_var ZYNIQynParmFactory::CreateString(const ZYNUnicodeString& iName, const ZYNUnicodeString& iValue)
{
    return CreateValuated(ZYNParmDictionary::StringType(), iName, iValue);
}

ZYNIQynParm_var ZYNIQynParmFactory::CreateBoolean(const ZYNUnicodeString& iName, bool iValue)
{
    return CreateValuated(ZYNParmDictionary::BooleanType(), iName, iValue);
}

ZYNIQynParm_var ZYNIQynParmFactory::CreateInteger(const ZYNUnicodeString& iName, int iValue)
{
    return CreateValuated(ZYNParmDictionary::IntegerType(), iName, iValue);
}

ZYNIQynParm_var ZYNIQynParmFactory::CreateReal(const ZYNUnicodeString& iName, double iValue)
{
    return CreateValuated(ZYNParmDictionary::RealType(), iName, iValue);
}

ZYNIQynParm_var ZYNIQynParmFactory::CreateInstanceParameter(const ZYNIInstance_var& iInstance,
                                                            const ZYNUnicodeString& iName)
{
    ZYNIQynParm_var link = CreateLiteral(iInstance ? iInstance->Type() : ZYNParmDictionary::ObjectType(), iName);
    link->Link(iInstance);
    return link;
}

ZYNIQynParm_var ZYNIQynParmFactory::Copy(const ZYNIQynParm_var& iParameter)
{
    if (!iParameter)
        return {};
    ZYNIQynParm_var copy = CreateLiteral(iParameter->Type(), iParameter->Name());
    copy->ValuateFrom(iParameter);
    copy->_presentation = iParameter->_presentation;
    return copy;
}
