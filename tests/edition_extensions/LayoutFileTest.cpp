/*
 * Checks how ZYNEPLMEditAttribute and LayoutFiles name, find and parse the layout files of a type,
 * and how a parsed layout is read for grid places and tab pages. The fixture points the
 * installation variable at two folders, A and B, below a temporary one; Put writes files into them
 * that carry their own name in the root. NameOf then tells which of these files a call has picked.
 */
#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "tests/support/BadLayouts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Reader = ZYNEPLMEditAttribute;
using LayoutFiles::kCreate;
using LayoutFiles::kWrite;

/// Two installations, A and B, and the type Bolt below the maker-delivered Part.
class LayoutFile : public testing::Test
{
protected:
    static ZYNIType_var Define(const ZYNTypeDefinition& iType)
    {
        return ZYNGlobalFunctions::GetTypeDictionary().DefineType(iType);
    }

    /// Writes a layout that can be told by its root's name.
    ZYNUnicodeString Put(const std::string& iPath, const std::string& iName) const
    {
        return _folder.Write(iPath, "<CustoLayout NAME='" + iName + "'/>");
    }

    static std::string Installed(const std::string& iInstallation, const std::string& iFile)
    {
        return iInstallation + "/resources/PLMCustoLayout/" + iFile;
    }

    // A layout that was not found is told by "none", so that one comparison covers both outcomes.
    static ZYNUnicodeString NameOf(const ZYNIDOMElement_var& iRoot)
    {
        return iRoot ? LayoutElement(iRoot).GetName() : "none";
    }

    // Goes through the reader's normal way in, naming the written file by its full path as a
    // custom dialog would be named. Each call overwrites the same file.
    ZYNIDOMElement_var Parse(std::string_view iText) const
    {
        return Reader::ReadOwnLayout(_bolt, kWrite, _folder.Write("text.xml", iText));
    }

    const std::string _own = "Bolt_AttributeEditionLayout_Write.xml";
    // The order of the members counts: the variable below is built from the folder's path, and the
    // types need the runtime.
    TemporaryFolder _folder;
    ScopedVariable _installation{"ZYNInstallPath", (_folder.Path() + "/A;" + _folder.Path() + "/B").CStr()};
    ScopedVariable _noCustomDirectory{"CustoLayoutPath", ""};
    ZYNRuntime _runtime;
    ZYNIType_var _part = Define({.name = "Part", .makerDelivered = true, .attributes = {{.name = "A"}, {.name = "B"}}});
    ZYNIType_var _bolt = Define({.name = "Bolt", .parent = "Part", .attributes = {{.name = "C"}}});
};

} // namespace

TEST_F(LayoutFile, EachToolkitHasItsOwnFileAndContextForAMode)
{
    // Cuts off the common start of the file name and adds the context. Where a variant has no
    // context, the text ends in a blank, as in ".xml ".
    const auto describe = [&](LayoutFiles::Variant iVariant) {
        return *LayoutFiles::OwnName(_bolt, iVariant).After("Bolt_AttributeEditionLayout") + " " + iVariant.context;
    };
    const struct
    {
        const char *mode, *lookUp, *classic, *widget;
    } cases[] = {
        {"Creation", "_Create.xml CREATE", "_Create.xml CREATE", "_Create.xml CREATE"},
        {"Edition", "_Write.xml WRITE", "_Write.xml WRITE", "_Write.xml WRITE"},
        {"Browse", "_Write.xml WRITE", ".xml CREATE", "_Write.xml WRITE"},
        {"EditionLive", ".xml ", "_Write.xml WRITE", "_Write.xml WRITE"},
        {"CreationExt", ".xml ", ".xml CREATE", ".xml CREATE"},
    };
    for (const auto& [mode, lookUp, classic, widget] : cases) {
        EXPECT_EQ(describe(LayoutFiles::VariantForLookUp(mode)), lookUp) << mode;
        EXPECT_EQ(describe(LayoutFiles::VariantForClassicPage(mode)), classic) << mode;
        EXPECT_EQ(describe(LayoutFiles::VariantForWidgetPage(mode)), widget) << mode;
    }
}

