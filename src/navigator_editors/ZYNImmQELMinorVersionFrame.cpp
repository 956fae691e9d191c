/*
 * Reads the version history of an object and shows it in up to two linked lists. SetObject
 * collects the versions family by family, reads a record for each, sets the columns and fills the
 * major list with one version per family. A selection there fills the minor list with the families
 * selected, and a pick in the minor list replaces the application's selection until
 * RestoreSelection gives the earlier one back. The versions and their records share positions that
 * count from 1, and the family representatives and the current index are such positions.
 */
#include "navigator_editors/ZYNImmQELMinorVersionFrame.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/modeler/Module.h"
#include "platform/modeler/Record.h"
#include "platform/plm/Restrictions.h"
#include "platform/plm/Services.h"
#include "platform/plm/Space.h"
#include "platform/system/Files.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

constexpr int kMultipleSelectionOptions = 9;
/// What a frame's title, margins and scroll bar take of the room for its list.
constexpr ZYNSize kTrimOfOneList{20, 70};
constexpr ZYNSize kTrimOfTwoLists{5, 70};

ZYNUnicodeString Message(std::string_view iKey)
{
    return ZYNMsgCatalog::BuildMessage(ZYNImmQELMinorVersionFrame::kCatalog, iKey);
}

// Only a record that is capturing bars the frame, and setting ENABLE_MINOR_EDITPROP lifts the bar.
bool IsBarredByRecording()
{
    const ZYNRecord* const record = ZYNRecord::GetMain();
    return record && record->IsCapture() && !ZYNGetEnv("ENABLE_MINOR_EDITPROP");
}

/// Empty when the platform has no such component.
ZYNIImmQELSearchFrameResults_var BuildList(ZYNDlgFrame& ioFrame, int iOptions, ZYNSize iSize,
                                           std::function<void()> iOnSelection)
{
    ZYNIImmQELSearchFrameResults_var list;
    if (Succeeded(ZYNInstantiateComponent(ZYNIImmQELSearchFrameResults::kComponentName, list))) {
        ioFrame.Attach4Sides(&list->BuildListFrame(&ioFrame, iOptions, iSize));
        list->SetSelectionCallback(std::move(iOnSelection));
    }
    return list;
}

/// The attributes that name the object in a list of its versions.
ZYNListValZYNString ListLeadingColumns(const ZYNBaseUnknown_var& iObject, const ZYNPLMType& iType)
{
    const auto known = As<ZYNIQynObject>(iObject);
    // An object that gives the interface is asked for its own attributes; otherwise those of its
    // type serve.
    const ZYNListValZYNAttributeInfos attributes =
        known
            ? ZYNQynPLMNavPublicServices::ListFilteredAttributesFromMaskAndObject(known, ZYNMask::VersionList)
            : ZYNQynPLMTypeAttrServices::ListFilteredAttributesFromMask(iType.GetKnowledgeType(), ZYNMask::VersionList);

    ZYNListValZYNString names;
    // The major revision is left out because ListColumns places it itself, after these names.
    for (const ZYNAttributeInfos& attribute : attributes)
        if (attribute.Name() != iType.GetMajorRevisionAttributeName() && attribute.Name() != "V_order")
            names.Append(attribute.Name());
    return names;
}

// With the policy on, the leading names come first, then revision and maturity, then the rest,
// each once. If A, revision, B, maturity are listed and B leads, the result is B, revision,
// maturity, A. A leading name is shown even when it is not among those listed; the others must be.
ZYNListValZYNString ListColumns(const ZYNBaseUnknown_var& iObject, const ZYNPLMType& iType)
{
    const ZYNListValZYNString listed = ZYNQELNavMetadataServices::GetAttrsList(iType, ZYNPLMLookUp::List);
    if (!ZYNPLMUIUtilities::GetShowRevisionAndMaturityFirstPolicy())
        return listed;

    ZYNListValZYNString wanted = {iType.GetMajorRevisionAttributeName(), ZYNQynPLMDefinitions::Attribute_minorrevision,
                                  iType.GetMaturityAttributeName()};
    wanted.AppendAll(listed);

    ZYNListValZYNString columns = ListLeadingColumns(iObject, iType);
    for (const ZYNString& name : wanted)
        if (listed.Contains(name) && !columns.Contains(name))
            columns.Append(name);
    return columns;
}

