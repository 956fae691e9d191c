#include "edition_extensions/LayoutElement.h"

LayoutElement::LayoutElement(ZYNIDOMElement_var iElement, int iPosition)
    : _element(std::move(iElement)), _tag(_element->GetTagName()), _position(iPosition)
{}

std::vector<LayoutElement> LayoutElement::ListChildren() const
{
    std::vector<LayoutElement> children;
    int position = 0;
    for (const ZYNIDOMNode_var& node : _element->GetChildNodes()) {
        if (ZYNIDOMElement_var element = As<ZYNIDOMElement>(node))
            children.emplace_back(std::move(element), position);
        ++position;
    }
    return children;
}
