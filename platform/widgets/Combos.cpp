/*
 * Passes the calls of the combo controls on to one ZYNComboField, which holds the lines, the
 * selection and the text; nothing is copied here. In the other direction, the field's callbacks
 * become notifications of the control.
 */
#include "platform/widgets/Combos.h"

#include "platform/screen/Fields.h"

// `_combo` is a reference, so the field has to be created in the initializer list, after the
// ZYNVidCtl base that creates it.
ZYNVidCtlBaseCombo::ZYNVidCtlBaseCombo(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtl(iFather, std::move(iName)), _combo(CreateNative<ZYNComboField>())
{
    _combo.onSelected = Guard([this] { Notify(ComboSelect()); });
}

void ZYNVidCtlBaseCombo::SetLine(const ZYNUnicodeString& iText)
{
    _combo.InsertLine(iText);
}

ZYNUnicodeString ZYNVidCtlBaseCombo::GetLine(int iIndex) const
{
    return _combo.GetLine(iIndex);
}

int ZYNVidCtlBaseCombo::GetLineCount() const
{
    return _combo.count();
}

int ZYNVidCtlBaseCombo::GetSelectedIndex() const
{
    return _combo.currentIndex();
}

void ZYNVidCtlBaseCombo::SetSelectedIndex(int iIndex)
{
    _combo.Select(iIndex);
}

ZYNVidCtlSimpleCombo* ZYNVidCtlSimpleCombo::CreateSimpleCombo(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlSimpleCombo(iFather, std::move(iName));
}

ZYNVidCtlImageAndLabelCombo::ZYNVidCtlImageAndLabelCombo(ZYNCommand* iFather, ZYNString iName, Entry iEntry,
                                                         Style iStyle)
    : ZYNVidCtlBaseCombo(iFather, std::move(iName))
{
    // The base constructor has already made the field, so it can be set up here. A field gets one
    // of the two modes, never both.
    if (iEntry == Entry::Free)
        _combo.AllowTyping();
    else
        _combo.AllowClearing();
    _combo.onEdited = Guard([this] { Notify(GetEditModifyNotification()); });
    SetEnabled(iStyle != Style::ReadOnly);
}

void ZYNVidCtlImageAndLabelCombo::AddItems(const ZYNListValZYNUnicodeString& iLines)
{
    // Lines are added after those already there, in the order of the list; nothing is replaced.
    for (const ZYNUnicodeString& line : iLines)
        SetLine(line);
}

ZYNUnicodeString ZYNVidCtlImageAndLabelCombo::GetText() const
{
    return _combo.GetText();
}

void ZYNVidCtlImageAndLabelCombo::SetText(const ZYNUnicodeString& iText)
{
    _combo.SetText(iText);
}