TEST_F(LayoutFile, TheFirstInstallationWithAReadableFileWinsUnlessACustomDirectoryIsSet)
{
    Put(Installed("B", _own), "second");
    // The maker's file goes by the name of the maker-delivered ancestor, Part, and not by that of
    // Bolt. Its name has a letter outside ASCII, which must survive writing and parsing.
    Put(Installed("B", "Part_AttributeEditionLayoutKQ_Write.xml"), "Maße");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, "")), "second");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kCreate, "")), "none");
    EXPECT_EQ(NameOf(Reader::ReadMakerLayout(_bolt, kWrite)), "Maße");

    // A precedes B in the variable, so its file now hides the one in B. Until here A had none, and
    // the search went on to B.
    Put(Installed("A", _own), "first");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, "")), "first");

    const ScopedVariable custom("CustoLayoutPath", (_folder.Path() + "/custom").CStr());
    // The custom directory replaces the installations and is not merely searched first: both still
    // hold the file, and neither is used.
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, "")), "none");
    Put("custom/" + _own, "custom");
    Put("custom/Dialog.xml", "dialog");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, "")), "custom");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, "Dialog.xml")), "dialog");
}

TEST_F(LayoutFile, UnderACustomDirectoryTheReaderFindsWhatTheLookUpFinds)
{
    const ScopedVariable custom("CustoLayoutPath", (_folder.Path() + "/custom").CStr());
    // Each step compares the reader with the look-up, which would otherwise promise a layout that
    // cannot be read, or hide one that can.
    const auto readsMakersFile = [&] {
        const bool reads = bool(Reader::ReadMakerLayout(_bolt, kWrite));
        EXPECT_EQ(reads, LayoutFiles::ExistsFor(_bolt, kWrite));
        return reads;
    };
    // Beside the customer's own files the maker's one is not found. Even under a custom directory
    // it has to lie in the usual resources folder.
    Put("custom/Part_AttributeEditionLayoutKQ_Write.xml", "beside");
    EXPECT_FALSE(readsMakersFile());
    Put("custom/resources/PLMCustoLayout/Part_AttributeEditionLayoutKQ_Write.xml", "maker");
    EXPECT_TRUE(readsMakersFile());

    // A custom dialog's relative name lies in the directory; an absolute one is where it says.
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, Put("elsewhere/Dialog.xml", "absolute"))), "absolute");
}

TEST_F(LayoutFile, OnlyACustomDialogsNameLeadsOutOfTheLayoutFolder)
{
    // Creates the layout folder itself, so that a path going up from it would really lead to the
    // two files written next.
    Put(Installed("A", "keep"), "");
    const ZYNUnicodeString outside = Put("A/resources/Out_AttributeEditionLayout_Write.xml", "outside");
    Put("A/resources/Out_AttributeEditionLayoutKQ_Write.xml", "outside");

    // Both files exist one level up, so "none" can only mean that the type's name was refused.
    // This has to hold for either kind of slash.
    for (const char* name : {"../Out", "..\\Out"}) {
        const ZYNIType_var type = Define({.name = name, .makerDelivered = true});
        EXPECT_EQ(NameOf(Reader::ReadOwnLayout(type, kWrite, "")), "none");
        EXPECT_EQ(NameOf(Reader::ReadMakerLayout(type, kWrite)), "none");
        EXPECT_FALSE(LayoutFiles::ExistsFor(type, kWrite));
    }

    // A list that ends in a separator is not used at all: the file put into A next is a valid one,
    // and still nothing is found. The absolute name of a dialog does not depend on the list and
    // goes on working.
    const ScopedVariable rejected("ZYNInstallPath", (_folder.Path() + "/A;").CStr());
    Put(Installed("A", _own), "own");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, "")), "none");
    EXPECT_EQ(NameOf(Reader::ReadOwnLayout(_bolt, kWrite, outside)), "outside");
}

