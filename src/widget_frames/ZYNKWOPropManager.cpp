/*
 * Runs the attribute panel as a command that exists once: it builds the window with its toolbar
 * and scrollable area, subscribes to the application's and session's events, and ends when the
 * window closes. A second start brings the first panel into view and destroys itself. While the
 * panel is open another command is stopped, and the destructor starts that one again. Pending
 * edits go through Clear before the panel closes, and the user can then still decide to keep it
 * open.
 */
#include "widget_frames/ZYNKWOPropManager.h"

#include "core/Switches.h"

#include "platform/application/CommandHeader.h"
#include "platform/application/Frame.h"
#include "platform/application/Look.h"
#include "platform/plm/Services.h"

namespace {

/// The command that gives way to the panel for as long as that is open.
ZYNCommandHeader* FindDisplacedHeader()
{
    return ZYNCommandHeader::GetHeaderFromList("PLMPaillettes");
}

void RestartDisplacedCommand()
{
    ZYNCommandHeader* const header = FindDisplacedHeader();
    ZYNVizViewer* const viewer = ZYNVizViewer::GetCurrentViewer();
    if (!header || !viewer)
        return;

    // The viewer is the command's argument just for this start; clearing it afterwards keeps the
    // header from holding a pointer to a viewer that may be gone later.
    header->SetArgument(viewer);
    header->StartCommand();
    header->SetArgument(nullptr);
}

bool HasSignatureLook()
{
    // Being static, the environment variable is read once, at the first call; a later change to it
    // has no effect in the running program.
    static const std::optional<ZYNUnicodeString> choice = ZYNGetEnv("ZYNAfrGlobalWksSignature");
    const ZYNSignatureLook look = ZYNLookServices::GetSignatureLook();
    if (look == ZYNSignatureLook::On)
        return true;
    // A set variable decides alone: 1 gives the signature look and other numbers refuse it. Unset,
    // the look is on just for UnlessDeclined.
    return choice ? choice->ConvertToNum<int>() == 1 : look == ZYNSignatureLook::UnlessDeclined;
}

ZYNSize SizeOfAttributeArea(const ZYNVizViewer& iViewer)
{
    constexpr ZYNSize kSmall{150, 150};
    constexpr int kFullHeightWidth = 300;
    if (!ZYNLookServices::IsZentrovisionMode(HasSignatureLook(), "ZYNAfrZentrovisionAuthorizedYRTS"))
        return kSmall;
    // The width is fixed, while the height is that of the viewer when the panel is built.
    return {kFullHeightWidth, iViewer.GetSize().height};
}

} // namespace

ZYNWeakHandle<ZYNKWOPropManager> ZYNKWOPropManager::_pInstance;

ZYNCommand* fctCreateZYNKWOPropManager(void* /*iArgument*/)
{
    return new ZYNKWOPropManager;
}

// _isDuplicate is taken from _pInstance before that is set to this object, so it is true just when
// another panel already exists. Both early returns ask for delayed destruction, as an object
// cannot be deleted within its own constructor.
ZYNKWOPropManager::ZYNKWOPropManager() : ZYNCommand(nullptr, ClassName()), _isDuplicate(_pInstance)
{
    if (_isDuplicate) {
        // The first panel may have lost its window already and be waiting for its delayed
        // destruction.
        if (_pInstance->_pWindow)
            _pInstance->_pWindow->EnsureVisible();
        RequestDelayedDestruction();
        return;
    }

    _pInstance = this;
    const ZYNVizViewer* const viewer = ZYNVizViewer::GetCurrentViewer();
    if (!viewer) {
        RequestDelayedDestruction();
        return;
    }

    BuildPanel(*viewer);
    FollowCurrentEditor(Edits::Offer);
    _pWindow->EnsureVisible();
    // The other command is stopped only once the panel is up; a start that fails for want of a
    // viewer leaves it running.
    if (ZYNCommandHeader* const displaced = FindDisplacedHeader())
        displaced->StopCommand();
}

ZYNKWOPropManager::~ZYNKWOPropManager()
{
    ReleaseObjects();
    CloseFilterBox();
    // A duplicate ends while the first panel is still open, so it must not bring back the command
    // that this panel displaced.
    if (!_isDuplicate)
        RestartDisplacedCommand();
}

