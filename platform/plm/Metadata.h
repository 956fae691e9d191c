#pragma once

#include "platform/knowledge/Dictionary.h"
#include "platform/plm/Identity.h"

// The PLM dictionary. Its types and attributes are views of the knowledge types: define a type there, below one
// of the core types, and it is a PLM type.

/// The names of the core types. Each of the last four derives from the "PLMCore" type of its kind.
namespace ZYNPLMTypeName {
inline constexpr const char* kCoreReference = "PLMCoreReference";
inline constexpr const char* kCoreInstance = "PLMCoreInstance";
inline constexpr const char* kCoreRepReference = "PLMCoreRepReference";
inline constexpr const char* kCoreRepInstance = "PLMCoreRepInstance";
inline constexpr const char* kReference = "QELReference";
inline constexpr const char* kInstance = "QELInstance";
inline constexpr const char* kRepReference = "QELRepReference";
inline constexpr const char* kRepInstance = "QELRepInstance";
} // namespace ZYNPLMTypeName

/// The attributes of the core types, which are read-only and in no mask unless a type describes them again,
/// and the links of proxies.
struct ZYNQynPLMDefinitions
{
    static constexpr const char* CorePackage = "PLMCore";

    // These three mirror the object's record and cannot be written.
    static constexpr const char* Attribute_reservedby = "ReservedBy";
    static constexpr const char* Attribute_majorrevision = "MajorRevision";
    static constexpr const char* Attribute_minorrevision = "MinorRevision";
    static constexpr const char* Attribute_maturity = "Maturity";
    /// The user whom an object or an extension belongs to. Only the types that describe it have it.
    static constexpr const char* Attribute_owner = "Owner";

    static constexpr const char* ComputedAttribute_Reference = "Reference";
    static constexpr const char* ComputedAttribute_AggregatingReference = "AggregatingReference";
};

/// Whether it is one of the attributes that mirror the object's record.
bool IsRecordAttribute(std::string_view iName);

enum class ZYNPLMCoreKind { Reference = 0, Instance = 1, RepReference = 2, RepInstance = 3 };

/// Nothing for a type that derives from no core type.
std::optional<ZYNPLMCoreKind> CoreKindOf(const ZYNIType_var& iType);

/// Which attributes a type is asked for. An edit-mode code is the look-up mode of the same value; a value that
/// has no name asks for all.
enum class ZYNPLMLookUp { Edition = 1, List = 8, Creation = 16, Browse = 32, All = 64 };

/// The attributes of the type for that mode. The list is shared, not built.
ZYNListValZYNAttributeInfos ListAttributesFor(const ZYNIType& iType, ZYNPLMLookUp iMode);

/// The type of an attribute's value, or of each of its values. A dimension is a real.
enum class ZYNPLMAttributeType { String = 0, Integer = 1, Other = 2, Real = 3, Date = 4, Boolean = 5 };

class ZYNPLMBaseObject : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNPLMBaseObject, ZYNBaseUnknown);

    /// The name of the knowledge type or attribute.
    virtual ZYNString GetId() const = 0;
};

/// The values that an attribute is restricted to.
struct ZYNPLMAuthorizedValues
{
    /// As users read them: the labels, where texts have any.
    ZYNDatumList values;
    /// What is stored for each; none when values are stored as they read.
    ZYNListValZYNString ids;
};

class ZYNPLMAttribute : public ZYNPLMBaseObject
{
    ZYN_DECLARE_CLASS(ZYNPLMAttribute, ZYNPLMBaseObject);

    explicit ZYNPLMAttribute(ZYNAttributeInfos iInfos) : _infos(std::move(iInfos)) {}

    const ZYNAttributeInfos& GetInfos() const { return _infos; }
    ZYNString GetId() const override { return _infos.Name(); }
    ZYNPLMAttributeType GetAttributeType() const;

    bool IsMandatory() const { return _infos.IsMandatory(); }
    bool IsWriteEnable() const { return _infos.IsWritable(); }
    bool IsMultiValuated() const { return _infos.Type()->GetValueKind() == ZYNValueKind::List; }
    /// Whether any mask shows it.
    bool IsVisible() const { return !_infos.GetDefinition().masks.IsEmpty(); }
    /// 0 for no limit.
    int GetMaxLength() const { return _infos.GetMaxLength(); }

    /// Unset when there is none.
    const ZYNDatum& GetDefaultValue() const { return _infos.GetDefaultValue(); }
    const ZYNDatumList& GetHelpValues() const { return _infos.GetDefinition().helpValues; }
    ZYNPLMAuthorizedValues GetAuthorizedValues() const;

private:
    ZYNAttributeInfos _infos;
};

using ZYNPLMAttribute_var = ZYNHandle<ZYNPLMAttribute>;
using ZYNListPtrZYNPLMAttribute = ZYNList<ZYNPLMAttribute_var>;

/// A type as a component reports it.
class ZYNIAdpType : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNIAdpType, ZYNBaseUnknown);

    explicit ZYNIAdpType(ZYNPLMTypeId iId) : _id(std::move(iId)) {}

    const ZYNPLMTypeId& GetTypeId() const { return _id; }

private:
    ZYNPLMTypeId _id;
};

using ZYNIAdpType_var = ZYNHandle<ZYNIAdpType>;

class ZYNPLMType;
using ZYNPLMType_var = ZYNHandle<ZYNPLMType>;
using ZYNListPtrZYNPLMType = ZYNList<ZYNPLMType_var>;

class ZYNPLMType : public ZYNPLMBaseObject
{
    ZYN_DECLARE_CLASS(ZYNPLMType, ZYNPLMBaseObject);

    explicit ZYNPLMType(ZYNIType_var iType) : _type(std::move(iType)) {}

