/*
 * Answers the requests for classic editors: one row for a single attribute, or a whole page for an
 * object. The object request runs down a chain of builders and stops at the first that yields a
 * page, so their order decides what the user sees. Layouts come from files, and a custom dialog
 * name, looked up along the type's parents, decides which file is read. Apart from the
 * status-light helper, the methods report a missing page through a null frame rather than through
 * the status alone.
 */
#include "edition_extensions/ZYNEPLMEditAttribute.h"

#include "classic_frames/ZYNPLMDlgAttributeFrame.h"
#include "core/BehaviourLevel.h"
#include "core/CustomKnowledgeDialogs.h"
#include "core/Proxy.h"
#include "core/ZYNCustoDialogEntry.h"
#include "core/ZYNPLMFrameServices.h"

ZYNStatus ZYNEPLMEditAttribute::EditPLMAttribute(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                                 const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                                 ZYNDlgFrame*& oFrame, ZYNUnicodeString& oDisplayName,
                                                 ZYNDlgStyle iStyle, const ZYNIType_var& iType,
                                                 const ZYNAttributeInfos* iDescription, bool iMandatoryColumn,
                                                 const ZYNIInstance_var& iValuesSource,
                                                 const ZYNUnicodeString* iSourceName)
{
    // The row exists before it is known whether it can be filled, so a failed build has to discard
    // it again; the caller then gets null and the failure status.
    auto* const row = new ZYNPLMDlgAttributeFrame(iParent, iObject, iAttribute, iMode, iStyle, iType);
    const ZYNStatus status = iDescription
                                 ? row->Build(oDisplayName, *iDescription, iMandatoryColumn, iValuesSource, iSourceName)
                                 : row->BuildFromAttributeName(oDisplayName, iValuesSource, iSourceName);
    oFrame = Succeeded(status) ? row : nullptr;
    if (!oFrame)
        row->Discard();
    return status;
}

ZYNStatus ZYNEPLMEditAttribute::EditPLMObject(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                              const ZYNString& iMode, ZYNDialog*& oFrame, const ZYNIType_var& iType,
                                              ZYNEditObjectStyle iStyle)
{
    // Cleared first, so that the early returns below hand out null.
    oFrame = nullptr;
    if (!iObject)
        return E_INVALIDARG;
    ZYNPLMFrameServices::StoreRecordLevel();

    const PageRequest request{*this, iObject, iMode, iType};
    // Failure is the ordinary case here: it means that there is no error to show and the search
    // goes on.
    if (Succeeded(BuildInitFailedPage(request, iParent, oFrame)))
        return S_OK;

    const char* const context = request.IsEdition() ? DialogContext::kWrite : DialogContext::kCreate;
    if (const auto dialogs = ListCustomKnowledgeDialogs(iObject, context); !dialogs.IsEmpty())
        oFrame = BuildKnowledgeDialogTabs(request, iParent, dialogs);
    if (oFrame)
        return S_OK;

    if (As<ZYNDlgTabContainer>(iParent)) {
        const LayoutFiles::Variant variant = LayoutFiles::VariantForClassicPage(iMode);
        // The same type serves for the layout and for the dialog lookup. The maker's layout is
        // read only when this one is empty.
        const ZYNIDOMElement_var own = FindOwnLayout(iObject, request.Type(), variant, request.Type());
        if (const ZYNIDOMElement_var root = own ? own : ReadMakerLayout(request.Type(), variant)) {
            // A usable root ends the search even if it builds no page, so the default page never
            // follows a layout.
            const bool typeLine = !own && HasLevel(Level::MakerLayoutTypeLine);
            oFrame = BuildCustoLayoutFrame(request, iParent, root, iStyle, typeLine);
            return S_OK;
        }
    }

    // Null when the type lists no attribute to show; the status is still S_OK.
    oFrame = BuildDefaultLayoutFrame(request, iParent, iStyle);
    if (oFrame)
        oFrame->SetLongHelpIconName(kWithoutCusto);
    return S_OK;
}

ZYNStatus ZYNEPLMEditAttribute::FindObjectDialogFrames(const ZYNIInstance_var& iObject, const ZYNString& iContext,
                                                       ZYNUnicodeString& oName, const ZYNIType_var& iType)
{
    if (!iObject)
        return E_INVALIDARG;
    // The nearest declaration wins: if only the parent declares a dialog, the first lookup leaves
    // the name empty, the second fills it, and the loop stops before the grandparent. The name
    // must come in empty, because text already in it ends the loop before any lookup.
    for (ZYNIType_var type = iType ? iType : iObject->Type(); type && oName.IsEmpty(); type = type->GetParent())
        ZYNPLMEditAttributeServices::GetEditorsForCustoType(ZYNCustoDialogEntry::KeyOf(type->Name(), iContext), oName);
    return oName.IsEmpty() ? E_FAIL : S_OK;
}

ZYNIDOMElement_var ZYNEPLMEditAttribute::FindOwnLayout(const ZYNIInstance_var& iObject, const ZYNIType_var& iType,
                                                       LayoutFiles::Variant iVariant, const ZYNIType_var& iDialogType)
{
    ZYNUnicodeString custoDialog;
    // The status can be ignored, since a name left empty already tells ReadOwnLayout that there is
    // no custom dialog.
    FindObjectDialogFrames(iObject, iVariant.context, custoDialog, iDialogType);
    return ReadOwnLayout(iType, iVariant, custoDialog);
}

ZYNStatus ZYNEPLMEditAttribute::RunUpdateStatusUI(ZYNDialog* iWidget, const ZYNIInstance_var& iObject)
{
    if (!iWidget || !iObject)
        return E_INVALIDARG;
    return RunEvent(iObject, Event::UpdateStatusUI, {iWidget}).value_or(E_FAIL);
}
