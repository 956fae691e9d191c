/*
 * Registers the types that attributes are described with, and the functions that can be called on
 * objects. The constructor defines the built-in types, parents first, because each definition
 * looks its parent up by name. Application types are checked and completed through `Describe`
 * before they are added, and a bad definition throws `std::invalid_argument`. Functions are filed
 * under the type name of their first argument and found by walking up from an object's type.
 */
#include "platform/knowledge/Dictionary.h"

#include <numbers>
#include <stdexcept>
#include <unordered_set>

namespace {

// Never returns, which is why callers go on to use a handle or an optional right after a failed
// test has led here.
[[noreturn]] void Reject(const ZYNUnicodeString& iSubject, const ZYNUnicodeString& iReason)
{
    throw std::invalid_argument((iSubject + ": " + iReason.View()).CStr());
}

/// The value as the type holds it. `iSubject` names the attribute that it was given for.
ZYNDatum Fit(const ZYNDatum& iValue, const ZYNIType& iType, const ZYNUnicodeString& iSubject)
{
    const std::optional<ZYNDatum> converted = iType.Convert(iValue);
    if (!converted)
        Reject(iSubject, "\"" + iValue.ToText() + "\" is no value of the type " + iType.Name().View());
    return *converted;
}

// The first value that does not fit throws, so a returned list is complete and in the order given.
ZYNDatumList FitEach(const ZYNDatumList& iValues, const ZYNIType& iType, const ZYNUnicodeString& iSubject)
{
    ZYNDatumList fitted;
    for (const ZYNDatum& value : iValues)
        fitted.Append(Fit(value, iType, iSubject));
    return fitted;
}

// A unit is a fraction of the base unit: 1 mm is 1 / 1000 m and 1 in is 254 / 10000 = 0.0254 m.
// Keeping two factors avoids storing a rounded 0.0254.
ZYNIQynUnit_var Unit(const char* iSymbol, double iNumerator = 1, double iDenominator = 1)
{
    return Make<ZYNIQynUnit>(iSymbol, iNumerator, iDenominator);
}

} // namespace

ZYNTypeDictionary::ZYNTypeDictionary() : ZYNService(ZYNLayer::Knowledge)
{
    using namespace ZYNTypeName;
    // The parent must have been defined by an earlier call. Otherwise `FindType` gives null and
    // the type silently becomes a root.
    const auto define = [this](const char* iName, std::string_view iParent, ZYNValueKind iKind) {
        Add(Make<ZYNIType>(ZYNTypeDefinition{.name = iName}, FindType(iParent), iKind));
    };

    define(kObject, {}, ZYNValueKind::Object);
    define(kPLMEntity, {}, ZYNValueKind::Object);
    define(kLiteral, {}, ZYNValueKind::Text);
    define(kString, kLiteral, ZYNValueKind::Text);
    define(kBoolean, kLiteral, ZYNValueKind::Boolean);
    define(kInteger, kLiteral, ZYNValueKind::Integer);
    define(kReal, kLiteral, ZYNValueKind::Real);
    define(kDimension, kReal, ZYNValueKind::Dimension);
    define(kDate, kLiteral, ZYNValueKind::Date);
    define(kEnumeration, kLiteral, ZYNValueKind::Enumeration);
    // Needs the literal and the string type, so it comes after both.
    Add(Make<ZYNListType>(kList, FindType(kLiteral), FindType(kString)));
    DefineMagnitudes();
}

ZYNTypeDictionary::~ZYNTypeDictionary()
{
    // A type with a link to its own kind holds itself. Parents come first, so nothing is inherited again.
    for (const ZYNIType_var& type : _types)
        type->DeclareAttributes({});
}

