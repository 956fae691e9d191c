#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"
#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/knowledge/UnitServices.h"
#include "platform/modeler/Module.h"
#include "platform/plm/CopyDialog.h"

namespace {

using namespace ZYNPLMFact;

enum class Origin { Navigator, Session };

class ComponentProxy : public WorldTest
{
protected:
    struct Options
    {
        std::optional<ZYNString> userType;
        bool notInSession = true;
        bool runCheck = true;
        bool withExtensions = true;
    };

    static ZYNIPLMComponent_var Open(Origin iOrigin, std::string_view iId)
    {
        return iOrigin == Origin::Session ? ZYNIPLMComponent_var(Load(iId)) : Navigate(iId);
    }

    ZYNIInstance_var Generate(const ZYNIPLMComponent_var& iComponent) { return Generate(iComponent, {}); }

    ZYNIInstance_var Generate(const ZYNIPLMComponent_var& iComponent, const Options& iOptions)
    {
        ZYNIInstance_var proxy;
        _status = ZYNPLMFrameServices::GenerateProxyFromComponent(
            iComponent, ModeCode::Edition, proxy, InOut(_listener), iOptions.userType ? &*iOptions.userType : nullptr,
            iOptions.notInSession, false, iOptions.runCheck, iOptions.withExtensions);
        return proxy;
    }

    ZYNStatus GenerateAll(const ZYNListPtrZYNIPLMComponent& iComponents,
                          const ZYNListValZYNQELNavInfoAttrMask* iMasks = nullptr)
    {
        return ZYNPLMFrameServices::GenerateProxyFromComponent(iComponents, ModeCode::Edition, _proxies,
                                                               InOut(_listener), _errors, iMasks);
    }

    /// A navigator object that the store does not have.
    static ZYNIPLMComponent_var Ghost() { return ZYNQELNavPLMObj::From({.id = "ghost", .type = "TestPart"}); }

    static ZYNUnicodeString ReasonsOf(const ZYNIInstance_var& iProxy)
    {
        EXPECT_TRUE(iProxy);
        return TextOf(iProxy, Internal::kAccessibility);
    }

    ZYNHandle<ZYNPLMProxyListener> _listener;
    ZYNStatus _status = S_OK;
    ZYNListValZYNIInstance_var _proxies;
    ZYNListPtrZYNError _errors;
};

class EitherProxy : public ComponentProxy, public testing::WithParamInterface<Origin>
{
protected:
    static ZYNIPLMComponent_var Open(std::string_view iId) { return ComponentProxy::Open(GetParam(), iId); }
};

INSTANTIATE_TEST_SUITE_P(Of, EitherProxy, testing::Values(Origin::Navigator, Origin::Session),
                         [](const auto& iCase) { return iCase.param == Origin::Session ? "Session" : "Navigator"; });

TEST_P(EitherProxy, IsAListenedCopyThatTheObjectDoesNotFollow)
{
    CreatePart("plate", {{"Count", 3}, {"Tags", ZYNDatumList{"a", "b"}}});
    SetFact("plate", kUserType, "Sheet");
    const ZYNIPLMComponent_var plate = Open("plate");
    const ZYNIInstance_var proxy = Generate(plate);

    ASSERT_EQ(_status, S_OK);
    EXPECT_EQ(proxy->GetValue("Tags")->Content(), ZYNDatum(ZYNDatumList{"a", "b"}));
    EXPECT_TRUE(proxy->GetValue("Count")->IsEditable());
    EXPECT_FALSE(proxy->GetValue("Serial")->IsEditable());
    EXPECT_TRUE(proxy->GetValue("Length")->GetContext()->IsEqual(plate.Get()));
    EXPECT_EQ(TextOf(proxy, Internal::kDisplayName), "plate");
    EXPECT_EQ(TextOf(proxy, Internal::kUserTypeID), "Sheet");
    EXPECT_FALSE(proxy->FindAttribute(Internal::kAccessibility));
    EXPECT_TRUE(FindEvent(proxy, Event::CommitSuccessFul));
    EXPECT_FALSE(FindEvent(proxy, Event::InitializeProxy));
    EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(proxy).IsEmpty());

    const bool navigated = GetParam() == Origin::Navigator;
    EXPECT_EQ(TextOf(proxy, Internal::kSilverObject), navigated ? "YES" : "");
    EXPECT_EQ(TextOf(proxy, Internal::kStreamedCEStamp), Record("plate").stamp.Stream());

    proxy->SetContent("Count", 4);
    EXPECT_EQ(ZYNPLMProxyListener::ModifiedAttributesOf(proxy), ZYNListValZYNString{"Count"});
    EXPECT_EQ(TextOf(As<ZYNIInstance>(plate), "Count"), "3");
    EXPECT_EQ(Stored("plate", "Count"), 3);
}

