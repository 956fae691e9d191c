#include "widget_frames/ZYNVidAttributeLabel.h"

#include "widget_frames/DisplayPreferences.h"

ZYNVidAttributeLabel::ZYNVidAttributeLabel(ZYNCommand* iFather, const ZYNString& iName, ZYNIInstance_var iObject,
                                           ZYNUnicodeString iAttribute)
    : ZYNVidCtl(iFather, iName),
      _object(std::move(iObject)),
      _attributeName(std::move(iAttribute)),
      _label(new ZYNVidGPLabel(this, iName))
{
    SetEmbeddedWidget(_label);
    _label->SetHorizontalMargin(0);
    _label->SetTextHeight(ZYNVidGPLabel::kOrdinaryTextHeight);
    _label->SetCropProperty(ZYNVidCropProperty::None);
    // However long the name, the values keep their column in view.
    _label->SetNamesAField(true);
    _label->SetPickableFlag(true);
    AddAnalyseNotificationCB(_label, ZYNVidGPLabel::GetDoubleClickNotification(), &ZYNVidAttributeLabel::OnDoubleClick);
}

void ZYNVidAttributeLabel::OnDoubleClick()
{
    DisplayPreferences::HideAttribute(_object, _attributeName);
}