TEST_F(LayoutFile, ABadFileFailsOrYieldsARootWhosePlacesAreNotNegative)
{
    for (const BadLayout& bad : ListBadLayouts("A", "B")) {
        SCOPED_TRACE(bad.name);
        const TemporaryFolder folder;
        // Starts with a root from another text, which a failing parse has to clear and not leave
        // standing.
        ZYNIDOMElement_var root = Parse("<Stale/>");

        EXPECT_EQ(Reader::ParseLayoutText(bad.WriteTo(folder, "bad.xml"), root, true), bad.parses ? S_OK : E_FAIL);
        ASSERT_EQ(bool(root), bad.parses);
        if (!root)
            continue;
        for (const ZYNIDOMElement_var& row : root->GetElementsByTagName(LayoutTag::kAttribute))
            EXPECT_GE(Reader::PlaceOf(LayoutElement(row)).row, 0);
    }
}

TEST_F(LayoutFile, AnElementLiesWhereFourNumbersSayOrElseOnItsOwnRow)
{
    // The attribute is the second element of its page, after the separator, and the text between
    // them does not count. So its own row is 2.
    const Reader::GridPlace ownRow = {2, 0, 1, 1};
    const std::pair<std::string, Reader::GridPlace> cases[] = {
        {"5,1,1,3", {5, 1, 1, 3}},
        {" 5, +1,,2px,3,", {5, 1, 2, 3}},
        {"5,x,1,1", {5, 0, 1, 1}},
        {"65541,32767,1,-65535", {5, 32767, 1, 1}},
        {"", ownRow},
        {"5,1,1", ownRow},
        {"5,1,1,1,1", ownRow},
        {"5,1,1,-1", ownRow},
        {"32768,1,1,1", ownRow},
        {"99999999999999999999999,1,1,1", ownRow},
    };
    for (const auto& [text, place] : cases) {
        const LayoutElement page(Parse("<TabPage> <Separator/> text <Attribute GRIDLAYOUT='" + text + "'/></TabPage>"));
        EXPECT_EQ(Reader::PlaceOf(page.ListChildren().at(1)), place) << text;
    }
}

TEST_F(LayoutFile, APageWithoutAnAttributeLeftToClaimIsSkipped)
{
    const std::string pages = R"(
        <TabPage NAME='claims A only'><Attribute NAME='?'/><Attribute NAME='A'/><Attribute NAME='B'/></TabPage>
        <TabPage NAME='A again'><Attribute NAME='A'/></TabPage>
        <TabPage NAME='framed'><AttributesFrame><Attribute NAME='B'/></AttributesFrame></TabPage>
        <TabPage NAME='too deep'>
          <AttributesFrame><AttributesFrame><Attribute NAME='C'/></AttributesFrame></AttributesFrame>
        </TabPage>
        <TabPage NAME='no row'><Type/><Separator NAME='C'/><Attribute NAME='##type##'/></TabPage>
        <MainTabPage NAME='no page'/>)";
    ZYNListValZYNUnicodeString skipped;
    const auto list = [&](const ZYNIDOMElement_var& iRoot) {
        return Reader::ListSkippedTabPages(iRoot, _bolt->ListAttributes(), skipped);
    };

    EXPECT_EQ(list(Parse("<CustoLayout>" + pages + "</CustoLayout>")), S_OK);
    EXPECT_THAT(skipped, ElementsAre("A again", "too deep", "no row"));
    // Under another root no pages are looked for. The call succeeds and empties the list of the
    // call before.
    EXPECT_EQ(list(Parse("<Other>" + pages + "</Other>")), S_OK);
    EXPECT_THAT(skipped, ElementsAre());
    EXPECT_EQ(list(nullptr), E_INVALIDARG);
}
