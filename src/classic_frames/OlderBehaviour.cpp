/*
 * Builds the frame, finds the type with its attributes, and exchanges models, values and rows. An
 * existing object gets its rows when a model is set; an object to create gets them at the start,
 * from the type's default values and an instance made of them. Ids, values and flags match by
 * position, counted from 1, so a change of the ids must renew the others. Old rows go before the
 * model that they show, and a new object is initialised, where that applies, before its rows are
 * laid out. Changes of values come back through OnModify, which raises the flags that are later
 * handed to the model.
 */
#include "classic_frames/OlderBehaviour.h"

#include "core/BehaviourLevel.h"
#include "core/RowsPerPage.h"
#include "core/TypeAttributes.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Editors.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/system/Log.h"
#include "platform/system/ScopedValue.h"

#include <algorithm>

namespace {

/// The frame shows neither the environment nor the type.
constexpr ZYNDlgStyle kNoDomainTypeZone = ZYNDlgStyle::NoTitle;
/// It shows the type alone.
constexpr ZYNDlgStyle kEditionLayout{0x8000000};

constexpr int kEditionTypeWidth = 18;

} // namespace

void OlderBehaviour::StartForObject(ZYNDlgStyle iStyle, bool iComboValueAsText)
{
    _editMode = EditMode::kEdition;
    _style = iStyle | kEditionLayout;
    _comboValueAsText = iComboValueAsText;
    BuildFrame();
    // No ids are known yet, so the count is zero and the type, which is still null, is not asked
    // for any attribute. The mode code also stays None until a model brings one.
    FrameDimensions(/*iMayBeWide=*/true);
    FollowDomainCombo();
}

void OlderBehaviour::StartForType(const ZYNUnicodeString& iMode, const ZYNString& iTypeName,
                                  const ZYNString& iCustoTypeName, ZYNDlgStyle iStyle, ZYNDlgMetaDataFrame* iPrevious,
                                  const ZYNString& iUserType)
{
    // An extension is created like any other object from here on; the flag only keeps the frame
    // from being wide and skips the initialisation.
    const bool ofExtension = iMode == EditMode::kCreationExt;
    _editMode = ofExtension ? EditMode::kCreation : iMode;
    _editModeCode = CodeOfMode(_editMode);
    _style = _editModeCode == ModeCode::Edition ? iStyle | kEditionLayout : iStyle;
    _userType = iUserType;
    _type.typeName = iTypeName;
    _type.custoTypeName = iCustoTypeName;
    SetPreviousFrame(iPrevious);
    BuildFrame();

    _type.FilterListEnvirs();
    // This is a fallback. DisplayTypeEditor({}) prefers the session's current environment when it
    // is listed: with A and B listed and B current, A is set here and B replaces it.
    if (!_type.environmentIds.IsEmpty())
        _type.environment = _type.environmentIds[1];
    DisplayTypeEditor({});
    // Needs the type that the line above has found, and supplies the ids that FrameDimensions
    // counts.
    const bool hasDefaults = FillFromType();
    FrameDimensions(/*iMayBeWide=*/!ofExtension);

    // After a failed initialisation the combo is neither filled nor followed, so no choice of
    // environment can replace the message.
    if (_editModeCode == ModeCode::Creation && !ShowObjectToCreate(/*iInitializes=*/!ofExtension, hasDefaults))
        return;
    DisplayEnvirsCombo(_type.environment);
    FollowDomainCombo();
}

bool OlderBehaviour::ShowObjectToCreate(bool iInitializes, bool iAnnouncesDefaults)
{
    // Tells SetCurrentPLMModel that a later model is not the first content, so that its values are
    // checked.
    _rowsLaidOut = true;
    _instance = ZYNPLMFrameServices::CreateInstance(_type.type, _listOfAttrIDs, _listOfAttrValues);
    // Listening starts before the initialisation, so that OnModify flags the values that business
    // logic fills in. HandInitialValuesToModel then passes them on together with the defaults.
    ListenToAllValues();
    if (iAnnouncesDefaults)
        _frame.SendNotification(_frame.GetFather(), *_frame.GetModifiedAttributesNotification());

    if (_instance && iInitializes && HasLevel(Level::BusinessLogic))
        if (const ZYNStatus status = Initialize(); Failed(status)) {
            ShowInitialisationFailure(ZYNError::ZYNGetLastError(status));
            return false;
        }
    LayOutRows();
    HandInitialValuesToModel();
    return true;
}

