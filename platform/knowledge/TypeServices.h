#pragma once

#include "platform/knowledge/Dictionary.h"

// Each service gives an empty handle, an empty list or false where there is no answer or no object.

class ZYNQynTypeProtectedServices
{
public:
    static ZYNIType_var RetrieveKnowledgeType(std::string_view iName);
    /// The first maker-delivered type at or above the given one.
    static ZYNIType_var FindFirstKQType(const ZYNIType_var& iType);
};

class ZYNQynPLMNavSpecializationAccessPublicServices
{
public:
    /// The type of that name, when it is a customer's.
    static ZYNIType_var RetrieveSpecializationType(std::string_view iName);
};

class ZYNQynObjectTypeAccessProtectedServices
{
public:
    /// Whether the object's type, or one of its extension types, is a kind of the given one.
    static bool DoesObjectSupportsType(const ZYNIQynObject_var& iObject, const ZYNIType_var& iType);
    /// The first maker-delivered type at or above the object's.
    static ZYNIType_var GetFirstKQType(const ZYNIQynObject_var& iObject);
    static ZYNListValZYNIType_var ListDeploymentExtensions(const ZYNIQynObject_var& iObject);
};

/// The object's extension types of one kind.
ZYNListValZYNIType_var ListExtensionTypesOfKind(const ZYNIQynObject_var& iObject, ZYNExtensionKind iKind);
