#include "tests/support/BadLayouts.h"

#include "platform/system/Files.h"
#include "platform/xml/DOM.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

ZYNIDOMElement_var RootOf(std::string_view iBytes)
{
    const auto document = CreateZYNIXMLDOMDocumentBuilder()->Parse(ZYNUnicodeString::BuildFromUTF8(iBytes));
    return document ? document->GetDocumentElement() : nullptr;
}

template <class Nodes>
ZYNListValZYNUnicodeString NamesOf(const Nodes& iNodes)
{
    ZYNListValZYNUnicodeString names;
    for (const auto& node : iNodes) {
        const ZYNIDOMElement_var element = As<ZYNIDOMElement>(node);
        names.Append(element ? element->GetAttribute("NAME") : "(text)");
    }
    return names;
}

} // namespace

TEST(Xml, ElementsGiveTheirChildrenAndDescendantsAndOutliveTheirDocument)
{
    const ZYNIDOMElement_var root = RootOf("\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?>\n"
                                           "<Root>\n  <!-- no node -->\n"
                                           "  <A NAME='Maße 🔩'><B><A NAME='&lt;&#233;&amp;'/></B></A>\n"
                                           "  words <a NAME='small'/> <A name='other case'/>\n</Root>");

    EXPECT_EQ(root->GetTagName(), "Root");
    EXPECT_THAT(NamesOf(root->GetChildNodes()), ElementsAre("Maße 🔩", "(text)", "small", ""));
    EXPECT_THAT(NamesOf(root->GetElementsByTagName("A")), ElementsAre("Maße 🔩", "<é&", ""));
    EXPECT_TRUE(root->GetElementsByTagName("Root").IsEmpty());
    EXPECT_EQ(RootOf("<A NAME='Ma\xdf'/>")->GetAttribute("NAME"), "Ma\uFFFD");
}

TEST(Xml, NestingIsAcceptedUpToTheLimit)
{
    std::string nested = "text";
    for (int level = 0; level < ZYNIXMLDOMDocumentBuilder::kMaxDepth; ++level)
        nested = "<A>" + nested + "</A>";

    EXPECT_TRUE(RootOf(nested));
    EXPECT_FALSE(RootOf("<A>" + nested + "</A>"));
}

TEST(Xml, ABadFileIsRefusedOrReadWithoutExpandingAnything)
{
    for (const BadLayout& bad : ListBadLayouts("first", "second")) {
        SCOPED_TRACE(bad.name);
        const TemporaryFolder folder;
        const ZYNIDOMElement_var root = RootOf(ZYNReadFile(ZYNFilePath(bad.WriteTo(folder, "bad.xml"))).value_or(""));

        ASSERT_EQ(bool(root), bad.parses);
        if (!root)
            continue;
        EXPECT_THAT(NamesOf(root->GetElementsByTagName("TabPage")),
                    ElementsAre(testing::AnyOf("Page", "&e;", "&e9;", "Ma\uFFFD\uFFFD\uFFFD")));
        EXPECT_THAT(NamesOf(root->GetElementsByTagName("Attribute")), ElementsAre("first", "second"));
    }
}
