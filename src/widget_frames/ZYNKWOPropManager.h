#pragma once

#include "core/ZYNPLMProxyListener.h"
#include "widget_frames/PanelToolbar.h"
#include "widget_frames/ZYNKWORedrawListener.h"
#include "widget_frames/ZYNPLMSelectionListener.h"

#include "platform/application/Layout.h"
#include "platform/dialogs/Windows.h"
#include "platform/plm/Authoring.h"
#include "platform/plm/Session.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Graphics.h"
#include "platform/widgets/Windows.h"

#include <vector>

class TurnCommit;

/// The properties panel: one window that follows the selection, and shows and edits the attributes of the selected
/// reference and of its instance. A second one only brings the first forward. Each topic has its own source file.
class ZYNKWOPropManager final : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNKWOPropManager, ZYNCommand);

    ZYNKWOPropManager();
    ~ZYNKWOPropManager() override;

private:
    /// The reference or the instance that is shown.
    struct Shown
    {
        ZYNIPLMComponent_var object;
        ZYNIInstance_var proxy; // empty when the object cannot be read
        bool isInstance = false;
        ZYNVidLayGrid* page = nullptr;
        /// What the rules changed as the object was shown. Looking is no edit: they are written only along with one.
        ZYNListValZYNString derivedAttributes;
    };

    /// What becomes of the edits when the panel lets go of its objects.
    enum class Edits {
        Offer,        ///< They are committed, if they can be and the user agrees.
        Drop,         ///< The user is told that they are lost.
        DropSilently, ///< The user has declined to commit them, or their document is gone.
    };

    // The window

    void BuildPanel(const ZYNVizViewer& iViewer);
    void BuildTopFrame(ZYNVidLayGrid& ioGlobalGrid);
    void BuildToolbar(ZYNVidLayGrid& ioTopFrame);
    void BuildWindow(ZYNVidLayGrid& ioContent);
    void FollowApplication();
    /// A dialog is modal for as long as it offers a commit.
    void FollowCommitButton();
    void OnClose();
    void OnDelete();
    void OnWindowDeleted();
    void CloseFilterBox();

    // Showing the selection

    void FollowCurrentEditor(Edits iEdits);
    void OnCSOChanged() { OnSelectionChanged(_pCSO.Get()); }
    void OnSelectionChanged(const ZYNCSO* iSelection);
    void OnViewerActivated(const ZYNViewerActivatedNotif& iNotification);
    void OnContentVisibleChanged();
    bool IsShown(const ZYNIPLMComponent_var& iObject) const;
    /// Whether it shows that reference, and that instance when one is given.
    bool Shows(const ZYNIPLMComponent_var& iReference, const ZYNIPLMComponent_var& iInstance) const
    {
        return IsShown(iReference) && (!iInstance || IsShown(iInstance));
    }
    bool ShowsNavigatorObject() const
    {
        return !_shownObjects.empty() && As<ZYNIQELNavObjDesc>(_shownObjects[0].object);
    }

    /// Where the panel's objects come from.
    enum class Reading {
        AsLoaded, ///< As the session holds them.
        Again,    ///< From the store, with what other users have committed since the session read them.
    };

    /// Without a reference it clears the panel. Says whether it let go of the objects that it showed, which the user
    /// keeps, with their edits, by cancelling quitting.
    bool ShowObjects(ZYNIPLMComponent_var iReference, ZYNIPLMComponent_var iInstance, Edits iEdits,
                     Reading iReading = Reading::AsLoaded);
    bool Clear(Edits iEdits) { return ShowObjects({}, {}, iEdits); }
    /// Says whether the edits may be let go of.
    bool SettleEdits(const ZYNIPLMComponent_var& iNextReference, Edits iEdits);
    /// Once the edits are let go: the error panels that their commits opened invite the user to make them again.
    void CloseErrorPanels() const;
    void ReleaseObjects();
    void ShowHeading(const ZYNIPLMComponent_var& iReference);
    void AddObject(const ZYNIPLMComponent_var& iObject, bool iIsInstance, bool iInSession);
    static ZYNUnicodeString TitleOf(const ZYNIPLMComponent_var& iObject);
    void ListenToSession();

    // The pages

    void RebuildGrid();
    void BuildPages();
    void DropPages();
    void BuildExpanders();
    void DropExpanders();
    static void SaveExpanderStates(ZYNVidLayGrid& iPage);
    void SubscribeAccessibility();
    void UnsubscribeAccessibility();
    void OnAccessibilityChanged() { RebuildGrid(); }

    // The buttons

    /// What the panel does with its objects once a commit is over, which decides how a failure is told.
    enum class Afterwards {
        KeepEdits, ///< The user stays on the objects: what was not stored is still there for another try.
        Release,   ///< The user leaves them: what was not stored is gone.
    };

    /// False when it was refused or has failed; the edits are then still there, until the panel releases them.
    bool Commit(Afterwards iAfterwards);
    bool CommitModifiedProxies();
    /// Gives the error that undid the commit, if the store could not keep it.
    ZYNError_var CommitTurn(TurnCommit& ioTurn);
    void CommitEditsOf(const Shown& iShown);
    /// Tells of a commit that stored nothing, or the edits of only some of the objects.
    void TellRefusal(const std::vector<Shown>& iEdited) const;
    /// Tells of a commit that the store failed to keep, and of the objects that it stored all the same. Once another
    /// user has committed one of them since it was read, it invites no second try.
    void TellUnkept(const std::vector<Shown>& iEdited, const ZYNError& iUnkept, bool iCauseOnly) const;
    /// Tells the user, who leaves the edited objects, what became of their edits and why, whatever stopped them.
    void TellNotSaved(const std::vector<Shown>& iEdited, const ZYNError* iUnkept) const;
    const char* OutcomeKey(bool iHadEdits) const;
    /// Shows the same objects again, as the store holds them.
    void Refresh(Edits iEdits);
    void SwitchMode();
    void OnFilter();
    void OnFilterBoxRefresh();
    static bool IsModified(const Shown& iShown)
    {
        return !ZYNPLMProxyListener::ModifiedAttributesOf(iShown.proxy).IsEmpty();
    }
    /// Whether the edits that a commit took are stored: they are no longer modified.
    static bool IsCommitted(const Shown& iShown) { return !IsModified(iShown); }
    /// Whether a commit that the store failed to keep stored its edits all the same: a box in the middle of it
    /// committed what came before.
    static bool IsKept(const Shown& iShown);
    /// The names of the edited objects, as the lists give them: those whose edits are stored, and the others.
    struct Outcome
    {
        ZYNListValZYNUnicodeString stored;
        ZYNListValZYNUnicodeString unstored;
    };
    static Outcome SortOut(const std::vector<Shown>& iEdited, bool (*iIsStored)(const Shown&));
    /// Whether another user has committed the object since the values shown were read: the store holds it under
    /// another stamp than its proxy, which takes what this process commits in other views.
    static bool IsOvertaken(const Shown& iShown);
    bool HasEdits() const;
    bool UserWantsCommit() const;
    /// Asks whether to commit the edits. Only quitting can be cancelled, by Escape or by closing the question too:
    /// the program then stays open with the edits.
    ZYNDlgNotify::Answer AskForCommit() const;
    static void Warn(const ZYNUnicodeString& iText);

    // What happens elsewhere

    void OnLockUnlock(const ZYNPLMObjectsNotif& iNotification) { OnObjectsChanged(iNotification); }
    void OnAttributeModified(const ZYNPLMObjectsNotif& iNotification);
    void OnObjectsChanged(const ZYNPLMObjectsNotif& iNotification);
    void OnModalChange(const ZYNPLMModalNotif& iNotification);
    void MarkStale();

    /// The one panel, from the start of its construction to its destruction.
    static ZYNWeakHandle<ZYNKWOPropManager> _pInstance;
    bool _isDuplicate = false;

    ZYNVidFraWindow* _pWindow = nullptr; // null once it is closed
    ZYNVidFraDialog* _pDialog = nullptr; // the same, where it is a dialog
    ZYNVidGPSquare* _pTypeSquare = nullptr;
    ZYNVidGPLabel* _pSelectionLabel = nullptr;
    PanelToolbar* _toolbar = nullptr;
    ZYNVidCtlScrollableArea* _pScrollable = nullptr;
    // Only while an instance is shown below its reference.
    ZYNVidLayGrid* _pMainGrid = nullptr;
    ZYNVidCtlExpander* _pExpander1 = nullptr;
    ZYNVidCtlExpander* _pExpander2 = nullptr;
    ZYNWeakHandle<ZYNCommand> _pFilterBox;

    ZYNHandle<ZYNCSO> _pCSO;
    ZYNCallbackId _csoCallback = 0;
    std::vector<Shown> _shownObjects; // the reference first
    ZYNPLMProxyListener_var _pProxyListener;
    ZYNHandle<ZYNPLMSelectionListener> _pSelectionListener;
    std::unique_ptr<ZYNKWORedrawListener> _pRedrawListener;

    bool _editionMode = false;
    bool _plmCopyContext = false;
    bool _refreshRequired = false;
    bool _viewerActive = true;
    bool _busy = false;       // it is changing what it shows, and may be waiting for an answer
    bool _committing = false; // the changes that it hears of are its own
};

extern "C" ZYN_EXPORT ZYNCommand* fctCreateZYNKWOPropManager(void* iArgument);
