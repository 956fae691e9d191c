#include "core/Proxy.h"
#include "navigator_editors/EditorFactories.h"
#include "navigator_editors/ZYNImmCmdBaseProperty.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/Sheet.h"
#include "tests/support/ViewNode.h"

#include "platform/application/CommandHeader.h"
#include "platform/application/PropertySheet.h"
#include "platform/modeler/Module.h"
#include "platform/plm/Collaboration.h"
#include "platform/plm/Selectables.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* kGenericReference = "ZYNImmReferencePropertiesEditor";
constexpr const char* kGenericInstance = "ZYNImmInstancePropertiesEditor";
constexpr const char* kClassicReference = "ZYNQELNavPropertiesEditor";
constexpr const char* kClassicInstance = "ZYNImmQELInstanceProperties";

class EditorsTest : public ApplicationTest
{
protected:
    EditorsTest()
    {
        CreateInstance("bolt.1", CreatePart("frame"), CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"}));
        Define({.name = "QELProtectedRepPlan", .parent = ZYNPLMTypeName::kRepReference});
        Create({.id = "plan", .type = "QELProtectedRepPlan"});
    }

    /// As in a session that was recorded before there were generic editors.
    static void UseClassicEditors() { ZYNRecord::StartReplay({{"ZYNPLMEditPropGenImpl_YRTLevel", 0}}); }

    static ZYNListValZYNString EditorsOf(const char* iId)
    {
        return As<ZYNIRootProperties>(Navigate(iId))->ListEditors();
    }

    static ZYNListValZYNBaseUnknown_var AcceptedBy(const char* iEditor, const ZYNBaseUnknown_var& iObject)
    {
        const ZYNListValZYNBaseUnknown_var selected = {nullptr, Make<ZYNPathElement>(iObject)};
        ZYNListValZYNBaseUnknown_var accepted = {iObject};
        Make<ZYNEditorManager>()->CreateEditor(iEditor)->FilterObjects(accepted, &selected);
        return accepted;
    }

    /// Those of the four editors of attributes that accept the object.
    static std::vector<std::string> Accepting(const char* iId)
    {
        std::vector<std::string> editors;
        for (const char* editor : {kGenericReference, kGenericInstance, kClassicReference, kClassicInstance})
            if (!AcceptedBy(editor, Navigate(iId)).IsEmpty())
                editors.emplace_back(editor);
        return editors;
    }

    void WriteLayout(const std::string& iType, const std::string& iPages) const
    {
        _folder.Write(iType + "_AttributeEditionLayout_Write.xml", "<CustoLayout>" + iPages + "</CustoLayout>");
    }

    static void Open(const char* iId)
    {
        SelectResult(iId);
        ZYNPropertySheet::Open();
        RunUntilIdle();
    }

    static std::vector<std::string> FirstTabs(std::size_t iCount)
    {
        std::vector<std::string> tabs = SheetTabs();
        tabs.resize(iCount);
        return tabs;
    }

    TemporaryFolder _folder;
    ScopedVariable _layouts{"CustoLayoutPath", _folder.Path().CStr()};
};

class OnlyTheInstance final : public ZYNIImmQELEditPropertiesDesc
{
    void ListEditors(ZYNListValZYNString& ioEditors) override { ioEditors.Append(kGenericInstance); }
};

} // namespace

TEST_F(EditorsTest, TheRootPropertiesListTheEditorsOfTheLevel)
{
    for (const auto& [level, count] : {std::pair(9, 13), {10, 14}, {12, 14}, {13, 15}, {19, 16}, {20, 17}}) {
        ReplayLevel(level);
        EXPECT_EQ(EditorsOf("bolt").Size(), count) << level;
    }
    EXPECT_EQ(EditorsOf("bolt")[1], kGenericReference);
    EXPECT_EQ(EditorsOf("bolt")[2], kGenericInstance);
    UseClassicEditors();
    EXPECT_EQ(EditorsOf("bolt")[1], kClassicReference);
    EXPECT_EQ(EditorsOf("bolt")[2], kClassicInstance);
}

TEST_F(EditorsTest, TheApplicationsOwnListHoldsEvenForAProtectedRepresentation)
{
    const ZYNRegistrationEntry table[] = {ZYNEntry::Component{"OnlyTheInstance", &ZYNEntry::New<OnlyTheInstance>}};
    const ZYNModule module("Application", table);
    EXPECT_TRUE(EditorsOf("plan").IsEmpty());

    for (const char* id : {"plan", "bolt.1"}) {
        SetFact(id, ZYNPLMFact::kEditorsDescription, "OnlyTheInstance");
        EXPECT_THAT(EditorsOf(id), ElementsAre(kGenericInstance));
    }
    Open("bolt.1");
    EXPECT_THAT(SheetTabs(), ElementsAre("Instance"));
}

