#include "core/editing/EditedAttribute.h"

#include "core/Proxy.h"
#include "core/Switches.h"
#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/system/Files.h"
#include "platform/system/MsgCatalog.h"

using WriteServices = ZYNQynObjectAttrWriteServices;

EditedAttribute::EditedAttribute(ZYNIInstance_var iObject, ZYNAttributeInfos iInfos, const InternalWriteFlag* iFlag)
    : _object(std::move(iObject)),
      _infos(std::move(iInfos)),
      _parameter(ZYNQynObjectAttrReadServices::GetValue(_object, _infos.Name())),
      _flag(iFlag)
{}

bool EditedAttribute::IsWritable(bool iOwnRight)
{
    return iOwnRight || Switch::ForceWritableAttr;
}

bool EditedAttribute::IsWritableUnlessExempt(bool iOwnRight) const
{
    return iOwnRight || (Switch::ForceWritableAttr && ZYNGetEnv("DoNotChangeAttrUserAcess").value_or("") != Name());
}

bool EditedAttribute::IsLocked(const ZYNIQynParm& iParameter)
{
    return !IsWritable(!iParameter.IsReadOnly());
}

bool EditedAttribute::IsGrantedToUser() const
{
    return _parameter && !_parameter->IsReadOnly() && _parameter->GetUserAccess() == ZYNUserAccess::ReadWrite;
}

bool EditedAttribute::IsOpenPrimaryType() const
{
    return Name() == "V_PrimaryType" && _parameter && !_parameter->IsReadOnly();
}

ZYNDatum EditedAttribute::Number() const
{
    if (!_parameter || !IsValuated())
        return {};
    return IsSet() ? _parameter->Content() : _parameter->Type()->Convert(0).value_or(ZYNDatum());
}

std::optional<bool> EditedAttribute::Boolean() const
{
    return ZYNQynObjectAttrReadServices::GetValueAsBoolean(_object, Name());
}

ZYNStatus EditedAttribute::Write(const ZYNDatum& iValue) const
{
    const InternalWriteFlag::Raised internalWrite = RaiseFlag();
    if (const auto* const text = iValue.GetIf<ZYNUnicodeString>())
        return WriteServices::SetValueWithString(_object, Name(), *text);
    if (const auto* const boolean = iValue.GetIf<bool>())
        return WriteServices::SetValueWithBoolean(_object, Name(), *boolean);
    if (const auto* const integer = iValue.GetIf<int>())
        return WriteServices::SetValueWithInteger(_object, Name(), *integer);
    if (const auto* const real = iValue.GetIf<double>())
        return WriteServices::SetValueWithReal(_object, Name(), *real);
    if (const auto* const time = iValue.GetIf<ZYNTime>())
        return WriteServices::SetValueWithTime(_object, Name(), *time);
    return _parameter ? _parameter->Valuate(iValue) : E_FAIL;
}

ZYNStatus EditedAttribute::WriteIfChanged(const ZYNDatum& iValue) const
{
    return Holds(iValue) ? S_FALSE : WriteUnlessLocked(iValue);
}

ZYNStatus EditedAttribute::WriteChoice(const ZYNDatum& iValue) const
{
    return IsSet() && Holds(iValue) ? S_FALSE : WriteUnlessLocked(iValue);
}

ZYNStatus EditedAttribute::WriteBoolean(bool iValue) const
{
    return Boolean() ? WriteChoice(iValue) : E_FAIL;
}

ZYNStatus EditedAttribute::WriteUnlessLocked(const ZYNDatum& iValue) const
{
    // Greying a field out finishes the edit in it.
    return _parameter && IsLocked(*_parameter) ? E_FAIL : Write(iValue);
}

bool EditedAttribute::Holds(const ZYNDatum& iValue) const
{
    if (IsSet())
        return _parameter->Type()->Convert(iValue) == _parameter->Content();
    return _infos.HasImplicitDefaultValue() && (iValue == false || iValue == 0 || iValue == 0.0);
}

ZYNStatus EditedAttribute::WriteText(const ZYNUnicodeString& iText) const
{
    const ZYNUnicodeString stored = TextOf(_object, Name());
    const ZYNUnicodeString stripped = StripBlanks(iText);
    return iText == stored || stripped == stored ? S_FALSE : WriteUnlessLocked(stripped);
}

ZYNStatus EditedAttribute::Clear() const
{
    return IsSet() ? WriteUnlessLocked({}) : S_FALSE;
}

void EditedAttribute::MarkOnFirstChange(const ZYNUnicodeString& iText)
{
    if (_marked || !_object || iText == TextOf(_object, Name()))
        return;

    _marked = true;
    if (Failed(WriteServices::SetValueWithString(_object, Internal::kAttributeBeingEdited, Name())))
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kAttributeBeingEdited, Name(), _object);
}

ZYNUnicodeString BooleanText(bool iValue)
{
    return ZYNMsgCatalog::BuildMessage("ZYNQELNavMetadataServices", iValue ? "True" : "False");
}

ZYNUnicodeString StripBlanks(const ZYNUnicodeString& iText)
{
    const std::string_view text = iText;
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}
