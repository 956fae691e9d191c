/*
 * Shows why an object's initialisation failed, in place of its attributes. A tab container gets a
 * page with one label for each line of the message; another parent gets a frame with the message
 * in a single label.
 */
#include "core/InternalAttributes.h"
#include "edition_extensions/ClassicPage.h"

#include "platform/dialogs/Controls.h"
#include "platform/knowledge/AttributeServices.h"

namespace {

ZYNDlgFrame* AddErrorFrame(ZYNDialog* iParent, const ZYNListValZYNUnicodeString& iLines)
{
    auto* const frame = new ZYNDlgFrame(iParent, "InitializationErrorFrame", ZYNDlgStyle::PlainFrame);
    frame->SetGridColumnResizable(0);
    // The list counts from 1, and so do the rows.
    for (int row = 1; row <= iLines.Size(); ++row) {
        auto* const label = new ZYNDlgLabel(frame, "ErrorLabel");
        label->SetTitle(iLines[row]);
        label->PlaceAt(row, 0, ZYNDlgJustify::Caption);
    }
    return frame;
}

} // namespace

ZYNStatus ZYNEPLMEditAttribute::BuildInitFailedPage(const PageRequest& iRequest, ZYNDialog* iParent, ZYNDialog*& oFrame)
{
    oFrame = nullptr;
    const auto reason = ZYNQynObjectAttrReadServices::GetValueAsString(iRequest.object, Internal::kInitBLFailed);
    // An absent reason means that nothing failed, while an empty one is a failure without a text
    // and gets the fixed message.
    if (!iRequest.IsCreation() || !reason)
        return E_FAIL;

    const ZYNUnicodeString message = reason->IsEmpty() ? "Initialization failed" : *reason;
    const auto tabs = As<ZYNDlgTabContainer>(iParent);
    if (!tabs) {
        oFrame = AddErrorFrame(iParent, {message});
        return S_OK;
    }

    const ZYNIType_var type = iRequest.object->Type();
    ZYNDlgTabPage& page = ClassicPage::ReuseOrCreatePage(*tabs, type->Name() + "ErrorTabPage", ZYNDlgStyle::None);
    page.SetTitle(type->GetNLSName());
    page.Attach4Sides(AddErrorFrame(&page, ZYNToken(message).GetRemainingTokens("\n")));
    // Hands out the container that was passed in, not the new page.
    oFrame = iParent;
    return S_OK;
}