// The widgets around the rows

void OlderBehaviour::BuildFrame()
{
    BuildDomainTypeZone();

    const int row = Has(_style, kNoDomainTypeZone) ? 0 : 1;
    _frameTab = new ZYNDlgContainer(&_frame, "FrameTab");
    _frameTab->PlaceAt(row, 0);
    _frameTab->SetGridColumnResizable(0);
    _frame.SetGridColumnResizable(0);
    _frame.SetGridRowResizable(row);
    BuildAttrZone();
}

void OlderBehaviour::BuildDomainTypeZone()
{
    auto* const zone =
        new ZYNDlgFrame(&_frame, "DomainTypeZone", ZYNDlgStyle::Grid | ZYNDlgStyle::NoBorder | ZYNDlgStyle::WideGaps);
    auto* const domainLabel = new ZYNDlgLabel(zone, "DomainLabel");
    _domainCombo = new ZYNDlgCombo(zone, "pDomainCombo");
    auto* const space = new ZYNDlgLabel(zone, "LabelSpace");
    auto* const typeLabel = new ZYNDlgLabel(zone, "TypeLabel");
    _typeEditor = new ZYNDlgEditor(zone, "TypeEditor", ZYNDlgStyle::ReadOnly);
    space->SetTitle({});

    // The combo and the editor are made even for a hidden zone, because later steps fill them and
    // subscribe to them whatever the style is.
    if (Has(_style, kNoDomainTypeZone))
        return zone->SetVisibility(ZYNDlgVisibility::Hidden);

    zone->PlaceAt(0, 0);
    if (Has(_style, kEditionLayout)) {
        domainLabel->SetVisibility(ZYNDlgVisibility::Hidden);
        _domainCombo->SetVisibility(ZYNDlgVisibility::Hidden);
        space->PlaceAt(0, 0);
        typeLabel->PlaceAt(0, 1, ZYNDlgJustify::Left);
        _typeEditor->PlaceAt(0, 2, ZYNDlgJustify::Right);
        _typeEditor->SetVisibleTextWidth(kEditionTypeWidth);
    } else {
        space->SetVisibility(ZYNDlgVisibility::Hidden);
        domainLabel->PlaceAt(0, 0);
        _domainCombo->PlaceAt(0, 1);
        typeLabel->PlaceAt(1, 0);
        _typeEditor->PlaceAt(1, 1);
        zone->SetGridColumnResizable(1);
    }
}

void OlderBehaviour::FrameDimensions(bool iMayBeWide)
{
    // Only attributes that the type knows under the mode's look-up count as rows. Reaching the
    // page size is enough: if RowsPerPage() gives 10, ten rows make the frame wide and nine do
    // not.
    const auto hasRow = [this](const ZYNString& iId) {
        return bool(_type.type->GetAttribute(LookUpOf(_editModeCode), iId));
    };
    const bool isWide = iMayBeWide && std::ranges::count_if(_listOfAttrIDs, hasRow) >= RowsPerPage();
    _frameTab->SetRectDimensions({.width = isWide ? kLongPageWidth : 0});
}

void OlderBehaviour::BuildAttrZone()
{
    ZYNDialog* const parent = _frameTab ? static_cast<ZYNDialog*>(_frameTab) : &_frame;
    _attrZone = new ZYNDlgFrame(parent, "AttrZone", ZYNDlgStyle::PlainFrame | ZYNDlgStyle::WideGaps);
    _attrZone->PlaceAt(0, 0);
    _attrZone->SetGridColumnResizable(0);
}

