/*
 * Builds the attribute editors of the proxy that belongs to `_model`, whose working model also
 * gives the mode and the type names. In creation mode two of the constructors make the model and
 * pass it to `StartCreation`; otherwise `SetCurrentPLMModel` brings one. Both paths end in
 * `ShowEditors`, which drops the earlier further editors and builds new ones, either inside this
 * tab container or under `_parent`. Weak handles remember those under the parent, so that they can
 * be discarded later. The page methods name the pages of this container and move their contents
 * elsewhere.
 */
#include "classic_frames/ZYNPLMDlgMetaDataFrame.h"

#include "classic_frames/EditedComponents.h"
#include "classic_frames/TabPages.h"
#include "classic_frames/ZYNDlgMetaDataFrame.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/knowledge/AttributeServices.h"

#include <algorithm>

namespace {

/// The mode that editors are asked for in; null for a model that gets none.
const char* EditorModeOf(ModeCode iMode)
{
    switch (iMode) {
    case ModeCode::Creation: return EditMode::kCreation;
    case ModeCode::Edition: return EditMode::kEdition;
    default: return nullptr;
    }
}

bool LiesIn(const ZYNDialog* iWidget, const ZYNDialog* iZone)
{
    // Climbs from the widget through its parents; the zone counts as lying in itself. Nothing lies
    // in a null zone, as the climb ends with a null widget, which answers false before any
    // comparison.
    return iWidget && (iWidget == iZone || LiesIn(iWidget->GetParent(), iZone));
}

std::vector<ZYNDialog*> ChildrenOf(const ZYNDialog* iParent)
{
    return iParent ? iParent->GetChildWidgets() : std::vector<ZYNDialog*>();
}

/// The source's listener answers its new link by initialising the coupled proxy.
void Couple(const ZYNIInstance_var& ioSource, const ZYNIInstance_var& ioCoupled)
{
    // Only a link that is added is answered, not one that takes the place of another.
    ZYNPLMAttributeUtilities::RemoveAttribute(Internal::kCopyTo, ioSource);
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kCopyTo, ioCoupled, ioSource);
    // The link back, from the coupled proxy to its source.
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kCopyFrom, ioSource, ioCoupled);
}

} // namespace

// The other constructors delegate to this one. The extended creation mode becomes `kCreation`
// here, so their tests of `_mode` need only the one constant.
ZYNPLMDlgMetaDataFrame::ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent,
                                               const ZYNUnicodeString& iMode)
    : ZYNDlgTabContainer(iParent, iName),
      _parent(iParent),
      _mode(iMode == EditMode::kCreationExt ? EditMode::kCreation : iMode)
{
    SetVisibility(ZYNDlgVisibility::Hidden);
}

// Starts without a model, so there are no editors until `SetCurrentPLMModel` brings one.
ZYNPLMDlgMetaDataFrame::ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNBaseUnknown* /*iObject*/,
                                               ZYNDlgStyle /*iStyle*/, bool /*iComboValueAsText*/)
    : ZYNPLMDlgMetaDataFrame(iName, iParent, EditMode::kEdition)
{}

ZYNPLMDlgMetaDataFrame::ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNIAdpType* /*iType*/,
                                               ZYNDlgStyle /*iStyle*/)
    : ZYNPLMDlgMetaDataFrame(iName, iParent, EditMode::kEdition)
{}

ZYNPLMDlgMetaDataFrame::ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent,
                                               const ZYNUnicodeString& iMode, const ZYNIType_var& iType,
                                               ZYNDlgStyle /*iStyle*/)
    : ZYNPLMDlgMetaDataFrame(iName, iParent, iMode)
{
    if (_mode == EditMode::kCreation)
        StartCreation(Make<ZYNPLMMetaDataFrameModel>(iType, _mode, nullptr));
}

