#include "core/Validity.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMMetaDataFrameModel.h"
#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/dialogs/Controls.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using Factory = ZYNIQynParmFactory;
using Names = ZYNListValZYNString;

constexpr const char* kModeler = "PLMCore";

class FrameModelTest : public WorldTest
{
protected:
    static ZYNPLMProxyFrameModel_var ModelOfType(const ZYNString& iType, const char* iMode = "Creation",
                                                 const ZYNString& iEnvironment = {})
    {
        return Make<ZYNPLMProxyFrameModel>(kModeler, iType, iMode, ZYNListValZYNBaseUnknown_var(), iEnvironment);
    }

    static ZYNPLMProxyFrameModel_var ModelOfAttributes(const char* iMode, const Names& iIds,
                                                       const ZYNListValZYNBaseUnknown_var& iValues)
    {
        return Make<ZYNPLMProxyFrameModel>(kModeler, "TestPart", iMode, iIds, ZYNListValZYNUnicodeString{"Alias"},
                                           Names(), Names(), iValues, "");
    }

    static ZYNPLMProxyFrameModel_var ModelOfObject(std::string_view iId, const ZYNString& iType = {})
    {
        return Make<ZYNPLMProxyFrameModel>(Navigate(iId).Get(), iType);
    }

    static Names List(const ZYNPLMFrameModel_var& iModel, ZYNStatus (ZYNPLMFrameModel::*iList)(Names&))
    {
        Names names;
        EXPECT_EQ(((*iModel).*iList)(names), S_OK);
        return names;
    }

    static Names Attributes(const ZYNPLMFrameModel_var& iModel)
    {
        return List(iModel, &ZYNPLMFrameModel::GetListOfAttributes);
    }

    static Names Modified(const ZYNPLMFrameModel_var& iModel)
    {
        return List(iModel, &ZYNPLMFrameModel::GetListOfModifiedAttributes);
    }
};

} // namespace

TEST_F(FrameModelTest, ListsWhatItsModeShows)
{
    CreatePart("bolt", {{"Colour", "red"}}, {"TestCoating"});

    const auto created = ModelOfType("TestPart");
    EXPECT_THAT(Attributes(created), AllOf(Contains("Name"), Not(Contains("Serial"))));
    EXPECT_THAT(List(created, &ZYNPLMFrameModel::GetListOfMandatoryAttributes), ElementsAre("Name"));
    Names identifiers = {"Earlier"};
    created->GetListOfIdentificationAttributes(identifiers);
    EXPECT_THAT(identifiers, ElementsAre("Earlier", "Name"));

    const auto edited = ModelOfObject("bolt");
    EXPECT_THAT(Attributes(edited), AllOf(Contains("Serial"), Not(Contains("Colour"))));
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kExtendedProxyStatus, Internal::kExtended, ProxyOf(*edited));
    EXPECT_THAT(Attributes(edited), AllOf(Contains("Serial"), Contains("Colour")));
    EXPECT_THAT(Modified(edited), ElementsAre());

    EXPECT_THAT(Attributes(ModelOfObject("bolt", "PLMCore::TestCoating")), ElementsAre("Colour", "Layers"));
}

TEST_F(FrameModelTest, FindsItsTypeInTheGivenOrTheCurrentEnvironment)
{
    Define({.name = "AeroPart", .parent = "TestPart"});
    ZYNPLMComponentServices::GetMetaDataService().DefineEnvironment({.id = "Aero", .types = {"AeroPart"}});

    EXPECT_EQ(ModelOfType("TestPart")->GetTypeId(), "TestPart");
    const auto aero = ModelOfType("TestPart", "Creation", "Aero");
    EXPECT_EQ(ProxyOf(*aero)->Type()->Name(), "AeroPart");
    Session().SetEnvironment("Aero");
    EXPECT_EQ(ModelOfType("TestPart")->GetTypeId(), "AeroPart");

    ZYNIAdpEnvironment_var environment;
    EXPECT_EQ(aero->GetLocalEnvironment(InOut(environment)), S_OK);
    EXPECT_EQ(environment->GetName(), "Aero");
    Session().SetProvider("");
    EXPECT_EQ(aero->GetLocalEnvironment(InOut(environment)), E_FAIL);
}

TEST_F(FrameModelTest, WithoutAProxyItIsEmptyButUsable)
{
    const ZYNPLMFrameModel_var models[] = {
        ModelOfType("NoSuchType"),
        ModelOfType("TestPart", "creation"),
        ModelOfAttributes("Browse", {"Name"}, {}),
        Make<ZYNPLMProxyFrameModel>(TypeNamed("TestPart"), "Edition", nullptr),
        Make<ZYNPLMProxyFrameModel>(TypeNamed("TestPart").Get(), ZYNString()),
        Make<ZYNPLMMetaDataFrameModel>(nullptr)->GetWorkingModel(),
    };
    for (const ZYNPLMFrameModel_var& model : models) {
        ZYNIQynParm_var value;
        Names names;
        EXPECT_FALSE(ProxyOf(*model));
        EXPECT_THAT(Attributes(model), ElementsAre());
        EXPECT_EQ(model->GetPLMAttrValue("Name", value), E_FAIL);
        EXPECT_EQ(model->SetPLMAttrPermission("Name", AttrPermission::ReadOnly), S_OK);
        EXPECT_EQ(model->CheckValidity(names), S_OK);
        EXPECT_EQ(model->FinalizeValidity(), S_OK);
    }
}

