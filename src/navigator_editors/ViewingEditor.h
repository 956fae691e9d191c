#pragma once

#include "platform/application/PropertyEditor.h"

/// An editor that only shows its object, on a single page that it builds anew when it has to.
template <class Page>
class ViewingEditor : public ZYNEditor
{
protected:
    /// Null when there is none, and when the page has asked for its own destruction.
    Page* GetPage() const { return _page && !_page->IsDestructionRequested() ? _page.Get() : nullptr; }
    bool HasParent() const { return bool(_parent); }

    /// The page that was built before stays where it is.
    void SetParent(ZYNDialog* iParent)
    {
        _parent = iParent;
        _page = nullptr;
    }

    /// Discards the page for the one that `iBuild(parent, size)` makes. There has to be a parent.
    template <class Build>
    void ReplacePage(Build iBuild)
    {
        constexpr int kMargin = 5;
        if (Page* const page = GetPage())
            page->Discard();

        const DRECT room = _parent->GetRectDimensions();
        Page* const page = iBuild(_parent.Get(), ZYNSize{room.width - kMargin, room.height - kMargin});
        page->PlaceAt(0, 0);
        _page = page;
    }

private:
    ZYNWeakHandle<ZYNDialog> _parent;
    ZYNWeakHandle<Page> _page;
};