void OlderBehaviour::ClearAttrZone()
{
    // The member is null before the discard begins, so code that the discard sets off does not
    // find a zone that is going away.
    if (ZYNDlgFrame* const zone = std::exchange(_attrZone, nullptr))
        zone->Discard();
}

void OlderBehaviour::ShowInitialisationFailure(const ZYNError_var& iError)
{
    const ZYNUnicodeString message = iError ? iError->GetNLSMessage() : ZYNUnicodeString();
    // Whoever embeds the frame learns of the failure as it does in the new attribute edition.
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kInitBLFailed, message, _instance);

    // The message gets a fresh zone, free of earlier rows. Without a message the zone stays empty.
    ClearAttrZone();
    BuildAttrZone();
    if (message.IsEmpty())
        return;
    auto* const label = new ZYNDlgLabel(_attrZone, "ErrorLabel");
    label->SetTitle(message);
    label->PlaceAt(1, 0, ZYNDlgJustify::Caption);
}

// The environment and the type

/// The given environment comes first; in edition it is the only one.
void OlderBehaviour::DisplayEnvirsCombo(const ZYNString& iEnvironment)
{
    if (!_domainCombo)
        return;

    // With A, B and C listed and B given, the lines become B, A, C. _domainLines records that
    // order, since a line number no longer matches a position in environmentIds.
    _domainLines = {iEnvironment};
    if (_editModeCode == ModeCode::Edition)
        _domainCombo->SetSensitivity(ZYNDlgSensitivity::Insensitive);
    else
        for (const ZYNString& id : _type.environmentIds)
            if (id != iEnvironment)
                _domainLines.Append(id);

    _domainCombo->ClearLine();
    for (const ZYNString& id : _domainLines) {
        // Position 0 means that the environment is not listed, as can happen with one that a model
        // brings; its id then serves as its name.
        const int position = _type.environmentIds.Locate(id);
        _domainCombo->SetLine(position != 0 ? _type.environmentNames[position] : ZYNUnicodeString(id));
    }
    _domainCombo->SetSelect(0);
}

void OlderBehaviour::DisplayTypeEditor(const ZYNString& iEnvironment)
{
    // FrameType keeps the old type when a look-up finds nothing. Clearing it here prevents the
    // type of one environment from being used in another.
    _type.type = nullptr;
    _type.DisplayTypeEditor(_typeEditor, _model ? _model->GetWorkingModel().Get() : nullptr, iEnvironment);
}

void OlderBehaviour::FollowDomainCombo()
{
    _frame.AddAnalyseNotificationCB(_domainCombo, ZYNDlgCombo::kSelected, [this] { OnUpdateAttr(); });
}

void OlderBehaviour::OnUpdateAttr()
{
    // The first line is the environment that is shown: choosing it again must not cost the user's edits.
    const int line = _domainCombo->GetSelect();
    if (line <= 0 || Has(_style, kNoDomainTypeZone) || Has(_style, kEditionLayout))
        return;

    const ZYNString environment = _domainLines[line + 1];
    _frame.SendNotification(_frame.GetFather(), *_frame.GetModifiedEnvirNotification());
    ClearAttrZone();
    // Without the old model, DisplayTypeEditor has to look the type up in the chosen environment
    // instead of taking the model's. The rows have gone already, so an edit that they finished
    // could still reach that model.
    _model = nullptr;
    _instance = nullptr;

    DisplayEnvirsCombo(environment);
    DisplayTypeEditor(environment);
    FillFromType();
    if (_editModeCode == ModeCode::Creation) {
        _instance = ZYNPLMMngtBLServices::CreateInstance(_type.type, _listOfAttrIDs, _listOfAttrValues);
        ListenToAllValues();
        if (HasLevel(Level::BusinessLogic))
            Initialize();
    }
    LayOutRows();
    HandInitialValuesToModel();
}

ZYNStatus OlderBehaviour::GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment)
{
    return _type.GetLocalEnvironment(oEnvironment);
}

// The values

