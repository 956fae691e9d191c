/*
 * Restarts the property sheet from its constructor, so that creating the command is enough to run
 * it.
 */
#include "navigator_editors/ZYNImmCmdBaseProperty.h"

#include "platform/application/CommandHeader.h"
#include "platform/application/PropertySheet.h"

ZYNImmCmdBaseProperty::ZYNImmCmdBaseProperty() : ZYNCommand(nullptr, ClassName())
{
    if (ZYNCommandHeader* const header = ZYNCommandHeader::GetHeaderFromList(ZYNPropertySheet::kHeader)) {
        header->StopCommand();
        header->StartCommand();
    }
    // Outside the condition, so the command also ends when no header is found.
    RequestDelayedDestruction();
}

ZYNCommand* fctCreateZYNImmCmdBaseProperty()
{
    return new ZYNImmCmdBaseProperty;
}
