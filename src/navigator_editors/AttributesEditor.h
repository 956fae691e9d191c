#pragma once

#include "platform/application/PropertyEditor.h"
#include "platform/plm/Component.h"

// What the generic and the classic editors of attributes have in common.

/// Which of the two objects of a selected path an editor shows.
enum class EditedSide { Reference = 0, Instance = 1 };

/// The title of its page.
ZYNUnicodeString TitleOf(EditedSide iSide);

/// Whether the application lets users see the properties of the instance.
bool OffersInstanceProperties(const ZYNBaseUnknown_var& iInstance);
/// Whether the object is a component that supports the editing of its attributes.
bool SupportsEditing(const ZYNBaseUnknown_var& iObject);

/// Has the widget destroyed, if it still is there, and forgets it.
template <class Widget>
void Drop(ZYNWeakHandle<Widget>& ioWidget)
{
    if (const ZYNWeakHandle<Widget> widget = std::exchange(ioWidget, {}))
        widget->Discard();
}