TEST_P(EitherProxy, HasTheExtensionsOnRequestOrIsOneOfThem)
{
    CreatePart("plate", {{"Colour", "red"}}, {"TestCoating"});
    EXPECT_EQ(TextOf(Generate(Open("plate")), "Colour"), "red");
    EXPECT_FALSE(Generate(Open("plate"), {.withExtensions = false})->FindAttribute("Colour"));

    const ZYNIInstance_var coating =
        Generate(Open("plate"), {.userType = "AnyModeler::TestCoating", .withExtensions = false});
    EXPECT_EQ(coating->Type()->Name(), "TestCoating");
    EXPECT_EQ(TextOf(coating, "Colour"), "red");
    EXPECT_TRUE(coating->GetValue("Colour")->IsEditable());
    EXPECT_FALSE(coating->FindAttribute(Internal::kUserTypeID));

    EXPECT_EQ(Generate(Open("plate"), {.userType = "NoSuchType"})->Type()->Name(), "TestPart");
}

TEST_P(EitherProxy, IsCheckedOnRequestByTheCallersListener)
{
    CreatePart("plate", {{"Count", -1}});
    const ZYNIInstance_var unchecked = Generate(Open("plate"), {.runCheck = false});
    const ZYNPLMProxyListener* const first = _listener.Get();
    EXPECT_EQ(_listener->GetCheckStatus(), S_OK);

    const ZYNIInstance_var checked = Generate(Open("plate"));
    EXPECT_EQ(_listener, first);
    EXPECT_TRUE(Failed(_listener->GetCheckStatus()));
}

TEST_P(EitherProxy, GivesTheReasonsOfItsPlaceTogetherAndOtherwiseAReservation)
{
    CreatePart("plate");
    ReserveAsOther("plate");
    EXPECT_EQ(ReasonsOf(Generate(Open("plate"))), "LockUser");
    Session().SetUser("BOB");
    EXPECT_EQ(ReasonsOf(Generate(Open("plate"))), "");
    Session().SetUser(kUser);

    SetFact("plate", kEmbedded);
    EXPECT_EQ(ReasonsOf(Generate(Open("plate"))), "EmbeddedComponent");
    EXPECT_EQ(ReasonsOf(Generate(Open("plate"), {.notInSession = false})), "AlreadyInSessionEmbeddedComponent");
}

TEST_P(EitherProxy, OfAPlainInstanceIsRestrictedOnAFrozenEvolution)
{
    CreatePart("frame");
    CreatePart("bolt");
    Create({.id = "bolt.1", .type = ZYNPLMTypeName::kInstance, .owner = "frame", .reference = "bolt"});
    EXPECT_EQ(ReasonsOf(Generate(Open("bolt.1"))), "");

    SetFact("bolt.1", kFrozen);
    EXPECT_EQ(ReasonsOf(Generate(Open("bolt.1"))), Reason::kFrozenEvolution);
    SetFact("bolt", kFrozen);
    EXPECT_EQ(ReasonsOf(Generate(Open("bolt"))), "");
    Define({.name = "TestBoltInstance", .parent = ZYNPLMTypeName::kInstance});
    Create({.id = "bolt.2", .type = "TestBoltInstance", .owner = "frame", .reference = "bolt"});
    SetFact("bolt.2", kFrozen);
    EXPECT_EQ(ReasonsOf(Generate(Open("bolt.2"))), "") << "a type below that of plain instances is not restricted";

    SetFact("bolt.1", kUnderChange);
    EXPECT_EQ(ReasonsOf(Generate(Open("bolt.1"))), GetParam() == Origin::Session ? "" : Reason::kFrozenEvolution);
}

TEST_P(EitherProxy, OfAPartInAnEntityRelationIsNotEditable)
{
    Define({.name = "Part"});
    Define({.name = "Washer", .parent = "Part"});
    Create({.id = "related", .type = "Washer", .facts = {{kEntityRelation, true}}});
    Create({.id = "plain", .type = "Washer"});
    EXPECT_EQ(ReasonsOf(Generate(Open("related"))), "") << "the model has no bill of materials";

    Define({.name = "EBOM"});
    EXPECT_EQ(ReasonsOf(Generate(Open("related"))), "NotEditable");
    EXPECT_EQ(ReasonsOf(Generate(Open("plain"))), "");
}

