/*
 * Offers the host's commands as buttons and starts the same ones for --open. The words that --open
 * takes are compared in two places, CheckOpenable and OpenAtStart, so a new one belongs in both.
 * The check has to run first, because OpenAtStart does nothing for a word it does not know.
 */
#include "host/Commands.h"

#include "host/DataNode.h"
#include "host/HostWindow.h"
#include "host/Messages.h"
#include "host/NewObjectDialog.h"

#include "platform/application/PropertySheet.h"

#include <stdexcept>

namespace {

constexpr std::string_view kPanel = "panel";
constexpr std::string_view kSheet = "sheet";
constexpr std::string_view kNewPrefix = "new:";

ZYNCommandHeader& AttributesHeader()
{
    return ZYNCommandHeader::CreateHeader("Attributes", "Brindlemark", "ZYNPLMAttributesCmd", kHostCatalog);
}

ZYNCommandHeader& PropertiesHeader()
{
    const auto open = [](void*) { return ZYNPropertySheet::Open(); };
    return ZYNCommandHeader::CreateHeader(ZYNPropertySheet::kHeader, open, kHostCatalog);
}

[[noreturn]] void Refuse(const ZYNUnicodeString& iReason)
{
    throw std::runtime_error(("--open: " + iReason).CStr());
}

} // namespace

void AddCommands(HostWindow& ioWindow)
{
    ioWindow.AddButton(AttributesHeader(), "I_ZYNImmEditProperties");
    ioWindow.AddButton(PropertiesHeader(), "I_Properties");
    // Holds the window by reference, so the window must outlive the command.
    const auto openNew = [&ioWindow](void*) { return &NewObjectDialog::Open(ioWindow); };
    ioWindow.AddButton(ZYNCommandHeader::CreateHeader("New", openNew, kHostCatalog), "I_NewObject");
}

void CheckOpenable(const ZYNUnicodeString& iWhat)
{
    if (iWhat == kPanel || iWhat == kSheet)
        return;
    if (!iWhat.StartsWith(kNewPrefix))
        Refuse(Quoted(iWhat) + " is nothing to open; --help lists what is");

    // After has a value here, since the prefix was just found. For "new:Part" the type is "Part".
    const ZYNListValZYNString types = NewObjectDialog::ListTypes();
    if (const ZYNUnicodeString type = *iWhat.After(kNewPrefix); !types.Contains(type))
        Refuse(Quoted(type) + " is none of the types that can be created: " + Join(types, ", "));
}

// With a type, the dialog is opened first and the type is then chosen in it.
void OpenAtStart(HostWindow& ioWindow, const ZYNUnicodeString& iWhat)
{
    if (iWhat == kPanel)
        AttributesHeader().StartCommand();
    else if (iWhat == kSheet)
        PropertiesHeader().StartCommand();
    else if (iWhat.StartsWith(kNewPrefix))
        NewObjectDialog::Open(ioWindow).ChooseType(*iWhat.After(kNewPrefix));
}
