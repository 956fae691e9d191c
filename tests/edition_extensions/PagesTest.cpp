/*
 * Checks the attribute editor from the outside, by opening pages for an object and comparing what
 * stands on the screen. The fixture defines a small type hierarchy and points ZYNInstallPath at a
 * temporary folder, so a test first writes its layouts, preferences or dialogs and then opens the
 * editor. ShowClassic builds the classic pages in _tabs, and Tabs reads them back as text by
 * selecting one after the other. Other tests open the widget variant with Show and look at its
 * expanders, so that one layout can be compared in both.
 */
#include "core/ZYNPLMAttributeUtilities.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "tests/support/BadLayouts.h"
#include "tests/widget_frames/RowsFixture.h"
#include "widget_frames/DisplayPreferences.h"

#include "platform/application/KnowledgeDialogs.h"
#include "platform/dialogs/Windows.h"
#include "platform/plm/SetupData.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using testing::ElementsAre;
using Services = ZYNPLMEditAttributeServices;

namespace {

// B comes before A in the text but has the higher column, so the place on the page shows whether
// the grid numbers are obeyed. Unknown is no attribute of Bolt: the frame Empty and the tab
// Nothing hold nothing else and must not appear. E is placed nowhere and therefore has to turn up
// on the main page.
constexpr const char* kLayout = R"(
    <CustoLayout>
      <MainTabPage NAME="Main"/>
      <Type/>
      <TabPage NAME="Sizes">
        <Attribute NAME="B" GRIDLAYOUT="0,2,1,1" COMMENT="Beside A"/>
        <Attribute NAME="A" GRIDLAYOUT="0,0,1,1"/>
        <Separator NAME="More"/>
        <AttributesFrame NAME="Boxed" VISIBILITY="Show" GRIDLAYOUT="5,0,1,4"><Attribute NAME="C"/></AttributesFrame>
        <AttributesFrame NAME="Empty" VISIBILITY="Show"><Attribute NAME="Unknown"/></AttributesFrame>
      </TabPage>
      <TabPage NAME="Nothing"><Attribute NAME="Unknown"/></TabPage>
      <TabPage NAME="Rest"><AttributesFrame NAME="Bare"><Attribute NAME="D"/></AttributesFrame></TabPage>
    </CustoLayout>)";

/// The type Bolt, with the attributes A to E, below the maker-delivered Item.
class Pages : public RowsFixture
{
protected:
    // The folder and the variable that names it are members, so both are ready before this body
    // writes the first file.
    Pages()
    {
        // Item is defined first, because Bolt names it as its parent and takes A and B from it.
        Define({.name = "Item", .makerDelivered = true, .attributes = {{.name = "A"}, {.name = "B"}}});
        Define({.name = "Bolt",
                .parent = "Item",
                .displayName = "Hex bolt",
                .attributes = {{.name = "C"}, {.name = "D"}, {.name = "E", .displayName = "A much longer name"}}});
        // Sizes and Main get a translated title and Rest gets none, so a test sees both the
        // translation and the plain name. The classic main page uses the translation "First",
        // whereas the expander of the widget variant keeps "Main".
        _folder.Write("resources/catalogs/Bolt_AttributeEditionLayout.msg", "Sizes = \"All sizes\"\nMain = \"First\"");
        _dialog->Attach4Sides(_tabs);
        _dialog->SetRectDimensions({.width = 700, .height = 400});
    }

    // Gives an editable proxy of a new object on each call, so several can live in one test. The
    // counter rises before it is used, which makes the first id bolt1.
    ZYNIInstance_var Bolt(ZYNListValZYNString iExtensions = {})
    {
        const ZYNString id = "bolt" + ZYNUnicodeString::BuildFromNum(++_bolts);
        return ProxyOf(Create({.id = id, .type = "Bolt", .extensions = std::move(iExtensions)}));
    }