bool OlderBehaviour::FillFromType()
{
    const bool creates = _editModeCode == ModeCode::Creation;
    // For a creation this also replaces the held model, as GetDefaultValues makes the one that it
    // asks.
    const ZYNListValZYNBaseUnknown_var defaults = creates ? GetDefaultValues() : ZYNListValZYNBaseUnknown_var();
    // InitAttrValues stands first because it must run in either case: without defaults it still
    // takes the ids and gives them empty texts.
    if (Failed(InitAttrValues(defaults, GetAttrIDs())) || defaults.IsEmpty())
        return false;
    // Has to follow InitAttrValues, whose reset would wipe these flags.
    _listOfModifiedFlags = FlagValuated(defaults);
    return true;
}

ZYNListValZYNString OlderBehaviour::GetAttrIDs() const
{
    return ListAttributeIds(_type.type, _editModeCode);
}

ZYNListValZYNBaseUnknown_var OlderBehaviour::GetDefaultValues()
{
    ZYNListValZYNBaseUnknown_var values;
    HoldModel(
        Make<ZYNPLMMetaDataFrameModel>(_type.typeName, _type.custoTypeName, _editMode, values, _type.environment));
    _model->GetPLMDefaultValues(values);
    return values;
}

ZYNStatus OlderBehaviour::InitAttrValues(const ZYNListValZYNBaseUnknown_var& iValues, const ZYNListValZYNString& iIds)
{
    _listOfAttrIDs = iIds;
    ResetFlags();
    // No values at all is allowed and leads to empty texts. A partial list is not: 3 values for 4
    // ids would pair wrongly, so the ids stay, the values are emptied and the call fails.
    if (!iValues.IsEmpty() && iValues.Size() != iIds.Size()) {
        ZYNSysLogAbend("ZYNDlgMetaDataFrame::InitAttrValues ilistOfAttrValues.Size()!=)ilistOfAttrIDs.Size()");
        ReplaceValues({});
        return E_FAIL;
    }
    ReplaceValues(iValues.IsEmpty() ? CreateEmptyTexts(iIds) : iValues);
    return S_OK;
}

void OlderBehaviour::ReplaceValues(const ZYNListValZYNBaseUnknown_var& iValues)
{
    // The set holds bare pointers, so the callbacks are removed while the old list still holds its
    // parameters. Emptying the set lets a parameter that returns in the new list be listened to
    // again.
    for (ZYNIQynParm* const parameter : std::exchange(_listenedTo, {}))
        _frame.RemoveCallbacksOn(parameter->GetEvents(), ZYNIParmEvents::kValueChanged);
    _listOfAttrValues = iValues;
}

void OlderBehaviour::ResetFlags()
{
    // The size comes from the ids, so this must run after they change.
    _listOfModifiedFlags = _listOfMandatoryFlags = ZYNRawCollint(_listOfAttrIDs.Size(), 0);
}

void OlderBehaviour::UpdateNotification()
{
    ZYNPLMAttrModifiedNotification& notification = *_frame.GetModifiedAttributesNotification();
    notification.modifiedFlags = _listOfModifiedFlags;
    notification.values = _listOfAttrValues;
}

// The model

void OlderBehaviour::HoldModel(ZYNPLMMetaDataFrameModel_var iModel)
{
    _model = std::move(iModel);
    _model->SetNotificationOnMetaDataFrame(&_frame);
}

ZYNStatus OlderBehaviour::GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel)
{
    // Made on first demand from the current values, then kept, so that later calls give the same
    // model.
    if (!_model)
        HoldModel(Make<ZYNPLMMetaDataFrameModel>(_type.typeName, _type.custoTypeName, _editMode, _listOfAttrValues,
                                                 ZYNString()));
    // The temporary copy gives its reference to the caller, who has to release it; _model keeps
    // its own.
    oModel = ZYNPLMMetaDataFrameModel_var(_model).Detach();
    return S_OK;
}

