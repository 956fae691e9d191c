#pragma once

#include "core/EditMode.h"
#include "core/Export.h"
#include "core/Proxy.h"
#include "core/ZYNPLMMngtBLCheckError.h"
#include "core/ZYNPLMStatusVisuManager.h"

#include "platform/modeler/Events.h"

class ZYNPLMCEStamp;
class ZYNPLMCommittedNotif;
class ZYNPLMManagementErrorDlg;
class ZYNPLMObject;
class ZYNVidCtlButton;

/// A commit button tells by its name whether a commit may be attempted.
inline constexpr const char* kCommitAllowed = "COMMITOK";
inline constexpr const char* kCommitRefused = "COMMITKO";
/// A commit button that shows this icon is hidden.
inline constexpr const char* kNothingToCommitIcon = "I_ZYNImmNothingtoCommitProperties.png";

/// Follows one or several proxies: it records which attributes were changed, answers the business-logic events,
/// keeps what the checks found, draws the status lights, and commits.
///
/// A proxy does not keep its listener alive; whoever shows the proxy does. The listener holds the proxies that
/// have a light, a finding or a place in the sheet editor's selection.
/// An operation that is given an empty proxy answers `E_INVALIDARG`, unless it says otherwise.
class ZYN_EXPORT ZYNPLMProxyListener : public ZYNIInstanceListener
{
    ZYN_DECLARE_CLASS(ZYNPLMProxyListener, ZYNBaseUnknown);

    /// The mode decides which attributes are checked.
    explicit ZYNPLMProxyListener(ModeCode iMode) : _mode(iMode) {}

    // Options, set by whoever shows the proxies

    /// The proxies stand for objects being created: extension types are checked too, and have lights of their own.
    ZYNStatus SetCreationFlag() { return Set(_creation); }
    /// The attributes of extension types are checked too.
    ZYNStatus SetProxyWithExtFlag() { return Set(_withExtensions); }
    /// A commit hands the values to the copy dialog, and the lights speak of saving.
    ZYNStatus SetPLMCopyContext(bool iCopyContext) { return Set(_copyContext, iCopyContext); }
    /// While it is set, the lights do not list the modified attributes.
    ZYNStatus SetSheetEditorCallFlag() { return Set(_sheetEditorCall); }
    ZYNStatus ResetSheetEditorCallFlag() { return Set(_sheetEditorCall, false); }
    /// A light shows all the findings about its proxies, whichever type they concern.
    ZYNStatus SetSingleErrorDisplayFlag() { return Set(_singleErrorDisplay); }
    /// A proxy's new light takes the place of its previous one.
    ZYNStatus SetReplaceVisuStatus() { return Set(_replaceLights); }
    /// A light that stands for several proxies refuses only when none of them may be edited.
    ZYNStatus CommitIfAtLeastOneEntityOK() { return Set(_oneAccessibleSuffices); }
    /// That accessibility reason turns no light red.
    ZYNStatus SetNoKOReason(const ZYNUnicodeString& iReason);

    // What the knowledge layer reports

    ZYNStatus Removed(const ZYNIInstance_var& iProxy) override;
    ZYNStatus AttributeChanged(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName,
                               const ZYNIValue_var& iValue) override;
    ZYNStatus AttributeAdded(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName,
                             const ZYNIValue_var& iValue) override;
    ZYNStatus AttributeRemoved(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName) override;
    /// Answers an `Event`, then redraws the proxy's light. Only a commit and "GetErrors" can fail.
    ZYNStatus SpecificEvent(const ZYNIInstance_var& iProxy, const ZYNBaseUnknown_var& iEvent,
                            const ZYNListValZYNBaseUnknown_var& iArguments) override;

    /// Appends the attributes that were changed since the last commit, in the order of their first change.
    static ZYNStatus GetListOfModifiedAttributes(const ZYNIInstance_var& iProxy, ZYNListValZYNString& ioNames);
    /// The same as a list of its own; none for an empty proxy.
    static ZYNListValZYNString ModifiedAttributesOf(const ZYNIInstance_var& iProxy);
    /// Gives them and empties the record. The values stay, and no light is redrawn.
    static ZYNListValZYNString TakeModifiedAttributes(const ZYNIInstance_var& ioProxy);
    /// After its values were stored: forgets them and the findings about the proxy, and redraws its light.
    ZYNStatus ResetModifiedAttributes(const ZYNIInstance_var& iProxy);
    /// After its values were written within the store's open turn: as `ResetModifiedAttributes`; should the store not
    /// keep the turn, they are modified again, for another try.
    ZYNStatus ResetWrittenAttributes(const ZYNIInstance_var& iProxy);
    /// After values that it answered as stored were not kept after all: records those attributes as modified again,
    /// as an edit does, and redraws the proxy's lights.
    ZYNStatus MarkModified(const ZYNIInstance_var& iProxy, const ZYNListValZYNString& iNames);
    /// After another user has committed the object since the proxy's values were read from it, which its commit into
    /// the object is refused for as stale: unless something else refuses the proxy already, that reason is among the
    /// findings at once, and the proxy's lights are redrawn.
    ZYNStatus MarkOvertaken(const ZYNIInstance_var& iProxy, const ZYNPLMObject& iObject);

