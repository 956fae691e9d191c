#pragma once

#include "core/EditMode.h"
#include "core/editing/InternalWriteFlag.h"

#include "platform/knowledge/Instance.h"
#include "platform/widgets/Layouts.h"

class TypedEditor;

/// The row of one attribute of a proxy in the widget toolkit. It holds the editor that fits the attribute's type,
/// and runs business logic after each edit.
class ZYNPLMVidDlgAttributeFrame final : public ZYNVidLayGrid
{
public:
    /// In a mode other than "Creation", "Edition" and "Browse", no mask applies and no business logic runs.
    ZYNPLMVidDlgAttributeFrame(ZYNCommand* iFather, ZYNIInstance_var iObject, const ZYNUnicodeString& iAttribute,
                               const ZYNString& iMode);

    /// Builds the editor, and gives the text for the row's label. `E_FAIL` when the object has no such attribute,
    /// or hides it. An attribute that the mode's mask leaves out gets neither editor nor text.
    ZYNStatus Build(ZYNUnicodeString& oDisplayName);

    /// Start and stop following the attribute's value and user access. `E_FAIL` without the attribute.
    ZYNStatus SubscribeParmEvents();
    ZYNStatus UnsubscribeParmEvents();

    /// The editor raises it around its own writes.
    const InternalWriteFlag& GetInternalWriteFlag() const { return _internalWrite; }

private:
    ZYNIQynParm_var GetParameter() const;
    std::optional<ZYNAttributeInfos> FindListedAttribute() const;

    void OnUserAccessChanged();
    void OnValueChanged();

    ZYNIInstance_var _object;
    ZYNUnicodeString _attributeName;
    ModeCode _mode;
    TypedEditor* _editor = nullptr;
    InternalWriteFlag _internalWrite;
    bool _writable = false;
};
