/*
 * Holds the editor of one attribute at a time and fits the window and the editor to each other.
 * SetEditedParam drops the old editor, notifies the father command and has the edition service
 * build the next one into _frame. SetDlgRectDimensions and _Build then lay that frame out through
 * FitFrame, which needs it to exist. The father must be set before an editor is replaced, or the
 * change goes unannounced.
 */
#include "classic_frames/ZYNPLMProxyAttributeFrameDlg.h"

#include "core/EditMode.h"
#include "core/editing/ProposedTexts.h"

#include "platform/application/EditAttributeServices.h"

#include <algorithm>

namespace {

constexpr int kTallFactor = 3;

/// The extension type that the attribute belongs to; empty for one of the instance's own type, or an unknown one.
ZYNIType_var FindDeclaringType(const ZYNIInstance_var& iInstance, const ZYNUnicodeString& iAttribute)
{
    using Services = ZYNQynPLMNavPublicServices;
    const auto isAmong = [&](const ZYNListValZYNAttributeInfos& iAttributes) {
        return std::ranges::count(iAttributes, iAttribute, &ZYNAttributeInfos::Name) != 0;
    };

    // The instance's own type is asked first, so an attribute that an extension lists as well
    // still counts as its own.
    if (isAmong(Services::ListFilteredAttributesFromMaskAndObject(iInstance, ZYNMask::Edition)))
        return {};
    // The first extension in the list that has the attribute wins.
    for (const ZYNIType_var& extension : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iInstance))
        if (isAmong(Services::ListFilteredSecondaryAttributesFromMaskAndObject(iInstance, extension, ZYNMask::Edition)))
            return extension;
    return {};
}

} // namespace

ZYNPLMProxyAttributeFrameDlg::ZYNPLMProxyAttributeFrameDlg(ZYNDialog* iParent, const ZYNString& iName)
    : ZYNDlgDialog(iParent, iName, ZYNDlgStyle::Compact | ZYNDlgStyle::AboveParent)
{
    SetVisibility(ZYNDlgVisibility::Hidden);
}

void ZYNPLMProxyAttributeFrameDlg::SetNotificationFather(ZYNCommand* iFather)
{
    _father = iFather;
    ZYNDlgDialog::SetNotificationFather(iFather); // which leads the window's closing there
}

ZYNStatus ZYNPLMProxyAttributeFrameDlg::SetEditedParam(const ZYNIInstance_var& iInstance,
                                                       const ZYNUnicodeString& iAttribute, ZYNDlgStyle iStyle)
{
    _tall = false;
    if (_frame) {
        // The member is emptied before the editor is discarded, so it stays null if building the
        // next one fails. The first editor replaces nothing and sends no notification.
        std::exchange(_frame, nullptr)->Discard();
        if (_father)
            SendNotification(_father.Get(), _change);
    }

    ZYNUnicodeString displayName;
    const ZYNStatus status =
        ZYNPLMEditAttributeServices::EditPLMAttribute(this, iInstance, iAttribute, EditMode::kEditionSE, _frame,
                                                      displayName, iStyle, FindDeclaringType(iInstance, iAttribute));
    if (Failed(status))
        return status;

    _instance = iInstance;
    _attributeName = iAttribute;
    const std::optional<ZYNAttributeInfos> infos =
        ZYNQynSharedServices::FindAttributeFromNameAndObject(iAttribute, iInstance);
    // An attribute whose description is not found keeps the normal height.
    _tall = infos && infos->Type()->GetValueKind() == ZYNValueKind::Text && IsLongText(*infos);
    return status;
}

ZYNStatus ZYNPLMProxyAttributeFrameDlg::GetEditedParam(ZYNIInstance_var& oInstance, ZYNUnicodeString& oAttribute) const
{
    oInstance = _instance;
    oAttribute = _attributeName;
    return S_OK;
}

void ZYNPLMProxyAttributeFrameDlg::SetDlgRectDimensions(DRECT& ioRectangle)
{
    if (!_frame)
        return;
    // For a long text, a height of 25 becomes 75 for both window and editor. The caller's
    // rectangle itself is changed, so each call needs a fresh one.
    if (_tall)
        ioRectangle.height *= kTallFactor;
    SetRectDimensions(ioRectangle);
    // The window has taken its position; the editor starts at the window's own corner.
    ioRectangle.x = ioRectangle.y = 0;
    FitFrame(ioRectangle);
}

void ZYNPLMProxyAttributeFrameDlg::_Build()
{
    if (_frame)
        FitFrame({});
    SetVisibility(ZYNDlgVisibility::Hidden);
}

void ZYNPLMProxyAttributeFrameDlg::FitFrame(const DRECT& iRectangle)
{
    // Attachments from an earlier fit are removed before the new rectangle is set, then made again
    // so that the editor fills the window.
    ResetAttachment(_frame);
    _frame->SetRectDimensions(iRectangle);
    Attach4Sides(_frame);
}
