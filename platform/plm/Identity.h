#pragma once

#include "platform/knowledge/Type.h"
#include "platform/system/Status.h"

#include <cstdint>

/// The names that designate a type in the dictionary.
struct ZYNPLMTypeNames
{
    ZYNString provider;
    /// The type's package, or that of the core types when it has none.
    ZYNString modeler;
    ZYNString type;
};

/// Designates a PLM type, or none.
class ZYNPLMTypeId
{
public:
    ZYNPLMTypeId() = default;
    explicit ZYNPLMTypeId(ZYNIType_var iType) : _type(std::move(iType)) {}
    /// Designates none when the dictionary has no type of that name.
    static ZYNPLMTypeId Named(std::string_view iName);

    explicit operator bool() const { return bool(_type); }
    const ZYNIType_var& GetKnowledgeType() const { return _type; }
    ZYNString GetTypeName() const { return _type ? _type->Name() : ZYNUnicodeString(); }
    ZYNPLMTypeNames GetNames() const;
    /// "modeler::type".
    ZYNString GetQualifiedName() const;

    bool operator==(const ZYNPLMTypeId& iOther) const { return GetTypeName() == iOther.GetTypeName(); }

private:
    ZYNIType_var _type;
};

/// There is one repository, so a type's handle and its descriptor are its identifier.
using ZYNPLMTypeH = ZYNPLMTypeId;
using ZYNPLMTypeDescriptor = ZYNPLMTypeId;

/// Designates a stored object, or none.
class ZYNPLMID
{
public:
    ZYNPLMID() = default;
    ZYNPLMID(ZYNString iKey, ZYNPLMTypeId iType) : _key(std::move(iKey)), _type(std::move(iType)) {}

    bool IsEmpty() const { return _key.IsEmpty(); }
    /// The object's id in the store.
    const ZYNString& GetKey() const { return _key; }
    const ZYNPLMTypeId& GetType() const { return _type; }

    bool operator==(const ZYNPLMID& iOther) const { return _key == iOther._key; }

private:
    ZYNString _key;
    ZYNPLMTypeId _type;
};

using ZYNListValZYNPLMID = ZYNList<ZYNPLMID>;

/// The change-control stamp: it names one state of an object's values, and every write changes it.
class ZYNPLMCEStamp
{
public:
    /// Invalid: it matches no state of any object.
    ZYNPLMCEStamp() = default;
    explicit ZYNPLMCEStamp(std::int64_t iCount) : _count(iCount) {}

    bool IsValid() const { return _count > 0; }
    std::int64_t GetCount() const { return _count; }

    /// Empty for an invalid stamp.
    ZYNUnicodeString Stream() const;
    /// Invalid for a text that `Stream` did not write.
    static ZYNPLMCEStamp Unstream(const ZYNUnicodeString& iText);

    bool operator==(const ZYNPLMCEStamp&) const = default;

private:
    std::int64_t _count = 0;
};

using ZYNListValZYNPLMCEStamp = ZYNList<ZYNPLMCEStamp>;

class ZYNPLMCEStampServices
{
public:
    static ZYNPLMCEStamp CreateInvalidCEStamp() { return {}; }
};