TEST_F(FrameModelTest, WrappingNoModelGivesOneWithoutProxyThatRefusesWrites)
{
    const auto empty = Make<ZYNPLMMetaDataFrameModel>(nullptr);
    const ZYNIInstance_var earlier = Make<ZYNIInstance>(TypeNamed("TestPart"));
    ZYNIInstance_var proxy = earlier;
    EXPECT_EQ(empty->GetProxy(proxy), S_OK);
    EXPECT_EQ(proxy.Get(), earlier.Get());
    const auto listener = Make<ZYNPLMProxyListener>(ModeCode::Edition);
    ZYNPLMProxyListener* kept = listener.Get();
    EXPECT_EQ(empty->GetProxyListenner(kept), S_OK);
    EXPECT_EQ(kept, listener.Get());

    EXPECT_EQ(empty->SetPLMAttrValue("Name", Factory::CreateString("Name", "Bolt"), false), E_FAIL);
    EXPECT_EQ(empty->SetPLMAttributeValue("Name", Factory::CreateString("", "Bolt"), false), E_FAIL);
    EXPECT_EQ(empty->SetPLMAttrValue("", Factory::CreateString("Name", "Bolt"), false), S_OK);
}

TEST_F(FrameModelTest, GivenValuesReachTheProxyAndMissingOnesAreCheckedApart)
{
    Names names;
    const auto given = ModelOfAttributes("Edition", {"Name"}, {Factory::CreateString("Name", "Bolt")});
    EXPECT_EQ(TextOf(ProxyOf(*given), "Name"), "Bolt");
    EXPECT_EQ(given->ControlValidity(names), S_OK);

    // This one has only the proxy of its initial values, which lacks the mandatory name.
    const auto missing = ModelOfType("TestPart", "Edition");
    EXPECT_FALSE(ProxyOf(*missing));
    EXPECT_EQ(missing->ControlValidity(names), E_FAIL);
    auto* const light = new ZYNDlgLabel(nullptr, "Light");
    missing->AddAssociatedStatusVisu(light);
    EXPECT_EQ(light->GetIconName(), "I_RedLight");
}

TEST_F(FrameModelTest, UpToLevelFourTheCheckGivesAValidityCode)
{
    Define({.name = "Form",
            .attributes = {{.name = "M1", .mandatory = true},
                           {.name = "M2", .mandatory = true},
                           {.name = "Fixed", .mandatory = true, .writable = false},
                           {.name = "Internal_Code", .mandatory = true},
                           {.name = "A", .identifier = true},
                           {.name = "B", .identifier = true}}});
    const ZYNPLMValues complete = {{"M1", "x"}, {"M2", "x"}, {"A", "x"}};
    const struct
    {
        int level;
        ZYNPLMValues values;
        const char* invalid;
        ZYNStatus code;
        Names names;
    } cases[] = {
        {4, {}, "", Validity::kAllMandatoryEmpty, {"M1", "M2"}},
        {4, {{"M1", " "}}, "A", Validity::kSomeMandatoryEmpty, {"M2"}},
        {4, {{"M1", "x"}, {"M2", "x"}, {"A", "  "}}, "", Validity::kNotIdentified, {"A", "B"}},
        {4, {{"M1", "x"}, {"M2", "x"}, {"B", "\t"}}, "", S_OK, {"A"}},
        {2, complete, "M1", Validity::kInvalidValue, {"M1"}},
        {1, complete, "M1", S_OK, {}},
        {5, {}, "", E_FAIL, {"untouched"}},
    };
    for (const auto& [level, values, invalid, code, expectedNames] : cases) {
        ReplayLevel(level);
        const auto model = ModelOfType("Form");
        for (const auto& [name, value] : values)
            ProxyOf(*model)->SetContent(name, value);
        model->SetInvalidPLMAttr(invalid);

        Names names = {"untouched"};
        EXPECT_EQ(model->ControlValidity(names), code) << level;
        EXPECT_EQ(names, expectedNames) << code;
    }
}

TEST_F(FrameModelTest, AboveLevelFourTheListenerSaysWhatIsWrong)
{
    CreatePart("bolt");
    const auto model = Make<ZYNPLMMetaDataFrameModel>(ModelOfObject("bolt").Get());
    const auto report = [](ZYNStatus iStatus) { return ZYNPLMMngtBLCheckError::TakeLastError(iStatus)->GetReport(); };
    Names names;

    model->SetPLMAttrValue("Count", Factory::CreateInteger("", -1), true);
    EXPECT_TRUE(report(model->ControlValidity(names)).Contains(kNegativeCount));

    model->SetPLMAttrValue("Count", Factory::CreateInteger("", 2), false);
    model->SetPLMAttrValue("Approved", Factory::CreateBoolean("", true), true);
    EXPECT_EQ(model->ControlValidity(names), S_OK);
    EXPECT_TRUE(report(model->FinalizeValidity()).Contains(kNotReleased));

    model->GetListOfModifiedAttributes(names);
    EXPECT_THAT(names, ElementsAre("Count", "Approved"));
}

