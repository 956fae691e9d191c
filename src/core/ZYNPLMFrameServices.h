#pragma once

#include "core/EditMode.h"
#include "core/Export.h"

#include "platform/knowledge/Instance.h"

class ZYNPathElement;
class ZYNPLMProxyListener;

/// The stateless services that every frame, panel and editor stands on. Each topic has its own source file.
class ZYN_EXPORT ZYNPLMFrameServices
{
public:
    ZYNPLMFrameServices() = delete;

    // Behaviour levels

    /// The level that chooses between older and newer behaviours: the current one, a replayed one, or one
    /// that an environment variable forces. It is worked out afresh on every call.
    static int GetRecordLevel();
    /// Stores the level in the session that is being captured, if one is.
    static void StoreRecordLevel();
    /// The same two for the level of the generic properties editor.
    static int GetEditPropGenImplLevel();
    static void StoreEditPropGenImplLevel();

    /// Whether the new attribute edition serves, rather than the legacy frames.
    static bool GetNewAttributeEditionActivation();
    /// Whether the generic properties editor may serve the root properties of that class.
    static bool IsPropertiesGenericImplAvailable(const ZYNString& iRootPropertiesClass);
    /// Whether the object at the end of the path shows the generic instance editor.
    static bool IsInstancePropertiesGenericImplActivated(ZYNPathElement* iPath);
    /// Whether it shows the generic reference editor.
    static bool IsReferencePropertiesGenericImplActivated(ZYNPathElement* iPath);

    // Proxies of existing and of new objects

    // Proxy trees

    // Business logic

    // The object to display, and help for the frames

    // Layouts and customisation

    // The attribute clipboard
};
