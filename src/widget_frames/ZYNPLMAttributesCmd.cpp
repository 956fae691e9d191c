#include "widget_frames/ZYNPLMAttributesCmd.h"

ZYNPLMAttributesCmd::ZYNPLMAttributesCmd() : ZYNStateCommand(ClassName())
{
    ZYNCommandHeader::CreateHeader("ZYNKWOPropManagerlabel2", "Brindlemark", "ZYNKWOPropManager", "ZYNImmQELBaseUI")
        .StartCommand();
    RequestDelayedDestruction();
}

ZYNCommand* fctCreateZYNPLMAttributesCmd()
{
    return new ZYNPLMAttributesCmd;
}