    /// Each is empty when it is given no type.
    static ZYNPLMType_var Of(const ZYNIType_var& iType) { return iType ? Make<ZYNPLMType>(iType) : nullptr; }
    static ZYNPLMType_var GetPLMTypeFromAdpType(const ZYNIAdpType_var& iType);

    const ZYNIType_var& GetKnowledgeType() const { return _type; }
    ZYNString GetId() const override { return _type->Name(); }
    /// The name that the type reports beside its identifier: that of its modeler.
    ZYNString GetName() const { return GetTypeId().GetNames().modeler; }
    ZYNPLMTypeId GetTypeId() const { return ZYNPLMTypeId(_type); }

    ZYNListPtrZYNPLMAttribute ListAttributes(ZYNPLMLookUp iMode) const;
    ZYNListPtrZYNPLMAttribute ListIdentifierAttributes() const;
    /// Empty when the type has no such attribute for that mode.
    ZYNPLMAttribute_var GetAttribute(ZYNPLMLookUp iMode, std::string_view iId) const;
    /// The attribute's position among those of the mode; 0 when it is not among them.
    int GetIndexAttribute(const ZYNPLMAttribute& iAttribute, ZYNPLMLookUp iMode) const;

    /// Each is empty when the type has no such attribute.
    ZYNString GetReservedByAttributeName() const { return IfPresent(ZYNQynPLMDefinitions::Attribute_reservedby); }
    ZYNString GetMajorRevisionAttributeName() const { return IfPresent(ZYNQynPLMDefinitions::Attribute_majorrevision); }
    ZYNString GetMaturityAttributeName() const { return IfPresent(ZYNQynPLMDefinitions::Attribute_maturity); }
    ZYNString GetOwnerAttributeName() const { return IfPresent(ZYNQynPLMDefinitions::Attribute_owner); }

private:
    ZYNString IfPresent(const char* iName) const { return _type->FindAttribute(iName) ? iName : ""; }

    ZYNIType_var _type;
};

/// An environment as the application defines it: `{.id = "Aero", .types = {"AeroPart"}}`.
struct ZYNPLMEnvironmentDefinition
{
    ZYNString id;
    ZYNUnicodeString displayName;
    /// The types that it creates, each in place of those above it. Without any it creates every type as it is.
    ZYNListValZYNString types;
};

/// A customisation of the data model. It is asked for a type by two names: the type's modeler, or a type above
/// it, and the type's own.
class ZYNPLMEnvironment : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNPLMEnvironment, ZYNBaseUnknown);

    explicit ZYNPLMEnvironment(ZYNPLMEnvironmentDefinition iDefinition) : _definition(std::move(iDefinition)) {}

    const ZYNString& GetName() const { return _definition.id; }
    /// The display name, or else the id.
    ZYNUnicodeString GetNLSName() const;

    /// The type that is created when that one is asked for; empty when the environment has none.
    ZYNPLMType_var GetAuthoringType(std::string_view iModeler, std::string_view iType) const;
    /// Its types that are a kind of that one, the authoring type first.
    ZYNListPtrZYNPLMType GetUsableTypes(std::string_view iModeler, std::string_view iType) const;

private:
    ZYNPLMEnvironmentDefinition _definition;
};

using ZYNPLMEnvironment_var = ZYNHandle<ZYNPLMEnvironment>;
using ZYNIAdpEnvironment = ZYNPLMEnvironment;
using ZYNIAdpEnvironment_var = ZYNPLMEnvironment_var;

/// The metadata service. Its first use, which the PLM session makes, defines the core types.
class ZYNIPLMCompMetaDataService final : public ZYNService
{
public:
    /// The environment that there always is, and the current one at first.
    static constexpr const char* kDefaultEnvironment = "Standard";

    ZYNIPLMCompMetaDataService();

    /// The PLM types and extension types of a modeler, in the order of their definition.
    ZYNListPtrZYNPLMType ListTypes(std::string_view iModeler) const;
    /// Empty when the identifier designates none.
    ZYNPLMType_var GetPLMType(const ZYNPLMTypeId& iId) const { return ZYNPLMType::Of(iId.GetKnowledgeType()); }

    /// Takes the place of an environment of the same id.
    void DefineEnvironment(ZYNPLMEnvironmentDefinition iDefinition);
    const ZYNList<ZYNPLMEnvironment_var>& ListEnvironments() const { return _environments; }
    /// Empty when there is none of that id.
    ZYNPLMEnvironment_var GetEnvironment(std::string_view iId) const;

private:
    ZYNList<ZYNPLMEnvironment_var> _environments;
};

class ZYNPLMComponentServices
{
public:
    static ZYNIPLMCompMetaDataService& GetMetaDataService();
};

class ZYNQELNavMetadataServices
{
public:
    static ZYNPLMType_var GetPLMTypeFromTypeId(const ZYNPLMTypeId& iId)
    {
        return ZYNPLMType::Of(iId.GetKnowledgeType());
    }
    static ZYNUnicodeString GetNLSTypeName(const ZYNPLMType& iType) { return iType.GetKnowledgeType()->GetNLSName(); }
    /// The id itself for an attribute that the type does not have.
    static ZYNUnicodeString GetNLSAttName(const ZYNPLMType& iType, const ZYNString& iId);
    /// The same for each of several.
    static ZYNListValZYNUnicodeString GetAttrAliasFromId(const ZYNPLMType& iType, const ZYNListValZYNString& iIds);
    /// The navigation attributes: the ids of those of the mode, then of the revisions, which are always among them.
    static ZYNListValZYNString GetAttrsList(const ZYNPLMType& iType, ZYNPLMLookUp iMode);
};
