#pragma once

#include "platform/knowledge/Instance.h"
#include "platform/widgets/Graphics.h"

/// The display name at the start of an attribute's row; one too long for the column ends in an ellipsis, and its
/// tooltip tells it whole. A double click hides the attribute, for all objects of the type, from the pages that are
/// built afterwards.
class ZYNVidAttributeLabel : public ZYNVidCtl
{
    ZYN_DECLARE_CLASS(ZYNVidAttributeLabel, ZYNVidCtl);

    /// The label of the attribute that it is named after.
    ZYNVidAttributeLabel(ZYNCommand* iFather, const ZYNString& iName, ZYNIInstance_var iObject)
        : ZYNVidAttributeLabel(iFather, iName, std::move(iObject), iName)
    {}

    const ZYNUnicodeString& GetText() const { return _label->GetText(); }
    void SetText(const ZYNUnicodeString& iText) { _label->SetText(iText); }

protected:
    ZYNVidAttributeLabel(ZYNCommand* iFather, const ZYNString& iName, ZYNIInstance_var iObject,
                         ZYNUnicodeString iAttribute);

    const ZYNUnicodeString& GetAttributeName() const { return _attributeName; }

private:
    void OnDoubleClick();

    ZYNIInstance_var _object;
    ZYNUnicodeString _attributeName;
    ZYNVidGPLabel* _label;
};