/// The attributes that lists show, and those that the customer has added.
std::optional<ZYNQELNavQueryObjDesc> BuildQuery(const ZYNPLMType& iType)
{
    ZYNListValZYNString attributes = ZYNQELNavMetadataServices::GetAttrsList(iType, ZYNPLMLookUp::List);
    // An added attribute that the lists already show is not asked for twice.
    for (const ZYNAttributeInfos& attribute : ZYNPLMCustomizationServices::GetAttributesForType(iType))
        if (!attributes.Contains(attribute.Name()))
            attributes.Append(attribute.Name());
    return ZYNQELNavQueryServices::BuildQueryObjDesc(iType, attributes);
}

} // namespace

ZYNImmQELMinorVersionFrame::Mode ZYNImmQELMinorVersionFrame::GetVersionMode(const ZYNBaseUnknown_var& iObject)
{
    const auto object = As<ZYNIQynObject>(iObject);
    const bool minor = ZYNQynPLMObjectOperationsServices::SupportsOperation(object, ZYNPLMOperation::MinorVersions);
    if (ZYNQynPLMObjectOperationsServices::SupportsOperation(object, ZYNPLMOperation::MajorVersions))
        return minor ? Mode::Both : Mode::MajorOnly;
    return minor ? Mode::MinorOnly : Mode::None;
}

ZYNImmQELMinorVersionFrame::ZYNImmQELMinorVersionFrame(ZYNDialog* iParent, bool iMultipleSelection, Mode iMode,
                                                       ZYNSize iSize, int iListOptions)
    : ZYNDlgFrame(iParent, ClassName(), ZYNDlgStyle::PageFrame), _mode(iMode)
{
    // The destruction is only requested, as the frame is still being constructed. The constructor
    // therefore goes on and builds the frame as usual.
    if (IsBarredByRecording()) {
        ZYNDlgNotify::Display(ZYNGetMainWindow(), "Notif", ZYNDlgStyle::Error | ZYNDlgStyle::OKButton,
                              "This command is not available in YRT mode.", "ERROR");
        RequestDelayedDestruction();
    }

    BuildLists(iMultipleSelection, iSize, iListOptions);
    if (const ZYNCSO* const selection = ZYNGetCurrentSelection())
        _savedSelection = selection->GetElements();
    // Taken before a pick in the minor list can replace the selection. Paths without a leaf are
    // dropped, and if none remains RestoreSelection does nothing.
    _savedSelection.RemoveIf([](const ZYNPathElement_var& iPath) { return !iPath->GetLeaf(); });
}

void ZYNImmQELMinorVersionFrame::BuildLists(bool iMultipleSelection, ZYNSize iSize, int iListOptions)
{
    // Without lists SetObject ends in failure, since FillMajorList then has nothing to fill.
    if (_mode == Mode::None)
        return;

    const int options = iListOptions + (iMultipleSelection ? kMultipleSelectionOptions : 0);
    // Two lists share the height, and each gives up its own trim. For an area of 400 by 600, each
    // of two lists gets 395 by 230, as 600 / 2 - 70 is 230, while a single one gets 380 by 530.
    const ZYNSize size = _mode == Mode::Both
                             ? ZYNSize{iSize.width - kTrimOfTwoLists.width, iSize.height / 2 - kTrimOfTwoLists.height}
                             : ZYNSize{iSize.width - kTrimOfOneList.width, iSize.height - kTrimOfOneList.height};

    // Hidden, the major list still chooses the family that the minor list shows.
    ZYNDlgFrame& majors = AddListFrame("Major Versions", "MajorVersion", 0);
    majors.SetShown(_mode != Mode::MinorOnly);
    _majorList = BuildList(majors, options, size, [this] { OnMajorSelection(); });

    // Alone, the minor list takes row 0, the place of the hidden major frame; otherwise it goes
    // below, in row 1.
    if (_mode != Mode::MajorOnly) {
        ZYNDlgFrame& minors = AddListFrame("Minor Versions", "MinorVersion", _mode == Mode::Both ? 1 : 0);
        _minorList = BuildList(minors, options, size, [this] { OnMinorSelection(); });
    }
}

