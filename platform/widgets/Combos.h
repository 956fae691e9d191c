#pragma once

#include "platform/widgets/Widget.h"

class ZYNComboField;

/// A list to choose from. Its lines count from 0, and adding one selects none.
class ZYNVidCtlBaseCombo : public ZYNVidCtl
{
    ZYN_DECLARE_CLASS(ZYNVidCtlBaseCombo, ZYNVidCtl);

    static constexpr int kNoLine = -1;

    /// The user has chosen a line, be it the one that was selected.
    static constexpr ZYNEvent ComboSelect() { return {"ComboSelect"}; }
    static constexpr ZYNEvent GetComboSelectNotification() { return ComboSelect(); }

    /// Adds a line at the end.
    void SetLine(const ZYNUnicodeString& iText);
    /// Empty when there is no such line.
    ZYNUnicodeString GetLine(int iIndex) const;
    int GetLineCount() const;

    int GetSelectedIndex() const;
    void SetSelectedIndex(int iIndex);

protected:
    ZYNVidCtlBaseCombo(ZYNCommand* iFather, ZYNString iName);

    ZYNComboField& _combo;
};

class ZYNVidCtlSimpleCombo final : public ZYNVidCtlBaseCombo
{
    ZYN_DECLARE_CLASS(ZYNVidCtlSimpleCombo, ZYNVidCtlBaseCombo);

    static ZYNVidCtlSimpleCombo* CreateSimpleCombo(ZYNCommand* iFather, ZYNString iName);

private:
    ZYNVidCtlSimpleCombo(ZYNCommand* iFather, ZYNString iName) : ZYNVidCtlBaseCombo(iFather, std::move(iName)) {}
};

/// A combo with a text of its own, which need not be one of its lines.
class ZYNVidCtlImageAndLabelCombo final : public ZYNVidCtlBaseCombo
{
    ZYN_DECLARE_CLASS(ZYNVidCtlImageAndLabelCombo, ZYNVidCtlBaseCombo);

    enum class Entry {
        /// The user chooses a line, or clears the text with Delete or Backspace.
        Listed = 0,
        /// The user may also type any text.
        Free = 1
    };
    enum class Style { Ordinary = 0, ReadOnly = 0x4000000 };

    ZYNVidCtlImageAndLabelCombo(ZYNCommand* iFather, ZYNString iName, Entry iEntry, Style iStyle = Style::Ordinary);

    /// The user has finished typing a text, or has cleared it.
    static constexpr ZYNEvent GetEditModifyNotification() { return {"EditModify"}; }

    void AddItems(const ZYNListValZYNUnicodeString& iLines);

    ZYNUnicodeString GetText() const;
    /// Also selects the line of that text, or none.
    void SetText(const ZYNUnicodeString& iText);
};
