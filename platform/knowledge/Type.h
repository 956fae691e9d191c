#pragma once

#include "platform/knowledge/AttributeInfos.h"

#include <unordered_map>

/// The names of the built-in types. All but the last two are kinds of "Literal"; the magnitudes are kinds of
/// "Dimension", which is a kind of "Real".
namespace ZYNTypeName {
inline constexpr const char* kLiteral = "Literal";
inline constexpr const char* kString = "String";
inline constexpr const char* kBoolean = "Boolean";
inline constexpr const char* kInteger = "Integer";
inline constexpr const char* kReal = "Real";
inline constexpr const char* kDate = "Date";
inline constexpr const char* kList = "List";
inline constexpr const char* kEnumeration = "Enumeration";
inline constexpr const char* kDimension = "Dimension";
inline constexpr const char* kLength = "Length";   // mm, m, cm, km, µm, in, ft: the first is current at first
inline constexpr const char* kArea = "Area";       // m2, cm2, mm2
inline constexpr const char* kVolume = "Volume";   // m3, l, cm3, mm3
inline constexpr const char* kMass = "Mass";       // kg, g, mg, t, lb
inline constexpr const char* kDensity = "Density"; // kg/m3, g/cm3
inline constexpr const char* kAngle = "Angle";     // deg, rad
inline constexpr const char* kObject = "Object";   // the type of an empty link
inline constexpr const char* kPLMEntity = "PLMEntity";
} // namespace ZYNTypeName

/// What the values of a type are. A type inherits it.
enum class ZYNValueKind { Object, Text, Boolean, Integer, Real, Dimension, Date, Enumeration, List };

/// Whether a type adds attributes to objects of other types, and for whom.
enum class ZYNExtensionKind {
    None,
    Applicative, ///< shown to users, on a page of its own
    Technical,   ///< applicative, but never shown
    Deployment,  ///< added by the site that deploys the application
};

/// A type as the application defines it: `{.name = "Bolt", .parent = "Part", .attributes = {{.name = "Pitch"}}}`.
struct ZYNTypeDefinition
{
    ZYNUnicodeString name;
    /// The name of the type that it derives from, if any.
    ZYNUnicodeString parent;
    ZYNUnicodeString displayName;
    ZYNUnicodeString icon;
    ZYNUnicodeString package;
    /// It comes with the application, and is not a customer's.
    bool makerDelivered = false;
    ZYNExtensionKind extension = ZYNExtensionKind::None;
    /// One with the name of an inherited attribute replaces it, and takes its place if that was shown anywhere.
    ZYNList<ZYNAttributeDefinition> attributes;
};

/// A knowledge type. Two types are the same when their names are, so a handle may outlast its runtime.
class ZYNIType : public ZYNIAttributesDescription
{
    ZYN_DECLARE_CLASS(ZYNIType, ZYNBaseUnknown);

    /// For the dictionary, which defines types. The attributes come with `DeclareAttributes`.
    ZYNIType(ZYNTypeDefinition iDefinition, ZYNIType_var iParent, ZYNValueKind iKind);

    const ZYNUnicodeString& Name() const { return _definition.name; }
    /// The display name, or else the name.
    const ZYNUnicodeString& GetNLSName() const;
    /// Its own icon or that of the nearest type above it.
    const ZYNUnicodeString& GetIcon() const;
    const ZYNUnicodeString& GetPackage() const { return _definition.package; }
    const ZYNIType_var& GetParent() const { return _parent; }
    bool IsMakerDelivered() const { return _definition.makerDelivered; }
    ZYNExtensionKind GetExtensionKind() const { return _definition.extension; }
    ZYNValueKind GetValueKind() const { return _kind; }

    /// Whether this is that type or derives from it. Nothing is a kind of an empty handle.
    bool IsKindOf(const ZYNIType_var& iType) const { return iType && IsKindOf(iType->Name()); }
    bool IsKindOf(std::string_view iTypeName) const;

    ZYNListValZYNAttributeInfos ListAttributes() const override { return _attributes; }
    /// The attributes that a mask shows. The list is shared, not built.
    ZYNListValZYNAttributeInfos ListAttributes(ZYNMask iMask) const;
    ZYNListValZYNAttributeInfos ListIdentifierAttributes() const { return _identifiers; }
    std::optional<ZYNAttributeInfos> FindAttribute(std::string_view iName) const override;
    /// Replaces the type's own attributes. Instances and derived types that exist keep those they have.
    void DeclareAttributes(const ZYNListValZYNAttributeInfos& iAttributes);

    /// The value as this type holds it; nothing when it cannot be one of its values. Unset stays unset, and for
    /// any type but a text so does a blank text.
    std::optional<ZYNDatum> Convert(const ZYNDatum& iValue) const;
    /// A value of this type as users read it: a label, a date, a number with its unit (`iUnit`, or the current one).
    virtual ZYNUnicodeString Show(const ZYNDatum& iValue, const ZYNIQynUnit_var& iUnit) const;
    /// All the values that the type has; none unless it is an enumeration.
    virtual ZYNListValZYNUnicodeString GetValues() const { return {}; }

protected:
    /// `Convert` for a value that is set.
    virtual std::optional<ZYNDatum> ConvertContent(const ZYNDatum& iValue) const;

private:
    ZYNTypeDefinition _definition;
    ZYNIType_var _parent;
    ZYNValueKind _kind;
    ZYNListValZYNAttributeInfos _attributes;
    ZYNListValZYNAttributeInfos _identifiers;
    std::unordered_map<ZYNMask, ZYNListValZYNAttributeInfos> _byMask;
    std::unordered_map<ZYNUnicodeString, int, ZYNTextHash, std::equal_to<>> _positions;
};