    // Findings. Without a list of proxies, an operation covers all of them.

    /// Forgets what was found about the proxy; with an empty one, about every proxy.
    ZYNStatus CleanError(const ZYNIInstance_var& iProxy);
    /// Fails, with a collector of the findings as the last error, when one of them is an error.
    /// With `iRaise`, any finding that the listener keeps is enough.
    ZYNStatus GetCheckStatus(bool iRaise = false, const ZYNListPtrZYNBaseUnknown* iProxies = nullptr) const;
    /// Shows the findings in a blocking box, and fails. Once they are gone, it says so one time.
    ZYNStatus DisplayEasyWarning(const ZYNListPtrZYNBaseUnknown* iProxies = nullptr);
    /// Shows the findings in a new error panel, when one of them is an error.
    ZYNStatus DisplayError(const ZYNListPtrZYNBaseUnknown* iProxies = nullptr);
    /// The same with their causes, for a view that cannot read its objects again.
    ZYNStatus DisplayCauses() const;
    /// Closes the error panels that it opened and that are still open, and no other: once the edits that they tell of
    /// are let go, their advice is no longer true.
    void CloseErrorPanels();
    /// Adds the findings about the first proxy of the tree that has an error, children first, to the collector
    /// that is the only argument, and then fails.
    ZYNStatus GetErrors(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iArguments) const;

    // Commits. One that is stopped keeps the edits, and its reason is among the findings.

    /// Commits the child proxies into their own objects, then finalises the proxy and writes its modified
    /// attributes into each component. Gives `S_FALSE` when it has none, and else the check status.
    ZYNStatus CommitProxy(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iComponents);
    /// Finalises the proxies and writes each into the component at its position, all in one write.
    ZYNStatus CommitProxy(const ZYNListValZYNIInstance_var& iProxies, const ZYNListValZYNBaseUnknown_var& iComponents);

    // Other views of the same objects

    /// From now on the proxy takes each commit of this process that went under the stamp that it holds, in whatever
    /// view: the new stamp, and the values written of the attributes that it has not modified itself. Its own edits
    /// stay, and so does a proxy under another stamp, whose values another user's commit overtook.
    void Follow(const ZYNIInstance_var& iProxy);

    // Status lights

    /// Makes a classic widget or a commit button the light of one type of the proxy, and draws it.
    /// An empty icon name keeps the default.
    ZYNStatus AddAssociatedStatusVisu(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType, ZYNCommand* iWidget,
                                      const ZYNString& iReady = {}, const ZYNString& iError = {},
                                      const ZYNString& iFinalisationFailed = {},
                                      const ZYNString& iNothingToCommit = {});
    /// The same for the whole proxy.
    ZYNStatus AddAssociatedStatusVisu(const ZYNIInstance_var& iProxy, ZYNCommand* iWidget, const ZYNString& iReady = {},
                                      const ZYNString& iError = {}, const ZYNString& iFinalisationFailed = {},
                                      const ZYNString& iNothingToCommit = {});
    /// The proxy's first light, without a reference of its own. `ioWidget` stays as it is when there is none.
    ZYNStatus GetAssociatedStatusVisu(const ZYNIInstance_var& iProxy, ZYNCommand*& ioWidget) const;
    /// Leaves the lights as they are from now on.
    void ReleaseLights() { _lights.RemoveAll(); }
    /// "OK", "Warning" or "Error".
    ZYNStatus GetIconStatus(const ZYNIInstance_var& iProxy, ZYNString& oStatus) const;

private:
    /// What drawing does to the visibility of a commit button.
    enum class Visibility { ByIcon = 0, Shown = 1, ShownAnew = 2, Unchanged = 3 };

    /// The reports of the findings that a light shows.
    struct Reports
    {
        ZYNUnicodeString errors;
        ZYNUnicodeString warnings;
    };

    static ZYNStatus Set(bool& oFlag, bool iValue = true)
    {
        oFlag = iValue;
        return S_OK;
    }