void ZYNKWOPropManager::BuildPanel(const ZYNVizViewer& iViewer)
{
    auto* const globalGrid = new ZYNVidLayGrid(this, "ImmersivePropGlobalFrame");
    globalGrid->SetCellSpacing(2);
    BuildTopFrame(*globalGrid);

    const ZYNSize size = SizeOfAttributeArea(iViewer);
    _pScrollable = new ZYNVidCtlScrollableArea(globalGrid, "EditionFrameforAttributeScrollable");
    _pScrollable->SetPreferredSize(size.width, size.height);
    globalGrid->SetConstraints(_pScrollable, {.row = 1, .columnSpan = 2});
    // Row 1 gets the spare height, so resizing the window enlarges the attributes and not the top
    // frame.
    globalGrid->SetRowWeight(1, 1.0);

    BuildWindow(*globalGrid);
    // This has to follow BuildWindow, which sets the _pDialog that decides whether modal events
    // are followed.
    FollowApplication();
    _pSelectionListener = Make<ZYNPLMSelectionListener>([this] { MarkStale(); });
}

void ZYNKWOPropManager::BuildTopFrame(ZYNVidLayGrid& ioGlobalGrid)
{
    constexpr ZYNSize kIconSize{22, 22};
    constexpr ZYNSize kSmallestLabel{75, 17};

    auto* const topFrame = new ZYNVidLayGrid(&ioGlobalGrid, "ImmersivePropTopFrame");
    topFrame->SetCellSpacing(1);
    topFrame->SetColumnWeight(1, 1.0);
    ioGlobalGrid.SetConstraints(topFrame, {.columnSpan = 2, .bottom = false});

    _pTypeSquare = new ZYNVidGPSquare(topFrame, "TypeSelectionSquare");
    _pTypeSquare->SetMinimumSize(kIconSize.width, kIconSize.height);
    topFrame->SetConstraints(_pTypeSquare, {.right = false, .top = false, .bottom = false});

    _pSelectionLabel = new ZYNVidGPLabel(topFrame, "SelectionLabel");
    _pSelectionLabel->SetText("Mon objet");
    _pSelectionLabel->SetCropProperty(ZYNVidCropProperty::End);
    _pSelectionLabel->SetMinimumSize(kSmallestLabel.width, kSmallestLabel.height);
    topFrame->SetConstraints(_pSelectionLabel, {.column = 1, .top = false, .bottom = false});

    BuildToolbar(*topFrame);
}

void ZYNKWOPropManager::BuildToolbar(ZYNVidLayGrid& ioTopFrame)
{
    _toolbar = new PanelToolbar(&ioTopFrame);
    ioTopFrame.SetConstraints(_toolbar, {.column = 2, .left = false, .top = false, .bottom = false});

    constexpr ZYNEvent kClick = ZYNVidCtlButton::GetClickNotification();
    // Refreshing gives up pending edits, whereas the commit button below asks for them to be kept.
    AddAnalyseNotificationCB(_toolbar->RefreshButton(), kClick, [this] { Refresh(Edits::Drop); });
    AddAnalyseNotificationCB(_toolbar->FilterButton(), kClick, &ZYNKWOPropManager::OnFilter);
    AddAnalyseNotificationCB(_toolbar->SwitchButton(), kClick, &ZYNKWOPropManager::SwitchMode);
    AddAnalyseNotificationCB(_toolbar->CommitButton(), kClick, [this] { Commit(Afterwards::KeepEdits); });
}