TEST_F(EditorsTest, AFactoryMakesItsOwnEditorAlone)
{
    const auto factory = As<ZYNIImmQELInstancePropFac>(Make<ZYNEditorManager>());
    EXPECT_TRUE(factory->Support(kClassicInstance));
    EXPECT_FALSE(factory->Support("zynimmqelinstanceproperties"));
    EXPECT_STREQ(Adopt(factory->Create(kClassicInstance))->IsA(), kClassicInstance);
    EXPECT_TRUE(Adopt(factory->Create("ZYNIEditProperties")));
    EXPECT_EQ(factory->Create(kClassicReference), nullptr);
    EXPECT_FALSE(Make<ZYNEditorManager>()->CreateEditor("ZYNImmQELMinorVersionProperties"));
    EXPECT_EQ(ZYNDictionary::GetInterfaceIdentifier("ZYNIImmQELInstancePropFac"),
              "{F8268A93-9D5A-4FD5-967D-E4189F8AB1E4}");
}

TEST_F(EditorsTest, TheFiltersFollowWhatTheApplicationHasDecided)
{
    for (const auto& [reference, instance] :
         {std::pair(kGenericReference, kGenericInstance), {kClassicReference, kClassicInstance}}) {
        EXPECT_THAT(Accepting("bolt.1"), ElementsAre(reference, instance));
        EXPECT_THAT(Accepting("bolt"), ElementsAre(reference));
        EXPECT_THAT(Accepting("plan"), IsEmpty());

        for (const auto& [fact, value] : {std::pair<const char*, ZYNDatum>(ZYNPLMFact::kWithoutInstanceTab, true),
                                          {ZYNPLMFact::kFixedAttributes, true},
                                          {ZYNPLMFact::kUnavailableCommands, "InstanceProperties"}}) {
            SetFact("bolt.1", fact, value);
            EXPECT_THAT(Accepting("bolt.1"), ElementsAre(reference)) << fact;
            SetFact("bolt.1", fact, {});
        }

        SetFact("frame", ZYNPLMFact::kUnavailableCommands, "ReferenceProperties");
        EXPECT_EQ(Accepting("frame").empty(), reference == kGenericReference);
        UseClassicEditors();
    }

    const auto node = Make<ViewNode>("bolt", "bolt.1");
    EXPECT_THAT(AcceptedBy(kClassicReference, node), ElementsAre(node->GetReferenceObject()));
    EXPECT_THAT(AcceptedBy(kClassicInstance, node), ElementsAre(node->GetInstanceObject()));
}

TEST_F(EditorsTest, TheGenericEditorFindsAPageForAnExtensionWhoeverHasTheLayout)
{
    const std::string paint = "<TabPage NAME='Paint'><Attribute NAME='Colour'/><Attribute NAME='Layers'/></TabPage>";
    const auto edit = [](const char* iColour) {
        Enter(SheetField("Colour"), iColour);
        Enter(SheetField("Name"), iColour);
        PressInSheet("OK");
        EXPECT_EQ(Stored("bolt", "Colour"), iColour);
        EXPECT_EQ(Stored("bolt", "Name"), iColour);
    };

    Open("bolt");
    EXPECT_THAT(FirstTabs(1), ElementsAre("Reference"));
    edit("blue");

    WriteLayout("TestPart", "<MainTabPage NAME='Main'/>");
    Open("bolt");
    EXPECT_THAT(FirstTabs(1), ElementsAre("Main"));
    edit("green");

    std::remove((_folder.Path() + "/TestPart_AttributeEditionLayout_Write.xml").CStr());
    WriteLayout("TestCoating", paint);
    Open("bolt");
    EXPECT_THAT(FirstTabs(2), ElementsAre("Reference", "Paint"));
    edit("white");
}

TEST_F(EditorsTest, TheObjectKeepsItsStatusLightBesideAnExtension)
{
    const BlockingBoxes boxes;
    WriteLayout("TestPart", "<MainTabPage NAME='Main'/>");
    Open("bolt");
    const ZYNDialog& light = *FindCommand<ZYNDialog>(*ZYNScreenWidget::FromNative(&Sheet()), "QELPLMLabel");
    Enter(SheetField("Count"), "-1");
    EXPECT_EQ(light.GetIconName(), "I_RedLight");
    Enter(SheetField("Count"), "1");
    EXPECT_NE(light.GetIconName(), "I_RedLight");
    Enter(SheetField("Colour"), "");
    EXPECT_EQ(light.GetIconName(), "I_RedLight");
}

TEST_F(EditorsTest, OKWritesNothingIntoAnObjectThatMayNotBeEdited)
{
    SetFact(CreatePart("pin", {{"Count", 2}, {"Length", 1.0}, {"TotalLength", 5.0}}), ZYNPLMFact::kEmbedded);
    const auto look = [](const char* iRoad) {
        Open("pin");
        PressInSheet("OK");
        EXPECT_FALSE(IsOnScreen("PropertySheet")) << iRoad;
        EXPECT_EQ(Stored("pin", "TotalLength"), 5.0) << iRoad;
        WriteAsOther("pin", {{"TotalLength", 5.0}});
    };

    look("generic");
    UseClassicEditors();
    look("classic frame");
    WriteLayout("TestPart", "<MainTabPage NAME='Main'/><TabPage NAME='Counts'><Attribute NAME='Count'/></TabPage>");
    look("tab container");
}

