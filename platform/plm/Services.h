#pragma once

#include "platform/plm/Component.h"

// Each service gives an empty answer, or false, for an empty handle.

class ZYNPLMGenericServices
{
public:
    static bool IsEmbeddedComponent(const ZYNIPLMComponent_var& iComponent);

    /// Those of the object's own type, then those of the extension types that users see.
    static ZYNListValZYNAttributeInfos ListFilteredAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject,
                                                                               ZYNMask iMask);
    /// Those of the given type, or without one of the object's own. The list is shared, not built.
    static ZYNListValZYNAttributeInfos
    ListFilteredAttributesFromMaskAndObject(const ZYNIQynObject_var& iObject, const ZYNIType_var& iType, ZYNMask iMask);

    /// The navigator object whose versions are those of a selected component: its reference.
    static ZYNBaseUnknown_var ExtractFromSelectionForVersionTab(const ZYNBaseUnknown_var& iSelected);

    /// Publishes `ZYNPLMModalNotif`.
    static ZYNCallbackManager& GetModalEventManager();
};

/// A user type is the knowledge type that users know an object as, and its identifier is that type's name.
class ZYNPLMUserTypeServices
{
public:
    static ZYNString GetUserTypeId(const ZYNIPLMComponent_var& iComponent);
    static ZYNUnicodeString GetAlias(std::string_view iUserType);
    /// Without an extension.
    static ZYNUnicodeString GetIcon(std::string_view iUserType);
    static bool IsA(const ZYNIQynObject_var& iObject, std::string_view iUserType);
};

class ZYNPLMOldNewServices
{
public:
    /// The values that a user type gives its objects: the defaults of its attributes.
    static ZYNPLMValues getUserTypeQynInstance(std::string_view iUserType);
};

enum class ZYNPLMOperation { MajorVersions = 1, EditAttributes = 7, MinorVersions = 9 };

class ZYNQynPLMObjectOperationsServices
{
public:
    /// An object supports the kinds of versions that its record has. What is no stored object supports nothing.
    static bool SupportsOperation(const ZYNIQynObject_var& iObject, ZYNPLMOperation iOperation);
};

class ZYNPLMCommandPropagationServices
{
public:
    /// What an instance of either kind is an instance of; a reference or a representation itself.
    static ZYNIPLMComponent_var GetReference(const ZYNIPLMComponent_var& iComponent);
};
