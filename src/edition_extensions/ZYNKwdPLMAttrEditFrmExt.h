#pragma once

#include "platform/application/KnowledgeDialogs.h"

/// Gives a custom knowledge dialog the classic row of one attribute.
class ZYNKwdPLMAttrEditFrmExt final : public ZYNIKwdPLMAttrEditFrame
{
    ZYN_DECLARE_CLASS(ZYNKwdPLMAttrEditFrmExt, ZYNBaseUnknown);

    void Init(const ZYNUnicodeString& iAttribute, const ZYNBaseUnknown_var& iObject,
              const ZYNUnicodeString& iContext) override;
    /// Where the row cannot be built, a frame that says so takes its place.
    void BuildFrame(ZYNDialog* iParent, ZYNDlgFrame*& oFrame) override;

private:
    ZYNString GetMode() const;
    ZYNDlgFrame* BuildErrorFrame(ZYNDialog* iParent) const;

    ZYNUnicodeString _attributeName;
    ZYNBaseUnknown_var _object;
    ZYNUnicodeString _context;
};
