/*
 * Shows errors and warnings as rows of a two-column text table, a sign on the left and up to three
 * paragraphs on the right. `AddError` turns an error into a `Row`, hands it to the view, stores it
 * in `_rows` and works out the window's title anew from all of these. The report box for a monitor
 * fills itself through the same `AddError` while it is constructed.
 */
#include "platform/application/ErrorPanel.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/MsgCatalog.h"

#include <QIcon>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextTable>

#include <algorithm>

namespace {

constexpr int kWidth = 500;
constexpr int kLeastHeight = 90;
constexpr int kGreatestHeight = 420;
constexpr int kIconSide = 22;
constexpr int kPadding = 5;

ZYNUnicodeString Message(std::string_view iKey)
{
    return ZYNMsgCatalog::BuildMessage(ZYNPLMManagementErrorDlg::ClassName(), iKey);
}

// The icon's name is both the key under which the document stores the picture and the name by
// which the image format asks for it, so the two must stay equal.
void WriteSign(QTextCursor ioCursor, bool iWarning)
{
    const char* const icon = iWarning ? "I_Warning" : "I_Error";
    ioCursor.document()->addResource(QTextDocument::ImageResource, QUrl(icon),
                                     ZYNScreen::Get().GetIcon(icon).pixmap(kIconSide));
    QTextImageFormat sign;
    sign.setName(icon);
    sign.setWidth(kIconSide);
    sign.setHeight(kIconSide);
    sign.setToolTip(ToTooltip(Message(iWarning ? "Warning" : "Error")));
    ioCursor.insertImage(sign);
}

void WriteParagraph(QTextCursor& ioCursor, const ZYNUnicodeString& iText, QFont::Weight iWeight)
{
    if (iText.IsEmpty())
        return;
    // A fresh cell already holds one empty block, which the first non-empty text fills. A break
    // there as well would leave a blank line on top.
    if (!ioCursor.atBlockStart())
        ioCursor.insertBlock();
    QTextCharFormat format;
    format.setFontWeight(iWeight);
    ioCursor.insertText(ToQt(iText.Strip()), format);
}

} // namespace

/// The rows as one document, in which long texts wrap and from which the user can copy.
class ZYNPLMManagementErrorDlg::RowList final : public ZYNDialog
{
public:
    explicit RowList(ZYNDialog* iParent)
        : ZYNDialog(iParent, "ErrorRows", ZYNDlgStyle::None), _view(CreateNative<QTextBrowser>())
    {
        _view.setFocusPolicy(Qt::ClickFocus);
        PlaceAt(0, 0);
    }

    void Append(const Row& iRow)
    {
        const int row = AppendTableRow();
        WriteSign(_table->cellAt(row, 0).firstCursorPosition(), iRow.warning);

        QTextCursor text = _table->cellAt(row, 1).firstCursorPosition();
        WriteParagraph(text, iRow.object, QFont::Bold);
        WriteParagraph(text, iRow.message, QFont::Normal);
        WriteParagraph(text, iRow.diagnostic, QFont::Normal);
        FitRows();
    }

private:
    int AppendTableRow()
    {
        if (_table) {
            _table->appendRows(1);
            return _table->rows() - 1;
        }

        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(kPadding);
        _table = QTextCursor(_view.document()).insertTable(1, 2, format);
        return 0;
    }

    /// Grows with the rows, also while it is shown, until they have to scroll.
    void FitRows()
    {
        _view.moveCursor(QTextCursor::Start);
        // Rows are added but not removed, so a view at the greatest height stays there and needs
        // no more measuring.
        if (_height == kGreatestHeight)
            return;

        // Measured as narrow as it would be beside a scroll bar, or one that appeared would stay.
        const int border = 2 * _view.frameWidth();
        // A copy is measured, so that the width set on it doesn't disturb the layout of the
        // document on the screen.
        const std::unique_ptr<QTextDocument> rows(_view.document()->clone());
        rows->setTextWidth(kWidth - border - _view.verticalScrollBar()->sizeHint().width());
        // With a border of 2, rows 60.4 high give 61 + 2 = 63 and are raised to 90, while rows 500
        // high are cut to 420 and scroll.
        _height = std::clamp(qCeil(rows->size().height()) + border, kLeastHeight, kGreatestHeight);
        SetMinimumSize(kWidth, _height);
        SetPreferredSize(kWidth, _height);
    }

    QTextBrowser& _view;
    QTextTable* _table = nullptr;
    int _height = 0;
};

ZYNPLMManagementErrorDlg::ZYNPLMManagementErrorDlg(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgDialog(iParent, std::move(iName), iStyle | ZYNDlgStyle::OKButton), _list(new RowList(this))
{
    for (const ZYNEvent closing : {kOK, kCancel, kClose, kWindowClose})
        AddAnalyseNotificationCB(this, closing, &ZYNDialog::Discard);
}

void ZYNPLMManagementErrorDlg::AddError(const ZYNUnicodeString& iObject, const ZYNError& iError)
{
    Row row{iObject, iError.GetNLSMessage(), iError.GetNLSDiagnostic(),
            iError.GetInformationOnErrorType() == ZYNErrorType::Warning};
    if (row.message.IsEmpty())
        row.message = Message("Unexplained");

    // The view reads the row before the list takes it over, as the move may leave its texts empty.
    _list->Append(row);
    _rows.Append(std::move(row));
    // One error among the rows is enough for the title "Error".
    SetTitle(Message(std::ranges::all_of(_rows, &Row::warning) ? "Warning" : "Error"));
}

ZYNAdpErrorReporterDialogBox::ZYNAdpErrorReporterDialogBox(ZYNDialog* iParent, ZYNDlgStyle iStyle,
                                                           const ZYNUnicodeString& iTitle,
                                                           const ZYNListPtrZYNIPLMComponent& iComponents,
                                                           const ZYNIAdpErrorMonitor& iMonitor)
    : ZYNPLMManagementErrorDlg(iParent, "ErrorReport", iStyle)
{
    // The rows name an object only when there is exactly one component and it has an alias. The
    // list counts from 1.
    const ZYNIAlias_var concerned = iComponents.Size() == 1 ? As<ZYNIAlias>(iComponents[1]) : nullptr;
    for (const ZYNError_var& error : iMonitor.GetErrors())
        AddError(concerned ? concerned->GetAlias() : ZYNUnicodeString(), *error);
    // Comes last, because each `AddError` above sets a title of its own.
    SetTitle(iTitle);
}