    // The path is relative, so that a test can also write the file into a folder other than
    // _folder.
    static std::string Installed(const std::string& iName) { return "resources/PLMCustoLayout/" + iName + ".xml"; }
    void Install(const std::string& iName, std::string_view iLayout) const { _folder.Write(Installed(iName), iLayout); }

    // Without a parent the pages go into whatever _tabs points to at the time of the call, so a
    // test may replace the container beforehand. The dialog is shown and the event loop emptied
    // before the return, because positions and visibility mean nothing earlier.
    ZYNDialog* ShowClassic(const ZYNIInstance_var& iProxy, const char* iMode = EditMode::kEdition,
                           ZYNDialog* iParent = nullptr)
    {
        ZYNDialog* const frame = Services::EditPLMObject(iParent ? iParent : _tabs, iProxy, iMode);
        _dialog->SetVisibility(ZYNDlgVisibility::Shown);
        RunUntilIdle();
        return frame;
    }

    /// Each tab that is shown, as its title and then those of the given fields that lie on it.
    std::vector<std::string> Tabs(std::initializer_list<const char*> iFields = {"A", "B", "C", "D", "E"})
    {
        std::vector<std::string> tabs;
        for (int index = 0; index < _tabs->GetPageCount(); ++index) {
            const ZYNDlgTabPage& page = *_tabs->GetTabPage(index);
            if (!page.IsShown())
                continue;
            // The page is brought to the front before its fields are looked up. This leaves the
            // last shown page selected when the function returns.
            _tabs->SetSelectedPage(index);
            RunUntilIdle();
            // A page titled First that holds E alone becomes "First: E", and a page with none of
            // the fields keeps just its title and colon.
            tabs.push_back(std::string(page.GetTitle().View()) + ":");
            for (const char* field : iFields)
                if (TryFind(field, page.GetNative()))
                    tabs.back() += std::string(" ") + field;
        }
        return tabs;
    }

    static std::vector<std::string> TextsOf(std::string_view iName)
    {
        std::vector<std::string> texts;
        for (const QWidget* widget : FindAll(iName))
            texts.push_back(TextOf(*widget));
        return texts;
    }

    // Global coordinates make fields comparable even when they lie in different frames or
    // expanders.
    static QPoint PlaceOf(std::string_view iField) { return FindField(iField).mapToGlobal(QPoint()); }

    // Asks for the page titles without building a page. An object without a layout also answers
    // S_OK, with an empty list.
    static ZYNListValZYNUnicodeString SubEditors(const ZYNIInstance_var& iProxy)
    {
        ZYNListValZYNUnicodeString titles;
        EXPECT_EQ(Services::GetSubEditors(iProxy, titles, {}, /*iWithExtensions=*/true), S_OK);
        return titles;
    }

    TemporaryFolder _folder;
    // Has to stand after _folder, whose path it reads while it is initialised. Members are
    // destroyed in reverse, so it also ends before the folder does.
    ScopedVariable _installation{"ZYNInstallPath", _folder.Path().CStr()};
    ZYNDlgDialog* _dialog = new ZYNDlgDialog(nullptr, "Dialog");
    ZYNDlgTabContainer* _tabs = new ZYNDlgTabContainer(_dialog, "Tabs");
    int _bolts = 0;
};

} // namespace

TEST_F(Pages, TheDefaultPageIsMarkedAndBuildingItAgainReplacesIt)
{
    const ZYNIInstance_var proxy = Bolt();
    EXPECT_EQ(ShowClassic(proxy)->GetLongHelpIconName(), "EditPLMObjectWithoutCusto");
    EXPECT_EQ(TextOf("ProxyTypeEditor"), "Hex bolt");

    // The second call must not add a page or a second field A. The value typed afterwards reaches
    // the proxy, which shows that the field left over is connected.
    ShowClassic(proxy);
    EXPECT_THAT(Tabs(), ElementsAre("Hex bolt: A B C D E"));
    EXPECT_EQ(FindAll("A").size(), 1U);
    Enter("A", "typed");
    EXPECT_EQ(proxy->GetValue("A")->AsString(), "typed");
}

