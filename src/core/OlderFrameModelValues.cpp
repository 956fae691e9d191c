/*
 * Reads and writes the values of an older frame model by attribute name, and merges in the changes
 * that a frame reports. A name is turned into a position, counted from 1, which then indexes the
 * parallel lists of values, permissions and modified flags. A write passes LocateWritable and the
 * length check, changes the model, and ends in FinishWrite, which flags the attribute and updates
 * the proxy. Changes of a frame go through MergeChanges into the lists and through ApplyChanges to
 * the proxy, whose events then run. Dates held as text are converted between seconds and a day on
 * the way.
 */
#include "core/BehaviourLevel.h"
#include "core/OlderFrameModel.h"
#include "core/TypeAttributes.h"
#include "core/ZYNPLMAttrModifiedNotification.h"

#include "platform/dialogs/Date.h"

namespace {

// False for an empty handle, so callers need not check the value first.
bool IsText(const ZYNIValue_var& iValue)
{
    return iValue && iValue->Type()->GetValueKind() == ZYNValueKind::Text;
}

/// The first frames show a date as the text that its parameter holds. A parameter of the date type shows as a date
/// anyway, and would only lose its time of day.
bool HoldsDateAsText(const ZYNPLMAttribute_var& iAttribute, const ZYNIQynParm_var& iValue)
{
    return iAttribute && iAttribute->GetAttributeType() == ZYNPLMAttributeType::Date && IsText(iValue) &&
           !HasLevel(Level::NewerRowLayout);
}

// Text that does not convert to a number is left as it was.
void TurnSecondsIntoDay(ZYNIQynParm& ioValue)
{
    if (const auto seconds = ioValue.AsString().ConvertToNum<std::int64_t>())
        ioValue.Valuate(ZYNTime(*seconds).ConvertToString(ZYNTime::kDateFormat));
}

void TurnDayIntoSeconds(ZYNIQynParm& ioValue)
{
    if (const std::optional<ZYNTime> day = ZYNImmDate(ioValue.AsString()).GetTime())
        ioValue.Valuate(*day);
}

// A Boolean given as text is true for "TRUE" and "1" alone; "true" or "0" makes it false. An empty
// text leaves a list as it is and still succeeds.
ZYNStatus Valuate(ZYNIQynParm& ioParameter, const ZYNIQynInst_var& iValue)
{
    const ZYNUnicodeString text = iValue ? iValue->AsString() : ZYNUnicodeString();
    const ZYNValueKind kind = ioParameter.Type()->GetValueKind();
    if (kind == ZYNValueKind::Boolean && IsText(iValue))
        return ioParameter.Valuate(text == "TRUE" || text == "1");
    return kind == ZYNValueKind::List && text.IsEmpty() ? S_OK : ioParameter.ValuateFrom(iValue);
}

} // namespace

void OlderFrameModel::InitPLMTimeValues()
{
    if (!_pPLMType)
        return;
    const ZYNListPtrZYNPLMAttribute attributes = _pPLMType->ListAttributes(ListingLookUpOf(_mode));
    // Attributes and values are paired by position below, which has no meaning when the lists
    // differ in size.
    if (attributes.Size() != _listOfAttrValues.Size())
        return;

    for (int position = 1; position <= attributes.Size(); ++position)
        if (const ZYNIQynParm_var value = ParameterAt(position); HoldsDateAsText(attributes[position], value))
            TurnSecondsIntoDay(*value);
}

// Single values

ZYNStatus OlderFrameModel::GetPLMAttrValue(const ZYNString& iName, ZYNIQynParm_var& oValue)
{
    // Locate gives 0 for a name that is not in the list, as positions begin at 1.
    const int position = _listOfAttrIDs.Locate(iName);
    if (position == 0)
        return E_FAIL;

    oValue = ParameterAt(position);
    if (HoldsDateAsText(FindAttribute(iName), oValue))
        TurnDayIntoSeconds(*oValue);
    return oValue ? S_OK : E_FAIL;
}

ZYNStatus OlderFrameModel::SetPLMAttrValue(const ZYNString& iName, const ZYNIQynParm_var& iValue, bool iUnmarked)
{
    if (iName.IsEmpty())
        return S_OK;
    const int position = LocateWritable(iName);
    if (position == 0)
        return E_FAIL;
    // The refused value is not stored, but FinishWrite still has to give the proxy the value that
    // the model holds.
    if (IsTooLong(iName, iValue))
        return FinishWrite(position, E_FAIL, iUnmarked);

    // Converts the caller's parameter itself, before the list takes it, so that the model holds
    // the day as text.
    if (HoldsDateAsText(FindAttribute(iName), iValue))
        TurnSecondsIntoDay(*iValue);
    _listOfAttrValues.Set(position, iValue);
    return FinishWrite(position, S_OK, iUnmarked);
}

ZYNStatus OlderFrameModel::SetPLMAttributeValue(const ZYNString& iName, const ZYNIQynInst_var& iValue, bool iUnmarked)
{
    if (iName.IsEmpty())
        return S_OK;
    const int position = LocateWritable(iName);
    if (position == 0)
        return E_FAIL;

    // Unlike SetPLMAttrValue, this writes into the parameter already in the list, so a position
    // without one is refused.
    const ZYNIQynParm_var parameter = ParameterAt(position);
    const ZYNStatus status = !parameter || IsTooLong(iName, iValue) ? E_FAIL : Valuate(*parameter, iValue);
    return FinishWrite(position, status, iUnmarked);
}

