/*
 * Looks up the knowledge dialogs declared for an object in a given context, and reads a dialog's
 * title from the message catalog.
 */
#include "core/CustomKnowledgeDialogs.h"

#include "core/Switches.h"

#include "platform/application/KnowledgeDialogs.h"
#include "platform/system/MsgCatalog.h"

ZYNListValZYNBaseUnknown_var ListCustomKnowledgeDialogs(const ZYNIInstance_var& iObject, std::string_view iContext)
{
    if (!Switch::QYN_CUSTOM_PLMEDITOR)
        return {};
    const ZYNListValZYNBaseUnknown_var dialogs = ZYNIKwdDialogDictionary::Get().ListDialogs(iObject, iContext);
    // A single dialog counts as none: 1 gives an empty list, 2 are returned whole.
    return dialogs.Size() >= 2 ? dialogs : ZYNListValZYNBaseUnknown_var();
}

ZYNUnicodeString TitleOfKnowledgeDialog(const ZYNBaseUnknown_var& iDialog)
{
    const ZYNHandle<ZYNIKwdRunDialog> dialog = As<ZYNIKwdRunDialog>(iDialog);
    return dialog ? ZYNMsgCatalog::BuildMessage(dialog->GetName(), "Title") : ZYNUnicodeString();
}