// The dialog's size hint is the measure here, since the constructor has already set the width
// itself to 700.
TEST_F(Pages, AScrolledPageTakesAFixedWidthFromItsNumberOfRows)
{
    constexpr int kFixedWidth = 700;
    // Each limit is tested from both sides: creation scrolls from 15 rows and live edition from
    // 25. A number in MaxNumberAttrToDisplay replaces both limits, so 10 rows are enough with
    // "10". Neither "0" nor "many" counts as a limit: 14 and 24 rows stay narrow, as they do
    // without the variable.
    const struct
    {
        const char* mode;
        int attributes;
        const char* rowsPerPage;
        bool wide;
    } cases[] = {
        {EditMode::kCreation, 15, nullptr, true},    {EditMode::kCreation, 14, nullptr, false},
        {EditMode::kEditionLive, 25, nullptr, true}, {EditMode::kEditionLive, 24, nullptr, false},
        {EditMode::kCreation, 10, "10", true},       {EditMode::kEditionLive, 10, "10", true},
        {EditMode::kCreation, 14, "0", false},       {EditMode::kEditionLive, 24, "many", false},
    };
    for (const auto& [mode, attributes, rowsPerPage, wide] : cases) {
        const ScopedVariable variable("MaxNumberAttrToDisplay", rowsPerPage);
        ZYNList<ZYNAttributeDefinition> definitions;
        for (int attribute = 1; attribute <= attributes; ++attribute)
            definitions.Append({.name = "L" + ZYNUnicodeString::BuildFromNum(attribute)});
        const ZYNIInstance_var proxy = Sample(definitions);
        // Every case gets an empty container, so the size hint comes from its own page and not
        // from a wider one built before. The new one is stored in _tabs before the old one is
        // discarded.
        std::exchange(_tabs, new ZYNDlgTabContainer(_dialog, "Tabs"))->Discard();
        ShowClassic(proxy, mode);
        // The page is found by the name of the type with "TabPage" appended, and its only child
        // must be the scrolling container.
        const ZYNDialog* const container = _tabs->FindTabPage(proxy->Type()->Name() + "TabPage")->GetOnlyChild();
        ASSERT_EQ(container->GetName(), "EditionContainerforAttributeFrameTab");
        EXPECT_EQ(_dialog->GetNative()->sizeHint().width() >= kFixedWidth, wide) << mode << " " << attributes;
    }
}

TEST_F(Pages, OutsideATabContainerTheDefaultPageServesWithALightThatFollowsTheChecks)
{
    // The type does have a layout, yet the frame expected below is the one of the default page,
    // because the parent is no tab container.
    Install("TestPart_AttributeEditionLayout_Write", "<CustoLayout/>");
    auto* const parent = new ZYNDlgFrame(_dialog, "Parent", ZYNDlgStyle::PlainFrame);
    // ShowClassic is given its own parent from here on, so it does not reach for the discarded
    // container.
    _tabs->Discard();
    ZYNDialog* const frame = ShowClassic(ProxyOf(CreatePart("part")), EditMode::kEdition, parent);
    SaveScreenshot(*_dialog->GetNative(), "classic-default-page");

    ASSERT_EQ(frame->GetName(), "EditionFrameforAttribute");
    // A negative count breaks a rule of the attribute, and the light has to turn red without any
    // attempt to save.
    Enter("Count", "-1");
    EXPECT_EQ(frame->FindChild("QELPLMLabel")->GetIconName(), "I_RedLight");
}