TEST_P(EitherProxy, HasAScaleOnlyAmongSeveral)
{
    CreatePart("plate");
    SetFact("plate", kScale, kNormalScale);
    EXPECT_FALSE(Generate(Open("plate"))->FindAttribute(Internal::kObjectScale));

    ZYNGlobalFunctions2::GetScalesServices().SetScales({kNormalScale, 2});
    SetFact("plate", kScale, 2);
    EXPECT_EQ(Generate(Open("plate"))->GetValue(Internal::kObjectScale)->Content(), 2);
}

TEST_P(EitherProxy, ShowsWhatWasKeptForTheCopyWhileItsDialogIsActive)
{
    using State = ZYNPLMCopyDlgMngt::State;
    CreatePart("plate", {{"Notes", "original"}});
    ZYNIPLMCopyAttrEdition_var copy;
    EXPECT_EQ(ZYNInstantiateComponent("ZYNPLMCopyAttrEdition", copy), E_FAIL);
    ZYNPLMCopyDlgMngt::Get().SetState(State::Active);
    ASSERT_EQ(ZYNInstantiateComponent("ZYNPLMCopyAttrEdition", copy), S_OK);

    const ZYNIInstance_var edited = Generate(Open("plate"));
    edited->SetContent("Name", "plate (copy)");
    edited->SetContent("Notes", {});
    copy->KeepValues(edited, Open("plate")->GetPLMID());

    const ZYNIInstance_var again = Generate(Open("plate"));
    EXPECT_EQ(TextOf(again, "Name"), "plate (copy)");
    EXPECT_FALSE(again->GetValue("Notes")->IsSet());
    EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(again).IsEmpty());

    ZYNPLMCopyDlgMngt::Get().SetState(State::Suspended);
    EXPECT_EQ(TextOf(Generate(Open("plate")), "Notes"), "original");
    ZYNPLMCopyDlgMngt::Get().SetState(State::Closed);
    ZYNPLMCopyDlgMngt::Get().SetState(State::Active);
    EXPECT_EQ(TextOf(Generate(Open("plate")), "Notes"), "original");
}

TEST_F(ComponentProxy, OfAnInSessionObjectFollowsItsEditabilityAndItsOperations)
{
    CreatePart("plate");
    ReserveAsOther("plate");
    SetFact("plate", kNotEditable);
    SetFact("plate", kFixedAttributes);
    EXPECT_EQ(ReasonsOf(Generate(Navigate("plate"))), "LockUser");
    EXPECT_EQ(ReasonsOf(Generate(Load("plate"))), "NotEditable");

    SetFact("plate", kEntityRelation);
    EXPECT_EQ(ReasonsOf(Generate(Load("plate"))), "IsERObject");
}

TEST_F(ComponentProxy, OfANavigatorObjectIsReadOnlyOnceTheObjectIsLoadedEvenInPart)
{
    CreatePart("plate");
    SetFact("plate", kLoadedOnDemand);
    Load("plate");
    EXPECT_EQ(ReasonsOf(Generate(Navigate("plate"))), "AlreadyInSession");
    EXPECT_EQ(ReasonsOf(Generate(Navigate("plate"), {.notInSession = false})), "AlreadyInSession");

    const ScopedVariable olderLevel("ForceOldFrame");
    EXPECT_EQ(ReasonsOf(Generate(Navigate("plate"))), "");
}

TEST_F(ComponentProxy, OfANavigatorObjectIsReadAfreshUnlessTheObjectSaysThatItsValuesWillDo)
{
    CreatePart("plate", {{"Notes", "listed"}});
    const ZYNQELNavPLMObj_var plain = Navigate("plate");
    const ZYNQELNavPLMObj_var cached = Navigate("plate");
    const ZYNUnicodeString listedStamp = cached->GetStamp().Stream();
    WriteAsOther("plate", {{"Notes", "newer"}});

    ZYNPLMAttributeUtilities::AddAttribute("internalAttrDoNotPerformServerCallCEStamp", listedStamp, plain);
    const ZYNIInstance_var fresh = Generate(plain);
    EXPECT_EQ(TextOf(fresh, "Notes"), "newer");
    EXPECT_EQ(TextOf(fresh, Internal::kStreamedCEStamp), Record("plate").stamp.Stream());

    ZYNPLMAttributeUtilities::AddAttribute("internalAttrDoNotPerformServerCallCEStamp", listedStamp, cached);
    for (const char* entry : {"", "TestPart", "PLMCore::TestPart", "Elsewhere::TestPart"}) {
        ZYNPLMAttributeUtilities::AddAttribute("internalAttrDoNotPerformServerCall", entry, cached);
        const ZYNIInstance_var proxy = Generate(cached);
        EXPECT_EQ(TextOf(proxy, "Notes"), "listed") << entry;
        EXPECT_EQ(TextOf(proxy, Internal::kStreamedCEStamp), listedStamp) << entry;
    }
}