TEST_F(EditorsTest, AnEditThatWasForcedOnAReservedObjectIsRefusedAloud)
{
    WITH_SWITCHES("ForceWritableAttr=1");
    ReserveAsOther("bolt");
    Open("bolt");
    Enter(SheetField("Name"), "Screw");
    PressInSheet("OK");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("reserved by bob")));
    EXPECT_TRUE(IsOnScreen("PropertySheet"));
}

TEST_F(EditorsTest, TheGenericEditorReportsItsUseAndTheChangeAction)
{
    ZYNWeakHandle<ZYNIInstance> proxy;
    Logic("TestInstance").finalization = [&](ZYNPLMRuleRun& ioRun) { proxy = ioRun.Object().Get(); };
    WriteLayout("TestInstance", "<MainTabPage NAME='Place'/>");
    Open("bolt.1");
    Enter(SheetField("Position"), "2");
    PressInSheet("Apply");
    EXPECT_FALSE(proxy->HasDynamicAttribute(Internal::kPLMIDTo));

    Session().SetFact(ZYNSessionFact::kCurrentAction, "change-7");
    Enter(SheetField("Position"), "3");
    WriteAsOther("bolt.1", {{"Position", 9}});
    PressInSheet("Apply");
    EXPECT_EQ(TextOf(proxy.Get(), Internal::kPLMIDTo), "bolt");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("changed since it was read")));

    const ZYNPLMCollabTracker::Usage usage = ZYNPLMCollabTracker::Get().GetUsage("Properties");
    EXPECT_EQ(usage.validated, 1);
    EXPECT_EQ(usage.failed, 1);
    PressInSheet("Cancel");
    EXPECT_FALSE(proxy);
}

TEST_F(EditorsTest, TheClassicEditorsLeaveNoTabContainerBehind)
{
    UseClassicEditors();
    const auto containers = [] {
        return std::ranges::count(ZYNGetMainWindow()->GetChildren(), "ZYNPLMAttrFrame", &ZYNCommand::GetName);
    };

    WriteLayout("TestInstance", "<MainTabPage NAME='Place'/>");
    Open("bolt.1");
    EXPECT_THAT(FirstTabs(2), ElementsAre("Reference", "Instance"));
    EXPECT_EQ(containers(), 0);
    PressInSheet("Cancel");

    WriteLayout("TestInstance",
                "<MainTabPage NAME='Place'/><TabPage NAME='Order'><Attribute NAME='Position'/></TabPage>");
    Open("bolt.1");
    EXPECT_THAT(FirstTabs(3), ElementsAre("Reference", "Place", "Order"));
    EXPECT_EQ(containers(), 1);
    Enter(SheetField("Position"), "2");
    PressInSheet("Apply");
    Enter(SheetField("Label"), "Bolt");
    PressInSheet("OK");
    EXPECT_EQ(Stored("bolt.1", "Position"), 2);
    EXPECT_EQ(Stored("bolt.1", "Label"), "Bolt");
    EXPECT_EQ(containers(), 0);
}

TEST_F(EditorsTest, SeveralObjectsGetEmptyPagesThatOKCloses)
{
    for (int pass = 0; pass < 2; ++pass, UseClassicEditors()) {
        SelectAll({Navigate("bolt"), Navigate("frame")});
        ZYNPropertySheet::Open();
        RunUntilIdle();
        EXPECT_THAT(FirstTabs(1), ElementsAre("Reference"));
        EXPECT_FALSE(IsOnScreen("Name"));
        PressInSheet("OK");
        EXPECT_FALSE(IsOnScreen("PropertySheet"));
    }
}

TEST_F(EditorsTest, AClassicEditorTellsOfAnObjectThatCannotBeRead)
{
    UseClassicEditors();
    Select(ZYNQELNavPLMObj::From({.id = "gone", .type = "TestPart"}));
    ZYNPropertySheet::Open();
    RunUntilIdle();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not in the store")));
    EXPECT_FALSE(IsOnScreen("Name"));
}

TEST_F(EditorsTest, ThePropertyCommandOpensTheSheetAnew)
{
    const auto run = [] {
        const ZYNWeakHandle command = ZYNDictionary::CreateCommand("Brindlemark", "ZYNImmCmdBaseProperty");
        RunUntilIdle();
        EXPECT_FALSE(command);
    };
    SelectResult("bolt");
    run();
    EXPECT_FALSE(IsOnScreen("PropertySheet"));

    ZYNCommandHeader::CreateHeader("OpenProperty", [](void*) { return ZYNPropertySheet::Open(); }, {});
    run();
    WriteAsOther("bolt", {{"Name", "Screw"}});
    run();
    EXPECT_EQ(FindAll("PropertySheet").size(), 1u);
    EXPECT_EQ(TextOf(SheetField("Name")), "Screw");
}
