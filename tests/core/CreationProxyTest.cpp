#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"
#include "tests/support/Environment.h"
#include "tests/support/World.h"

namespace {

using Factory = ZYNIQynParmFactory;

class CreationProxy : public WorldTest
{
protected:
    ZYNIInstance_var OfKnowledgeType(const ZYNIType_var& iType, const ZYNListValZYNIQynParm_var& iParameters = {})
    {
        ZYNIInstance_var proxy;
        _status = ZYNPLMFrameServices::GenerateProxy(iType, ModeCode::Creation, proxy, InOut(_listener), &iParameters);
        return proxy;
    }

    ZYNIInstance_var OfPLMType(const ZYNIType_var& iType, const ZYNListValZYNString& iNames = {},
                               const ZYNListValZYNBaseUnknown_var& iValues = {}, ModeCode iMode = ModeCode::Creation)
    {
        ZYNIInstance_var proxy;
        _status =
            ZYNPLMFrameServices::GenerateProxy(ZYNPLMType::Of(iType), iNames, iValues, iMode, proxy, InOut(_listener));
        return proxy;
    }

    static ZYNIQynParm_var Restricted(const char* iName, ZYNUserAccess iAccess)
    {
        const ZYNIQynParm_var parameter = Factory::CreateString(iName, "given");
        parameter->SetUserAccess(iAccess);
        parameter->SetReadOnly(true);
        return parameter;
    }

    ZYNHandle<ZYNPLMProxyListener> _listener;
    ZYNStatus _status = S_OK;
};

TEST_F(CreationProxy, StartsWithItsDefaultOrElseTheFirstProposedValue)
{
    const struct
    {
        ZYNAttributeDefinition attribute;
        ZYNDatum first;
    } cases[] = {
        {{.name = "Plain"}, {}},
        {{.name = "Helped", .helpValues = {"one", "two"}, .authorizedValues = {"two", "one"}}, "one"},
        {{.name = "Defaulted", .defaultValue = "two", .helpValues = {"one", "two"}}, "two"},
        {{.name = "ForCreation", .authorizedValues = {"old", "new"}, .creationValues = {"new"}}, "new"},
        {{.name = "Whole", .type = "Integer", .authorizedValues = {7, 8}}, 7},
        {{.name = "Fraction", .type = "Real", .authorizedValues = {2.75, 4.0}}, 2.75},
        {{.name = "Metres", .type = "Length", .helpValues = {0.012}}, 0.012},
        {{.name = "Finish", .type = "TestFinish"}, "raw"},
        {{.name = "Several", .multiValued = true, .authorizedValues = {"a", "b"}}, {}},
        {{.name = "Fixed", .writable = false, .defaultValue = "set"}, "set"},
        {{.name = "Later", .defaultValue = "set", .masks = {ZYNMask::Edition}}, {}},
    };
    ZYNTypeDefinition definition{.name = "Sample"};
    ZYNListValZYNString valued;
    for (const auto& [attribute, first] : cases) {
        definition.attributes.Append(attribute);
        if (first.IsSet())
            valued.Append(attribute.name);
    }
    const ZYNIType_var type = Define(definition);

    for (const ZYNIInstance_var& proxy : {OfPLMType(type), OfKnowledgeType(type)}) {
        for (const auto& [attribute, first] : cases)
            EXPECT_EQ(proxy->GetValue(attribute.name)->Content(), first) << attribute.name;
        EXPECT_EQ(ZYNPLMProxyListener::ModifiedAttributesOf(proxy), valued);
        EXPECT_TRUE(FindEvent(proxy, Event::InitializeProxy));
        EXPECT_FALSE(FindEvent(proxy, Event::CommitProxy));
    }
}

TEST_F(CreationProxy, TakesCopiesOfTheGivenValuesInEveryModeAndIsChecked)
{
    const ZYNIQynParm_var count = Factory::CreateInteger("any", 5);
    const ZYNIInstance_var created = OfPLMType(TypeNamed("TestPart"), {"Count", "Supplier"}, {count, nullptr});
    EXPECT_EQ(_status, S_OK);
    EXPECT_EQ(TextOf(created, "Count"), "5");
    EXPECT_NE(created->GetValue("Count"), count);
    EXPECT_EQ(TextOf(created, "Supplier"), "Acme");
    EXPECT_TRUE(Failed(_listener->GetCheckStatus())) << "it has no name yet";

    const ZYNIInstance_var edited = OfPLMType(TypeNamed("TestPart"), {"Count"}, {count}, ModeCode::Other);
    EXPECT_EQ(TextOf(edited, "Count"), "5");
    EXPECT_FALSE(edited->GetValue("Supplier")->IsSet());
}

TEST_F(CreationProxy, AGivenValueIsNotReplacedByTheDefaultInEitherForm)
{
    const ZYNIType_var part = TypeNamed("TestPart");
    ASSERT_EQ(part->FindAttribute("Count")->GetDefaultValue(), ZYNDatum(1));
    for (const ZYNIInstance_var& proxy : {OfKnowledgeType(part, {Factory::CreateInteger("Count", 5)}),
                                          OfPLMType(part, {"Count"}, {Factory::CreateInteger("any", 5)})}) {
        EXPECT_EQ(TextOf(proxy, "Count"), "5");
        EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(proxy).Contains("Count"));
    }
}

