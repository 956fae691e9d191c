#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/String.h"

/// A node of a parsed document: an element, or a piece of text. It keeps its document alive.
class ZYNIDOMNode : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIDOMNode);
};

class ZYNIDOMElement;
using ZYNIDOMNode_var = ZYNHandle<ZYNIDOMNode>;
using ZYNIDOMElement_var = ZYNHandle<ZYNIDOMElement>;

class ZYNIDOMElement : public ZYNIDOMNode
{
    ZYN_DECLARE_INTERFACE(ZYNIDOMElement);

    virtual ZYNUnicodeString GetTagName() const = 0;
    /// Empty when the element has no such attribute.
    virtual ZYNUnicodeString GetAttribute(const char* iName) const = 0;
    /// Elements and texts in document order. Comments, and white space between elements, are no nodes.
    virtual ZYNList<ZYNIDOMNode_var> GetChildNodes() const = 0;
    /// The descendants of that tag, at any depth, in document order.
    virtual ZYNList<ZYNIDOMElement_var> GetElementsByTagName(std::string_view iTag) const = 0;
};

class ZYNIDOMDocument : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIDOMDocument);

    /// The root, which every document has.
    virtual ZYNIDOMElement_var GetDocumentElement() const = 0;
};

using ZYNIDOMDocument_var = ZYNHandle<ZYNIDOMDocument>;

/// The XML parser. It does not validate and passes over a document type declaration, so it expands no
/// declared entity and reads nothing but the text that it is given.
class ZYNIXMLDOMDocumentBuilder : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIXMLDOMDocumentBuilder);

    /// How many levels of elements a document may have, so that its readers can recurse.
    static constexpr int kMaxDepth = 64;

    /// The document in the text, whatever encoding it declares. Empty when the text is malformed, has no
    /// root or several, or is nested too deeply.
    virtual ZYNIDOMDocument_var Parse(const ZYNUnicodeString& iText) const = 0;
};

ZYNHandle<ZYNIXMLDOMDocumentBuilder> CreateZYNIXMLDOMDocumentBuilder();
