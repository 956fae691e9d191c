#pragma once

#include "platform/dialogs/Frames.h"

class QDialogButtonBox;

/// The application's main window as a parent: of dialogs, of boxes, and of widgets that are built off the screen.
class ZYNDlgDocument : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgDocument, ZYNDialog);

    explicit ZYNDlgDocument(ZYNString iName);
};

/// A window, hidden until it is shown, with the standard buttons that its style names. It only announces what the
/// user asks for: hiding or destroying it is up to whoever listens. Enter presses OK. Escape presses Cancel or,
/// without that button, closes the window (`GetEscapeEvent`).
class ZYNDlgDialog : public ZYNDlgLayout
{
    ZYN_DECLARE_CLASS(ZYNDlgDialog, ZYNDlgLayout);

    static constexpr ZYNEvent kOK{"DlgOK"};
    static constexpr ZYNEvent kApply{"DlgApply"};
    static constexpr ZYNEvent kCancel{"DlgCancel"};
    /// The button Close.
    static constexpr ZYNEvent kClose{"DlgClose"};
    /// The window's own close box.
    static constexpr ZYNEvent kWindowClose{"DlgWindowClose"};

    /// The Qt buttons are named "OK", "Apply", "Cancel" and "Close".
    ZYNDlgDialog(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::OKAndCancel);

    void SetOKSensitivity(ZYNDlgSensitivity iSensitivity);
    void SetApplySensitivity(ZYNDlgSensitivity iSensitivity);
    /// Brings the window before the others.
    void Raise();
    /// While it is held, OK and Apply do nothing; each hold is let go once.
    void HoldButtons(bool iHeld) { _buttonHolds += iHeld ? 1 : -1; }

    /// At the position (0, 0) the window stays where it is.
    void SetRectDimensions(const DRECT& iRectangle) override;
    DRECT GetRectDimensions() override;

protected:
    /// Announces a standard button once the edit in the focused field is finished; OK and Apply not while held.
    void OnButton(ZYNEvent iEvent);
    /// What Escape announces: Cancel where there is that button, else the close box.
    virtual ZYNEvent GetEscapeEvent() const;

    void ShowCaption() override;
    void ShowStandalone(bool iShown) override;

private:
    class Window;

    void AddButtons();

    Window* _window;
    QDialogButtonBox* _buttons;
    int _buttonHolds = 0;
};

/// A box with a plain text and the sign that its style names: `Error`, `Warning`, `Question`, or else information.
class ZYNDlgNotify : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgNotify, ZYNDialog);

    enum class Answer { OK = 1, Cancel = 2, Yes = 3, No = 4 };

    ZYNDlgNotify(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle);

    /// Waits for the user's answer. Meanwhile no other window takes input and no delayed destruction happens.
    Answer DisplayBlocked(const ZYNUnicodeString& iText, const ZYNUnicodeString& iTitle);

    /// Builds a box, displays it and has it destroyed.
    static Answer Display(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle, const ZYNUnicodeString& iText,
                          const ZYNUnicodeString& iTitle);
};