void ZYNTypeDictionary::DefineMagnitudes()
{
    using namespace ZYNTypeName;
    // Every magnitude descends from the dimension type, so this has to run after the constructor
    // has defined that type.
    const auto define = [this](const char* iName, const ZYNList<ZYNIQynUnit_var>& iUnits) {
        Add(Make<ZYNIQynMagnitude>(iName, FindType(kDimension), iUnits));
    };

    define(kLength, {Unit("mm", 1, 1e3), Unit("m"), Unit("cm", 1, 1e2), Unit("km", 1e3), Unit("µm", 1, 1e6),
                     Unit("in", 254, 1e4), Unit("ft", 3048, 1e4)});
    define(kArea, {Unit("m2"), Unit("cm2", 1, 1e4), Unit("mm2", 1, 1e6)});
    define(kVolume, {Unit("m3"), Unit("l", 1, 1e3), Unit("cm3", 1, 1e6), Unit("mm3", 1, 1e9)});
    define(kMass, {Unit("kg"), Unit("g", 1, 1e3), Unit("mg", 1, 1e6), Unit("t", 1e3), Unit("lb", 45359237, 1e8)});
    define(kDensity, {Unit("kg/m3"), Unit("g/cm3", 1e3)});
    // The radian is the base, so 180 deg is 180 * pi / 180 = pi.
    define(kAngle, {Unit("deg", std::numbers::pi, 180), Unit("rad")});
}

ZYNIType_var ZYNTypeDictionary::FindType(std::string_view iName) const
{
    const auto found = _typesByName.find(iName);
    return found == _typesByName.end() ? nullptr : found->second;
}

ZYNIType_var ZYNTypeDictionary::FindTypeInPackage(std::string_view iName, std::string_view iPackage) const
{
    const ZYNIType_var type = FindType(iName);
    // A type of that name in another package counts as not found.
    return type && type->GetPackage() == iPackage ? type : nullptr;
}

ZYNIType_var ZYNTypeDictionary::DefineType(const ZYNTypeDefinition& iDefinition)
{
    RequireFreeName(iDefinition.name);
    const ZYNIType_var parent =
        iDefinition.parent.IsEmpty() ? nullptr : RequireType(iDefinition.parent, iDefinition.name);
    // The value kind is inherited from the parent, and a type without a parent holds objects. The
    // type is not registered yet: if an attribute is rejected below, its name stays free.
    const ZYNIType_var type =
        Make<ZYNIType>(iDefinition, parent, parent ? parent->GetValueKind() : ZYNValueKind::Object);

    ZYNListValZYNAttributeInfos attributes;
    // The views point into the names of `iDefinition`, which outlives the set. Only the attributes
    // of this definition are compared, not inherited ones.
    std::unordered_set<std::string_view> names;
    for (const ZYNAttributeDefinition& attribute : iDefinition.attributes) {
        if (attribute.name.IsEmpty())
            Reject(type->Name(), "an attribute has no name");
        if (!names.insert(attribute.name).second)
            Reject(type->Name(), "two attributes are named " + attribute.name);
        attributes.Append(Describe(attribute, type));
    }

    // Attributes are declared before the type is added, so a lookup by name cannot return it
    // without them.
    type->DeclareAttributes(attributes);
    Add(type);
    return type;
}

// Checks one attribute and brings it into a uniform form. A type "Length" with `multiValued` set
// becomes the list type of that element. Naming an existing list type directly gives the same
// result, with the flag switched on.
ZYNAttributeInfos ZYNTypeDictionary::Describe(ZYNAttributeDefinition iAttribute, const ZYNIType_var& iOwner)
{
    const ZYNUnicodeString subject = iOwner->Name() + "." + iAttribute.name.View();
    // The owner is not in the dictionary yet, so an attribute that leads to its own kind has to be
    // recognised by name. `RequireType` would reject it.
    const ZYNIType_var named = iAttribute.type == iOwner->Name() ? iOwner : RequireType(iAttribute.type, subject);
    if (iAttribute.multiValued && !named->IsKindOf(ZYNTypeName::kLiteral))
        Reject(subject, "a list cannot hold objects");

    // The element type is taken first, so a list type with `multiValued` set gives the same list
    // and not a list of lists.
    const ZYNIType_var element = ElementTypeOf(named);
    const ZYNIType_var type = iAttribute.multiValued ? GetListType(element) : named;
    iAttribute.multiValued = type->GetValueKind() == ZYNValueKind::List;

    const ZYNIQynMagnitude_var magnitude = As<ZYNIQynMagnitude>(element);
    // A unit needs an element type that is a magnitude and knows the symbol: "g" suits a mass, but
    // any unit on a string is rejected.
    if (!iAttribute.unit.IsEmpty() && !(magnitude && magnitude->FindUnit(iAttribute.unit)))
        Reject(subject, iAttribute.unit + " is no unit of the type " + element->Name().View());

    // The default belongs to the whole value and is fitted to the full type, possibly a list.
    // Suggestions, restrictions and labels concern single items and are fitted to the element
    // type.
    iAttribute.defaultValue = Fit(iAttribute.defaultValue, *type, subject);
    for (ZYNDatumList* values : {&iAttribute.helpValues, &iAttribute.authorizedValues, &iAttribute.creationValues})
        *values = FitEach(*values, *element, subject);
    // `std::exchange` empties the list first, so the loop runs over the old entries while the
    // fitted ones are appended. Labelled and authorized values pass through the same conversion,
    // which lets their texts match when labels are looked up.
    for (const auto& [value, label] : std::exchange(iAttribute.valueLabels, {}))
        iAttribute.valueLabels.Append({Fit(value, *element, subject), label});
    return {std::move(iAttribute), type};
}