ZYNPLMDlgMetaDataFrame::ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent,
                                               const ZYNUnicodeString& iMode, const ZYNString& iTypeName,
                                               const ZYNString& iCustoTypeName, ZYNDlgStyle /*iStyle*/,
                                               ZYNDlgMetaDataFrame* iPrevious, const ZYNString& iUserType)
    : ZYNPLMDlgMetaDataFrame(iName, iParent, iMode)
{
    // These members come first: `BuildModel` reads the type names, and `StartCreation` reads the
    // user type and the previous frame.
    _type.typeName = iTypeName;
    _type.custoTypeName = iCustoTypeName;
    _userType = iUserType;
    SetPreviousFrame(iPrevious);
    if (_mode != EditMode::kCreation)
        return;

    // The first environment, at index 1, becomes the current one. If the list is empty, the
    // environment stays as it was.
    _type.FilterListEnvirs();
    if (!_type.environmentIds.IsEmpty())
        _type.environment = _type.environmentIds[1];
    _type.DisplayTypeEditor(nullptr, nullptr);
    StartCreation(BuildModel(_type.environment));
}

// The model

ZYNStatus ZYNPLMDlgMetaDataFrame::InitAttrValues(const ZYNListValZYNBaseUnknown_var& iValues,
                                                 const ZYNListValZYNString& iNames)
{
    // Three values for two names are refused before `_values` changes. No values at all are
    // accepted, and texts made from the names stand in for them. `BuildModel` reads the result, so
    // it counts for the models built after this call.
    if (!iValues.IsEmpty() && iValues.Size() != iNames.Size())
        return E_FAIL;
    _values = iValues.IsEmpty() ? CreateEmptyTexts(iNames) : iValues;
    return S_OK;
}

ZYNPLMMetaDataFrameModel_var ZYNPLMDlgMetaDataFrame::BuildModel(const ZYNString& iEnvironment) const
{
    return Make<ZYNPLMMetaDataFrameModel>(_type.typeName, _type.custoTypeName, _mode, _values, iEnvironment);
}

void ZYNPLMDlgMetaDataFrame::StartCreation(ZYNPLMMetaDataFrameModel_var iModel)
{
    _model = std::move(iModel);
    const ZYNIInstance_var proxy = GetProxy();
    if (!proxy)
        return;

    // Put on the proxy before either way of initialising it, so that it is there to be read.
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kUserTypeID, _userType, proxy);
    // The proxy is initialised in one of two ways: through the link from a previous instance, or
    // else by its own event. The check of modifications follows both.
    if (const ZYNIInstance_var previous = GetPreviousInstance())
        Couple(previous, proxy);
    else
        RunEvent(proxy, Event::InitializeProxy);
    RunEvent(proxy, Event::CheckAttributesModification);
    ShowEditors(/*iInside=*/false, /*iWithExtensions=*/false);
}

ZYNStatus ZYNPLMDlgMetaDataFrame::SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iInside,
                                                     bool iWithExtensions)
{
    // A null model is no error; the current model and its editors stay.
    if (!iModel)
        return S_OK;

    _model = iModel;
    if (iWithExtensions)
        MarkAsExtended(GetProxy());
    FollowModelType();
    ShowEditors(iInside, iWithExtensions);
    return S_OK;
}

void ZYNPLMDlgMetaDataFrame::FollowModelType()
{
    const ZYNPLMFrameModel& model = *_model->GetWorkingModel();
    _type.typeName = model.GetTypeName();
    _type.custoTypeName = model.GetCustoTypeName();
    // Without a proxy just the type names follow the model; the environment and the type editor
    // stay as they are.
    if (!GetProxy())
        return;

    _type.environment = model.GetEnvironmentId();
    if (_type.environmentIds.IsEmpty())
        _type.FilterListEnvirs();
    _type.DisplayTypeEditor(nullptr, &model, model.GetEnvironmentId());
}

ZYNStatus ZYNPLMDlgMetaDataFrame::GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel)
{
    // Made on the first request and kept, so that later calls hand out the same model.
    if (!_model)
        _model = BuildModel({});
    // The copy's reference passes to the caller, who has to release it; `_model` keeps its own.
    oModel = ZYNPLMMetaDataFrameModel_var(_model).Detach();
    return S_OK;
}