void ZYNKWOPropManager::BuildWindow(ZYNVidLayGrid& ioContent)
{
    const ZYNString name = "ImmersivePropDialogBox";
    // In the modal case both pointers name the same window; otherwise _pDialog stays null, and the
    // code for modality tests it for that reason.
    if (Switch::ActivateModalBehaviorInAttributes)
        _pWindow = _pDialog = new ZYNVidFraDialog(this, name);
    else
        _pWindow = new ZYNVidFraPanel(this, name);

    _pWindow->SetContentWidget(&ioContent);
    _pWindow->SetTitle(PanelMessage("PLMAttributes"));
    _pWindow->SetIcon("I_ZYNImmEditProperties.png");
    _pWindow->SetAutoCloseFlag(true);
    _pWindow->SetMinimizeButtonFlag(true);
    _pWindow->SetIconInTitleBarFlag(true);
    _pWindow->Dock(ZYNVidDockArea::Right);
    _pWindow->SetVisibleFlag(true);

    AddAnalyseNotificationCB(_pWindow, ZYNVidFraWindow::GetCloseNotification(), &ZYNKWOPropManager::OnClose);
    AddAnalyseNotificationCB(_pWindow, Delete(), &ZYNKWOPropManager::OnDelete);
    AddAnalyseNotificationCB(_pWindow, ZYNVidFraWindow::GetRestoreNotification(), &ZYNKWOPropManager::OnCSOChanged);
    AddAnalyseNotificationCB(_pWindow, ZYNVidFraWindow::ContentVisibleStateChanged(),
                             &ZYNKWOPropManager::OnContentVisibleChanged);
}

void ZYNKWOPropManager::FollowApplication()
{
    ZYNApplicationFrame& frame = *ZYNApplicationFrame::GetFrame();
    ZYNCallbackManager& layout = frame.GetCurrentLayout().GetEvents();
    AddCallback(layout, ZYNWindowLayout::kViewerActivated, &ZYNKWOPropManager::OnViewerActivated);
    AddCallback(layout, ZYNWindowLayout::kWindowDeleted, &ZYNKWOPropManager::OnWindowDeleted);
    // A change of this facet is handled as a deleted window: the filter box closes and the edits
    // are dropped.
    AddCallback(frame.GetFacetEventManager(), ZYNApplicationFrame::kUpdateRefinementFacet,
                &ZYNKWOPropManager::OnWindowDeleted);

    ZYNPLMSession& session = ZYNPLMSession::Get();
    AddCallback(session.GetLockEvents(), kEventOf<ZYNQELNavLockUnlockNotif>, &ZYNKWOPropManager::OnLockUnlock);
    AddCallback(session.GetAttributeEvents(), kEventOf<ZYNPLMAttributesModifiedNotif>,
                &ZYNKWOPropManager::OnAttributeModified);
    if (_pDialog)
        AddCallback(ZYNPLMGenericServices::GetModalEventManager(), kEventOf<ZYNPLMModalNotif>,
                    &ZYNKWOPropManager::OnModalChange);
}

// The dialog is modal exactly while the commit button is visible, so this has to be called again
// after each change to that button's visibility.
void ZYNKWOPropManager::FollowCommitButton()
{
    if (_pDialog)
        _pDialog->SetModalFlag(_toolbar->CommitButton()->GetVisibleFlag());
}

// Also reached from OnDelete and OnWindowDeleted, so the window may already be gone; hence the
// tests of _pWindow.
void ZYNKWOPropManager::OnClose()
{
    // The user who cancels quitting stays with the edits, and the panel that shows them keeps the program open.
    if (!Clear(Edits::Offer)) {
        if (_pWindow)
            _pWindow->KeepOpen();
        return;
    }
    if (_pWindow)
        _pWindow->SetVisibleFlag(false);
    // The pointers are cleared because this object lives on until its delayed destruction, and a
    // second start in the meantime looks at _pWindow.
    _pWindow = _pDialog = nullptr;
    RequestDelayedDestruction();
}

void ZYNKWOPropManager::OnDelete()
{
    // The window is already being deleted, so the pointers are cleared first to keep OnClose from
    // touching it.
    _pWindow = _pDialog = nullptr;
    OnClose();
}

void ZYNKWOPropManager::OnWindowDeleted()
{
    CloseFilterBox();
    // The edits are dropped without a question, before OnClose could offer them to the user.
    Clear(Edits::DropSilently);
    // With a viewer still active the panel stays open, merely emptied.
    if (!_viewerActive)
        OnClose();
}

void ZYNKWOPropManager::CloseFilterBox()
{
    if (_pFilterBox)
        _pFilterBox->RequestDelayedDestruction();
}
