#include "core/editing/NotStored.h"

#include "core/editing/EditedAttribute.h"

#include "platform/dialogs/Windows.h"
#include "platform/system/MsgCatalog.h"

namespace {

const char* KeyOf(Typed iMeant)
{
    switch (iMeant) {
    case Typed::Number: return "NotANumber";
    case Typed::WholeNumber: return "NotAWholeNumber";
    case Typed::Date: return "NotADate";
    case Typed::Quantity: return "NotAQuantity";
    case Typed::Choice: return "NotAChoice";
    }
    return "NotANumber";
}

} // namespace

void TellNotStored(ZYNCommand* iFather, const EditedAttribute& iAttribute, Typed iMeant, const ZYNUnicodeString& iText)
{
    TellNotStored(iFather,
                  ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(iAttribute.Object(), iAttribute.Name()),
                  iMeant, iText);
}

void TellNotStored(ZYNCommand* iFather, const ZYNUnicodeString& iTitle, Typed iMeant, const ZYNUnicodeString& iText)
{
    const ZYNUnicodeString message = ZYNMsgCatalog::BuildMessage("EditedAttribute", KeyOf(iMeant), {iText});
    ZYNDlgNotify::Display(iFather, "Notif", ZYNDlgStyle::Notice, message, iTitle);
}
