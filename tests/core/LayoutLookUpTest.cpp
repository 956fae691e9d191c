#include "core/ZYNPLMFrameServices.h"
#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/application/KnowledgeDialogs.h"
#include "platform/plm/SetupData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Services = ZYNPLMFrameServices;

/// Two installations, A and B, and a coated Bolt below the maker-delivered Fastener.
class LayoutLookUp : public WorldTest
{
protected:
    LayoutLookUp()
    {
        Define({.name = "Fastener", .makerDelivered = true});
        _bolt = Make<ZYNIInstance>(Define({.name = "Bolt", .parent = "Fastener", .package = "Hardware"}));
        _bolt->AddExtensionType(TypeNamed("TestCoating"));
    }

    bool IsCustomised(const char* iMode, bool iWithExtensions = false)
    {
        return Services::GetCustoLayoutStatus(_bolt, iMode, &_titles, iWithExtensions) == S_OK;
    }

    /// Those of the four modes in which the Bolt counts as customised.
    std::vector<std::string> CustomisedModes()
    {
        std::vector<std::string> modes;
        for (const char* mode : {"Creation", "Edition", "Browse", "EditionLive"})
            if (IsCustomised(mode))
                modes.emplace_back(mode);
        return modes;
    }

    static void DeclareDialog(const char* iName, const char* iType, const char* iContext)
    {
        ZYNIKwdDialogDictionary::Get().DefineDialog({iName, iType, iContext});
    }

    TemporaryFolder _folder;
    ScopedVariable _installation{"ZYNInstallPath", (_folder.Path() + "/A;" + _folder.Path() + "/B").CStr()};
    ScopedVariable _noCustomDirectory{"CustoLayoutPath", nullptr};
    ZYNIInstance_var _bolt;
    ZYNListValZYNUnicodeString _titles;
};

} // namespace

TEST_F(LayoutLookUp, AFileOfTheTypeItsMakerTypeOrAnExtensionCountsInItsMode)
{
    _folder.Write("A/resources/PLMCustoLayout/Bolt_AttributeEditionLayout_Write.xml/a directory", "");
    _folder.Write("A/resources/PLMCustoLayout/Fastener_AttributeEditionLayout_Write.xml", "");
    EXPECT_THAT(CustomisedModes(), IsEmpty());

    _folder.Write("B/resources/PLMCustoLayout/Bolt_AttributeEditionLayout_Write.xml", "");
    EXPECT_THAT(CustomisedModes(), ElementsAre("Edition", "Browse"));

    _folder.Write("A/resources/PLMCustoLayout/Fastener_AttributeEditionLayoutKQ.xml", "");
    EXPECT_THAT(CustomisedModes(), ElementsAre("Edition", "Browse", "EditionLive"));

    _folder.Write("A/resources/PLMCustoLayout/TestCoating_AttributeEditionLayout_Create.xml", "");
    EXPECT_FALSE(IsCustomised("Creation"));
    EXPECT_TRUE(IsCustomised("Creation", true));

    const ZYNIPLMComponent_var component = Navigate(Create({.type = "Bolt"}));
    EXPECT_EQ(Services::GetCustoLayoutStatus(component.Get(), "Edition", nullptr, false), S_OK);
    EXPECT_EQ(Services::GetCustoLayoutStatus(ZYNIInstance_var(), "Edition", nullptr, false), E_FAIL);
}

TEST_F(LayoutLookUp, ACustomDialogOfTheTypeOrOfOneAboveCountsInItsContextWithoutAFile)
{
    ZYNSetupDataGlobalFunctions::DefineResourceItem(
        {.resource = "CustoLayoutResources|EditFileAssoc", .plmType = "Fastener", .value = "Fastener.xml"});
    EXPECT_THAT(CustomisedModes(), ElementsAre("Edition", "Browse"));
}

