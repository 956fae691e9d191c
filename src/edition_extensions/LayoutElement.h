#pragma once

#include "platform/xml/DOM.h"

#include <vector>

/// The elements of a layout file. docs/layout-files.md describes the format.
namespace LayoutTag {

inline constexpr const char* kRoot = "CustoLayout";
inline constexpr const char* kTabPage = "TabPage";
inline constexpr const char* kMainTabPage = "MainTabPage";
inline constexpr const char* kType = "Type";
inline constexpr const char* kAttribute = "Attribute";
inline constexpr const char* kAttributesFrame = "AttributesFrame";
inline constexpr const char* kSeparator = "Separator";

} // namespace LayoutTag

/// An element of a layout file, by what its XML attributes mean. An absent one reads as empty.
class LayoutElement
{
public:
    explicit LayoutElement(ZYNIDOMElement_var iElement, int iPosition = 0);

    const ZYNIDOMElement_var& GetElement() const { return _element; }
    /// Its position among all the child nodes of its parent, from 0.
    int GetPosition() const { return _position; }
    bool Is(std::string_view iTag) const { return _tag == iTag; }

    /// The name of an attribute, or the message key of a title.
    ZYNUnicodeString GetName() const { return _element->GetAttribute("NAME"); }
    ZYNUnicodeString GetComment() const { return _element->GetAttribute("COMMENT"); }
    ZYNUnicodeString GetGridLayout() const { return _element->GetAttribute("GRIDLAYOUT"); }
    /// Whether a frame shows its name.
    bool IsTitled() const { return _element->GetAttribute("VISIBILITY") == "Show"; }
    /// Whether a row stands for the type line, should the object have no attribute of its name.
    bool NamesTheType() const { return GetName() == "##type##" || GetName() == "type"; }

    /// The child nodes that are elements, in document order.
    std::vector<LayoutElement> ListChildren() const;

private:
    ZYNIDOMElement_var _element;
    ZYNUnicodeString _tag;
    int _position;
};
