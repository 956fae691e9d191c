/*
 * Tests the two property pages that show the attributes of an instance and of its reference in a
 * window, read-only. Both are created by name from the dictionary, which yields them only under a
 * switch, so every test but the first sets that switch before it calls Page. A page needs its
 * container before it accepts an object, and it then replaces its rows whenever another object is
 * set. The fixture supplies one instance whose reference carries an extension.
 */
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/ViewNode.h"

#include "platform/application/PanoroPage.h"
#include "platform/modeler/Module.h"

namespace {

constexpr const char* kInstancePage = "PropertyInstanceAttributesPanoroTabPage";
constexpr const char* kReferencePage = "PropertyReferenceAttributesPanoroTabPage";

class PanoroPages : public ApplicationTest
{
protected:
    PanoroPages()
    {
        CreateInstance("part.1", CreatePart("owner"), CreatePart("part", {{"Colour", "red"}}, {"TestCoating"}));
        _window->SetShown(true);
    }

    // Makes a new page on each call, so two pages of a test share nothing but the data.
    static auto Page(std::string_view iType)
    {
        return As<ZYNIPanoroPropertyTabPage>(ZYNDictionary::CreateComponent(iType));
    }

    ZYNDlgDialog* _window = new ZYNDlgDialog(ZYNGetMainWindow(), "Panoro");
};

TEST_F(PanoroPages, DoNotExistWithoutTheirSwitch)
{
    EXPECT_FALSE(ZYNDictionary::CreateComponent(kInstancePage));
    EXPECT_FALSE(ZYNDictionary::CreateComponent(kReferencePage));
}

TEST_F(PanoroPages, ShowAReferenceAndItsExtensionsReadOnly)
{
    WITH_SWITCHES("QUARTO_Attributes_LayoutInPanoro=1");
    const auto page = Page(kReferencePage);
    const ZYNBaseUnknown_var instance = Navigate("part.1");
    const ZYNPLMCEStamp stamp = Record("part").stamp;
    // Without a container there is nowhere to build, so the object is refused. The refused null
    // container below does not undo the valid one, as the next SetObject shows.
    EXPECT_EQ(page->SetObject(instance), E_FAIL);
    EXPECT_EQ(page->SetContainer(_window), S_OK);
    EXPECT_EQ(page->SetContainer(nullptr), E_FAIL);

    EXPECT_EQ(page->SetObject(instance), S_OK);
    // S_FALSE tells that nothing was rebuilt. A null object gets the same answer and leaves the
    // rows standing, which the texts below rely on.
    EXPECT_EQ(page->SetObject(instance), S_FALSE);
    EXPECT_EQ(page->SetObject(nullptr), S_FALSE);
    RunUntilIdle();
    SaveScreenshot(*_window->GetNative(), "panoro");
    EXPECT_EQ(_window->GetChildCount(), 2);
    EXPECT_EQ(TextOf("Name"), "part");
    EXPECT_EQ(TextOf("Colour"), "red");
    EXPECT_FALSE(IsEditable("Name"));
    EXPECT_FALSE(IsEditable("Colour"));
    // An unchanged stamp proves that showing the object has not written to it.
    EXPECT_EQ(Record("part").stamp, stamp);
}

TEST_F(PanoroPages, ShowNothingButAnInstanceOnTheInstancePage)
{
    WITH_SWITCHES("QUARTO_Attributes_LayoutInPanoro=1");
    const auto page = Page(kInstancePage);
    page->SetContainer(_window);

    // A reference is accepted on this page but produces no rows, so the result alone does not tell
    // whether something is shown.
    EXPECT_EQ(page->SetObject(Navigate("part")), S_OK);
    EXPECT_EQ(_window->GetChildCount(), 0);
    EXPECT_EQ(page->SetObject(Navigate("part.1")), S_OK);
    RunUntilIdle();
    EXPECT_EQ(TextOf("Label"), "part.1");
    EXPECT_FALSE(IsEditable("Label"));
}

TEST_F(PanoroPages, ShowWhatANodeOfAViewPresents)
{
    WITH_SWITCHES("QUARTO_Attributes_LayoutInPanoro=1");
    auto* const second = new ZYNDlgDialog(ZYNGetMainWindow(), "Second");
    second->SetShown(true);
    const auto instancePage = Page(kInstancePage);
    const auto referencePage = Page(kReferencePage);
    instancePage->SetContainer(_window);
    referencePage->SetContainer(second);

    // The node stands for both objects, and each page has to take the one of its own kind.
    EXPECT_EQ(instancePage->SetObject(Make<ViewNode>("part", "part.1")), S_OK);
    EXPECT_EQ(referencePage->SetObject(Make<ViewNode>("part", "part.1")), S_OK);
    RunUntilIdle();
    // Both windows are open at once, so each search is limited to one of them.
    EXPECT_EQ(TextOf(Find("Label", _window->GetNative())), "part.1");
    EXPECT_EQ(TextOf(Find("Name", second->GetNative())), "part");
}

TEST_F(PanoroPages, ShowOnlyTheObjectThatTheyHold)
{
    WITH_SWITCHES("QUARTO_Attributes_LayoutInPanoro=1");
    // This part has no extension, so Colour must vanish when the page moves on to it.
    CreateInstance("bracket.1", CreatePart("frame"), CreatePart("bracket"));
    const auto page = Page(kReferencePage);
    page->SetContainer(_window);

    page->SetObject(Navigate("part.1"));
    EXPECT_EQ(page->SetObject(Navigate("bracket.1")), S_OK);
    RunUntilIdle();
    EXPECT_EQ(FindAll("Name").size(), 1U);
    EXPECT_EQ(TextOf("Name"), "bracket");
    EXPECT_FALSE(IsOnScreen("Colour"));

    // A null in between must not make the page keep the old rows beside the new ones.
    page->SetObject(nullptr);
    page->SetObject(Navigate("part.1"));
    RunUntilIdle();
    EXPECT_EQ(FindAll("Name").size(), 1U);
    EXPECT_EQ(TextOf("Name"), "part");
}

} // namespace