ZYNStatus ZYNPLMDlgMetaDataFrame::GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment)
{
    return _type.GetLocalEnvironment(oEnvironment);
}

ZYNIInstance_var ZYNPLMDlgMetaDataFrame::GetProxy() const
{
    return _model ? ProxyOf(*_model->GetWorkingModel()) : nullptr;
}

ZYNStatus ZYNPLMDlgMetaDataFrame::GetInstance(ZYNIInstance_var& oInstance) const
{
    // Written on failure too, so the caller's handle is then null.
    oInstance = GetProxy();
    return oInstance ? S_OK : E_FAIL;
}

ZYNStatus ZYNPLMDlgMetaDataFrame::GetUserType(ZYNString& oUserType) const
{
    oUserType = _userType;
    return S_OK;
}

// The previous frame

void ZYNPLMDlgMetaDataFrame::SetPreviousFrame(ZYNDlgMetaDataFrame* iPrevious)
{
    _previousFrame = iPrevious;
}

ZYNIInstance_var ZYNPLMDlgMetaDataFrame::GetPreviousInstance() const
{
    ZYNIInstance_var instance;
    if (_previousFrame)
        _previousFrame->GetInstance(instance);
    return instance;
}

ZYNStatus ZYNPLMDlgMetaDataFrame::RefreshInit()
{
    const ZYNIInstance_var proxy = GetProxy();
    // Once the proxy carries the mark of a user's edit it is not initialised again, which could
    // replace what the user entered. This counts as success.
    if (!proxy || proxy->HasDynamicAttribute(Internal::kEditedByUser))
        return S_OK;

    ZYNString previousUserType;
    if (_previousFrame)
        _previousFrame->GetUserType(previousUserType);
    ZYNPLMFrameServices::Initialize(proxy, {}, GetPreviousInstance(), _userType, previousUserType, InitOperation::New,
                                    {});
    return S_OK;
}

// Editors

void ZYNPLMDlgMetaDataFrame::ShowEditors(bool iInside, bool iWithExtensions)
{
    const ZYNIInstance_var proxy = GetProxy();
    const ModeCode mode = _model->GetWorkingModel()->GetMode();
    const char* const editorMode = EditorModeOf(mode);

    // Comes before the early return, so that editors of the previous model go even if the new one
    // gets none, and before the build, which adds to the same list.
    ClearFurtherEditors();
    if (!proxy || !editorMode) {
        ClearAttrZone();
        return;
    }

    ZYNDialog* const editor =
        iInside ? ZYNPLMEditAttributeServices::EditPLMObject(this, proxy, editorMode) : ReplaceAttrZone(editorMode);
    if (iWithExtensions)
        ShowExtensions(editorMode, iInside);
    // Null when the service answered with the parent itself, as `BuildUnderParent` explains.
    if (editor)
        editor->PlaceAt(0, 0);
    if (mode == ModeCode::Creation && As<ZYNDlgTabPage>(editor))
        _model->AddAssociatedStatusVisu(editor);
    ZYNPLMFrameServices::Propagate(proxy);
}

ZYNDialog* ZYNPLMDlgMetaDataFrame::ReplaceAttrZone(const char* iMode)
{
    // The service may fill a page anew. Any other zone goes first, so that its status light gives way to the new one.
    if (!As<ZYNDlgTabPage>(_attrZone.Get()))
        ClearAttrZone();

    ZYNDialog* const editor = BuildUnderParent(iMode, {}, ZYNEditObjectStyle::None);
    // If the service reused the zone or returned a widget inside it, the zone stays. Otherwise the
    // old one must be cleared before the handle is set: `ClearAttrZone` discards whatever
    // `_attrZone` holds, which in the other order would be the new editor. A null editor leaves no
    // zone.
    if (!LiesIn(editor, _attrZone.Get())) {
        ClearAttrZone();
        _attrZone = editor;
    }
    return editor;
}

