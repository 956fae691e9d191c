#pragma once

#include "platform/knowledge/Datum.h"
#include "platform/knowledge/Unit.h"

#include <memory>

class ZYNIType;
using ZYNIType_var = ZYNHandle<ZYNIType>;
using ZYNListValZYNIType_var = ZYNList<ZYNIType_var>;

/// The mask criteria: the occasions on which attributes are shown.
enum class ZYNMask { Edition = 0, Creation = 3, Browse = 4, VersionList = 5 };

/// What users read in place of a stored value.
struct ZYNValueLabel
{
    ZYNDatum value;
    ZYNUnicodeString label;
};

/// An attribute as the application defines it: `{.name = "Mass", .type = "Mass", .mandatory = true, .unit = "g"}`.
struct ZYNAttributeDefinition
{
    ZYNUnicodeString name;
    /// The name of the value's type: one of `ZYNTypeName`, an enumeration or a type of objects.
    ZYNUnicodeString type = "String";
    ZYNUnicodeString displayName;
    /// The value is a list of that type.
    bool multiValued = false;
    bool mandatory = false;
    bool writable = true;
    bool identifier = false;
    bool computed = false;
    bool multiline = false;
    bool controlledByModeler = false;
    /// Without a value the attribute counts as zero or false, rather than as empty.
    bool implicitDefault = false;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    /// The symbol of the unit that a dimension is edited in, whatever the session's is.
    ZYNUnicodeString unit;
    ZYNDatum defaultValue;
    /// Suggestions.
    ZYNDatumList helpValues;
    /// The only values that users are offered.
    ZYNDatumList authorizedValues;
    /// When there are any, they take the place of the authorized values during creation.
    ZYNDatumList creationValues;
    ZYNList<ZYNValueLabel> valueLabels;
    ZYNList<ZYNMask> masks = {ZYNMask::Edition, ZYNMask::Creation, ZYNMask::Browse};
};

/// The description of an attribute. It never changes, and its copies share it.
class ZYNAttributeInfos
{
public:
    /// Describes no attribute: its name is empty.
    ZYNAttributeInfos();
    /// A plain, writable attribute.
    ZYNAttributeInfos(const ZYNUnicodeString& iName, const ZYNIType_var& iType);
    /// `iType` is the type of the whole value, a list type for a multi-valued attribute.
    ZYNAttributeInfos(ZYNAttributeDefinition iDefinition, const ZYNIType_var& iType);

    const ZYNAttributeDefinition& GetDefinition() const;
    const ZYNIType_var& Type() const;

    const ZYNUnicodeString& Name() const { return GetDefinition().name; }
    /// The display name, or else the name.
    const ZYNUnicodeString& GetNLSName() const;

    bool IsMandatory() const { return GetDefinition().mandatory; }
    bool IsWritable() const { return GetDefinition().writable; }
    bool IsIdentifier() const { return GetDefinition().identifier; }
    bool IsComputed() const { return GetDefinition().computed; }
    bool IsMultiline() const { return GetDefinition().multiline; }
    bool IsControlledByModeler() const { return GetDefinition().controlledByModeler; }
    bool IsVisibleIn(ZYNMask iMask) const { return GetDefinition().masks.Contains(iMask); }
    bool HasImplicitDefaultValue() const { return GetDefinition().implicitDefault; }
    int GetMaxLength() const { return GetDefinition().maxLength; }

    /// Unset when there is none.
    const ZYNDatum& GetDefaultValue() const { return GetDefinition().defaultValue; }
    ZYNListValZYNUnicodeString GetHelpValues() const { return ToTexts(GetDefinition().helpValues); }
    const ZYNDatumList& GetAuthorizedValues(ZYNMask iMask = ZYNMask::Edition) const;

    /// The texts of the values that have a label; none when values are shown as they are stored.
    ZYNListValZYNUnicodeString RequireTranslationForValues() const;
    /// For each value its label, or itself when it has none. Empty when the attribute has no labels at all.
    ZYNListValZYNUnicodeString TranslateValues(const ZYNListValZYNUnicodeString& iValues) const;

    /// The unit that a dimension, or a list of them, is edited in: the attribute's own, or else the one for the
    /// scale of the context object. Empty when neither says, and the magnitude's current unit applies.
    ZYNIQynUnit_var GetCurrentUnitForManipulation(const ZYNBaseUnknown_var& iContext = {}) const;

private:
    struct Shared;
    std::shared_ptr<const Shared> _shared;
};

using ZYNListValZYNAttributeInfos = ZYNList<ZYNAttributeInfos>;

/// What has attributes: a type or an instance.
class ZYNIAttributesDescription : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIAttributesDescription);

    /// Every attribute, inherited ones first. The list is shared, not built.
    virtual ZYNListValZYNAttributeInfos ListAttributes() const = 0;
    /// The attribute of that name, found by hash.
    virtual std::optional<ZYNAttributeInfos> FindAttribute(std::string_view iName) const = 0;
};

using ZYNIAttributesDescription_var = ZYNHandle<ZYNIAttributesDescription>;