TEST_F(Pages, OlderLevelsNameTheFrameAlikeForEveryTypeAndGiveLabelsNoMenu)
{
    const ZYNIInstance_var proxy = Bolt();
    // The levels come in pairs around each change: the type's name joins the frame's name between
    // 13 and 14, and the label with a menu appears between 17 and 18.
    for (const auto& [level, name, hasMenu] :
         {std::tuple(13, "EditionFrameforAttribute", false), std::tuple(14, "EditionFrameforAttributeBolt", false),
          std::tuple(17, "EditionFrameforAttributeBolt", false),
          std::tuple(18, "EditionFrameforAttributeBolt", true)}) {
        // The level must be set before the frame is built, since the names are given during the
        // building.
        ReplayLevel(level);
        const ZYNDialog* const frame = Services::EditPLMObject(_dialog, proxy, EditMode::kEdition, proxy->Type());
        EXPECT_EQ(frame->GetName(), name) << level;
        EXPECT_EQ(frame->FindChild("NLSAttributeNameLabelA") != nullptr, hasMenu) << level;
    }
}

TEST_F(Pages, ALongNameGivesWayToTheValuesWithOrWithoutItsMenu)
{
    const std::string longName =
        "Rope diameter at the drum, measured under the rated load before the first use and again after "
        "every hundred hours of service by the inspector on duty";
    Define({.name = "Winch",
            .attributes = {{.name = "Rope", .displayName = longName}, {.name = "Load", .type = "Integer"}}});
    const ZYNIInstance_var proxy = ProxyOf(Create({.id = "winch", .type = "Winch"}));
    // 17 builds the labels without a menu and 18 with one, and both must shorten the name in the
    // same way.
    for (const int level : {17, 18}) {
        ReplayLevel(level);
        ShowClassic(proxy);
        // Climbs from the field until the parent is the scroll area. The widget reached is the
        // viewport, so its rectangle is the part that the user sees.
        const QWidget* view = FindField("Rope").parentWidget();
        while (!qobject_cast<const QScrollArea*>(view->parentWidget()))
            view = view->parentWidget();
        // A maximum of 0 means that there is nothing to scroll to sideways, so the long name has
        // not widened the page.
        EXPECT_EQ(qobject_cast<const QScrollArea*>(view->parentWidget())->horizontalScrollBar()->maximum(), 0);
        const QRect rope(FindField("Rope").mapTo(view, QPoint()), FindField("Rope").size());
        const QRect load(FindField("Load").mapTo(view, QPoint()), FindField("Load").size());
        EXPECT_EQ(rope.x(), load.x()) << level;
        EXPECT_TRUE(view->rect().contains(rope) && view->rect().contains(load)) << level;

        // The key is the label's full text and not the shortened one on the screen, so the long
        // label can still be looked up by its name.
        std::map<std::string, const QWidget*> labels;
        for (const QWidget* label : FindAll("NLSAttributeNameLabel"))
            labels[TextOf(*label)] = label;
        // This has to stop the test on a wrong count, because the index operator of a map would
        // add a null pointer for a missing label.
        ASSERT_EQ(labels.size(), 2U);
        // The shortened label hands its full text to the tooltip, while one that fits has no
        // tooltip.
        EXPECT_THAT(ShownTextOf(*labels[longName]), testing::EndsWith("…")) << level;
        EXPECT_EQ(TooltipOf(*labels[longName]), longName) << level;
        EXPECT_EQ(ShownTextOf(*labels["Load"]), "Load") << level;
        EXPECT_EQ(TooltipOf(*labels["Load"]), "") << level;
    }
}

TEST_F(Pages, AFailedInitialisationReplacesTheCreationPagesAlone)
{
    const ZYNIInstance_var proxy = Bolt();
    // The message travels as an attribute of the proxy. Its blank line yields no label of its own,
    // so the three lines become two labels.
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kInitBLFailed, "No number is free.\n\nAsk again.", proxy);

    ShowClassic(proxy, EditMode::kCreation);
    EXPECT_THAT(TextsOf("ErrorLabel"), ElementsAre("No number is free.", "Ask again."));
    ShowClassic(proxy, EditMode::kEdition);
    // The error page from the creation is still there, with a title and no fields. The edition
    // ignores the message and adds its usual page beside it.
    EXPECT_THAT(Tabs(), ElementsAre("Hex bolt:", "Hex bolt: A B C D E"));
}

