#pragma once

#include "platform/widgets/Widget.h"

#include <optional>

class QDialogButtonBox;
class QObject;

/// A side of the main window.
enum class ZYNVidDockArea { Left = 8, Right = 16 };

/// A window over the application's main window, whichever command is its father. Unlike other widgets it is
/// invisible at first. Its deletion is announced by `ZYNCommand::Delete`.
class ZYNVidFraWindow : public ZYNVidWidget
{
    ZYN_DECLARE_CLASS(ZYNVidFraWindow, ZYNVidWidget);

    /// The user asks to close the window. The edit in the focused field is finished first.
    static constexpr ZYNEvent GetCloseNotification() { return {"Close"}; }
    /// The window was minimised and is back.
    static constexpr ZYNEvent GetRestoreNotification() { return {"Restore"}; }
    /// The window was minimised or restored.
    static constexpr ZYNEvent ContentVisibleStateChanged() { return {"ContentVisibleStateChanged"}; }

    /// The content keeps its father in the tree of commands.
    void SetContentWidget(ZYNVidWidget* iWidget) { SetOnlyWidget(iWidget); }
    /// The window is visible and not minimised.
    bool IsContentVisible() const { return IsShown() && !_minimized; }
    /// Shows and restores the window, and brings it forward.
    void EnsureVisible();
    /// Keeps the window in front of the document that has just become active, without taking the focus.
    void InsertInActiveDocument();

    void SetTitle(const ZYNUnicodeString& iTitle);
    void SetIcon(const ZYNString& iIcon);
    virtual void SetIconInTitleBarFlag(bool iShown) = 0;
    virtual void SetMinimizeButtonFlag(bool iShown) = 0;
    /// A compact window has no margin around its content. At first it has one.
    void SetCompactFlag(bool iCompact);
    /// Whether it hides itself after a closing or a standard button has been announced. At first it does not.
    void SetAutoCloseFlag(bool iAutoClose) { _autoClose = iAutoClose; }
    /// Called while a closing is announced, keeps the window open all the same: the user chose to stay.
    void KeepOpen() { _keptOpen = true; }

    /// Kept between what the content needs and what the screen has.
    void SetSize(int iWidth, int iHeight);

    /// An extracted window stands apart from the main window.
    virtual bool GetExtractedFlag() const = 0;
    virtual void SetExtractedFlag(bool iExtracted) = 0;
    /// Puts it at that side of the main window, after what is there, at a usable width. It is then not extracted.
    virtual void Dock(ZYNVidDockArea iArea) = 0;

protected:
    ZYNVidFraWindow(ZYNCommand* iFather, ZYNString iName);

    /// Takes over the window, whose content fills `ioCanvas`.
    void AdoptWindow(QWidget* iWindow, QWidget& ioCanvas);
    /// Announces what ends the window's use, and then closes it when it does so by itself.
    void Conclude(ZYNEvent iEvent);

    /// The width at which a panel or a dialog of attributes is first shown, whatever its content asks for.
    static constexpr int kUsableWidth = 420;

    bool IsMinimized() const { return _minimized; }
    void OnMinimized(bool iMinimized);
    virtual void Restore() = 0;

private:
    bool _autoClose = false;
    bool _keptOpen = false;
    bool _minimized = false;
};

enum class ZYNVidStandardButton { OK = 2, Cancel = 16 };

/// A window of its own, which may have standard buttons below its content.
class ZYNVidFraDialog final : public ZYNVidFraWindow
{
    ZYN_DECLARE_CLASS(ZYNVidFraDialog, ZYNVidFraWindow);

    ZYNVidFraDialog(ZYNCommand* iFather, ZYNString iName);

    static constexpr ZYNEvent AcceptButtonClicked() { return {"AcceptButtonClicked"}; }
    static constexpr ZYNEvent RejectButtonClicked() { return {"RejectButtonClicked"}; }

    /// On the screen they are named "OK" and "Cancel".
    void SetStandardButtons(std::initializer_list<ZYNVidStandardButton> iButtons);
    /// The button that Enter presses.
    void SetDefaultButton(ZYNVidStandardButton iButton);
    /// The button that Escape presses. Without one, Escape asks to close the window.
    void SetEscapeButton(ZYNVidStandardButton iButton) { _escapeButton = iButton; }

    /// While a modal dialog is visible, the main window takes no input. Changing this disturbs no edit.
    bool GetModalFlag() const { return _inputBlocker != nullptr; }
    void SetModalFlag(bool iModal);

    void SetIconInTitleBarFlag(bool iShown) override;
    void SetMinimizeButtonFlag(bool iShown) override;

    bool GetExtractedFlag() const override;
    void SetExtractedFlag(bool iExtracted) override;
    void Dock(ZYNVidDockArea iArea) override;

private:
    class Window;

    Window& Dialog() const;
    void OnEscape();
    void Restore() override;

    QDialogButtonBox* _buttons = nullptr;
    QObject* _inputBlocker = nullptr;
    std::optional<ZYNVidStandardButton> _escapeButton;
};

/// A panel that docks in the main window or floats above it. Minimised, only its title bar is left. The buttons
/// there are named "MinimizePanel", "ExtractPanel" and "ClosePanel".
class ZYNVidFraPanel final : public ZYNVidFraWindow
{
    ZYN_DECLARE_CLASS(ZYNVidFraPanel, ZYNVidFraWindow);

    ZYNVidFraPanel(ZYNCommand* iFather, ZYNString iName);

    void SetIconInTitleBarFlag(bool iShown) override;
    void SetMinimizeButtonFlag(bool iShown) override;

    bool GetExtractedFlag() const override;
    void SetExtractedFlag(bool iExtracted) override;
    void Dock(ZYNVidDockArea iArea) override;

private:
    class TitleBar;
    class Window;

    Window& Panel() const;
    void GiveUsableWidth();
    void Minimize(bool iMinimized);
    void ShowStandalone(bool iShown) override;
    void Restore() override { Minimize(false); }
    void Dismantle() override;

    TitleBar* _titleBar = nullptr;
    QWidget* _content = nullptr;
};