TEST_F(ComponentProxy, IsNotMadeOfNothingOrOfWhatCannotBeReadOrTwice)
{
    EXPECT_FALSE(Generate(nullptr));
    EXPECT_EQ(_status, E_INVALIDARG);

    EXPECT_FALSE(Generate(Ghost()));
    ASSERT_TRUE(Failed(_status));
    EXPECT_EQ(ZYNError::ZYNGetLastError(_status)->GetKey(), ZYNPLMErrorKey::kNotRetrieved);

    const ZYNIInstance_var held = Make<ZYNIInstance>(TypeNamed("TestPart"));
    ZYNIInstance_var proxy = held;
    EXPECT_EQ(ZYNPLMFrameServices::GenerateProxyFromComponent(Navigate(CreatePart("plate")), ModeCode::Edition, proxy,
                                                              InOut(_listener), nullptr, true, true, true, true),
              S_OK);
    EXPECT_EQ(proxy, held);
    EXPECT_FALSE(_listener);
}

TEST_F(ComponentProxy, AListGivesAnEntryForEachComponent)
{
    CreatePart("coated", {{"Colour", "red"}, {"Count", -1}}, {"TestCoating"});
    CreatePart("busy");
    ReserveAsOther("busy");
    Load("busy");

    ASSERT_EQ(GenerateAll({Navigate("coated"), nullptr, Ghost(), Navigate("busy")}), S_OK);
    ASSERT_EQ(_proxies.Size(), 4);
    EXPECT_EQ(TextOf(_proxies[1], "Colour"), "red");
    EXPECT_EQ(TextOf(_proxies[1], Internal::kStreamedCEStamp), Record("coated").stamp.Stream());
    EXPECT_FALSE(_proxies[1]->FindAttribute(Internal::kSilverObject));
    EXPECT_TRUE(FindEvent(_proxies[1], Event::CommitProxy));
    EXPECT_FALSE(FindEvent(_proxies[1], Event::GetErrors));
    EXPECT_TRUE(Failed(_listener->GetCheckStatus()));

    EXPECT_FALSE(_proxies[2] || _proxies[3]);
    EXPECT_EQ(_errors.Size(), 2);
    EXPECT_EQ(TextOf(_proxies[4], Internal::kDisplayName), "busy");
    EXPECT_EQ(ReasonsOf(_proxies[4]), "AlreadyInSessionLockUser");
}

TEST_F(ComponentProxy, AListThatCannotBeServedGivesNoListenedProxy)
{
    CreatePart("plate");
    const ZYNListValZYNQELNavInfoAttrMask noMasks;
    const ZYNListValZYNQELNavInfoAttrMask wrongMask{{.type = ZYNPLMTypeId::Named("TestShape")}};
    EXPECT_EQ(GenerateAll({}), E_INVALIDARG);
    EXPECT_EQ(GenerateAll({nullptr, Navigate("plate")}), E_INVALIDARG);
    EXPECT_EQ(GenerateAll({Ghost()}), E_FAIL);
    EXPECT_EQ(GenerateAll({Navigate("plate")}, &noMasks), E_FAIL);
    EXPECT_EQ(GenerateAll({Navigate("plate")}, &wrongMask), E_FAIL);
    EXPECT_EQ(GenerateAll({Load("plate")}), S_OK);
    EXPECT_TRUE(_proxies.IsEmpty());

    _proxies = {nullptr};
    EXPECT_EQ(GenerateAll({Navigate("plate")}), S_OK);
    EXPECT_EQ(TextOf(_proxies[2], "Name"), "plate");
    EXPECT_FALSE(_listener);
}

TEST_F(ComponentProxy, APlainCopyKnowsOfAReservationAndIsCheckedOnceItsTypeHasTheEvent)
{
    CreatePart("plate", {{"Count", -1}});
    SetFact("plate", kEmbedded);
    ReserveAsOther("plate");
    const auto copy = [&](const ZYNIPLMComponent_var& iComponent) {
        ZYNIInstance_var proxy;
        _status = ZYNPLMFrameServices::GenerateProxy(iComponent, ModeCode::Edition, proxy, InOut(_listener));
        return proxy;
    };

    EXPECT_FALSE(copy(nullptr));
    EXPECT_EQ(_status, E_FAIL);

    const ZYNIInstance_var first = copy(Load("plate"));
    EXPECT_EQ(ReasonsOf(first), "LockUser");
    EXPECT_FALSE(FindEvent(first, Event::CommitProxy));
    EXPECT_EQ(_listener->GetCheckStatus(), S_OK);

    const ZYNIInstance_var second = copy(Load("plate"));
    EXPECT_TRUE(Failed(_listener->GetCheckStatus()));
}

} // namespace
