#include "classic_frames/ZYNPLMDlgAttributeFrame.h"

#include "classic_frames/ZYNPLMDlgBooleanParamFrame.h"
#include "classic_frames/ZYNPLMDlgDateParamFrame.h"
#include "classic_frames/ZYNPLMDlgDblParamFrame.h"
#include "classic_frames/ZYNPLMDlgDimensionParamFrame.h"
#include "classic_frames/ZYNPLMDlgEnumParamFrame.h"
#include "classic_frames/ZYNPLMDlgIntParamFrame.h"
#include "classic_frames/ZYNPLMDlgMVAParamFrame.h"
#include "classic_frames/ZYNPLMDlgTextParamFrame.h"
#include "core/BehaviourLevel.h"
#include "core/Proxy.h"
#include "core/Switches.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/dialogs/Controls.h"
#include "platform/plm/Services.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

constexpr const char* kNoLight = "I_EditTransparent";

enum Column { kEditorColumn, kMandatoryColumn, kIdentificationColumn };

ModeCode KeptMode(const ZYNString& iMode)
{
    if (iMode == EditMode::kCreation)
        return ModeCode::Creation;
    const bool edition =
        iMode == EditMode::kEdition || iMode == EditMode::kEditionLive || iMode == EditMode::kEditionSE;
    return edition ? ModeCode::Edition : ModeCode::None;
}

bool NeedsMandatoryLight(const ZYNAttributeInfos& iInfos)
{
    return iInfos.IsMandatory() && iInfos.IsWritable();
}

ZYNDialog* CreateRealEditor(const TypedFrame::Setup& iSetup, bool iDimension)
{
    if (!HasLevel(Level::Magnitudes) || Switch::EditPropertiesWithoutMagnitude)
        return new ZYNPLMDlgDblParamFrame({iSetup.row, iSetup.object, iSetup.infos, iSetup.style});
    if (iDimension)
        return new ZYNPLMDlgDimensionParamFrame(iSetup);
    return new ZYNPLMDlgDblParamFrame(iSetup);
}

} // namespace

ZYNPLMDlgAttributeFrame::ZYNPLMDlgAttributeFrame(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                                 const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                                 ZYNDlgStyle iStyle, const ZYNIType_var& iType)
    : ZYNDlgFrame(iParent, ClassName() + iAttribute, ZYNDlgStyle::PlainFrame),
      _object(iObject),
      _attributeName(iAttribute),
      _mode(KeptMode(iMode)),
      _live(iMode == EditMode::kEditionLive),
      _propagates(iMode != EditMode::kEditionSE),
      _editorStyle(iStyle),
      _type(iType)
{}

ZYNStatus ZYNPLMDlgAttributeFrame::BuildFromAttributeName(ZYNUnicodeString& oDisplayName,
                                                          const ZYNIInstance_var& iValuesSource,
                                                          const ZYNUnicodeString* iSourceName)
{
    const ZYNListValZYNAttributeInfos attributes = ListAttributes();
    const auto own = std::ranges::find(attributes, _attributeName, &ZYNAttributeInfos::Name);
    if (own == attributes.end())
        return E_FAIL;
    return Build(oDisplayName, *own, std::ranges::any_of(attributes, NeedsMandatoryLight), iValuesSource, iSourceName);
}

ZYNListValZYNAttributeInfos ZYNPLMDlgAttributeFrame::ListAttributes() const
{
    if (_mode == ModeCode::None)
        return _object ? _object->ListAttributes() : ZYNListValZYNAttributeInfos();
    return ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(_object, _type, MaskOf(_mode));
}

ZYNStatus ZYNPLMDlgAttributeFrame::Build(ZYNUnicodeString& oDisplayName, const ZYNAttributeInfos& iInfos,
                                         bool iMandatoryColumn, const ZYNIInstance_var& iValuesSource,
                                         const ZYNUnicodeString* iSourceName)
{
    if (iInfos.Name() != _attributeName)
        return E_INVALIDARG;

    SetGridColumnResizable(kEditorColumn);
    SetGridRowResizable(0, Has(_editorStyle, ZYNDlgStyle::Compact));
    if (!_object) {
        BuildMissingObjectEditor();
        return S_OK;
    }

    oDisplayName = FindDisplayName();
    if (_parameter) // built before
        return S_OK;
    _parameter = _object->GetValue(_attributeName);
    if (!_parameter)
        return E_FAIL;

    if (IsInaccessible(_object))
        _editorStyle |= ZYNDlgStyle::ReadOnly;
    if (_live)
        _editorStyle |= ZYNDlgStyle::ReadOnly | ZYNDlgStyle::Compact;
    ProtectIfControlledByModeler(iInfos);

    if (ZYNDialog* const editor = CreateEditor(iInfos, iValuesSource, iSourceName))
        editor->PlaceAt(0, kEditorColumn);
    if (!Has(_editorStyle, ZYNDlgStyle::Compact))
        BuildLights(iInfos, iMandatoryColumn);

    // A text frame has a read-only form for that, in which the text can still be selected.
    _greyedWhenReadOnly = iInfos.IsWritable() && _parameter->Type()->GetValueKind() != ZYNValueKind::Text;
    OnUserAccessChanged();
    SubscribeParmEvents();
    return S_OK;
}