ZYNDlgFrame& ZYNImmQELMinorVersionFrame::AddListFrame(const char* iName, std::string_view iTitleKey, int iRow)
{
    auto* const frame = new ZYNDlgFrame(this, iName, ZYNDlgStyle::WideGaps);
    frame->SetTitle(Message(iTitleKey));
    frame->PlaceAt(iRow, 0);
    SetGridColumnResizable(0);
    SetGridRowResizable(iRow);
    return *frame;
}

// Reading the history

ZYNStatus ZYNImmQELMinorVersionFrame::SetObject(const ZYNBaseUnknown_var& iObject)
{
    if (!iObject)
        return E_FAIL;

    // Held until the method returns, so it covers the collecting, the reading and the filling of
    // the lists.
    const ZYNPLMExtendedNavigationUnlocker unlocker;
    if (const ZYNStatus status = CollectVersions(iObject); Failed(status))
        return status;

    const auto version = As<ZYNIQELNavVersion>(iObject);
    const ZYNPLMType_var type =
        version ? ZYNQELNavMetadataServices::GetPLMTypeFromTypeId(version->GetPLMTypeId()) : nullptr;
    // The history is that of the object's reference, so its type may differ from the object's own.
    // The object's type chooses the columns, and the type of the first version gives their titles
    // and the query. Position 1 exists because CollectVersions has succeeded.
    const ZYNPLMType_var versionsType =
        ZYNQELNavMetadataServices::GetPLMTypeFromTypeId(_versioningInfos[1].GetIdentificator().GetType());
    if (!type || !versionsType || Failed(ReadRecords(*versionsType)))
        return E_FAIL;

    // The lists are touched only from here on, once each record has been read, so that an earlier
    // failure leaves their columns and content alone.
    const ZYNListValZYNString columns = ListColumns(iObject, *type);
    const ZYNListValZYNUnicodeString titles = ZYNQELNavMetadataServices::GetAttrAliasFromId(*versionsType, columns);
    for (const ZYNIImmQELSearchFrameResults_var& list : {_majorList, _minorList})
        if (list)
            list->SetColumns(columns, titles);
    return FillMajorList();
}

/// After a success there is a version at least.
ZYNStatus ZYNImmQELMinorVersionFrame::CollectVersions(const ZYNBaseUnknown_var& iObject)
{
    // These go together, since the positions in one are meaningless against the content of
    // another. Empty records also tell OnMajorSelection that the lists may still show an earlier
    // object.
    _versioningInfos.RemoveAll();
    _records.RemoveAll();
    _familyRepresentatives.RemoveAll();
    _currentIndex = 0;

    const auto component = As<ZYNIPLMComponent>(iObject);
    ZYNIPLMComponent_var reference = ZYNPLMCommandPropagationServices::GetReference(component);
    // A component without a reference may stand for itself, but only if it passes this test; for
    // others there is no history to read.
    if (!reference && component && ZYNPLMLifeERObjectServices::IsItEntiteRelation(*component))
        reference = component;
    if (!reference)
        return E_FAIL;

    const std::optional<ZYNAdpVersioningInfo> info =
        ZYNAdpProtectedVersioningServices::GetVersioningInfo(reference->GetPLMID(), *_errorMonitor);
    if (!info) {
        ShowErrorReport({reference});
        return E_FAIL;
    }

    // Each major version brings its whole family, so the members of a family lie side by side in
    // the collected history.
    for (const ZYNAdpVersioningInfo& major : info->GetAssociatedMajor())
        CollectFamily(major.GetAssociatedMinor(), reference->GetPLMID());
    return S_OK;
}

