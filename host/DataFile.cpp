/*
 * Turns a data file into records and lists of ids, and defines its types and facts on the way. The
 * order matters: types first, then the kind of every object by id, then the objects themselves, so
 * that an object may refer to one further down the file. Reading stops at the first fault, which
 * the node concerned reports with its place.
 */
#include "host/DataFile.h"

#include "host/DataTypes.h"

#include "platform/plm/Session.h"

namespace {

/// The core kind of each object of the file, by id.
using Kinds = std::map<ZYNString, ZYNPLMCoreKind, std::less<>>;

Kinds ReadKinds(const DataNode& iObjects)
{
    Kinds kinds;
    for (const DataNode& object : iObjects.GetItems()) {
        const std::optional<ZYNPLMCoreKind> kind = CoreKindOf(ReadTypeName(object["type"]));
        if (!kind)
            object["type"].Fail(Quoted(object["type"].AsName()) + " derives from no core type");
        // emplace keeps the first entry and returns false when the id is taken, so duplicates end
        // here.
        if (!kinds.emplace(object["id"].AsName(), *kind).second)
            object["id"].Fail("another object has the id " + Quoted(object["id"].AsName()));
    }
    return kinds;
}

ZYNString ReadId(const DataNode& iId, const Kinds& iKinds)
{
    if (!iKinds.contains(iId.AsName()))
        iId.Fail("unknown object " + Quoted(iId.AsName()));
    return iId.AsName();
}

/// The id of a reference or of a representation, as `iKind` demands.
ZYNString ReadId(const DataNode& iId, const Kinds& iKinds, ZYNPLMCoreKind iKind)
{
    // This has checked the id, so the lookup by at finds it. The message below knows two kinds,
    // the only ones that callers pass.
    const ZYNString id = ReadId(iId, iKinds);
    if (iKinds.at(id) != iKind)
        iId.Fail(Quoted(id) + (iKind == ZYNPLMCoreKind::Reference ? " is no reference" : " is no representation"));
    return id;
}

void ReadRelations(const DataNode& iNode, const Kinds& iKinds, ZYNPLMRecord& ioObject)
{
    using enum ZYNPLMCoreKind;
    // The object's own id is present, as ReadKinds went through the same list.
    const ZYNPLMCoreKind kind = iKinds.at(ioObject.id);
    if (kind == Instance || kind == RepInstance) {
        // Both relations are required, since AsName fails on a missing node. The owner is a
        // reference for a representation instance too; only "of" differs.
        ioObject.owner = ReadId(iNode["parent"], iKinds, Reference);
        ioObject.reference = ReadId(iNode["of"], iKinds, kind == Instance ? Reference : RepReference);
        return;
    }
    for (const char* relation : {"parent", "of"})
        if (iNode[relation])
            iNode[relation].Fail("only an instance has this relation");
}

ZYNIType_var ReadExtension(const DataNode& iName)
{
    const ZYNIType_var type = ReadTypeName(iName);
    if (type->GetExtensionKind() == ZYNExtensionKind::None)
        iName.Fail(Quoted(type->Name()) + " is no extension type");
    return type;
}

ZYNDatum ReadAttributeValue(const DataNode& iValues, std::string_view iName, const ZYNListValZYNIType_var& iTypes)
{
    // The object's own type is asked before its extensions, and the first that has the attribute
    // decides how the value is read.
    for (const ZYNIType_var& type : iTypes)
        if (const std::optional<ZYNAttributeInfos> attribute = type->FindAttribute(iName))
            return ReadValue(iValues[iName], *attribute->Type());
    iValues[iName].Fail("the object has no such attribute");
}

ZYNPLMVersion ReadVersion(const DataNode& iNode)
{
    // A missing version passes: it has no keys, and its three parts are read as missing texts.
    iNode.AllowOnly({"family", "major", "minor"});
    return {iNode["family"].AsText(), iNode["major"].AsText(), iNode["minor"].AsText()};
}

ZYNPLMValues ReadFacts(const DataNode& iNode)
{
    ZYNPLMValues facts;
    for (const ZYNUnicodeString& name : iNode.GetKeys())
        facts[name] = iNode[name].AsDatum();
    return facts;
}

ZYNPLMRecord ReadObject(const DataNode& iNode, const Kinds& iKinds)
{
    iNode.AllowOnly({"id", "type", "extensions", "values", "parent", "of", "version", "reservedBy", "facts"});
    ZYNPLMRecord object{
        .id = iNode["id"].AsName(),
        .type = iNode["type"].AsName(),
        .version = ReadVersion(iNode["version"]),
        .reservedBy = iNode["reservedBy"].AsText(),
        .facts = ReadFacts(iNode["facts"]),
    };
    // Looks up the kind by the object's id, so the id must be set by now.
    ReadRelations(iNode, iKinds, object);

    // Extensions are collected before the values, because a value may belong to an attribute of an
    // extension.
    ZYNListValZYNIType_var types{ReadTypeName(iNode["type"])};
    for (const DataNode& extension : iNode["extensions"].GetItems()) {
        types.Append(ReadExtension(extension));
        object.extensions.Append(extension.AsName());
    }
    for (const ZYNUnicodeString& name : iNode["values"].GetKeys())
        object.values[name] = ReadAttributeValue(iNode["values"], name, types);
    return object;
}

} // namespace

DataFile DataFile::Load(const ZYNUnicodeString& iPath)
{
    const DataNode file = DataNode::Load(iPath);
    file.AllowOnly({"enumerations", "types", "environments", "facts", "objects", "productTree", "searchResults"});

    ZYNPLMSession& session = ZYNPLMSession::Get(); // brings the core types
    DefineDataModel(file);
    for (const auto& [name, value] : ReadFacts(file["facts"]))
        session.SetFact(name, value);

    DataFile data;
    const Kinds kinds = ReadKinds(file["objects"]);
    for (const DataNode& object : file["objects"].GetItems())
        data.objects.Append(ReadObject(object, kinds));
    for (const DataNode& id : file["productTree"].GetItems())
        data.productTree.Append(ReadId(id, kinds, ZYNPLMCoreKind::Reference));
    // Any kind of object may be a search result, while the product tree takes references alone.
    for (const DataNode& id : file["searchResults"].GetItems())
        data.searchResults.Append(ReadId(id, kinds));
    return data;
}
