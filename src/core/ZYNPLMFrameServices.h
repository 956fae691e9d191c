#pragma once

#include "core/EditMode.h"
#include "core/Export.h"

#include "platform/knowledge/Instance.h"

class ZYNIPLMComponent;
class ZYNPathElement;
class ZYNPLMAttribute;
class ZYNPLMProxyListener;
class ZYNPLMType;
enum class ZYNPLMExposition;

/// How a new object comes about.
enum class InitOperation { New = 0, Implicit = 1, Cloning = 2, ImportAsNew = 3, Default = 4, NewFrom = 5 };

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

    // Business logic. Each call into it clears the last-error slot first; a failure leaves its error there.

    /// Runs the valuation logic. When it fails with findings, the lists receive them, position by position.
    static ZYNStatus Check(const ZYNIInstance_var& iInstance, ZYNListValZYNString& oWarningAttributes,
                           ZYNListValZYNUnicodeString& oWarningMessages, ZYNListValZYNString& oErrorAttributes,
                           ZYNListValZYNUnicodeString& oErrorMessages);
    /// The same for the finalisation logic.
    static ZYNStatus Finalize(const ZYNIInstance_var& iInstance, ZYNListValZYNString& oErrorAttributes,
                              ZYNListValZYNUnicodeString& oErrorMessages);
    /// Checks the mandatory attributes of the mode and the identifiers, then runs the valuation logic and, when
    /// asked, the finalisation. Any finding, even a warning, makes it fail with a `ZYNPLMMngtBLCheckError`.
    static ZYNStatus CheckProxy(ModeCode iMode, const ZYNIInstance_var& iProxy, bool iFinalise, bool iWithExtensions);

    /// Runs the logic that gives a new object its first values. The two other instances may be empty.
    static ZYNStatus Initialize(const ZYNIInstance_var& ioProxy, const ZYNIInstance_var& iCopiedFrom,
                                const ZYNIInstance_var& iCoupled, const ZYNString& iUserType,
                                const ZYNString& iCoupledUserType, InitOperation iOperation,
                                const ZYNUnicodeString& iCloningString);
    /// The same without user types.
    static ZYNStatus Initialize(const ZYNIInstance_var& ioProxy, const ZYNIInstance_var& iCopiedFrom,
                                const ZYNIInstance_var& iCoupled, InitOperation iOperation,
                                const ZYNUnicodeString& iCloningString);
    /// The same for a cloning.
    static ZYNStatus Initialize(const ZYNIInstance_var& ioProxy, const ZYNIInstance_var& iCopiedFrom,
                                const ZYNIInstance_var& iCoupled, const ZYNUnicodeString& iCloningString);

    /// Runs the propagation logic of the given extension type or else of the type that owns the attribute: after
    /// that attribute was valued or, by default, because the proxy is about to be shown. The mode is not used, and
    /// the logic's own outcome is not reported.
    static ZYNStatus Propagate(const ZYNIInstance_var& ioProxy, bool iValuation = false,
                               const ZYNUnicodeString& iMode = {}, const ZYNUnicodeString& iAttribute = {},
                               const ZYNIType_var& iType = {});

    /// Tells the proxy's dimensions which component they belong to, so that they show at its scale.
    static ZYNStatus SetContext(ZYNIPLMComponent* iComponent, const ZYNIInstance_var& ioProxy);
    /// Writes nothing: a proxy is committed by its listener.
    static ZYNStatus CommitObject(ZYNIPLMComponent* iComponent, const ZYNIInstance_var& iProxy);
    /// `S_OK` for yes, `S_FALSE` for no.
    static ZYNStatus IsWriteEnable(ZYNPLMAttribute* iAttribute);
    static ZYNStatus IsValidExposition(ZYNPLMAttribute* iAttribute, ZYNPLMExposition iExposition);

    // The object to display, and help for the frames

    // Layouts and customisation

    /// Succeeds when the object's pages are customised for the mode: by several knowledge dialogs, whose titles
    /// are then appended to `ioTitles` (may be null), by a custom dialog, or by a layout file of its type or,
    /// when asked, of one of its extension types.
    static ZYNStatus GetCustoLayoutStatus(const ZYNIInstance_var& iObject, const ZYNUnicodeString& iMode,
                                          ZYNListValZYNUnicodeString* ioTitles, bool iWithExtensions);
    static ZYNStatus GetCustoLayoutStatus(ZYNIPLMComponent* iComponent, const ZYNUnicodeString& iMode,
                                          ZYNListValZYNUnicodeString* ioTitles, bool iWithExtensions);
    /// The text of a title in the type's layout: its translation, or else the key itself. Fails for an empty text.
    static ZYNStatus GetNLSCustoValue(const ZYNIType_var& iType, const ZYNUnicodeString& iKey, ZYNUnicodeString& oText);
    /// Hands out a reference to the environment's type of that name; null when it has none.
    static ZYNStatus GetExtTypeCusto(const ZYNString& iEnvironment, const ZYNString& iTypeName, ZYNPLMType*& oType);
    /// Cuts a list of directories at each ";". `S_FALSE` for an empty text; fails when it begins or ends with one.
    static ZYNStatus ParsePath(const ZYNUnicodeString& iPathList, ZYNListValZYNUnicodeString& oDirectories);

    // The attribute clipboard. It has one slot for instances and one for all other objects, and lasts as long as the
    // PLM session. The mode is "Creation" or "Edition"; null names stand for all attributes.

    /// Keeps the values that the proxy has now.
    static ZYNStatus CopyProxy(const ZYNIInstance_var& iProxy, const ZYNString& iMode,
                               const ZYNListValZYNUnicodeString* iNames);
    /// Writes the copied values into those of the named attributes that users may edit. Fails, and writes
    /// nothing, when nothing was copied or the object may not be edited.
    static ZYNStatus PasteAttributes(const ZYNIInstance_var& iProxy, const ZYNString& iMode,
                                     const ZYNListValZYNUnicodeString* iNames);
    /// Whether there is a copy for the proxy and, given names, whether one of them is editable in that copy.
    static bool PasteAttributesAvailable(const ZYNIInstance_var& iProxy, const ZYNListValZYNUnicodeString* iNames);
};
