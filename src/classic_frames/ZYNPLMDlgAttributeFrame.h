#pragma once

#include "core/EditMode.h"
#include "core/editing/InternalWriteFlag.h"

#include "platform/dialogs/Frames.h"
#include "platform/knowledge/Instance.h"

class ZYNDlgLabel;

/// The row of one attribute: its typed editor, its mandatory light and its identification mark. After each edit it
/// has business logic run on the proxy.
///
/// Construct it, then build it once; destroy it when that fails.
class ZYNPLMDlgAttributeFrame final : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgAttributeFrame, ZYNDlgFrame);

    /// - `iMode`: "Creation", "Edition", "EditionLive" (read-only and compact) or "EditionSE" (no propagation). In any
    ///   other mode an edit runs no business logic.
    /// - `iStyle`: `ReadOnly`, and `Compact` for a row without lights whose editor takes its plainest form.
    /// - `iType`: the type that declares the attribute; empty for the object's own.
    ZYNPLMDlgAttributeFrame(ZYNDialog* iParent, const ZYNIInstance_var& iObject, const ZYNUnicodeString& iAttribute,
                            const ZYNString& iMode, ZYNDlgStyle iStyle = ZYNDlgStyle::None,
                            const ZYNIType_var& iType = {});

    /// `E_INVALIDARG` for the description of another attribute, `E_FAIL` when the object has no such attribute.
    /// - `iMandatoryColumn`: leaves room for a light even without one, so that the rows of a page line up.
    /// - `iValuesSource`, `iSourceName`: for the row of a list's element, the attribute whose values it offers.
    ZYNStatus Build(ZYNUnicodeString& oDisplayName, const ZYNAttributeInfos& iInfos, bool iMandatoryColumn,
                    const ZYNIInstance_var& iValuesSource = {}, const ZYNUnicodeString* iSourceName = nullptr);
    /// Looks for the description among those of the mode, and fails without one. This walks their list: a page of
    /// many rows calls `Build`.
    ZYNStatus BuildFromAttributeName(ZYNUnicodeString& oDisplayName, const ZYNIInstance_var& iValuesSource = {},
                                     const ZYNUnicodeString* iSourceName = nullptr);

    /// Each fails when the object has no parameter to follow.
    ZYNStatus SubscribeParmEvents();
    ZYNStatus UnsubscribeParmEvents();

    /// Up while the row's own editor writes.
    const InternalWriteFlag& GetInternalWriteFlag() const { return _internalWrite; }

private:
    ZYNListValZYNAttributeInfos ListAttributes() const;
    ZYNUnicodeString FindDisplayName() const;
    void ProtectIfControlledByModeler(const ZYNAttributeInfos& iInfos);
    void BuildMissingObjectEditor();
    ZYNDialog* CreateEditor(const ZYNAttributeInfos& iInfos, const ZYNIInstance_var& iValuesSource,
                            const ZYNUnicodeString* iSourceName);
    void BuildLights(const ZYNAttributeInfos& iInfos, bool iMandatoryColumn);
    ZYNDlgLabel* AddLight(const char* iName, int iColumn, const char* iIcon);
    ZYNIQynParm_var GetFollowedParameter() const;

    void UpdateMandatoryLight();
    void OnUserAccessChanged();
    void OnValueChanged();
    void MarkPageModified();
    void RecordModifiedAttribute();

    ZYNIInstance_var _object;
    ZYNUnicodeString _attributeName;
    ZYNIQynParm_var _parameter;
    ModeCode _mode; // `Creation`, `Edition` or `None`
    bool _live;
    bool _propagates;
    ZYNDlgStyle _editorStyle;
    ZYNIType_var _type;

    ZYNDlgLabel* _mandatoryLight = nullptr; // null where the label only takes up the room
    bool _greyedWhenReadOnly = false;

    InternalWriteFlag _internalWrite;
    bool _recording = false;
    bool _busy = false;
};
