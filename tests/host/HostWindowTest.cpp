#include "tests/host/HostFixture.h"

#include "platform/modeler/Module.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/system/Files.h"

#include <QMainWindow>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The aliases along each selected path.
std::vector<std::string> SelectedPaths()
{
    std::vector<std::string> paths;
    for (const ZYNPathElement_var& path : Application::Selection().GetElements()) {
        ZYNListValZYNUnicodeString aliases;
        for (const ZYNBaseUnknown_var& element : path->GetElements())
            aliases.Append(As<ZYNIAlias>(element)->GetAlias());
        paths.emplace_back(Join(aliases, "/"));
    }
    return paths;
}

} // namespace

TEST_F(HostTest, ShowsTheSampleWithTheLibraryLoaded)
{
    HostWindow& window = Start();
    SaveScreenshot(window.GetNative(), "host");

    EXPECT_NE(ZYNDictionary::FindModule("Brindlemark"), nullptr);
    EXPECT_EQ(ZYNGetEnv("ZYNInstallPath"), ZYNGetInstallationFolder());
    EXPECT_EQ(RowsOf("ProductTree").front(), "Hand winch | Assembly | A.1 | In work");
    EXPECT_THAT(RowsOf("ProductTree"), Contains("Spur gear (Gear.1) | Part | A.1 | In work | marta"));
    EXPECT_THAT(RowsOf("ProductTree"), Contains("Drum body (Body.1) | 3D shape"));
    EXPECT_THAT(RowsOf("SearchResults"), Contains("Handle | Part | B.2 | In review"));
}

TEST_F(HostTest, TheSelectedRowsAreTheEditorsSelection)
{
    Start({"--select", "gear.1"});
    EXPECT_THAT(SelectedPaths(), ElementsAre("Hand winch/Drive/Spur gear"));
    EXPECT_THAT(SelectedIn("ProductTree"), ElementsAre("Spur gear (Gear.1)"));

    int changes = 0;
    ZYNEventSubscriber observer;
    observer.AddCallback(Application::Selection().GetEvents(), ZYNCSO::kChanged, [&] { ++changes; });
    ClickRow("SearchResults", "Pawl");
    EXPECT_THAT(SelectedPaths(), ElementsAre("Pawl"));
    EXPECT_THAT(SelectedIn("ProductTree"), IsEmpty());
    EXPECT_EQ(changes, 1) << "no empty selection in between, which would ask about unsaved edits";

    ClickRow("SearchResults", "Ratchet", Qt::ControlModifier);
    EXPECT_THAT(SelectedPaths(), ElementsAre("Pawl", "Ratchet"));

    Application::SelectResult("handle-A.1");
    EXPECT_THAT(SelectedIn("SearchResults"), IsEmpty());
    EXPECT_THAT(SelectedPaths(), ElementsAre("Handle"));
}

TEST_F(HostTest, RowsFollowCommitsAndARestartFindsThem)
{
    HostWindow& window = Start({"--user", "ada"});

    ASSERT_EQ(World::Load("bolt")->SetContent("Name", "Screw"), S_OK);
    ASSERT_EQ(World::Load("bolt.2")->SetContent("InstanceName", "Left"), S_OK);
    ASSERT_EQ(World::Load("shaft")->SetContent("Maturity", "obsolete"), S_OK);
    const ZYNQELNavPLMObj_var pawl = World::Navigate("pawl");
    ZYNPLMCEStamp stamp = pawl->GetStamp();
    ASSERT_FALSE(ZYNPLMNavPropertiesServices::SetPLMInfo(pawl, ZYNListValZYNString{"Name"},
                                                         {ZYNIQynParmFactory::CreateString("Name", "Catch")}, stamp));
    ASSERT_FALSE(World::Session().SetReserved("pawl", true));
    ASSERT_FALSE(window.Select(World::Create({.type = "Fastener", .values = {{"Name", "Washer"}}})));
    EXPECT_THAT(SelectedIn("SearchResults"), ElementsAre("Washer"));

    const std::vector<std::string> tree = RowsOf("ProductTree");
    const std::vector<std::string> results = RowsOf("SearchResults");
    EXPECT_THAT(tree, Contains("Screw (Bolt.1) | Fastener | A.1 | Released"));
    EXPECT_THAT(tree, Contains("Screw (Left) | Fastener | A.1 | Released"));
    EXPECT_THAT(results, Contains("Catch | Part | A.1 | In work | ada"));
    EXPECT_THAT(results, Contains("Drive shaft | Part | A.1 | Obsolete"));

    Start();
    EXPECT_EQ(RowsOf("ProductTree"), tree);
    EXPECT_EQ(RowsOf("SearchResults"), results);
}

TEST_F(HostTest, AButtonStartsItsCommand)
{
    HostWindow& window = Start();
    const auto create = [](void*) { return new ZYNStateCommand("Measure"); };
    ZYNCommandHeader& header = ZYNCommandHeader::CreateHeader("Measure", create, "HostWindow");
    window.AddButton(header, "I_Part");
    RunUntilIdle();

    Click("Measure");
    EXPECT_TRUE(header.IsCommandRunning());
}
