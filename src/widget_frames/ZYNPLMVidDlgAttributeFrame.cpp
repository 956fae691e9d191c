#include "widget_frames/ZYNPLMVidDlgAttributeFrame.h"

#include "core/editing/AfterEdit.h"
#include "widget_frames/ZYNPLMVidDlgBooleanParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgDateParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgDblParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgDimensionParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgEnumParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgIntParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgMVAParamFrame.h"
#include "widget_frames/ZYNPLMVidDlgTextParamFrame.h"

namespace {

constexpr int kCellSpacing = 2;

/// Null for a kind of value that has no editor.
TypedEditor* CreateEditor(ZYNValueKind iKind, const TypedEditor::Setup& iSetup)
{
    switch (iKind) {
    case ZYNValueKind::Boolean: return new ZYNPLMVidDlgBooleanParamFrame(iSetup);
    case ZYNValueKind::Enumeration: return new ZYNPLMVidDlgEnumParamFrame(iSetup);
    case ZYNValueKind::List: return new ZYNPLMVidDlgMVAParamFrame(iSetup);
    case ZYNValueKind::Text: return new ZYNPLMVidDlgTextParamFrame(iSetup);
    case ZYNValueKind::Integer: return new ZYNPLMVidDlgIntParamFrame(iSetup);
    case ZYNValueKind::Dimension: return new ZYNPLMVidDlgDimensionParamFrame(iSetup);
    case ZYNValueKind::Real: return new ZYNPLMVidDlgDblParamFrame(iSetup);
    case ZYNValueKind::Date: return new ZYNPLMVidDlgDateParamFrame(iSetup);
    case ZYNValueKind::Object: break;
    }
    return nullptr;
}

} // namespace

ZYNPLMVidDlgAttributeFrame::ZYNPLMVidDlgAttributeFrame(ZYNCommand* iFather, ZYNIInstance_var iObject,
                                                       const ZYNUnicodeString& iAttribute, const ZYNString& iMode)
    : ZYNVidLayGrid(iFather, "ZYNPLMVidDlgAttributeFrame" + iAttribute),
      _object(std::move(iObject)),
      _attributeName(iAttribute),
      _mode(CodeOfMode(iMode))
{
    SetCellSpacing(kCellSpacing);
}

ZYNStatus ZYNPLMVidDlgAttributeFrame::Build(ZYNUnicodeString& oDisplayName)
{
    if (!_object)
        return S_OK;
    const ZYNIQynParm_var parameter = GetParameter();
    if (!parameter || parameter->IsHidden())
        return E_FAIL;

    if (const std::optional<ZYNAttributeInfos> infos = FindListedAttribute()) {
        oDisplayName = ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(_object, _attributeName);
        _writable = infos->IsWritable();
        if (!_editor)
            _editor = CreateEditor(parameter->Type()->GetValueKind(), {*this, _object, *infos, _mode});
        OnUserAccessChanged();
        SetConstraints(_editor, {});
        SetColumnWeight(0, 1.0);
    }
    return SubscribeParmEvents();
}

ZYNIQynParm_var ZYNPLMVidDlgAttributeFrame::GetParameter() const
{
    return ZYNQynObjectAttrReadServices::GetValue(_object, _attributeName);
}

/// Found by name: walking the mask's list would cost every row the length of the page.
std::optional<ZYNAttributeInfos> ZYNPLMVidDlgAttributeFrame::FindListedAttribute() const
{
    if (_mode == ModeCode::Other)
        return _object->FindAttribute(_attributeName);

    const std::optional<ZYNLocatedAttribute> located =
        ZYNQynObjectAttrReadUIServices::LocateAttributeAndTypeFromNameAndObject(_object, _attributeName);
    std::optional<ZYNAttributeInfos> declared =
        located && located->type ? located->type->FindAttribute(_attributeName) : std::nullopt;
    return declared && declared->IsVisibleIn(RowMaskOf(_mode)) ? declared : std::nullopt;
}

ZYNStatus ZYNPLMVidDlgAttributeFrame::SubscribeParmEvents()
{
    // Subscribed twice, the row would run business logic twice for each edit.
    if (Failed(UnsubscribeParmEvents()))
        return E_FAIL;

    ZYNCallbackManager& events = GetParameter()->GetEvents();
    AddCallback(events, ZYNIParmEvents::kValueChanged, &ZYNPLMVidDlgAttributeFrame::OnValueChanged);
    AddCallback(events, ZYNIParmEvents::kUserAccessChanged, &ZYNPLMVidDlgAttributeFrame::OnUserAccessChanged);
    return S_OK;
}

ZYNStatus ZYNPLMVidDlgAttributeFrame::UnsubscribeParmEvents()
{
    const ZYNIQynParm_var parameter = GetParameter();
    if (!parameter)
        return E_FAIL;

    RemoveCallbacksOn(parameter->GetEvents(), ZYNIParmEvents::kValueChanged);
    RemoveCallbacksOn(parameter->GetEvents(), ZYNIParmEvents::kUserAccessChanged);
    return S_OK;
}

void ZYNPLMVidDlgAttributeFrame::OnUserAccessChanged()
{
    if (const ZYNIQynParm_var parameter = GetParameter(); parameter && _editor && _writable)
        _editor->AllowEditing(!parameter->IsReadOnly());
}

void ZYNPLMVidDlgAttributeFrame::OnValueChanged()
{
    // Outside creation, a change made by business logic must not run it again.
    const bool creation = _mode == ModeCode::Creation;
    const bool editedHere = _internalWrite.IsRaised() && _mode != ModeCode::Other;
    if (!editedHere && !creation)
        return;

    PropagateEdit(_object, creation, _attributeName);
    CheckAndDisplayErrors(_object);
    if (editedHere)
        UnlinkFromSource(_object);
    InitializeCoupledProxy(_object);
}