void ZYNPLMDlgAttributeFrame::BuildMissingObjectEditor()
{
    auto* const editor = new ZYNDlgEditor(this, "NoPLMObjectAssicatedEditor", ZYNDlgStyle::ReadOnly);
    editor->SetText(FieldMessage("PLMObjectNotAssociated"));
    editor->PlaceAt(0, kEditorColumn);
}

ZYNUnicodeString ZYNPLMDlgAttributeFrame::FindDisplayName() const
{
    bool isTemplate = false;
    ZYNPLMFrameServices::IsAPLMTemplateType(_object->Type(), isTemplate);
    const ZYNUnicodeString name =
        isTemplate ? ZYNMsgCatalog::BuildMessage("PLMNewTemplateAttrNames", _attributeName)
                   : ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(_object, _attributeName);
    return name.IsEmpty() ? _attributeName : name;
}

/// What the modeler computes cannot be edited on a navigator object, where the modeler does not run.
void ZYNPLMDlgAttributeFrame::ProtectIfControlledByModeler(const ZYNAttributeInfos& iInfos)
{
    if (_mode != ModeCode::Edition || !iInfos.IsWritable() || !iInfos.IsControlledByModeler() ||
        TextOf(_object, Internal::kSilverObject) != Internal::kYes)
        return;
    _parameter->SetReadOnly(true);
    _parameter->SetUserAccess(ZYNUserAccess::ReadOnly);
}

ZYNDialog* ZYNPLMDlgAttributeFrame::CreateEditor(const ZYNAttributeInfos& iInfos, const ZYNIInstance_var& iValuesSource,
                                                 const ZYNUnicodeString* iSourceName)
{
    const TypedFrame::Setup setup{
        *this, _object, iInfos,        _editorStyle,
        _mode, _type,   iValuesSource, iSourceName ? std::optional(*iSourceName) : std::nullopt};
    switch (_parameter->Type()->GetValueKind()) {
    case ZYNValueKind::Boolean: return new ZYNPLMDlgBooleanParamFrame(setup);
    case ZYNValueKind::Enumeration:
        return new ZYNPLMDlgEnumParamFrame({*this, _object, iInfos, _editorStyle, _mode, _type});
    case ZYNValueKind::List: return new ZYNPLMDlgMVAParamFrame(setup);
    case ZYNValueKind::Text: return new ZYNPLMDlgTextParamFrame(setup);
    case ZYNValueKind::Integer: return new ZYNPLMDlgIntParamFrame(setup);
    case ZYNValueKind::Date: return new ZYNPLMDlgDateParamFrame(setup);
    case ZYNValueKind::Real: return CreateRealEditor(setup, /*iDimension=*/false);
    case ZYNValueKind::Dimension: return CreateRealEditor(setup, /*iDimension=*/true);
    case ZYNValueKind::Object: break;
    }
    return ZYNEditParameter(this, _attributeName, _parameter);
}

void ZYNPLMDlgAttributeFrame::BuildLights(const ZYNAttributeInfos& iInfos, bool iMandatoryColumn)
{
    if (NeedsMandatoryLight(iInfos)) {
        _mandatoryLight = AddLight("labelMand", kMandatoryColumn, kNoLight);
        UpdateMandatoryLight();
    } else if (iMandatoryColumn) {
        AddLight("labelMand", kMandatoryColumn, kNoLight);
    }

    const ZYNListValZYNAttributeInfos identifiers =
        ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter::Identifiers, _object);
    if (identifiers.IsEmpty())
        return;
    const bool identifies = std::ranges::count(identifiers, _attributeName, &ZYNAttributeInfos::Name) != 0;
    AddLight("labelIdentification", kIdentificationColumn, identifies ? "I_PLMIdentify" : kNoLight);
}

ZYNDlgLabel* ZYNPLMDlgAttributeFrame::AddLight(const char* iName, int iColumn, const char* iIcon)
{
    auto* const light = new ZYNDlgLabel(this, iName + _attributeName);
    light->SetIconName(iIcon);
    light->PlaceAt(0, iColumn, ZYNDlgJustify::KeepWidth);
    return light;
}