using ZYNIQynType_var = ZYNIType_var;

/// An enumeration as the application defines it: `{.name = "Finish", .values = {"raw", "painted"}}`.
struct ZYNEnumerationDefinition
{
    ZYNUnicodeString name;
    ZYNListValZYNUnicodeString values;
    /// In the order of the values. There may be none, fewer, or empty ones.
    ZYNListValZYNUnicodeString displayNames;
};

/// A type whose values are a fixed list of texts. It takes one of them, or the position of one.
class ZYNIEnumereType : public ZYNIType
{
    ZYN_DECLARE_CLASS(ZYNIEnumereType, ZYNIType);

    ZYNIEnumereType(ZYNEnumerationDefinition iDefinition, ZYNIType_var iParent);

    ZYNListValZYNUnicodeString GetValues() const override { return _values; }
    /// As they were defined; `Show` gives the one to show for a value.
    const ZYNListValZYNUnicodeString& GetDisplayNames() const { return _displayNames; }
    /// Positions count from 1; 0 for a text that is none.
    int LocateValue(std::string_view iValue) const { return _values.Locate(iValue); }
    int LocateDisplayName(std::string_view iName) const { return _displayNames.Locate(iName); }

    ZYNUnicodeString Show(const ZYNDatum& iValue, const ZYNIQynUnit_var& iUnit) const override;

private:
    std::optional<ZYNDatum> ConvertContent(const ZYNDatum& iValue) const override;

    ZYNListValZYNUnicodeString _values;
    ZYNListValZYNUnicodeString _displayNames;
};

using ZYNIEnumereType_var = ZYNHandle<ZYNIEnumereType>;

/// A type of reals with units. It takes a number in base units, or a text that names its unit.
class ZYNIQynMagnitude : public ZYNIType
{
    ZYN_DECLARE_CLASS(ZYNIQynMagnitude, ZYNIType);

    /// The first unit is the current one.
    ZYNIQynMagnitude(const ZYNUnicodeString& iName, ZYNIType_var iParent, ZYNList<ZYNIQynUnit_var> iUnits);

    const ZYNList<ZYNIQynUnit_var>& GetUnits() const { return _units; }
    /// Empty when the magnitude has no such unit.
    ZYNIQynUnit_var FindUnit(std::string_view iSymbol) const;

    /// The unit that the session shows at a scale; a scale without one of its own has that of the normal scale.
    ZYNIQynUnit_var GetCurrentUnit(ZYNQynScale iScale = kNormalScale) const;
    /// Ignores a unit that is not one of the magnitude's.
    void SetCurrentUnit(const ZYNIQynUnit_var& iUnit, ZYNQynScale iScale = kNormalScale);

    /// The base-unit value of what a user typed: "12.5 mm", "1in", or a bare number, which is in `iUnit` or
    /// else in the current unit. That unit shows the value, so it must be finite there as well as in base units.
    std::optional<double> Parse(const ZYNUnicodeString& iText, const ZYNIQynUnit_var& iUnit = {}) const;
    ZYNUnicodeString Show(const ZYNDatum& iValue, const ZYNIQynUnit_var& iUnit) const override;

private:
    std::optional<ZYNDatum> ConvertContent(const ZYNDatum& iValue) const override;

    ZYNList<ZYNIQynUnit_var> _units;
    std::unordered_map<ZYNQynScale, ZYNIQynUnit_var> _currentUnits;
};

using ZYNIQynMagnitude_var = ZYNHandle<ZYNIQynMagnitude>;

/// The type of lists of one type of literals. A single value becomes a list of one.
class ZYNListType : public ZYNIType
{
    ZYN_DECLARE_CLASS(ZYNListType, ZYNIType);

    ZYNListType(const ZYNUnicodeString& iName, ZYNIType_var iParent, ZYNIType_var iElementType);

    const ZYNIType_var& GetElementType() const { return _elementType; }
    ZYNUnicodeString Show(const ZYNDatum& iValue, const ZYNIQynUnit_var& iUnit) const override;

private:
    std::optional<ZYNDatum> ConvertContent(const ZYNDatum& iValue) const override;

    ZYNIType_var _elementType;
};

/// The type of a list type's elements; any other type itself.
ZYNIType_var ElementTypeOf(const ZYNIType_var& iType);

/// What the knowledge layer can ask of any object, whether or not it holds values.
class ZYNIQynObject : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIQynObject);

    virtual ZYNIType_var Type() const = 0;
    /// The extension types of every kind that it carries, in the order in which it got them.
    virtual ZYNListValZYNIType_var ListExtensionTypes() const = 0;
    /// Nothing when the object has no scale of its own.
    virtual std::optional<ZYNQynScale> GetScale() const { return std::nullopt; }
};

using ZYNIQynObject_var = ZYNHandle<ZYNIQynObject>;
