#include "platform/application/Selection.h"

#include "platform/screen/Screen.h"

void ZYNCSO::SetElements(ZYNListPtrZYNPathElement iElements)
{
    if (iElements == _elements)
        return;

    const ZYNBaseUnknown_var alive = this;
    ZYNScreen::FinishEdit();
    _elements = std::move(iElements);
    _events.DispatchCallbacks(kChanged);
}

void ZYNCSO::AddElement(const ZYNPathElement_var& iElement)
{
    ZYNListPtrZYNPathElement elements = _elements;
    if (!elements.Contains(iElement))
        elements.Append(iElement);
    SetElements(std::move(elements));
}
