#pragma once

#include "platform/application/SearchResults.h"
#include "platform/dialogs/Frames.h"
#include "platform/plm/PathElement.h"
#include "platform/plm/Versions.h"

/// Lists an object's history: a version for each major version, and below them the family of the one selected, which
/// is its minor versions. It writes nothing, but a minor version that the user picks becomes the application's
/// selection.
class ZYNImmQELMinorVersionFrame final : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNImmQELMinorVersionFrame, ZYNDlgFrame);

    static constexpr const char* kCatalog = "ZYNImmQELMinorVersionPropFrame";

    /// Which lists are shown.
    enum class Mode { None = 0, Both = 1, MajorOnly = 2, MinorOnly = 3 };

    /// While a session is being recorded it says that it is not available, and asks for its own destruction.
    ZYNImmQELMinorVersionFrame(ZYNDialog* iParent, bool iMultipleSelection, Mode iMode, ZYNSize iSize,
                               int iListOptions);

    static Mode GetVersionMode(const ZYNBaseUnknown_var& iObject);
    Mode GetMode() const { return _mode; }

    /// Lists the object's versions and selects its own. A history that cannot be read is reported, and the lists
    /// are then as they were.
    ZYNStatus SetObject(const ZYNBaseUnknown_var& iObject);
    /// Gives the application back, once, what was selected when the frame was built.
    void RestoreSelection();

private:
    void BuildLists(bool iMultipleSelection, ZYNSize iSize, int iListOptions);
    ZYNDlgFrame& AddListFrame(const char* iName, std::string_view iTitleKey, int iRow);

    ZYNStatus CollectVersions(const ZYNBaseUnknown_var& iObject);
    void CollectFamily(const ZYNListValZYNAdpVersioningInfo& iFamily, const ZYNPLMID& iOwnVersion);
    ZYNStatus ReadRecords(const ZYNPLMType& iType);
    ZYNStatus ShowErrorReport(const ZYNListPtrZYNIPLMComponent& iComponents) const;

    ZYNStatus FillMajorList();
    /// Positions count from 1; with 0 nothing is selected.
    ZYNStatus FillVersionList(const ZYNListPtrZYNIPLMRecordRead& iRecords,
                              const ZYNIImmQELSearchFrameResults_var& iList, int iSelected,
                              ZYNDlgAnnounce iAnnounce = ZYNDlgAnnounce::No) const;
    void FillMinorList(const ZYNListValZYNBaseUnknown_var& iMajors);
    void OnMajorSelection();
    void OnMinorSelection();

    const Mode _mode;
    ZYNIImmQELSearchFrameResults_var _majorList;
    ZYNIImmQELSearchFrameResults_var _minorList;
    ZYNIAdpErrorMonitor_var _errorMonitor = ZYNAdpErrorMonitorFactory::CreateErrorMonitor();
    ZYNListPtrZYNPathElement _savedSelection;

    // The history, family by family, and positions in it.
    ZYNListValZYNAdpVersioningInfo _versioningInfos;
    ZYNListPtrZYNIPLMRecordRead _records;
    ZYNQELNavQueryObjDesc _queryDesc;
    ZYNRawCollint _familyRepresentatives;
    int _currentIndex = 0; // the object's own version, until the minor list has shown it
};
