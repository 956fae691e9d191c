#include "classic_frames/ZYNPLMDlgAttributeFrame.h"
#include "core/Proxy.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/editing/AfterEdit.h"

#include "platform/application/EditorPage.h"
#include "platform/dialogs/Controls.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/system/ScopedValue.h"

using UIServices = ZYNQynObjectAttrReadUIServices;
using WriteServices = ZYNQynObjectAttrWriteServices;

namespace {

/// An edited proxy no longer follows its source, whether the library or the application has coupled the two.
void Uncouple(const ZYNIInstance_var& iProxy)
{
    ZYNIValue_var link = iProxy->GetValue(Internal::kCopyFrom);
    if (!link)
        link = UIServices::GetDynamicAttributeOnProxy(iProxy, Internal::kCoupledRef);

    if (const ZYNIInstance_var source = link ? link->AsInstance() : nullptr) {
        ZYNPLMAttributeUtilities::RemoveAttribute(Internal::kCopyTo, source);
        link->Unset();
        UIServices::ValuateDynamicAttributeOnProxy(source, Internal::kIsCoupledRefOf, nullptr);
    }
    UnlinkFromSource(iProxy);
}

/// Has the proxy that follows this one initialise itself again. One that the application has coupled gets a new name.
void CarryOver(const ZYNIInstance_var& iProxy)
{
    if (iProxy->GetValue(Internal::kCopyTo)) {
        InitializeCoupledProxy(iProxy);
        return;
    }
    const ZYNIValue_var link = UIServices::GetDynamicAttributeOnProxy(iProxy, Internal::kIsCoupledRefOf);
    const ZYNIInstance_var target = link ? link->AsInstance() : nullptr;
    if (!target || !FindEvent(iProxy, Event::InitializeProxy))
        return;
    WriteServices::SetValueWithString(target, "V_Name", {});
    InitializeFrom(iProxy, target);
}

} // namespace

ZYNIQynParm_var ZYNPLMDlgAttributeFrame::GetFollowedParameter() const
{
    // The confidentiality is only another view of the security level.
    const bool isConfidentiality = _attributeName == "V_confidentiality";
    return ZYNQynObjectAttrReadServices::GetValue(_object, isConfidentiality ? "V_sec_level" : _attributeName.View());
}

ZYNStatus ZYNPLMDlgAttributeFrame::SubscribeParmEvents()
{
    // Subscribed twice, the row would run business logic twice for each edit.
    if (Failed(UnsubscribeParmEvents()))
        return E_FAIL;

    ZYNCallbackManager& events = GetFollowedParameter()->GetEvents();
    AddCallback(events, ZYNIParmEvents::kValueChanged, &ZYNPLMDlgAttributeFrame::UpdateMandatoryLight);
    AddCallback(events, ZYNIParmEvents::kValueChanged, &ZYNPLMDlgAttributeFrame::OnValueChanged);
    AddCallback(events, ZYNIParmEvents::kUserAccessChanged, &ZYNPLMDlgAttributeFrame::OnUserAccessChanged);
    return S_OK;
}

ZYNStatus ZYNPLMDlgAttributeFrame::UnsubscribeParmEvents()
{
    const ZYNIQynParm_var followed = GetFollowedParameter();
    if (!followed)
        return E_FAIL;
    RemoveCallbacksOn(followed->GetEvents(), ZYNIParmEvents::kUserAccessChanged);
    RemoveCallbacksOn(followed->GetEvents(), ZYNIParmEvents::kValueChanged);
    return S_OK;
}

void ZYNPLMDlgAttributeFrame::UpdateMandatoryLight()
{
    if (_mandatoryLight)
        _mandatoryLight->SetIconName(_parameter->AsString().IsEmpty() ? "I_RedLight" : "I_GreenLightForEditProperties");
}

void ZYNPLMDlgAttributeFrame::OnUserAccessChanged()
{
    if (_greyedWhenReadOnly)
        SetSensitivity(_parameter->IsReadOnly() ? ZYNDlgSensitivity::Insensitive : ZYNDlgSensitivity::Sensitive);
}

void ZYNPLMDlgAttributeFrame::OnValueChanged()
{
    if (_busy || _mode == ModeCode::None)
        return;

    const bool editedHere = _internalWrite.IsRaised();
    if (_mode == ModeCode::Edition) {
        MarkPageModified();
        // Outside creation, a change made by business logic must not run it again.
        if (!editedHere)
            return;
        RecordModifiedAttribute();
    } else if (editedHere) {
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kEditedByUser, Internal::kYes, _object);
    }

    const ScopedValue busy(_busy, true);
    if (_propagates)
        PropagateEdit(_object, _mode == ModeCode::Creation, _attributeName);
    CheckAndDisplayErrors(_object);
    if (editedHere)
        Uncouple(_object);
    CarryOver(_object);
}

void ZYNPLMDlgAttributeFrame::MarkPageModified()
{
    const ZYNCommand* const parent = GetFather();
    for (ZYNCommand* ancestor = parent ? parent->GetFather() : nullptr; ancestor; ancestor = ancestor->GetFather()) {
        auto* const container = dynamic_cast<ZYNDlgContainer*>(ancestor);
        if (container && container->GetName().StartsWith(ZYNEditorPage::kNamePrefix))
            return ZYNEditorPage::SetPageModification(*container);
    }
}

void ZYNPLMDlgAttributeFrame::RecordModifiedAttribute()
{
    if (_recording)
        return;
    const ScopedValue recording(_recording, true);

    // The listener hears of a write, not of an attribute that is added.
    if (!_object->GetValue(Internal::kModifiedAttribute))
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kModifiedAttribute, _attributeName, _object);
    WriteServices::SetValueWithString(_object, Internal::kModifiedAttribute, _attributeName);
}