TEST_F(Pages, ALayoutGivesClassicPagesWithTheMainOneFirst)
{
    Install("Bolt_AttributeEditionLayout_Write", kLayout);
    const ZYNIInstance_var proxy = Bolt();
    // Built twice, so that the list of tabs below would show any page left over from the first
    // time.
    ShowClassic(proxy);
    EXPECT_EQ(ShowClassic(proxy), _tabs->GetTabPage(0));
    EXPECT_TRUE(IsOnScreen("ProxyTypeEditor"));
    // Nothing has disappeared, since its single attribute is unknown. C counts for its tab
    // although it lies in a frame, and E, which the layout leaves out, is on the main page.
    EXPECT_THAT(Tabs(), ElementsAre("First: E", "All sizes: A B C", "Rest: D"));
    EXPECT_THAT(SubEditors(proxy), ElementsAre("First", "All sizes", "Rest"));

    // Tabs has left the last page in front, so the one with A and B must be selected again before
    // their places are compared.
    _tabs->SetSelectedPage(1);
    RunUntilIdle();
    SaveScreenshot(*_dialog->GetNative(), "classic-layout");
    EXPECT_EQ(PlaceOf("A").y(), PlaceOf("B").y());
    EXPECT_LT(PlaceOf("A").x(), PlaceOf("B").x());
    EXPECT_THAT(FindField("B").toolTip().toStdString(), testing::HasSubstr("Beside A"));
    // The number in a name is the position among the children of the tab, counted from 0: B is 0,
    // A is 1, the separator 2, Boxed 3 and Empty 4. Moving an element in kLayout changes these
    // names.
    EXPECT_EQ(TextOf(Find<QLabel>("AttributeSeparator2")), "More");
    EXPECT_EQ(Find<QGroupBox>("AttributesFrame3").title(), "Boxed");
    EXPECT_FALSE(IsOnScreen("AttributesFrame4"));
}

TEST_F(Pages, ALayoutGivesExpandersWhoseEditorsLineUp)
{
    Install("Bolt_AttributeEditionLayout_Write", kLayout);
    const ZYNIInstance_var proxy = Bolt({"TestCoating"});
    Show(proxy);
    SaveScreenshot(Find("TestWindow"), "widget-layout");

    EXPECT_THAT(TextsOf("Bolt_MainExpanderInCusto"), ElementsAre("Main"));
    EXPECT_THAT(TextsOf("Bolt_Expander"), ElementsAre("All sizes", "Rest"));
    // The widget variant names a frame after its NAME, where the classic page uses its position.
    EXPECT_EQ(Find<QGroupBox>("AttributesFrameBoxed").title(), "Boxed");
    EXPECT_FALSE(IsOnScreen("AttributesFrameEmpty"));
    // These fields lie in different expanders than A, yet all editors must begin at the same x.
    for (const char* field : {"D", "E", "Colour"})
        EXPECT_EQ(PlaceOf(field).x(), PlaceOf("A").x()) << field;
    // Without a layout of its own, the extension joins the main expander.
    EXPECT_LT(PlaceOf("Colour").y(), PlaceOf("A").y());
}

TEST_F(Pages, HiddenAttributesAndCollapsedExpandersStaySoAndAnExtensionMayHaveItsOwn)
{
    Install("Bolt_AttributeEditionLayout_Write", kLayout);
    Install("TestCoating_AttributeEditionLayout_Write",
            "<CustoLayout><TabPage NAME='Paint'><Attribute NAME='Colour'/></TabPage></CustoLayout>");
    const ZYNIInstance_var proxy = Bolt({"TestCoating"});
    // D is the only attribute in Rest, so hiding it removes that expander. The list of sub-editors
    // does not look at this preference and still names Rest.
    DisplayPreferences::HideAttribute(proxy, "D");
    // The key is made of the expander's name and its translated title, so "Sizes" would not match.
    // The collapsed expander keeps its title on the screen and hides only its fields.
    DisplayPreferences::SetExpanderCollapsed("Bolt_ExpanderAll sizes", true);
    Show(proxy);

    EXPECT_THAT(TextsOf("Bolt_Expander"), ElementsAre("All sizes", "Paint"));
    EXPECT_FALSE(IsOnScreen("A"));
    EXPECT_TRUE(IsOnScreen("TestCoating_MainExpanderInCusto"));
    EXPECT_THAT(SubEditors(proxy), ElementsAre("First", "All sizes", "Rest", "TestCoating", "Paint"));
}

