#include "core/ZYNETypeEditAttributes.h"
#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/modeler/Module.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr const char* kNew = "CustoLayoutResources|NewFileAssoc";
constexpr const char* kEdit = "CustoLayoutResources|EditFileAssoc";

class CustomDialogTable : public WorldTest
{
protected:
    static void Declare(const ZYNResourceItemDefinition& iItem)
    {
        ZYNSetupDataGlobalFunctions::DefineResourceItem(iItem);
    }

    static ZYNITypeEditAttributes_var Table()
    {
        return As<ZYNITypeEditAttributes>(ZYNDictionary::CreateComponent("ZYNETypeEditAttributes"));
    }

    static ZYNUnicodeString Dialog(const char* iKey = "EditFrm_WRITE_Bolt")
    {
        ZYNUnicodeString dialog;
        return Succeeded(ZYNPLMEditAttributeServices::GetEditorsForCustoType(iKey, dialog)) ? dialog : "none";
    }
};

} // namespace

TEST_F(CustomDialogTable, HoldsTheLastDialogOfEachTypeAndContext)
{
    CreatePart("document", {{"Notes", "from the store"}});
    Declare({kEdit, "Bolt", "first"});
    Declare({kEdit, "Bolt", "second"});
    Declare({.resource = kEdit, .plmType = "Bolt", .value = "Notes", .object = "missing"});
    Declare({.resource = kEdit, .plmType = "Nut", .value = "Notes", .object = "document"});
    Declare({kEdit, "Washer", ""});
    Declare({kEdit, "", "no type"});
    Declare({kNew, "Bolt", "new"});
    Declare({"Another resource", "Screw", "other"});

    ZYNListValZYNUnicodeString types = {"stale"};
    EXPECT_EQ(Table()->BuildTable(types), S_OK);
    EXPECT_THAT(types, ElementsAre("Bolt", "Nut", "Washer"));
    EXPECT_EQ(Dialog("EditFrm_WRITE_Bolt"), "second");
    EXPECT_EQ(Dialog("EditFrm_CREATE_Bolt"), "new");
    EXPECT_EQ(Dialog("EditFrm_WRITE_Nut"), "from the store");
    for (const char* key : {"EditFrm_CREATE_Nut", "EditFrm_WRITE_Washer", "EditFrm_WRITE_", "EditFrm_WRITE_Screw"})
        EXPECT_EQ(Dialog(key), "none") << key;

    ZYNUnicodeString dialog;
    EXPECT_EQ(Table()->GetCustoDialog("", dialog), E_INVALIDARG);
}

TEST_F(CustomDialogTable, FollowsTheDisciplineAndTheSecurityContextInEverySession)
{
    Declare({.resource = kEdit, .plmType = "Bolt", .value = "design", .discipline = "Design"});
    Declare({.resource = kEdit, .plmType = "Bolt", .value = "leader", .securityContext = "Leader"});
    ZYNWorkContext& context = GetPosAccessService();

    for (int session = 0; session < 2; ++session) {
        EXPECT_EQ(Dialog(), "none");
        context.SetDiscipline("Design");
        EXPECT_EQ(Dialog(), "design");
        context.SwitchSecurityContext("Leader");
        EXPECT_EQ(Dialog(), "leader");

        const ZYNWeakHandle<ZYNITypeEditAttributes> table = Table().Get();
        Session().End();
        EXPECT_FALSE(table);
        context.SetDiscipline("");
        context.SwitchSecurityContext("");
    }
}

TEST_F(CustomDialogTable, IsReadOnceUntilAResetWhichKeepsTheClipboard)
{
    const ZYNIInstance_var copy = Make<ZYNIInstance>(TypeNamed("TestPart"));
    Table()->SetCopiedAttributes(copy, nullptr);
    EXPECT_EQ(Dialog(), "none");
    Declare({kEdit, "Bolt", "late"});
    EXPECT_EQ(Dialog(), "none");

    GetPosAccessService().SetDiscipline("Design");
    EXPECT_EQ(Dialog(), "late");
    ZYNIInstance_var kept;
    ZYNListValZYNUnicodeString names;
    Table()->GetCopiedAttributes(kept, names);
    EXPECT_EQ(kept, copy);
}

TEST_F(CustomDialogTable, IsReadOnEveryRequestWhenDynamic)
{
    WITH_SWITCHES("CUSTO_LAYOUT_DYNAMIC=1");
    EXPECT_EQ(Dialog(), "none");
    Declare({kEdit, "Bolt", "late"});
    EXPECT_EQ(Dialog(), "late");
}