    ZYNStatus Answer(const ZYNIInstance_var& iProxy, Event iEvent, const ZYNListValZYNBaseUnknown_var& iArguments);
    static ZYNStatus Init(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iArguments);
    void OnValueChanged(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName);

    void FollowSelection(const ZYNIInstance_var& iProxy);
    void SpreadOverSelection(const ZYNIInstance_var& iEdited);
    static bool IsAttributeEditable(const ZYNIInstance_var& iProxy, const ZYNUnicodeString& iName);

    ZYNStatus CheckModification(const ZYNIInstance_var& iProxy);
    ZYNStatus Finalize(const ZYNIInstance_var& iProxy);
    ZYNPLMMngtBLCheckError_var Check(const ZYNIInstance_var& iProxy, bool iFinalise);
    bool IsFinalised(const ZYNIInstance_var& iProxy) const;
    void ForgetFinalisation(const ZYNIInstance_var& iProxy);
    ZYNStatus GetError(ZYNPLMMngtBLCheckError_var& oCollector, const ZYNListPtrZYNBaseUnknown* iProxies) const;
    ZYNStatus GetCheckStatusOf(const ZYNIInstance_var& iProxy) const;

    ZYNStatus CommitTree(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iComponents);
    ZYNStatus CommitChildren(const ZYNIInstance_var& iProxy);
    ZYNStatus CommitValues(const ZYNIInstance_var& iProxy, const ZYNListValZYNBaseUnknown_var& iComponents);
    void PrepareCommit(const ZYNIInstance_var& iProxy);
    void ConcludeCommit(const ZYNIInstance_var& iProxy, const ZYNPLMMngtBLCheckError_var& iFailure);

    void TakeCommitted(const ZYNPLMCommittedNotif& iCommitted);

    void UpdateLights(const ZYNIInstance_var& iProxy) const;
    ZYNStatus UpdateAssociatedStatusVisu(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType = {},
                                         Visibility iVisibility = Visibility::ByIcon) const;
    ZYNPLMStatusVisuManager_var FindLight(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType) const;
    ZYNListValZYNIInstance_var ProxiesShownBy(const ZYNPLMStatusVisuManager& iLight) const;
    ZYNUnicodeString FindRefusal(const ZYNListValZYNIInstance_var& iProxies) const;
    Reports ReportOn(const ZYNListValZYNIInstance_var& iProxies, const ZYNIType_var& iType) const;
    void DrawPendingChanges(const ZYNPLMStatusVisuManager& iLight, const ZYNListValZYNIInstance_var& iProxies,
                            const ZYNUnicodeString& iWarnings, Visibility iVisibility) const;
    static void DrawRefusal(const ZYNPLMStatusVisuManager& iLight, const ZYNUnicodeString& iWhy);
    static ZYNStatus SetIcon(ZYNCommand* ioWidget, const ZYNString& iIcon, bool iWithWarning, Visibility iVisibility);
    static void SetVisibility(ZYNVidCtlButton& ioButton, Visibility iVisibility);
    static ZYNStatus SetMessage(ZYNCommand* ioWidget, const ZYNUnicodeString& iText);
    static ZYNStatus SetCommitStatus(ZYNCommand* ioWidget, const ZYNString& iTag);

    ModeCode _mode;
    ZYNList<ZYNPLMMngtBLCheckError_var> _findings; // each about one proxy
    ZYNList<ZYNPLMStatusVisuManager_var> _lights;
    ZYNListValZYNIInstance_var _selection;
    ZYNList<ZYNWeakHandle<ZYNIInstance>> _finalised; // without an error, and unchanged since
    ZYNList<ZYNWeakHandle<ZYNIInstance>> _followed;
    ZYNEventSubscriber _commits;
    ZYNCallbackId _commitsFollowed = 0;
    ZYNListValZYNUnicodeString _noKOReasons;
    // The error panels that DisplayError opened.
    ZYNList<ZYNWeakHandle<ZYNPLMManagementErrorDlg>> _errorPanels;
    bool _finaliseOK = true; // the last finalisation found nothing
    bool _isTaking = false;  // what a proxy takes of another view's commit is no edit
    bool _findingsDisplayed = false;
    bool _creation = false;
    bool _withExtensions = false;
    bool _copyContext = false;
    bool _sheetEditorCall = false;
    bool _singleErrorDisplay = false;
    bool _replaceLights = false;
    bool _oneAccessibleSuffices = false;
};

using ZYNPLMProxyListener_var = ZYNHandle<ZYNPLMProxyListener>;
