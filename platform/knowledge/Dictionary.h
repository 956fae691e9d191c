#pragma once

#include "platform/knowledge/Type.h"
#include "platform/system/Runtime.h"
#include "platform/system/Status.h"

#include <unordered_map>

enum class ZYNArgumentMode { In = 1, Out = 2 };

struct ZYNQynArgument
{
    ZYNUnicodeString name;
    ZYNUnicodeString typeName;
    ZYNArgumentMode mode;
};

/// A function that is run on instances of its first argument's type. Their listeners answer it.
class ZYNIQynSignature : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNIQynSignature, ZYNBaseUnknown);

    explicit ZYNIQynSignature(ZYNUnicodeString iName) : _name(std::move(iName)) {}

    const ZYNUnicodeString& Name() const { return _name; }
    const ZYNList<ZYNQynArgument>& GetArguments() const { return _arguments; }
    void AddArgument(ZYNQynArgument iArgument) { _arguments.Append(std::move(iArgument)); }

private:
    ZYNUnicodeString _name;
    ZYNList<ZYNQynArgument> _arguments;
};

using ZYNIQynSignature_var = ZYNHandle<ZYNIQynSignature>;

/// The functions of the types, by name.
class ZYNIFunctionDictionary
{
public:
    /// The function of the object's type or of a type above it; empty when none is declared or there is no object.
    virtual ZYNIQynSignature_var FindFunction(const ZYNIQynObject_var& iObject, std::string_view iName) const = 0;
    /// Declares the function on its first argument's type, which is how it is found; the package only groups it for
    /// its author. `E_INVALIDARG` when it has no name or names no type.
    virtual ZYNStatus AddFunction(const ZYNIQynSignature_var& iFunction, const ZYNUnicodeString& iPackage) = 0;

protected:
    virtual ~ZYNIFunctionDictionary() = default;
};

/// The types of the runtime, with their packages and functions. It starts with the built-in types.
class ZYNTypeDictionary : public ZYNService, public ZYNIFunctionDictionary
{
public:
    ZYNTypeDictionary();
    ~ZYNTypeDictionary() override;

    /// Empty when there is no such type, or none in that package.
    ZYNIType_var FindType(std::string_view iName) const;
    ZYNIType_var FindTypeInPackage(std::string_view iName, std::string_view iPackage) const;

    /// Throws `std::invalid_argument`, which says why, and defines nothing, for a name that is empty or taken, an
    /// unknown parent, type or unit, an attribute named twice, or a value that does not fit its attribute.
    ZYNIType_var DefineType(const ZYNTypeDefinition& iDefinition);
    ZYNIEnumereType_var DefineEnumeration(const ZYNEnumerationDefinition& iDefinition);
    /// The type of lists of that type.
    ZYNIType_var GetListType(const ZYNIType_var& iElementType);

    /// In the order of their definition.
    const ZYNListValZYNIType_var& ListTypes() const { return _types; }

    ZYNIQynSignature_var FindFunction(const ZYNIQynObject_var& iObject, std::string_view iName) const override;
    ZYNStatus AddFunction(const ZYNIQynSignature_var& iFunction, const ZYNUnicodeString& iPackage) override;

private:
    template <class T>
    using ByName = std::unordered_map<ZYNUnicodeString, T, ZYNTextHash, std::equal_to<>>;

    void DefineMagnitudes();
    void RequireFreeName(const ZYNUnicodeString& iName) const;
    ZYNIType_var RequireType(const ZYNUnicodeString& iName, const ZYNUnicodeString& iUser) const;
    ZYNAttributeInfos Describe(ZYNAttributeDefinition iAttribute, const ZYNIType_var& iOwner);
    void Add(const ZYNIType_var& iType);

    ZYNListValZYNIType_var _types;
    ByName<ZYNIType_var> _typesByName;
    ByName<ByName<ZYNIQynSignature_var>> _functionsByType;
};

/// The built-in types of parameters, and the making of signatures.
class ZYNParmDictionary
{
public:
    static ZYNIType_var StringType() { return Find(ZYNTypeName::kString); }
    static ZYNIType_var BooleanType() { return Find(ZYNTypeName::kBoolean); }
    static ZYNIType_var IntegerType() { return Find(ZYNTypeName::kInteger); }
    static ZYNIType_var RealType() { return Find(ZYNTypeName::kReal); }
    static ZYNIType_var DateType() { return Find(ZYNTypeName::kDate); }
    static ZYNIType_var EnumType() { return Find(ZYNTypeName::kEnumeration); }
    static ZYNIType_var ListType() { return Find(ZYNTypeName::kList); }
    /// The type of an object whose own type is unknown.
    static ZYNIType_var ObjectType() { return Find(ZYNTypeName::kObject); }

    static ZYNIQynSignature_var CreateEventW(const ZYNUnicodeString& iName) { return Make<ZYNIQynSignature>(iName); }
    static ZYNQynArgument CreateArg(ZYNUnicodeString iName, ZYNUnicodeString iTypeName, ZYNArgumentMode iMode)
    {
        return {std::move(iName), std::move(iTypeName), iMode};
    }

private:
    static ZYNIType_var Find(std::string_view iName);
};

class ZYNGlobalFunctions
{
public:
    static ZYNTypeDictionary& GetTypeDictionary();
};