TEST_F(LayoutLookUp, ACustomDirectoryHoldsOwnFilesItselfAndMakerFilesInItsLayoutFolder)
{
    const ScopedVariable custom("CustoLayoutPath", (_folder.Path() + "/custom").CStr());
    _folder.Write("A/resources/PLMCustoLayout/Bolt_AttributeEditionLayout_Write.xml", "");
    _folder.Write("custom/Fastener_AttributeEditionLayoutKQ_Write.xml", "");
    _folder.Write("custom/resources/PLMCustoLayout/Fastener_AttributeEditionLayoutKQ_Create.xml", "");
    EXPECT_FALSE(IsCustomised("Edition"));
    EXPECT_TRUE(IsCustomised("Creation"));

    _folder.Write("custom/Bolt_AttributeEditionLayout_Write.xml", "");
    EXPECT_TRUE(IsCustomised("Edition"));
}

TEST_F(LayoutLookUp, SeveralKnowledgeDialogsCountAndGiveTheirTitles)
{
    WITH_SWITCHES("QYN_CUSTOM_PLMEDITOR=1");
    _folder.Write("A/resources/catalogs/Thread.msg", "Title = \"The thread\"");
    DeclareDialog("Thread", "Fastener", "");
    DeclareDialog("Untitled", "Bolt", "WRITE");
    DeclareDialog("OtherType", "TestPart", "CREATE");

    EXPECT_FALSE(IsCustomised("Creation"));
    EXPECT_TRUE(IsCustomised("Browse"));
    EXPECT_THAT(_titles, ElementsAre("The thread", ""));
}

TEST_F(LayoutLookUp, KnowledgeDialogsNeedTheirSwitch)
{
    DeclareDialog("First", "Bolt", "WRITE");
    DeclareDialog("Second", "Bolt", "WRITE");
    EXPECT_THAT(CustomisedModes(), IsEmpty());
}

TEST_F(LayoutLookUp, ATitleComesFromTheFirstCatalogThatHasItOrIsItsKey)
{
    _folder.Write("A/resources/catalogs/Bolt_AttributeEditionLayout.msg", "A = \"own\"\nB = \"\"");
    _folder.Write("A/resources/catalogs/AttributeEditionLayout.msg", "A = \"common\"\nB = \"common\"");
    _folder.Write("B/resources/catalogs/Fastener_AttributeEditionLayoutKQ.msg", "B = \"maker\"\nC = \"maker\"");
    _folder.Write("A/resources/Out_AttributeEditionLayout.msg", "D = \"outside\"");
    const auto title = [](const ZYNIType_var& iType, const char* iKey) {
        ZYNUnicodeString text;
        const ZYNStatus status = Services::GetNLSCustoValue(iType, iKey, text);
        return std::pair(status, text);
    };

    for (const auto& [key, text] : {std::pair{"A", "own"}, {"B", "common"}, {"C", "maker"}, {"D", "D"}})
        EXPECT_THAT(title(_bolt->Type(), key), testing::Pair(S_OK, text));
    EXPECT_EQ(title(Define({.name = "../Out"}), "D").second, "D");
    EXPECT_EQ(title(_bolt->Type(), "").first, E_FAIL);
    EXPECT_EQ(title(nullptr, "A").first, E_INVALIDARG);
}

TEST_F(LayoutLookUp, ACustomisedTypeIsFoundOnlyInItsOwnEnvironment)
{
    ZYNPLMType_var type;
    EXPECT_EQ(Services::GetExtTypeCusto("Hardware", "Bolt", InOut(type)), S_OK);
    EXPECT_EQ(type->GetKnowledgeType(), _bolt->Type());
    EXPECT_EQ(Services::GetExtTypeCusto("Hardware", "TestPart", InOut(type)), E_FAIL);
    EXPECT_FALSE(type);
}

TEST(PathList, IsCutAtEverySeparatorAndMayNotBeginOrEndWithOne)
{
    const struct
    {
        const char* text;
        ZYNStatus status;
        ZYNListValZYNUnicodeString directories;
    } cases[] = {{"a", S_OK, {"a"}}, {"a;;b", S_OK, {"a", "", "b"}}, {"", S_FALSE}, {";a", E_FAIL}, {"a;", E_FAIL}};

    for (const auto& [text, status, expected] : cases) {
        ZYNListValZYNUnicodeString directories = {"stale"};
        EXPECT_EQ(Services::ParsePath(text, directories), status) << text;
        EXPECT_EQ(directories, expected) << text;
    }
}
