/*
 * Passes requests to edit attributes and objects on to one extension, which is instantiated by its
 * class name at the first request and then kept in a service of the runtime. Without it, the
 * methods that return a status answer E_FAIL, and those that return a dialog or widget answer
 * null. GetEditorsForCustoType does not use the extension: it asks a table component that it
 * instantiates for each call.
 */
#include "platform/application/EditAttributeServices.h"

#include "platform/application/TypeEditAttributes.h"
#include "platform/modeler/Module.h"

namespace {

class ExtensionHolder final : public ZYNService
{
public:
    ExtensionHolder() : ZYNService(ZYNLayer::Application) {}

    // Releases the extension as soon as the service is stopped, rather than when the holder is
    // destroyed.
    void Stop() override { extension = nullptr; }

    ZYNHandle<ZYNIPLMEditAttribute> extension;
};

/// One instance answers every request. Null while no library registers the class.
ZYNIPLMEditAttribute* GetExtension()
{
    // A reference, so that the instantiation below fills the holder's own handle and later
    // requests find it there.
    ZYNHandle<ZYNIPLMEditAttribute>& extension = ZYNRuntime::Get<ExtensionHolder>().extension;
    // A failure is not remembered: while the handle is null, each request tries again, so a
    // library that registers the class later is still found.
    if (!extension)
        ZYNInstantiateComponent("ZYNEPLMEditAttribute", extension);
    // The pointer is only borrowed. The holder keeps the extension alive until it stops, so
    // callers use it at once and do not store it.
    return extension.Get();
}

} // namespace

ZYNStatus ZYNPLMEditAttributeServices::EditPLMAttribute(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                                        const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                                        ZYNDlgFrame*& oFrame, ZYNUnicodeString& oDisplayName,
                                                        ZYNDlgStyle iStyle, const ZYNIType_var& iType,
                                                        const ZYNAttributeInfos* iDescription, bool iMandatoryColumn,
                                                        const ZYNIInstance_var& iValuesSource,
                                                        const ZYNUnicodeString* iSourceName)
{
    // Cleared before the extension is looked up, so that a caller who gets E_FAIL for want of one
    // does not go on with an old pointer. The display name is left as it was in that case.
    oFrame = nullptr;
    ZYNIPLMEditAttribute* const extension = GetExtension();
    if (!extension)
        return E_FAIL;
    return extension->EditPLMAttribute(iParent, iObject, iAttribute, iMode, oFrame, oDisplayName, iStyle, iType,
                                       iDescription, iMandatoryColumn, iValuesSource, iSourceName);
}

ZYNDialog* ZYNPLMEditAttributeServices::EditPLMObject(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                                      const ZYNString& iMode, const ZYNIType_var& iType,
                                                      ZYNEditObjectStyle iStyle)
{
    ZYNDialog* frame = nullptr;
    // The extension's status is dropped here; the caller can tell a failure only by a null frame.
    if (ZYNIPLMEditAttribute* const extension = GetExtension())
        extension->EditPLMObject(iParent, iObject, iMode, frame, iType, iStyle);
    return frame;
}

ZYNVidWidget* ZYNPLMEditAttributeServices::EditVidPLMObject(ZYNVidLayGrid* iParent,
                                                            const ZYNListValZYNIInstance_var& iObjects,
                                                            const ZYNString& iMode, int iColumnGroups,
                                                            const ZYNIType_var& iType, bool iWithExtensions)
{
    // Starts as null, which is the answer both without an extension and when the extension sets no
    // widget.
    ZYNVidWidget* frame = nullptr;
    if (ZYNIPLMEditAttribute* const extension = GetExtension())
        extension->EditVidPLMObject(iParent, iObjects, iMode, iColumnGroups, frame, iType, iWithExtensions);
    return frame;
}

ZYNStatus ZYNPLMEditAttributeServices::EditVidPLMAttribute(ZYNVidWidget* iParent, const ZYNIInstance_var& iObject,
                                                           const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                                           ZYNVidWidget*& oWidget, ZYNUnicodeString& oDisplayName)
{
    // Null even when there is no extension to set it, as in EditPLMAttribute.
    oWidget = nullptr;
    ZYNIPLMEditAttribute* const extension = GetExtension();
    return extension ? extension->EditVidPLMAttribute(iParent, iObject, iAttribute, iMode, oWidget, oDisplayName)
                     : E_FAIL;
}

ZYNStatus ZYNPLMEditAttributeServices::FindObjectDialogFrames(const ZYNIInstance_var& iObject,
                                                              const ZYNString& iContext, ZYNUnicodeString& oName,
                                                              const ZYNIType_var& iType)
{
    ZYNIPLMEditAttribute* const extension = GetExtension();
    // Without an extension the name keeps what the caller had in it, so the status has to be
    // checked before the name is used.
    return extension ? extension->FindObjectDialogFrames(iObject, iContext, oName, iType) : E_FAIL;
}

ZYNStatus ZYNPLMEditAttributeServices::GetSubEditors(const ZYNIInstance_var& iObject,
                                                     ZYNListValZYNUnicodeString& ioTitles, const ZYNIType_var& iType,
                                                     bool iWithExtensions)
{
    ZYNIPLMEditAttribute* const extension = GetExtension();
    // The titles are likewise untouched when there is no extension.
    return extension ? extension->GetSubEditors(iObject, ioTitles, iType, iWithExtensions) : E_FAIL;
}

ZYNStatus ZYNPLMEditAttributeServices::GetEditorsForCustoType(const ZYNUnicodeString& iKey, ZYNUnicodeString& oDialog)
{
    ZYNITypeEditAttributes_var table;
    const ZYNStatus status = ZYNInstantiateComponent(ZYNITypeEditAttributes::kComponent, table);
    // The table is used only once its instantiation has succeeded; otherwise that status goes back
    // as it is, and the dialog name stays unchanged.
    return Failed(status) ? status : table->GetCustoDialog(iKey, oDialog);
}