TEST_F(CreationProxy, OpensWritableAttributesAndThePrimaryTypeEvenInTheOlderEdition)
{
    const ZYNIType_var type = Define({.name = "Sample",
                                      .attributes = {{.name = "Closed"},
                                                     {.name = "Restricted"},
                                                     {.name = "Fixed", .writable = false},
                                                     {.name = "V_PrimaryType", .writable = false},
                                                     {.name = "Defaulted", .defaultValue = "set"}}});
    const ScopedVariable older("ForceOldAttributeEdition");
    const ZYNIInstance_var proxy = OfKnowledgeType(
        type, {Restricted("Closed", ZYNUserAccess::ReadOnly), Restricted("Restricted", ZYNUserAccess::Restricted)});

    EXPECT_TRUE(proxy->GetValue("Closed")->IsEditable());
    EXPECT_EQ(proxy->GetValue("Closed")->GetUserAccess(), ZYNUserAccess::ReadWrite);
    EXPECT_EQ(proxy->GetValue("Restricted")->GetUserAccess(), ZYNUserAccess::Restricted);
    EXPECT_TRUE(proxy->GetValue("V_PrimaryType")->IsEditable());
    EXPECT_FALSE(proxy->GetValue("Fixed")->IsEditable());
    EXPECT_FALSE(proxy->GetValue("Defaulted")->IsSet());
    EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(proxy).IsEmpty());
}

TEST_F(CreationProxy, AnnouncesTheDisciplineOnlyWhenItWritesIt)
{
    const ZYNIType_var type = Define({.name = "Sample",
                                      .attributes = {{.name = "V_discipline", .helpValues = {"Design"}},
                                                     {.name = "Title", .helpValues = {"Untitled"}}}});
    const ZYNIInstance_var given = OfKnowledgeType(
        type, {Factory::CreateString("V_discipline", "Piping"), Factory::CreateString("Title", "Duct")});
    EXPECT_EQ(TextOf(given, "Title"), "Duct");
    EXPECT_EQ(ZYNPLMProxyListener::ModifiedAttributesOf(given), ZYNListValZYNString{"Title"});
    EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(OfKnowledgeType(type)).Contains("V_discipline"));
}

TEST_F(CreationProxy, IsNotMadeOfUnsoundArguments)
{
    EXPECT_FALSE(OfKnowledgeType(nullptr));
    EXPECT_EQ(_status, E_INVALIDARG);
    EXPECT_FALSE(OfPLMType(nullptr));
    EXPECT_EQ(_status, S_OK);
    EXPECT_FALSE(OfPLMType(TypeNamed("TestPart"), {"Count"}, {}));
    EXPECT_EQ(_status, E_FAIL);
    EXPECT_FALSE(OfPLMType(Make<ZYNIType>(ZYNTypeDefinition{.name = "Undefined"}, nullptr, ZYNValueKind::Object)));
    EXPECT_EQ(_status, E_FAIL);
    EXPECT_FALSE(_listener);
}

TEST_F(CreationProxy, APlainInstanceAdoptsTheParametersThatItsTypeHasANameFor)
{
    const ZYNPLMType_var type = ZYNPLMType::Of(TypeNamed("TestPart"));
    const ZYNIQynParm_var count = Factory::CreateInteger("any", 5);
    const ZYNIQynParm_var stray = Factory::CreateInteger("other", 6);
    const ZYNIInstance_var instance =
        ZYNPLMFrameServices::CreateInstance(type, {"Count", "Unknown", "Notes"}, {count, stray, nullptr});

    EXPECT_EQ(instance->Name(), "CurrentCreatedObject");
    EXPECT_EQ(instance->GetValue("Count"), count);
    EXPECT_EQ(TextOf(instance, "CustoType"), "TestPart");
    EXPECT_FALSE(instance->FindAttribute("Unknown"));
    EXPECT_EQ(stray->Name(), "other");
    EXPECT_FALSE(FindEvent(instance, Event::CheckAttributesModification));

    EXPECT_FALSE(ZYNPLMFrameServices::CreateInstance(nullptr, {}, {}));
    EXPECT_FALSE(ZYNPLMFrameServices::CreateInstance(type, {"Count"}, {}));
}

TEST_F(CreationProxy, AnInstanceThatRepresentsAttributesCopiesThem)
{
    const ZYNIQynParm_var count = Factory::CreateInteger("any", 5);
    const ZYNIInstance_var instance = ZYNPLMFrameServices::CreateInstanceRepresentingAttributes(
        Navigate(CreatePart("plate"))->GetAdpType(), {"Count"}, {count});
    count->Valuate(6);
    EXPECT_EQ(TextOf(instance, "Count"), "5");
    EXPECT_FALSE(ZYNPLMFrameServices::CreateInstanceRepresentingAttributes(ZYNIAdpType_var(), {}, {}));
}

} // namespace