// Gives 0 for an unknown name, for an attribute that is not writable, and while the lists differ
// in size. The callers index several lists with the result, so it must fit them all.
int OlderFrameModel::LocateWritable(const ZYNString& iName) const
{
    const int count = _listOfAttrIDs.Size();
    if (_listOfAttrValues.Size() != count || _listOfPermissions.Size() != count || _listOfModifiedFlags.Size() != count)
        return 0;
    const int position = _listOfAttrIDs.Locate(iName);
    return position != 0 && _listOfPermissions[position] == AttrPermission::Writable ? position : 0;
}

// The limit itself is allowed: with a maximum of 10, a text of 10 characters passes and one of 11
// does not. A maximum of 0 means no limit, and only attributes of type String are checked.
bool OlderFrameModel::IsTooLong(const ZYNString& iName, const ZYNIValue_var& iValue) const
{
    const ZYNPLMAttribute_var attribute = FindAttribute(iName);
    return attribute && attribute->GetAttributeType() == ZYNPLMAttributeType::String && attribute->GetMaxLength() > 0 &&
           IsText(iValue) && iValue->AsString().GetLengthInChar() > attribute->GetMaxLength();
}

/// The proxy gets what the model holds, also when the write was refused.
ZYNStatus OlderFrameModel::FinishWrite(int iPosition, ZYNStatus iStatus, bool iUnmarked)
{
    // A refused or unmarked write leaves the flag as it was, so an earlier modification stays
    // marked.
    if (Succeeded(iStatus) && !iUnmarked)
        _listOfModifiedFlags.Set(iPosition, 1);
    CopyToProxy(iPosition);
    return iStatus;
}

void OlderFrameModel::CopyToProxy(int iPosition)
{
    if (_proxy)
        _proxy->SetValue(_listOfAttrIDs[iPosition], ParameterAt(iPosition));
}

ZYNStatus OlderFrameModel::SetPLMAttrPermission(const ZYNString& iName, AttrPermission iPermission)
{
    const int count = _listOfAttrIDs.Size();
    const int position = _listOfAttrIDs.Locate(iName);
    if (position == 0 || _listOfAttrValues.Size() != count || _listOfPermissions.Size() != count)
        return S_OK;

    const ZYNIQynParm_var parameter = ParameterAt(position);
    const bool writable = iPermission == AttrPermission::Writable;
    // The stored permission and the access of the parameter change together. Any other permission,
    // or a position without a parameter, changes nothing, and the answer is S_OK even then.
    if (parameter && (writable || iPermission == AttrPermission::ReadOnly)) {
        _listOfPermissions.Set(position, iPermission);
        parameter->SetUserAccess(writable ? ZYNUserAccess::ReadWrite : ZYNUserAccess::ReadOnly);
    }
    return S_OK;
}

// The frame's changes

void OlderFrameModel::TakeChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues)
{
    MergeChanges(iModifiedFlags, iValues);
    ApplyChanges();
}

// Differs from TakeChanges in that the errors are displayed as well, once ApplyChanges has run the
// check. Nothing is displayed when ApplyChanges stopped early.
void OlderFrameModel::GetChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues)
{
    MergeChanges(iModifiedFlags, iValues);
    if (ApplyChanges())
        RunEvent(_proxy, Event::DisplayAttributesErrors);
}

void OlderFrameModel::GetChanges(const ZYNPLMAttrModifiedNotification& iChanges)
{
    // A frame announces its creation defaults before it has filled the lists; they must not cost the model its own.
    if (iChanges.values.IsEmpty())
        return;
    // With the old flags gone, MergeChanges takes over those of the notification instead of adding
    // to them.
    _listOfModifiedFlags.RemoveAll();
    GetChanges(iChanges.modifiedFlags, iChanges.values);
}

void OlderFrameModel::MergeChanges(const ZYNRawCollint& iModifiedFlags, const ZYNListValZYNBaseUnknown_var& iValues)
{
    _listOfAttrValues = iValues;
    if (_listOfModifiedFlags.Size() != iModifiedFlags.Size())
        _listOfModifiedFlags = iModifiedFlags;
    // A flag once set is not cleared by a later report: held flags 1, 0, 0 and reported flags 0,
    // 0, 1 become 1, 0, 1. The values, in contrast, have been replaced as a whole.
    for (int position = 1; position <= iModifiedFlags.Size(); ++position)
        if (!_listOfModifiedFlags[position])
            _listOfModifiedFlags.Set(position, iModifiedFlags[position]);
}

bool OlderFrameModel::ApplyChanges()
{
    if (!_proxy || _listOfAttrValues.IsEmpty() || _listOfModifiedFlags.Size() != _listOfAttrValues.Size())
        return false;

    // All modified values are copied before the event runs, so that the check sees them together.
    // Positions without a parameter are passed over, and the shorter list sets the end.
    for (int position = 1; position <= std::min(_listOfAttrValues.Size(), _listOfAttrIDs.Size()); ++position)
        if (_listOfModifiedFlags[position] && ParameterAt(position))
            CopyToProxy(position);
    RunEvent(_proxy, Event::CheckAttributesModification);
    // Tells that the proxy was brought up to date, not that the check passed: the answer of the
    // event is not looked at.
    return true;
}
