#pragma once

#include "core/editing/InternalWriteFlag.h"

#include "platform/knowledge/AttributeServices.h"

/// The attribute behind a typed editor, of either toolkit: whether it may be written, when it counts as having a
/// value, and the one way by which a user's edit reaches it.
class EditedAttribute
{
public:
    /// `iFlag` is that of the editor's row, if it has one. The object may be empty: nothing is then read or written.
    EditedAttribute(ZYNIInstance_var iObject, ZYNAttributeInfos iInfos, const InternalWriteFlag* iFlag);

    const ZYNIInstance_var& Object() const { return _object; }
    const ZYNAttributeInfos& Infos() const { return _infos; }
    const ZYNUnicodeString& Name() const { return _infos.Name(); }
    /// Empty when the object has no such attribute.
    const ZYNIQynParm_var& Parameter() const { return _parameter; }

    // Writability. `iOwnRight` is what the description and the editor's mode or style allow.

    /// "ForceWritableAttr" makes every attribute writable.
    static bool IsWritable(bool iOwnRight);
    /// The same, but for the one attribute that "DoNotChangeAttrUserAcess" names.
    bool IsWritableUnlessExempt(bool iOwnRight) const;
    /// Whether the parameter is closed to the user now, whatever it was when an edit of it began.
    static bool IsLocked(const ZYNIQynParm& iParameter);
    /// Whether business logic has opened the parameter to the user, which is what a rebuilt editor goes by.
    bool IsGrantedToUser() const;
    /// "V_PrimaryType" is offered for choice, whatever its description says, unless its value is read-only.
    bool IsOpenPrimaryType() const;

    // Reading

    bool IsSet() const { return _parameter && _parameter->IsSet(); }
    /// False for an attribute without a value that does not imply one either; its field stays empty.
    bool IsValuated() const { return !_parameter || IsSet() || _infos.HasImplicitDefaultValue(); }
    /// The stored number, or the zero that an attribute without one implies.
    ZYNDatum Number() const;
    /// The stored Boolean, false for an attribute without a value; none for a stored value that does not read as one,
    /// which the platform keeps when it no longer fits the type.
    std::optional<bool> Boolean() const;
    /// Whether a value event comes from elsewhere than this editor. Without a row nobody can tell, and none does.
    bool IsChangedFromOutside() const { return _flag && !_flag->IsRaised(); }

    // Writing on behalf of the user, with the row's flag raised. All but `Write` fail on a locked parameter.

    ZYNStatus Write(const ZYNDatum& iValue) const;
    /// `S_FALSE`, and no write, when the attribute has that value or implies it.
    ZYNStatus WriteIfChanged(const ZYNDatum& iValue) const;
    /// Writes a value that the user picked, unless it is stored. One that is only implied is not.
    ZYNStatus WriteChoice(const ZYNDatum& iValue) const;
    /// `WriteChoice` of a Boolean; fails over a stored value that does not read as one, which the user cannot see.
    ZYNStatus WriteBoolean(bool iValue) const;
    /// Writes a typed text without the blanks at its ends; `S_FALSE` when that is what is stored, or when the field
    /// still holds the stored text untouched.
    ZYNStatus WriteText(const ZYNUnicodeString& iText) const;
    /// Takes the value away; `S_FALSE` when there is none.
    ZYNStatus Clear() const;
    /// For a dialog that writes the attribute for as long as it is open.
    [[nodiscard]] InternalWriteFlag::Raised RaiseFlag() const { return _flag ? _flag->Raise() : nullptr; }

    /// The first time that a field's text differs from the stored value, tells the proxy that typing has begun.
    void MarkOnFirstChange(const ZYNUnicodeString& iText);

private:
    bool Holds(const ZYNDatum& iValue) const;
    ZYNStatus WriteUnlessLocked(const ZYNDatum& iValue) const;

    ZYNIInstance_var _object;
    ZYNAttributeInfos _infos;
    ZYNIQynParm_var _parameter;
    const InternalWriteFlag* _flag;
    bool _marked = false;
};

/// "True" or "False", in the user's language.
ZYNUnicodeString BooleanText(bool iValue);

/// The text without the blanks at its ends. Line breaks and tabs stay: they were typed on purpose.
ZYNUnicodeString StripBlanks(const ZYNUnicodeString& iText);

/// The combo line that stands for no value.
inline constexpr const char* kBlankLine = "   ";
