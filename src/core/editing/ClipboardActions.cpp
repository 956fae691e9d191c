#include "core/editing/ClipboardActions.h"

#include "core/ZYNPLMFrameServices.h"

#include "platform/application/CopyNotice.h"

namespace {

void Report(ZYNCopyOperation iOperation, ZYNStatus iOutcome)
{
    ZYNPLMUIManagementServices::DisplayWarningCopyAttribues(iOperation, Succeeded(iOutcome));
}

} // namespace

ClipboardActions::ClipboardActions(ZYNIInstance_var iProxy, ZYNUnicodeString iAttribute,
                                   const ZYNListValZYNUnicodeString* iNames)
    : _proxy(std::move(iProxy)),
      _attribute(std::move(iAttribute)),
      _names(iNames ? std::optional(*iNames) : std::nullopt)
{}

void ClipboardActions::CopyAll(const ZYNString& iMode) const
{
    if (_proxy)
        Report(ZYNCopyOperation::CopyAll, ZYNPLMFrameServices::CopyProxy(_proxy, iMode, Names()));
}

void ClipboardActions::PasteAll(const ZYNString& iMode) const
{
    if (_proxy)
        Report(ZYNCopyOperation::PasteAll, ZYNPLMFrameServices::PasteAttributes(_proxy, iMode, Names()));
}

void ClipboardActions::PasteOne(const ZYNString& iMode) const
{
    const ZYNListValZYNUnicodeString one{_attribute};
    if (_proxy)
        Report(ZYNCopyOperation::PasteOne, ZYNPLMFrameServices::PasteAttributes(_proxy, iMode, &one));
}

bool ClipboardActions::CanPasteAll() const
{
    return ZYNPLMFrameServices::PasteAttributesAvailable(_proxy, nullptr);
}

bool ClipboardActions::CanPasteOne() const
{
    const ZYNListValZYNUnicodeString one{_attribute};
    return ZYNPLMFrameServices::PasteAttributesAvailable(_proxy, &one);
}
