#include "edition_extensions/ZYNKwdPLMAttrEditFrmExt.h"

#include "classic_frames/ZYNPLMDlgAttributeFrame.h"
#include "core/DialogContext.h"

#include "platform/dialogs/Controls.h"
#include "platform/system/MsgCatalog.h"

void ZYNKwdPLMAttrEditFrmExt::Init(const ZYNUnicodeString& iAttribute, const ZYNBaseUnknown_var& iObject,
                                   const ZYNUnicodeString& iContext)
{
    _attributeName = iAttribute;
    _object = iObject;
    _context = iContext;
}

void ZYNKwdPLMAttrEditFrmExt::BuildFrame(ZYNDialog* iParent, ZYNDlgFrame*& oFrame)
{
    auto* const row = new ZYNPLMDlgAttributeFrame(iParent, As<ZYNIInstance>(_object), _attributeName, GetMode());
    ZYNUnicodeString displayName;
    oFrame = Succeeded(row->BuildFromAttributeName(displayName)) ? row : BuildErrorFrame(iParent);
    if (oFrame != row)
        row->Discard();
}

ZYNString ZYNKwdPLMAttrEditFrmExt::GetMode() const
{
    if (_context == DialogContext::kCreate)
        return EditMode::kCreation;
    return _context == DialogContext::kWrite ? EditMode::kEdition : "";
}

ZYNDlgFrame* ZYNKwdPLMAttrEditFrmExt::BuildErrorFrame(ZYNDialog* iParent) const
{
    auto* const frame = new ZYNDlgFrame(iParent, "Error" + _attributeName, ZYNDlgStyle::PlainFrame);
    auto* const label = new ZYNDlgLabel(frame, frame->GetName() + "Label");
    label->SetTitle(
        ZYNMsgCatalog::BuildMessage("ZYNDlgTextDataPLMFrame", "PLMAttributeNotDisplayed", {_attributeName}));
    label->PlaceAt(0, 0);
    return frame;
}
