/*
 * Parses XML with pugixml and gives the result out through the DOM interfaces. The builder loads
 * and checks the tree, the document gives its root, and elements lead on to their children and
 * descendants. Each element holds a share of the tree beside its node, so it stays usable after
 * the document's handle is gone. Wrappers are made anew on each call, so two handles to one
 * element are different objects.
 */
#include "platform/xml/DOM.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

using Tree = std::shared_ptr<const pugi::xml_document>;

bool IsElement(pugi::xml_node iNode)
{
    return iNode.type() == pugi::node_element;
}

// Carries no content. It marks that something other than an element stands at that place among the
// children.
class Text final : public ZYNIDOMNode
{};

class Element final : public ZYNIDOMElement
{
public:
    Element(Tree iTree, pugi::xml_node iNode) : _tree(std::move(iTree)), _node(iNode) {}

    ZYNUnicodeString GetTagName() const override { return _node.name(); }
    ZYNUnicodeString GetAttribute(const char* iName) const override { return _node.attribute(iName).value(); }

    ZYNList<ZYNIDOMNode_var> GetChildNodes() const override
    {
        ZYNList<ZYNIDOMNode_var> children;
        for (const pugi::xml_node child : _node)
            children.Append(IsElement(child) ? ZYNIDOMNode_var(Make<Element>(_tree, child)) : Make<Text>());
        return children;
    }

    ZYNList<ZYNIDOMElement_var> GetElementsByTagName(std::string_view iTag) const override
    {
        ZYNList<ZYNIDOMElement_var> found;
        Collect(_node, iTag, found);
        return found;
    }

private:
    // An element is added before its own descendants, which gives document order. The parent at
    // the start is not compared. The depth checked in Parse bounds the recursion.
    void Collect(pugi::xml_node iParent, std::string_view iTag, ZYNList<ZYNIDOMElement_var>& ioFound) const
    {
        for (const pugi::xml_node child : iParent) {
            if (IsElement(child) && child.name() == iTag)
                ioFound.Append(Make<Element>(_tree, child));
            Collect(child, iTag, ioFound);
        }
    }

    Tree _tree;
    pugi::xml_node _node;
};

class Document final : public ZYNIDOMDocument
{
public:
    explicit Document(Tree iTree) : _tree(std::move(iTree)) {}

    // Parse lets through just trees with one root, so the node is not null here.
    ZYNIDOMElement_var GetDocumentElement() const override { return Make<Element>(_tree, _tree->document_element()); }

private:
    Tree _tree;
};

/// Whether more than so many levels of elements lie below the node. It descends no further than that.
bool IsDeeperThan(pugi::xml_node iNode, int iLevels)
{
    return std::any_of(iNode.begin(), iNode.end(), [iLevels](pugi::xml_node iChild) {
        // With a limit of 1, a lone root passes: its children are looked at with 0 levels left,
        // where the first element found gives true.
        return IsElement(iChild) && (iLevels == 0 || IsDeeperThan(iChild, iLevels - 1));
    });
}

class DocumentBuilder final : public ZYNIXMLDOMDocumentBuilder
{
public:
    ZYNIDOMDocument_var Parse(const ZYNUnicodeString& iText) const override
    {
        const auto tree = std::make_shared<pugi::xml_document>();
        // pugixml copies the text, so the tree does not depend on the caller's string.
        if (!tree->load_buffer(iText.CStr(), iText.View().size(), pugi::parse_default, pugi::encoding_utf8))
            return {};
        // pugixml also loads text with several elements at the top, so they are counted here.
        if (std::count_if(tree->begin(), tree->end(), IsElement) != 1 || IsDeeperThan(*tree, kMaxDepth))
            return {};
        return Make<Document>(tree);
    }
};

} // namespace

ZYNHandle<ZYNIXMLDOMDocumentBuilder> CreateZYNIXMLDOMDocumentBuilder()
{
    return Make<DocumentBuilder>();
}