/// The object's own version stands for its family; for any other family, its current minor version.
void ZYNImmQELMinorVersionFrame::CollectFamily(const ZYNListValZYNAdpVersioningInfo& iFamily,
                                               const ZYNPLMID& iOwnVersion)
{
    // Suppose the families are A1, A2 and B1, B2, with A2 and B2 current and B1 the object's own
    // version. The first family starts at 1 and is represented by 2. The second starts at 3, finds
    // the own version there and is represented by 3, although B2 is the current one. The
    // representatives are then 2 and 3, and the current index is 3.
    const int first = _versioningInfos.Size() + 1;
    int candidate = first;
    for (const ZYNAdpVersioningInfo& minor : iFamily) {
        // Appended before the tests, so that the size is already this version's position.
        _versioningInfos.Append(minor);
        if (minor.GetIdentificator() == iOwnVersion)
            _currentIndex = _versioningInfos.Size();
        else if (minor.IsCurrentMinor())
            candidate = _versioningInfos.Size();
    }
    // The current index outlives the call, so a value below the start of this family belongs to an
    // earlier one and must not represent it. With neither an own nor a current version, the first
    // member does.
    _familyRepresentatives.Append(_currentIndex >= first ? _currentIndex : candidate);
}

/// A record for each version, or none at all.
ZYNStatus ZYNImmQELMinorVersionFrame::ReadRecords(const ZYNPLMType& iType)
{
    const std::optional<ZYNQELNavQueryObjDesc> query = BuildQuery(iType);
    if (!query)
        return E_FAIL;

    ZYNListPtrZYNIPLMComponent versions;
    // Kept in the order of the history, so that a position means the same version here, in the
    // answers and in the records.
    for (const ZYNAdpVersioningInfo& info : _versioningInfos)
        versions.Append(ZYNQELNavPLMServices::CreateSimpleObj(info.GetIdentificator()));

    const ZYNList<ZYNQELNavInfo> reads =
        ZYNQELNavGenericServices::GetPLMInfo(versions, ZYNListValZYNQELNavInfoAttrMask(versions.Size(), *query));
    ZYNListPtrZYNIPLMRecordRead records;
    ZYNListPtrZYNIPLMComponent unread;
    ZYNListPtrZYNError errors;
    for (int position = 1; position <= reads.Size(); ++position) {
        if (const ZYNQELNavInfo& read = reads[position]; read.reader) {
            records.Append(read.reader);
        } else {
            // The component is noted even if no error came with it. If none of the unread ones
            // brought an error, no report opens, but the read still fails.
            unread.Append(versions[position]);
            if (read.error)
                errors.Append(read.error);
        }
    }
    if (!unread.IsEmpty()) {
        // Else the page would pass for that of an object without versions.
        _errorMonitor->SetErrors(errors);
        ShowErrorReport(unread);
        return E_FAIL;
    }
    // Stored only when no version is missing. There is thus a record at each position of the
    // history or none at all, which the lookups by position in FillMajorList and FillMinorList
    // depend on.
    _records = records;
    _queryDesc = *query;
    return S_OK;
}

ZYNStatus ZYNImmQELMinorVersionFrame::ShowErrorReport(const ZYNListPtrZYNIPLMComponent& iComponents) const
{
    // The report needs the main window as its parent and an error to tell of; the callers fail in
    // either case and do not look at this status.
    if (!ZYNGetMainWindow() || _errorMonitor->GetErrors().IsEmpty())
        return E_FAIL;

    auto* const report = new ZYNAdpErrorReporterDialogBox(
        ZYNGetMainWindow(), ZYNDlgStyle::Minimizable | ZYNDlgStyle::OKButton | ZYNDlgStyle::SizeGrip,
        Message("ErrorReport.Title"), iComponents, *_errorMonitor);
    report->SetVisibility(ZYNDlgVisibility::Shown);
    return S_OK;
}

// The lists

ZYNStatus ZYNImmQELMinorVersionFrame::FillMajorList()
{
    ZYNListPtrZYNIPLMRecordRead representatives;
    for (const int position : _familyRepresentatives)
        representatives.Append(_records[position]);
    // The row to select is the place of the own version among the representatives. With
    // representatives 2 and 3 and a current index of 3, that is row 2. If no version was
    // recognized as the object's own, the maximum turns 0 into the first row. The selection is
    // announced so that OnMajorSelection runs and fills the minor list.
    return FillVersionList(representatives, _majorList, std::max(_familyRepresentatives.Locate(_currentIndex), 1),
                           ZYNDlgAnnounce::Yes);
}

