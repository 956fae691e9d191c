/*
 * Joins the operation and its outcome into a message key, such as "PasteAll.Failed", and shows the
 * catalog's text for it.
 */
#include "platform/application/CopyNotice.h"

#include "platform/application/Frame.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/MsgCatalog.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

// Qt removes the message after this time; 0 would leave it until another replaces it.
constexpr int kMillisecondsShown = 5000;

ZYNUnicodeString Message(std::string_view iKey)
{
    return ZYNMsgCatalog::BuildMessage("ZYNPLMUIManagementServices", iKey);
}

ZYNString KeyOf(ZYNCopyOperation iOperation)
{
    if (iOperation == ZYNCopyOperation::CopyAll)
        return "CopyAll";
    // Whatever is neither CopyAll nor PasteAll gets the messages of PasteOne, so a new operation
    // needs its own case here.
    return iOperation == ZYNCopyOperation::PasteAll ? "PasteAll" : "PasteOne";
}

} // namespace

void ZYNPLMUIManagementServices::DisplayWarningCopyAttribues(ZYNCopyOperation iOperation, bool iSucceeded)
{
    const ZYNUnicodeString text = Message(KeyOf(iOperation) + (iSucceeded ? ".Done" : ".Failed"));
    if (iSucceeded)
        ZYNScreen::Get().GetMainWindow().statusBar()->showMessage(ToQt(text), kMillisecondsShown);
    else
        ZYNDlgNotify::Display(ZYNGetMainWindow(), "CopyAttributesNotice", ZYNDlgStyle::Notice, text, Message("Title"));
}
