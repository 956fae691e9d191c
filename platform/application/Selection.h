#pragma once

#include "platform/modeler/Events.h"
#include "platform/plm/PathElement.h"

/// The current set of objects: what the user has selected in an editor.
class ZYNCSO final : public ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNCSO, ZYNBaseUnknown);

    /// `AddCallback(selection.GetEvents(), ZYNCSO::kChanged, &Self::OnSelection);`
    static constexpr ZYNEvent kChanged{"SelectionChanged"};
    ZYNCallbackManager& GetEvents() { return _events; }

    const ZYNListPtrZYNPathElement& GetElements() const { return _elements; }
    int GetSize() const { return _elements.Size(); }

    // Each change is announced once, unless it leaves the same elements. The edit in the focused field is finished
    // before it, while the object that it belongs to is still selected.

    void SetElements(ZYNListPtrZYNPathElement iElements);
    void AddElement(const ZYNPathElement_var& iElement);
    void Empty() { SetElements({}); }

private:
    ZYNListPtrZYNPathElement _elements;
    ZYNCallbackManager _events;
};
