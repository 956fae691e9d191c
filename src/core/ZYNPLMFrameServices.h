#pragma once

#include "core/EditMode.h"
#include "core/Export.h"

#include "platform/plm/Authoring.h"
#include "platform/plm/NavigatorServices.h"

class ZYNFilePath;
class ZYNPathElement;
class ZYNPixelImage;
class ZYNPLMProxyListener;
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

    // Proxies of existing and of new objects. A generator leaves a proxy that the caller already holds as it is.
    // It attaches the given listener or, given none, a new one, whose reference is the caller's: `InOut(_listener)`.

    /// The proxy of a navigator object or of an in-session object, with the reasons why it may not be edited. Where
    /// none can be made it stays empty, which is a failure only when reading the object failed.
    /// - `iUserType`: the type to make it of, such as one of the object's extension types; null for the object's own.
    /// - `iNotInSession`: false when the caller has found the object in use, which makes the proxy read-only.
    /// - `iCompleteNavigation`: gives it its children, see `CompleteProxyForNavigation`.
    /// - `iRunCheck`: checks it at once.
    /// - `iWithExtensions`: it has the attributes of the object's extension types too.
    static ZYNStatus GenerateProxyFromComponent(const ZYNIPLMComponent_var& iComponent, ModeCode iMode,
                                                ZYNIInstance_var& oProxy, ZYNPLMProxyListener*& ioListener,
                                                const ZYNString* iUserType, bool iNotInSession,
                                                bool iCompleteNavigation, bool iRunCheck, bool iWithExtensions);
    /// Reads navigator objects together, and appends a checked proxy with its extensions for each; an empty handle,
    /// and an error, for one that cannot be read. Fails when none can. Null masks stand for all attributes.
    static ZYNStatus GenerateProxyFromComponent(const ZYNListPtrZYNIPLMComponent& iComponents, ModeCode iMode,
                                                ZYNListValZYNIInstance_var& oProxies, ZYNPLMProxyListener*& ioListener,
                                                ZYNListPtrZYNError& oErrors,
                                                const ZYNListValZYNQELNavInfoAttrMask* iMasks);
    /// A plain copy of the component's values, to show and to check. It knows of no restriction but a reservation.
    static ZYNStatus GenerateProxy(const ZYNIPLMComponent_var& iComponent, ModeCode iMode, ZYNIInstance_var& oProxy,
                                   ZYNPLMProxyListener*& ioListener);

    /// The checked proxy of an object to create. In `ModeCode::Creation` users may write its writable attributes and
    /// "V_PrimaryType", and under the new attribute edition each starts with its default value, or else the first one
    /// proposed; then each of the names takes a copy of the parameter at its position. Fails for lists of different
    /// lengths and for a type that the dictionary does not know; without a type it makes nothing, and succeeds.
    static ZYNStatus GenerateProxy(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                   const ZYNListValZYNBaseUnknown_var& iValues, ModeCode iMode,
                                   ZYNIInstance_var& oProxy, ZYNPLMProxyListener*& ioListener);
    /// The same for a knowledge type. The proxy adopts the parameters (may be null) before it is initialised, so that
    /// a value given there stays. Fails only without a type.
    static ZYNStatus GenerateProxy(const ZYNIType_var& iType, ModeCode iMode, ZYNIInstance_var& oProxy,
                                   ZYNPLMProxyListener*& ioListener, const ZYNListValZYNIQynParm_var* iParameters);
    /// An instance to create, without events or listener, that adopts the parameters under the names at their
    /// positions. Empty without a type, or for lists of different lengths.
    static ZYNIInstance_var CreateInstance(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                           const ZYNListValZYNBaseUnknown_var& iValues);

    // Proxy trees, which one commit writes together

    /// Gives the proxy of each in-session reference a child for each instance of a representation that belongs to it
    /// alone, and that child the representation's proxy. One that is among the given components keeps its proxy,
    /// and its position is appended to `ioConsumed` (may be null).
    static ZYNStatus CompleteProxyForNavigation(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                const ZYNListValZYNIInstance_var& iProxies, ModeCode iMode,
                                                ZYNPLMProxyListener*& ioListener, ZYNRawCollint* ioConsumed);
    /// Takes the whole tree apart.
    static ZYNStatus DetachProxy(const ZYNIInstance_var& iProxy);
    /// Removes the listener from the whole tree, but for the listed children (may be null) and what is below them.
    static ZYNStatus RemoveListenner(const ZYNIInstance_var& iProxy, ZYNPLMProxyListener* iListener,
                                     const ZYNListValZYNIInstance_var* iLeftAlone = nullptr);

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

    /// Hands out a reference to each of the two components whose attributes a selected path shows; null where it
    /// has none. Those of a product tree are loaded completely first. It never fails.
    static ZYNStatus GetObjectToDisplay(ZYNPathElement* iPath, ZYNBaseUnknown*& oReference, ZYNBaseUnknown*& oInstance);
    /// Loads those of the components that are in the session in part only, each with the occurrence at its position.
    static ZYNStatus CompleteElements(const ZYNListValZYNIPLMComponent_var& iComponents,
                                      const ZYNListPtrZYNIPLMNavOccurrence& iOccurrences);

    /// A volatile instance with copies of the values; empty without a type.
    static ZYNIInstance_var CreateInstanceRepresentingAttributes(const ZYNPLMType_var& iType,
                                                                 const ZYNListValZYNString& iNames,
                                                                 const ZYNListValZYNBaseUnknown_var& iValues);
    static ZYNIInstance_var CreateInstanceRepresentingAttributes(const ZYNIAdpType_var& iType,
                                                                 const ZYNListValZYNString& iNames,
                                                                 const ZYNListValZYNBaseUnknown_var& iValues);

    /// The transparency that suits a window above the current viewer's background.
    static int GetTransparency();
    /// Hands out a reference to the icon's image, to `Adopt`; null when there is no such icon.
    [[nodiscard]] static ZYNPixelImage* LoadImageW(const ZYNFilePath& iIcon);
    /// Whether an attribute of that name is edited on several lines, whatever its description says.
    static ZYNStatus IsMultiLine(const ZYNString& iAttribute, bool& oMultiLine);
    /// Whether the type is one of the templates that new objects are made from. `E_INVALIDARG` without a type.
    static ZYNStatus IsAPLMTemplateType(const ZYNIType_var& iType, bool& oTemplate);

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