TEST_F(Pages, TheMakersLayoutServesUntilTheTypeHasItsOwnOrACustomDialog)
{
    // These layouts have no MainTabPage, so the main page is titled with the display name of the
    // type and not with "First".
    const auto page = [](const std::string& iTitle) {
        return "<CustoLayout><TabPage NAME='" + iTitle + "'><Attribute NAME='A'/></TabPage></CustoLayout>";
    };
    const ZYNIInstance_var proxy = Bolt();
    EXPECT_THAT(SubEditors(proxy), ElementsAre());

    // The file belongs to Item and is marked as the maker's by KQ in its name. Bolt has no file
    // yet and inherits it: A moves to the new page and the other four stay on the main one.
    Install("Item_AttributeEditionLayoutKQ_Write", page("Maker"));
    ShowClassic(proxy);
    EXPECT_TRUE(IsOnScreen("ProxyTypeEditor"));
    EXPECT_THAT(Tabs(), ElementsAre("Hex bolt: B C D E", "Maker: A"));

    // Once Bolt has its own file the two are not merged, and Maker is gone from the list.
    Install("Bolt_AttributeEditionLayout_Write", page("Own"));
    EXPECT_THAT(SubEditors(proxy), ElementsAre("Hex bolt", "Own"));
}

TEST_F(Pages, TheCustomDialogOfATypeAboveTakesThePlaceOfTheTypesFile)
{
    Install("Bolt_AttributeEditionLayout_Write", kLayout);
    const ZYNUnicodeString dialog = _folder.Write(
        "dialog.xml", "<CustoLayout><TabPage NAME='Chosen'><Attribute NAME='E'/></TabPage></CustoLayout>");
    // The dialog is registered for Item and the object is a Bolt. It still wins over the file
    // installed for Bolt, so none of the tabs of kLayout may show up.
    ZYNSetupDataGlobalFunctions::DefineResourceItem(
        {.resource = "CustoLayoutResources|EditFileAssoc", .plmType = "Item", .value = dialog});

    ShowClassic(Bolt());
    EXPECT_THAT(Tabs(), ElementsAre("Hex bolt: A B C D", "Chosen: E"));
}

TEST_F(Pages, AnAttributePlacedTwiceDoesNotTakeTheMainPageOffTheList)
{
    // Item has two attributes, and this layout has two entries that both name A. Comparing the
    // bare numbers, 2 and 2, would suggest that nothing is left over, but B is still unplaced and
    // needs the main page.
    Install("Item_AttributeEditionLayout_Write",
            "<CustoLayout><TabPage NAME='Twice'><Attribute NAME='A'/><Attribute NAME='A'/></TabPage></CustoLayout>");
    EXPECT_THAT(SubEditors(ProxyOf(Create({.id = "item", .type = "Item"}))), ElementsAre("Item", "Twice"));
}