ZYNStatus ZYNImmQELMinorVersionFrame::FillVersionList(const ZYNListPtrZYNIPLMRecordRead& iRecords,
                                                      const ZYNIImmQELSearchFrameResults_var& iList, int iSelected,
                                                      ZYNDlgAnnounce iAnnounce) const
{
    if (!iList)
        return E_FAIL;

    ZYNListValZYNBaseUnknown_var objects;
    for (const ZYNIQELNavObjAttrRead_var& record : iRecords)
        objects.Append(ZYNQELNavQueryServices::CreateQueryObj(record, _queryDesc));
    iList->SetContent(objects);
    // The objects were made in the order of the records, so a position among the records selects
    // the same version here.
    if (iSelected > 0)
        iList->SelectObjects({objects[iSelected]}, iAnnounce);
    return S_OK;
}

void ZYNImmQELMinorVersionFrame::OnMajorSelection()
{
    const ZYNListValZYNBaseUnknown_var selected = _majorList->GetSelectedObjects();
    // The window's OK button follows the major list: it can be pressed only while something is
    // selected there.
    if (ZYNDlgDialog* const window = GetFatherWindow())
        window->SetOKSensitivity(selected.IsEmpty() ? ZYNDlgSensitivity::Insensitive : ZYNDlgSensitivity::Sensitive);
    // Without records the lists still show the object before.
    if (_minorList && !selected.IsEmpty() && !_records.IsEmpty())
        FillMinorList(selected);
}

void ZYNImmQELMinorVersionFrame::FillMinorList(const ZYNListValZYNBaseUnknown_var& iMajors)
{
    ZYNListPtrZYNIPLMRecordRead minors;
    int preselected = 0;
    for (const ZYNBaseUnknown_var& object : iMajors) {
        const ZYNPLMID id = ZYNComponentId(object).GetPLMID();
        // Relies on the major list showing versions out of the present history. The test for
        // records in OnMajorSelection upholds this, as the records are empty while a new history
        // is not yet complete.
        const auto major = std::ranges::find(_versioningInfos, id, &ZYNAdpVersioningInfo::GetIdentificator);
        // The families of several selected versions follow one another in the order of the
        // selection.
        for (int position = 1; position <= _versioningInfos.Size(); ++position) {
            if (!major->CheckFamily(_versioningInfos[position]))
                continue;
            minors.Append(_records[position]);
            // The position in the history becomes a row in the minor list. If the family at
            // positions 3 and 4 is shown and the current index is 3, row 1 is preselected.
            if (position == _currentIndex)
                preselected = minors.Size();
        }
    }
    // Filled without an announcement, so that the preselected version does not count as the user's
    // pick and leaves the application's selection alone.
    FillVersionList(minors, _minorList, preselected);
    // The own version is preselected in the first fill only; later choices in the major list start
    // with no minor version selected.
    _currentIndex = 0;
}

// The application's selection

void ZYNImmQELMinorVersionFrame::OnMinorSelection()
{
    const ZYNListValZYNBaseUnknown_var selected = _minorList->GetSelectedObjects();
    // Only the first of several selected versions becomes the application's selection, as a new
    // path made of that version alone. An emptied list selection changes nothing.
    if (ZYNCSO* const selection = ZYNGetCurrentSelection(); selection && !selected.IsEmpty())
        selection->SetElements({Make<ZYNPathElement>(selected[1])});
}

void ZYNImmQELMinorVersionFrame::RestoreSelection()
{
    // The exchange empties what was saved, so a second call has no effect. Without a current
    // selection it is not reached, and the saved paths stay for a later call.
    if (ZYNCSO* const selection = ZYNGetCurrentSelection(); selection && !_savedSelection.IsEmpty())
        selection->SetElements(std::exchange(_savedSelection, {}));
}