TEST_F(FrameModelTest, AValueIsWrittenAndCheckedOnlyAsFarAsItDiffers)
{
    int checks = 0;
    Logic("TestPart").valuation = [&](ZYNPLMRuleRun&) { ++checks; };
    CreatePart("bolt", {{"Released", ZYNTime(0)}});
    CreatePart("nut", {{"Released", ZYNTime(86400)}});

    const auto text = [](const char* iText) { return Factory::CreateString("", iText); };
    const ZYNIQynParm_var restricted = text("bolt");
    restricted->SetUserAccess(ZYNUserAccess::Restricted);
    const struct
    {
        const char* object;
        const char* name;
        ZYNIQynParm_var value;
        bool compare;
        ZYNStatus status;
        const char* written; // null for nothing
        bool checked;
    } cases[] = {
        {"bolt", "Name", text("bolt"), true, S_OK, nullptr, false},
        {"bolt", "Name", text("bolt"), false, S_OK, "bolt", false},
        {"bolt", "Name", restricted, true, S_OK, "bolt", false},
        {"bolt", "Name", text("pin"), true, S_OK, "pin", true},
        {"bolt", "Name", nullptr, true, S_OK, nullptr, false},
        {"bolt", "Name", nullptr, false, S_OK, "", false},
        {"bolt", "Unknown", text("x"), true, S_OK, nullptr, false},
        {"bolt", "Unknown", text("x"), false, E_FAIL, nullptr, false},
        {"bolt", "Count", text("many"), true, E_FAIL, nullptr, true},
        {"bolt", "Released", Factory::CreateLiteral(ZYNParmDictionary::DateType(), ""), true, S_OK, nullptr, false},
        {"nut", "Released", text("NULL"), true, S_OK, "", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const auto model = ModelOfObject(row.object);
        checks = 0;
        EXPECT_EQ(model->SetPLMAttrValue(row.name, row.value, row.compare), row.status);
        EXPECT_EQ(Modified(model), row.written ? Names{row.name} : Names());
        EXPECT_EQ(checks > 0, row.checked);
        if (row.written) {
            EXPECT_EQ(TextOf(ProxyOf(*model), row.name), row.written);
        }
    }
}

TEST_F(FrameModelTest, InstanceValuesAndPermissionsGoToTheProxysParameters)
{
    CreatePart("bolt", {{"Tags", ZYNDatumList{"a", "b"}}});
    const auto model = ModelOfObject("bolt");

    EXPECT_EQ(model->SetPLMAttributeValue("Notes", Factory::CreateString("", "Oiled"), false), S_OK);
    EXPECT_EQ(model->SetPLMAttributeValue("Tags", Factory::CreateString("", ""), false), S_OK);
    EXPECT_EQ(model->SetPLMAttributeValue("Count", Factory::CreateString("", "many"), false), E_FAIL);
    EXPECT_THAT(Modified(model), ElementsAre("Notes"));

    ZYNIQynParm_var notes;
    model->GetPLMAttrValue("Notes", notes);
    EXPECT_EQ(notes->AsString(), "Oiled");
    model->SetPLMAttrPermission("Notes", AttrPermission::ReadOnly);
    model->SetPLMAttrPermission("Notes", AttrPermission::Writable);
    EXPECT_TRUE(notes->IsReadOnly());
    EXPECT_EQ(model->SetPLMAttrPermission("Unknown", AttrPermission::ReadOnly), E_FAIL);
}

TEST_F(FrameModelTest, AProxyThatOutlivesItsModelIsNoLongerListenedTo)
{
    CreatePart("bolt");
    CreateShape("body", "bolt");
    auto model = Make<ZYNPLMProxyFrameModel>(Load("bolt").Get(), ZYNString());
    const ZYNIInstance_var proxy = ProxyOf(*model);
    ZYNPLMProxyListener* listener = nullptr;
    model->GetProxyListenner(listener);
    const ZYNPLMProxyListener_var keptListener = listener;
    ASSERT_FALSE(proxy->GetChildren().IsEmpty());

    model = nullptr;
    proxy->SetContent("Notes", "late");
    EXPECT_THAT(ZYNPLMProxyListener::ModifiedAttributesOf(proxy), ElementsAre());
    EXPECT_TRUE(proxy->GetChildren().IsEmpty());
}

TEST_F(FrameModelTest, ASwitchKeepsTheComponentForGood)
{
    WITH_SWITCHES("ActivateVelquistfixInZYNPLMProxyFrameModel=1");
    CreatePart("bolt");
    ZYNQELNavPLMObj_var component = Navigate("bolt");
    const ZYNWeakHandle<ZYNQELNavPLMObj> watched = component.Get();

    static_cast<void>(Make<ZYNPLMProxyFrameModel>(component.Get(), ZYNString()));
    component = nullptr;
    ASSERT_TRUE(watched);
    watched->Release();
    EXPECT_FALSE(watched);
}