TEST_F(Pages, NoBadLayoutCostsAnAttribute)
{
    const ZYNIInstance_var proxy = Bolt();
    for (const BadLayout& bad : ListBadLayouts("A", "B")) {
        SCOPED_TRACE(bad.name);
        // Each layout gets a folder of its own, so no file from the pass before is in the way. The
        // variable declared after it hides the fixture's path for this pass and ends before the
        // folder.
        const TemporaryFolder folder;
        bad.WriteTo(folder, Installed("Bolt_AttributeEditionLayout_Write"));
        const ScopedVariable installation("ZYNInstallPath", folder.Path().CStr());

        // The classic pages of the pass before have fields with the same names, so they must be
        // out of sight when the widgets are searched.
        _dialog->SetVisibility(ZYNDlgVisibility::Hidden);
        Show(proxy);
        for (const char* field : {"A", "B", "C", "D", "E"})
            EXPECT_TRUE(IsEditable(field)) << field;
        // kOutsideText must not reach a title, whatever the layout refers to.
        for (const std::string& title : TextsOf("Bolt_Expander"))
            EXPECT_THAT(title, testing::Not(testing::HasSubstr(kOutsideText)));

        std::exchange(_tabs, new ZYNDlgTabContainer(_dialog, "Tabs"))->Discard();
        ShowClassic(proxy);
        // The added space lets the last field match as well: "Hex bolt: D E" has to contain " E "
        // with a space on both sides. With those spaces, a letter inside a word of a title is not
        // taken for a field.
        const ZYNUnicodeString tabs = Join(Tabs(), " | ") + " ";
        for (const char* field : {" A ", " B ", " C ", " D ", " E "})
            EXPECT_TRUE(tabs.Contains(field)) << tabs;
        EXPECT_FALSE(tabs.Contains(kOutsideText));
    }
}

TEST_F(Pages, TheDefaultGridFillsItsColumnGroupsOneAfterTheOther)
{
    const ZYNIInstance_var proxy = Bolt();
    DisplayPreferences::HideAttribute(proxy, "B");
    _grid->SetConstraints(Services::EditVidPLMObject(_grid, {proxy}, EditMode::kEdition, 2, {}, false), {});
    RunUntilIdle();

    // The hidden attribute counts for the length of a group: A, C and D, then E.
    EXPECT_FALSE(IsOnScreen("B"));
    // Five attributes in two groups make a length of three, rounded up. Counting only the four
    // visible ones would give two and move D into the second group.
    EXPECT_EQ(PlaceOf("D").x(), PlaceOf("A").x());
    EXPECT_EQ(PlaceOf("E").y(), PlaceOf("A").y());

    // Zero groups is refused as an invalid argument.
    ZYNVidWidget* frame = nullptr;
    EXPECT_EQ(Make<ZYNEPLMEditAttribute>()->EditVidPLMObject(_grid, {proxy}, EditMode::kEdition, 0, frame, {}, false),
              E_INVALIDARG);
}

TEST_F(Pages, SeveralKnowledgeDialogsTakeThePlaceOfTheRows)
{
    WITH_SWITCHES("QYN_CUSTOM_PLMEDITOR=1");
    _folder.Write("resources/catalogs/Head.msg", "Title = \"The head\"");
    _folder.Write("resources/catalogs/Thread.msg", "Title = \"The thread\"");
    // Unknown is listed on purpose: the dialog must still open with A and report the missing
    // attribute in a label.
    ZYNIKwdDialogDictionary::Get().DefineDialog({.name = "Head", .type = "Bolt", .attributes = {"A", "Unknown"}});
    // Defined for Item, this one must serve a Bolt too.
    ZYNIKwdDialogDictionary::Get().DefineDialog({.name = "Thread", .type = "Item", .attributes = {"B"}});
    const ZYNIInstance_var proxy = Bolt();
    ShowClassic(proxy);

    EXPECT_TRUE(IsOnScreen("QELPLMLabel"));
    EXPECT_THAT(TextOf(Find<QLabel>("ErrorUnknownLabel")), testing::HasSubstr("Unknown"));
    // C, D and E are in neither dialog and do not appear, since the usual rows are replaced and
    // not extended.
    EXPECT_THAT(Tabs(), ElementsAre("The head: A", "The thread: B"));
    Enter("B", "M8");
    EXPECT_EQ(proxy->GetValue("B")->AsString(), "M8");
}