void ZYNPLMDlgMetaDataFrame::ShowExtensions(const char* iMode, bool iInside)
{
    const ZYNIInstance_var proxy = GetProxy();
    int row = 0;
    for (const ZYNIType_var& type : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(proxy)) {
        // Row 0 belongs to the main editor. The row advances even for a type without an editor: if
        // the second of three gives none, rows 1 and 3 are filled.
        ++row;
        if (iInside) {
            ZYNPLMEditAttributeServices::EditPLMObject(this, proxy, iMode, type);
        } else if (ZYNDialog* const editor = BuildUnderParent(iMode, type, ZYNEditObjectStyle::ExtensionType)) {
            editor->PlaceAt(row, 0);
            _furtherEditors.Append(editor);
        }
    }
}

ZYNDialog* ZYNPLMDlgMetaDataFrame::BuildUnderParent(const char* iMode, const ZYNIType_var& iType,
                                                    ZYNEditObjectStyle iStyle)
{
    ZYNDialog* const parent = _parent.Get();
    // Taken before the call, to tell new children from old. If the parent held A, now holds A, B
    // and C, and B is returned, then C goes to `_furtherEditors` and is discarded at the next
    // `ShowEditors`.
    const std::vector<ZYNDialog*> before = ChildrenOf(parent);
    ZYNDialog* const editor = ZYNPLMEditAttributeServices::EditPLMObject(parent, GetProxy(), iMode, iType, iStyle);

    // Of several pages one is handed out. Left behind, the others would take edits that no model commits.
    for (ZYNDialog* const child : ChildrenOf(parent))
        if (child != editor && std::ranges::find(before, child) == before.end())
            _furtherEditors.Append(child);

    // For an error page it is the tab container itself, which is the caller's to place and to destroy.
    return editor == parent ? nullptr : editor;
}

void ZYNPLMDlgMetaDataFrame::ClearAttrZone()
{
    // The member is emptied before the discard, so code that runs during it finds no zone. The
    // handle is weak, and tests false if the widget is already gone.
    if (const ZYNWeakHandle<ZYNDialog> zone = std::exchange(_attrZone, {}))
        zone->Discard();
}

void ZYNPLMDlgMetaDataFrame::ClearFurtherEditors()
{
    for (const ZYNWeakHandle<ZYNDialog>& editor : std::exchange(_furtherEditors, {}))
        if (editor)
            editor->Discard();
}

// Pages

ZYNUnicodeString ZYNPLMDlgMetaDataFrame::GetPageName(int iIndex) const
{
    return TitleOfPage(*this, iIndex);
}

ZYNStatus ZYNPLMDlgMetaDataFrame::GetPage(int iIndex, ZYNDialog*& oContent) const
{
    ZYNDialog* const content = ContentOfPage(*this, iIndex);
    // On failure `oContent` is left untouched.
    if (!content)
        return E_FAIL;
    oContent = content;
    return S_OK;
}

ZYNStatus ZYNPLMDlgMetaDataFrame::ReparentFrame(ZYNDialog* ioTarget, int iIndex)
{
    return MoveContentOfPage(*this, iIndex, ioTarget);
}

ZYNStatus ZYNPLMDlgMetaDataFrame::ReparentAll(ZYNDialog* ioTarget)
{
    if (!ioTarget)
        return S_OK;

    // Page 0 goes to row 0 of the target, page 1 to row 1, each in a frame of its own.
    for (int index = 0; index < GetPageCount(); ++index) {
        auto* const frame =
            new ZYNDlgFrame(ioTarget, "LayoutFrame" + ZYNUnicodeString::BuildFromNum(index), ZYNDlgStyle::PlainFrame);
        frame->PlaceAt(index, 0);
        frame->SetGridColumnResizable(0);
        // Stops at the first failure; the pages moved before it stay in the target.
        if (Failed(ReparentFrame(frame, index)))
            return E_FAIL;
    }
    return S_OK;
}
