/*
 * Runs events on proxies and adds and removes their attributes, with a type dictionary but no
 * store or session. The fixture makes one type and one proxy of it, on which the tests work
 * directly.
 */
#include "core/Proxy.h"

#include "core/ZYNPLMAttributeUtilities.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Utilities = ZYNPLMAttributeUtilities;

namespace {

class EventLog final : public ZYNIInstanceListener
{
public:
    ZYNStatus SpecificEvent(const ZYNIInstance_var&, const ZYNBaseUnknown_var& iEvent,
                            const ZYNListValZYNBaseUnknown_var&) override
    {
        names.Append(As<ZYNIQynSignature>(iEvent)->Name());
        // Fails on purpose. The result of the listener must come back from RunEvent, so that it
        // can be told from the empty result of an event that was not run.
        return E_FAIL;
    }

    ZYNListValZYNUnicodeString names;
};

class Proxy : public testing::Test
{
protected:
    // The order matters: the type is defined in the dictionary of the runtime, and the proxy is
    // made from the type.
    ZYNRuntime _runtime;
    ZYNIType_var _type = ZYNGlobalFunctions::GetTypeDictionary().DefineType({.name = "Bolt", .parent = "PLMEntity"});
    ZYNIInstance_var _proxy = Make<ZYNIInstance>(_type);
};

} // namespace

TEST_F(Proxy, AnEventIsDeclaredOnTheTypeAndAnUndeclaredOneIsSkipped)
{
    // The event is declared through another instance of the type. That it then runs on the
    // fixture's proxy shows that the declaration belongs to the type.
    DeclareEvents(Make<ZYNIInstance>(_type), {Event::CommitProxy});
    const auto log = Make<EventLog>();
    _proxy->AddListener(log);

    EXPECT_EQ(RunEvent(_proxy, Event::CommitProxy), E_FAIL);
    // Neither an undeclared event nor a missing proxy is a failure. Both are skipped with an empty
    // result, and the log keeps its single entry.
    EXPECT_EQ(RunEvent(_proxy, Event::GetErrors), std::nullopt);
    EXPECT_EQ(RunEvent(nullptr, Event::CommitProxy), std::nullopt);
    EXPECT_THAT(log->names, ElementsAre("CommitProxy"));
}

TEST_F(Proxy, AddedAttributesAreClosedToUsersButForIntegers)
{
    EXPECT_EQ(Utilities::AddAttribute("Text", "one", _proxy), S_OK);
    // Adding an attribute under a name that exists replaces its value and succeeds.
    EXPECT_EQ(Utilities::AddAttribute("Text", "two", _proxy), S_OK);
    EXPECT_EQ(Utilities::AddAttribute("Count", 7, _proxy), S_OK);
    EXPECT_EQ(Utilities::AddAttribute("", "nameless", _proxy), E_INVALIDARG);
    EXPECT_EQ(Utilities::AddAttribute("Count", 7, nullptr), E_INVALIDARG);

    EXPECT_EQ(TextOf(_proxy, "Text"), "two");
    EXPECT_EQ(_proxy->GetValue("Text")->GetUserAccess(), ZYNUserAccess::Internal);
    EXPECT_EQ(_proxy->GetValue("Count")->GetUserAccess(), ZYNUserAccess::ReadWrite);
}

TEST_F(Proxy, ATypedAttributeStartsUnsetAndIsTheParameterThatWasHandedOut)
{
    // Once a plain type and once an object type. The parameter returned must be the very one that
    // the proxy holds, so that a caller can value it later.
    for (const ZYNIType_var& type : {ZYNParmDictionary::RealType(), _type}) {
        const ZYNIQynParm_var parameter = Utilities::AddAttribute(type->Name(), type, _proxy);
        EXPECT_EQ(parameter, _proxy->GetValue(type->Name()));
        EXPECT_FALSE(parameter->IsSet());
    }
    // The general object type is refused: no parameter is returned, and the proxy is left without
    // a trace of the attribute.
    EXPECT_FALSE(Utilities::AddAttribute("Other", ZYNParmDictionary::ObjectType(), _proxy));
    EXPECT_FALSE(_proxy->GetValue("Other"));
}

TEST_F(Proxy, ALinkLeadsToItsInstanceUntilItIsRemoved)
{
    const auto other = Make<ZYNIInstance>(_type);
    ASSERT_EQ(Utilities::AddAttribute(Internal::kCopyTo, other, _proxy), S_OK);
    EXPECT_EQ(_proxy->GetValue(Internal::kCopyTo)->AsInstance(), other);

    EXPECT_EQ(Utilities::RemoveAttribute(Internal::kCopyTo, _proxy), S_OK);
    EXPECT_FALSE(_proxy->GetValue(Internal::kCopyTo));
    // A second removal fails, because the attribute is no longer there.
    EXPECT_EQ(Utilities::RemoveAttribute(Internal::kCopyTo, _proxy), E_FAIL);
}
