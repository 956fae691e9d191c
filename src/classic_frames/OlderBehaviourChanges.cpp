/*
 * Takes each change of a listened value through its flag, business logic, the mandatory light and
 * the editor page. What _activity says decides how far it goes: only a change made while idle can
 * lead to a check, a refresh of the next frame and a hand-over to the model. Propagation sets
 * another activity, so the changes that it causes return to OnModify without starting checks of
 * their own.
 */
#include "classic_frames/OlderBehaviour.h"
#include "core/BehaviourLevel.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/application/EditorPage.h"
#include "platform/application/Frame.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/system/MsgCatalog.h"
#include "platform/system/ScopedValue.h"

namespace {

constexpr std::size_t kRuleLength = 50;

ZYNUnicodeString CheckMessage(std::string_view iKey)
{
    return ZYNMsgCatalog::BuildMessage("ZYNDlgDataPLMFrame", iKey);
}

ZYNUnicodeString DescribeFinding(const ZYNUnicodeString& iName, const ZYNUnicodeString& iReason)
{
    return CheckMessage("AttributeName") + iName + "\n" + CheckMessage("Reason") + iReason;
}

void ShowFindings(const ZYNUnicodeString& iText, ZYNDlgStyle iStyle)
{
    if (ZYNDlgDocument* const window = ZYNGetMainWindow())
        ZYNDlgNotify::Display(window, "Notif", iStyle, iText, CheckMessage("CheckError"));
}

} // namespace

// The frame itself subscribes, so that the subscriptions end when it leaves the screen.
void OlderBehaviour::ListenTo(const ZYNIQynParm_var& iParameter)
{
    // The insertion succeeds once per parameter, so one that stands at two positions does not call
    // OnModify twice for a change.
    if (iParameter && _listenedTo.insert(iParameter.Get()).second)
        _frame.AddCallback(iParameter->GetEvents(), ZYNIParmEvents::kValueChanged, &ZYNDlgMetaDataFrame::OnModify);
}

void OlderBehaviour::ListenToAllValues()
{
    for (const ZYNBaseUnknown_var& value : _listOfAttrValues)
        ListenTo(As<ZYNIQynParm>(value));
}

void OlderBehaviour::OnModify(const ZYNParmNotification& iChange)
{
    // Position 0 means that the parameter is not among the current values. One without an id, such
    // as position 5 of 4 ids, is ignored as well.
    const int position = _listOfAttrValues.Locate(ZYNBaseUnknown_var(iChange.GetInterfaceObject()));
    if (position == 0 || position > _listOfAttrIDs.Size())
        return;

    // Noted before anything else may run: business logic shows boxes, under which the frame may get other values.
    _listOfModifiedFlags.Set(position, 1);
    UpdateNotification();
    const ZYNString id = _listOfAttrIDs[position];
    RunBusinessLogic(id);
    if (_activity == Activity::LayingOut)
        return;

    // The position is sought again by id, because the lists may have been replaced meanwhile and
    // the old number could mean another attribute.
    UpdateLight(_listOfAttrIDs.Locate(id));
    MarkEditorPage();
    // What a propagation or an initialisation changes reaches the model with the rest, once that is over.
    if (_model && _activity == Activity::Idle)
        _model->GetChanges(_listOfModifiedFlags, _listOfAttrValues);
}

void OlderBehaviour::RunBusinessLogic(const ZYNString& iAttribute)
{
    if (!_instance || !HasLevel(Level::BusinessLogic))
        return;

    const bool byUser = _activity == Activity::Idle;
    {
        // If the user changes A and business logic then sets B, the nested OnModify flags B and
        // returns without a check. The block must end before OnModify tests for Idle, or A's
        // change would not take both to the model.
        const ScopedValue propagating(_activity, byUser ? Activity::Propagating : _activity);
        ZYNPLMFrameServices::Propagate(_instance, /*iValuation=*/true, _editMode, iAttribute);
    }
    if (!byUser)
        return;

    Check();
    _userModified = true;
    if (_nextFrame)
        _nextFrame->RefreshInit();
}

/// Shows the first error, then all warnings, until the model's listener takes that over.
void OlderBehaviour::Check()
{
    if (HasLevel(Level::ListenerChecks))
        return;

    ZYNPLMFindings warnings;
    ZYNPLMFindings errors;
    ZYNPLMFrameServices::Check(_instance, warnings.attributes, warnings.messages, errors.attributes, errors.messages);

    // Without usable errors the name is empty, which also replaces the invalid attribute that the
    // model was given before.
    const ZYNUnicodeString invalid = errors.AreUsable() ? NameOf(errors.attributes[1]) : ZYNUnicodeString();
    if (_model)
        _model->SetInvalidPLMAttr(invalid);
    if (errors.AreUsable())
        ShowFindings(DescribeFinding(invalid, errors.messages[1]), ZYNDlgStyle::Error | ZYNDlgStyle::Compact);

    if (!warnings.AreUsable())
        return;
    ZYNUnicodeString text;
    for (int position = 1; position <= warnings.attributes.Size(); ++position)
        text += DescribeFinding(NameOf(warnings.attributes[position]), warnings.messages[position]) + "\n" +
                std::string(kRuleLength, '=') + "\n";
    ShowFindings(text, ZYNDlgStyle::Notice);
}

ZYNUnicodeString OlderBehaviour::NameOf(const ZYNString& iAttribute) const
{
    // An attribute that is not among the frame's own, or has no type to name it, is shown by its
    // id.
    const bool isOurs = _type.type && _listOfAttrIDs.Contains(iAttribute);
    return isOurs ? ZYNQELNavMetadataServices::GetNLSAttName(*_type.type, iAttribute) : ZYNUnicodeString(iAttribute);
}

void OlderBehaviour::MarkEditorPage()
{
    // Set before the search, so the page is marked at most once, and the ancestors are searched
    // once even if none is a container.
    if (std::exchange(_pageModificationSent, true))
        return;
    for (ZYNCommand* ancestor = _frame.GetFather(); ancestor; ancestor = ancestor->GetFather())
        if (const auto container = As<ZYNDlgContainer>(ancestor))
            return ZYNEditorPage::SetPageModification(*container);
}