ZYNStatus OlderBehaviour::SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool /*iWithExtensions*/)
{
    // No model means that only the instance and the flags are reset; the rows, the values and the
    // model held so far stay.
    if (!iModel) {
        _instance = nullptr;
        ResetFlags();
        return S_OK;
    }

    // The rows go first: an edit that their going finishes belongs to the model that they showed.
    ClearAttrZone();
    _instance = nullptr;
    HoldModel(iModel);

    const ZYNPLMFrameModel& model = *_model->GetWorkingModel();
    // The names must be in place before CreateFrameFromModelData, which filters the environments
    // by them, and the ids before ResetFlags.
    _type.typeName = model.GetTypeName();
    _type.custoTypeName = model.GetCustoTypeName();
    _editModeCode = model.GetMode();
    _model->GetListOfAttributes(_listOfAttrIDs);
    ResetFlags();
    ReplaceValues(model.GetKeptValues());

    // The first model passes unchecked, since the exchange gives the old false. For a later one, a
    // failed check returns with the old rows already gone and no new ones laid out.
    if (const ZYNStatus status = std::exchange(_rowsLaidOut, true) ? CheckModelValues() : S_OK; Failed(status))
        return status;
    CreateFrameFromModelData();
    return S_OK;
}

/// A model that keeps no values must at least be able to read one.
ZYNStatus OlderBehaviour::CheckModelValues()
{
    if (_listOfAttrIDs.IsEmpty() || !_listOfAttrValues.IsEmpty())
        return S_OK;
    // One value is enough as a probe, and the last is taken: with 4 ids, position 4. Its content
    // is dropped.
    ZYNIQynParm_var value;
    return _model->GetPLMAttrValue(_listOfAttrIDs[_listOfAttrIDs.Size()], value);
}

void OlderBehaviour::CreateFrameFromModelData()
{
    const ZYNPLMFrameModel& model = *_model->GetWorkingModel();
    _type.environment = model.GetEnvironmentId();
    _type.FilterListEnvirs();
    DisplayEnvirsCombo(_type.environment);
    DisplayTypeEditor(_type.environment);

    ZYNListValZYNUnicodeString aliases;
    model.GetListOfAttrAlias(aliases);
    _listOfMultiValuedFlags = model.GetMultiValuedFlags();
    LayOutRows(aliases);
}

/// Checks a new object with all that it starts with. Its findings are not shown: the user has done nothing yet.
void OlderBehaviour::HandInitialValuesToModel()
{
    // Goes straight to the working model, whereas a user's edit goes through GetChanges in
    // OnModify.
    if (_model)
        _model->GetWorkingModel()->TakeChanges(_listOfModifiedFlags, _listOfAttrValues);
}

// The instance and the neighbouring frames

ZYNStatus OlderBehaviour::GetInstance(ZYNIInstance_var& oInstance) const
{
    oInstance = _instance;
    return oInstance ? S_OK : E_FAIL;
}

ZYNStatus OlderBehaviour::GetUserType(ZYNString& oUserType) const
{
    oUserType = _userType;
    return S_OK;
}

ZYNStatus OlderBehaviour::SetNextFrame(ZYNDlgMetaDataFrame* iNext)
{
    _nextFrame = iNext;
    return S_OK;
}

ZYNStatus OlderBehaviour::RefreshInit()
{
    // The previous frame calls this after a user's edit there. Once the user has edited this frame
    // too, initialising again could overwrite that work, so nothing happens.
    if (_instance && !_userModified) {
        Initialize();
        HandInitialValuesToModel();
    }
    return S_OK;
}

ZYNStatus OlderBehaviour::Initialize()
{
    ZYNIInstance_var previous;
    ZYNString previousUserType;
    // The handle is weak: if there is no previous frame, or it has gone, the initialisation gets a
    // null instance and an empty user type.
    if (_previousFrame) {
        _previousFrame->GetInstance(previous);
        _previousFrame->GetUserType(previousUserType);
    }
    // While this is set, OnModify flags the changed values but neither checks them, counts them as
    // the user's nor sends them to the model. The callers therefore hand the values over
    // afterwards.
    const ScopedValue initializing(_activity, Activity::Initializing);
    return ZYNPLMFrameServices::Initialize(_instance, {}, previous, _userType, previousUserType, InitOperation::New,
                                           {});
}
