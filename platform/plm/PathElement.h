#pragma once

#include "platform/modeler/Object.h"

class ZYNPathElement;
using ZYNPathElement_var = ZYNHandle<ZYNPathElement>;
using ZYNListPtrZYNPathElement = ZYNList<ZYNPathElement_var>;

/// What the user selected: an object and the way to it, from the root of its tree down to the leaf.
class ZYNPathElement : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNPathElement, ZYNBaseUnknown);

    /// The root comes first.
    explicit ZYNPathElement(ZYNListValZYNBaseUnknown_var iElements) : _elements(std::move(iElements)) {}
    explicit ZYNPathElement(const ZYNBaseUnknown_var& iLeaf) : _elements{iLeaf} {}

    const ZYNListValZYNBaseUnknown_var& GetElements() const { return _elements; }
    /// Empty for an empty path.
    ZYNBaseUnknown_var GetLeaf() const { return _elements.IsEmpty() ? nullptr : _elements[_elements.Size()]; }

    /// Starts a walk up the path: `NextFatherElement` gives the leaf, then each father, then an empty handle.
    void InitToLeafElement() { _next = _elements.Size(); }
    void InitToLeafObject() { InitToLeafElement(); }
    ZYNBaseUnknown_var NextFatherElement() { return _next > 0 ? _elements[_next--] : nullptr; }

    /// The `T` nearest to the leaf; empty when no element offers one.
    template <class T>
    ZYNHandle<T> SearchObject() const
    {
        for (int position = _elements.Size(); position > 0; --position)
            if (ZYNHandle<T> found = As<T>(_elements[position]))
                return found;
        return {};
    }

    /// The path down to that element; empty when there is none.
    template <class T>
    ZYNPathElement_var GetSubPath() const
    {
        for (ZYNListValZYNBaseUnknown_var above = _elements; !above.IsEmpty(); above.RemovePosition(above.Size()))
            if (As<T>(above[above.Size()]))
                return Make<ZYNPathElement>(above);
        return {};
    }

private:
    ZYNListValZYNBaseUnknown_var _elements;
    int _next = _elements.Size();
};