ZYNIEnumereType_var ZYNTypeDictionary::DefineEnumeration(const ZYNEnumerationDefinition& iDefinition)
{
    RequireFreeName(iDefinition.name);
    const ZYNIEnumereType_var type = Make<ZYNIEnumereType>(iDefinition, FindType(ZYNTypeName::kEnumeration));
    Add(type);
    return type;
}

ZYNIType_var ZYNTypeDictionary::GetListType(const ZYNIType_var& iElementType)
{
    const ZYNUnicodeString name = "List<" + iElementType->Name() + ">";
    // A list type is made on first use and found by name afterwards, so attributes with the same
    // element type share one.
    if (!_typesByName.contains(name))
        Add(Make<ZYNListType>(name, FindType(ZYNTypeName::kList), iElementType));
    return FindType(name);
}

ZYNIQynSignature_var ZYNTypeDictionary::FindFunction(const ZYNIQynObject_var& iObject, std::string_view iName) const
{
    // Starts at the object's own type and moves to its parents, so a function of a derived type
    // hides one of the same name further up. An empty object skips the loop.
    for (ZYNIType_var type = iObject ? iObject->Type() : nullptr; type; type = type->GetParent()) {
        const auto functions = _functionsByType.find(type->Name());
        if (functions == _functionsByType.end())
            continue;
        if (const auto function = functions->second.find(iName); function != functions->second.end())
            return function->second;
    }
    return {};
}

ZYNStatus ZYNTypeDictionary::AddFunction(const ZYNIQynSignature_var& iFunction, const ZYNUnicodeString& /*iPackage*/)
{
    if (!iFunction || iFunction->Name().IsEmpty() || iFunction->GetArguments().IsEmpty())
        return E_INVALIDARG;
    // Lists count from 1, so this is the first argument, whose type decides which objects the
    // function applies to. The check above makes sure that there is one.
    const ZYNUnicodeString& typeName = iFunction->GetArguments()[1].typeName;
    if (!_typesByName.contains(typeName))
        return E_INVALIDARG;

    // A function with the same name on the same type is replaced.
    _functionsByType[typeName][iFunction->Name()] = iFunction;
    return S_OK;
}

void ZYNTypeDictionary::RequireFreeName(const ZYNUnicodeString& iName) const
{
    if (iName.IsEmpty())
        throw std::invalid_argument("a type has no name");
    if (_typesByName.contains(iName))
        Reject(iName, "the type is defined already");
}

// Either returns a type or throws, so callers use the result without a test. `iUser` names what
// asked for the type and opens the message.
ZYNIType_var ZYNTypeDictionary::RequireType(const ZYNUnicodeString& iName, const ZYNUnicodeString& iUser) const
{
    ZYNIType_var type = FindType(iName);
    if (!type)
        Reject(iUser, "there is no type " + iName);
    return type;
}

void ZYNTypeDictionary::Add(const ZYNIType_var& iType)
{
    // The list keeps the order of definition, parents before children, which the destructor relies
    // on. `emplace` does not replace an existing name, so callers make sure beforehand that it is
    // free.
    _types.Append(iType);
    _typesByName.emplace(iType->Name(), iType);
}

ZYNIType_var ZYNParmDictionary::Find(std::string_view iName)
{
    return ZYNGlobalFunctions::GetTypeDictionary().FindType(iName);
}

ZYNTypeDictionary& ZYNGlobalFunctions::GetTypeDictionary()
{
    return ZYNRuntime::Get<ZYNTypeDictionary>();
}
