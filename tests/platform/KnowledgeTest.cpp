/*
 * Exercises types, parameters, units, instances and listeners together. The Knowledge fixture
 * holds a runtime and defines Part, Bolt and Costing in its dictionary; the tests create instances
 * of these, write through parameters or service classes, and compare what is read back or shown.
 * Witness turns each notification into a line of text, so that order and number of notifications
 * can be compared as a list. Its answer and reaction let a test refuse or interfere while a
 * notification is under way, and Stored does the same for writes that an object must accept first.
 */
#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/Factories.h"
#include "platform/knowledge/TypeServices.h"
#include "platform/knowledge/UnitServices.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <numbers>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Factory = ZYNIQynParmFactory;
using Read = ZYNQynObjectAttrReadServices;
using ReadUI = ZYNQynObjectAttrReadUIServices;
using Write = ZYNQynObjectAttrWriteServices;

// Works for lists of plain objects and lists of handles: the compile-time test picks the dot where
// an item has Name() itself and the arrow otherwise. The branch not taken is discarded for that
// item type, so it need not compile.
template <class Named>
ZYNListValZYNUnicodeString NamesOf(const ZYNList<Named>& iItems)
{
    ZYNListValZYNUnicodeString names;
    for (const Named& item : iItems) {
        if constexpr (requires { item.Name(); })
            names.Append(item.Name());
        else
            names.Append(item->Name());
    }
    return names;
}

/// Writes down what it hears, from instances and from parameters.
class Witness : public ZYNIInstanceListener, public ZYNEventSubscriber
{
public:
    // Parameter events are a channel of their own. Adding a witness to an instance does not bring
    // them in; the parameter has to be watched as well.
    void Watch(const ZYNIQynParm_var& iParameter)
    {
        for (const ZYNEvent event : {ZYNIParmEvents::kValueChanged, ZYNIParmEvents::kUserAccessChanged})
            AddCallback(iParameter->GetEvents(), event, &Witness::OnEvent);
    }

    // Empties the record as it returns it, so each check sees just the news since the previous
    // Take.
    ZYNListValZYNUnicodeString Take() { return std::exchange(_heard, {}); }

    // Starts as a lambda that does nothing because Hear calls it unconditionally, and calling an
    // empty std::function throws.
    std::function<void()> reaction = [] {};
    // Returned from the instance callbacks. OnEvent returns nothing, so a refusal has no effect on
    // parameter events.
    ZYNStatus answer = S_OK;

private:
    void OnEvent(const ZYNParmNotification& iNews)
    {
        Hear(ZYNUnicodeString(iNews.GetEvent().name) + " " + iNews.GetInterfaceObject()->Name().View());
    }

    ZYNStatus Removed(const ZYNIInstance_var& iInstance) override
    {
        // Reads Title from the instance being removed, so values must still be readable at that
        // moment, and the instance's type must have a Title.
        return Hear("Removed " + iInstance->GetValue("Title")->AsString());
    }
    ZYNStatus AttributeChanged(const ZYNIInstance_var&, const ZYNUnicodeString& iName,
                               const ZYNIValue_var& iValue) override
    {
        return Hear("Changed " + iName + "=" + iValue->AsString().View());
    }
    ZYNStatus AttributeAdded(const ZYNIInstance_var&, const ZYNUnicodeString& iName,
                             const ZYNIValue_var& iValue) override
    {
        return Hear("Added " + iName + "=" + iValue->AsString().View());
    }
    ZYNStatus AttributeRemoved(const ZYNIInstance_var&, const ZYNUnicodeString& iName) override
    {
        return Hear("Dropped " + iName);
    }
    ZYNStatus SpecificEvent(const ZYNIInstance_var&, const ZYNBaseUnknown_var& iEvent,
                            const ZYNListValZYNBaseUnknown_var&) override
    {
        return Hear("Ran " + As<ZYNIQynSignature>(iEvent)->Name());
    }

    // Records the news before running the reaction. If the reaction sets off further news, that
    // nested entry therefore lands after the one that caused it, as in "Changed Title=last"
    // followed by "Removed last".
    ZYNStatus Hear(const ZYNUnicodeString& iNews)
    {
        _heard.Append(iNews);
        reaction();
        return answer;
    }

    ZYNListValZYNUnicodeString _heard;
};

/// An instance whose values are kept elsewhere.
class Stored : public ZYNIInstance
{
public:
    using ZYNIInstance::LoadValue;
    using ZYNIInstance::ZYNIInstance;

    // Marks the object as not volatile, which is what lets a link alone keep it alive in the link
    // test below.
    bool IsVolatile() const override { return false; }

    ZYNStatus answer = S_OK;
    ZYNDatumList written;

private:
    // Notes the value before answering, so written also holds values that were refused. Unsetting
    // arrives here as an empty datum.
    ZYNStatus AcceptWrite(const ZYNAttributeInfos&, const ZYNDatum& iValue) override
    {
        written.Append(iValue);
        return answer;
    }
};

class Knowledge : public testing::Test
{
    // Declared first so that the runtime exists before the dictionary reference below is fetched,
    // and is destroyed after the type handles and the witness.
    ZYNRuntime _runtime;

protected:
    Knowledge()
    {
        // The enumeration must precede Part, whose Finish attribute names it. The empty display
        // name for "raw" exercises the fallback to the value itself.
        dictionary.DefineEnumeration({.name = "Finish", .values = {"raw", "painted"}, .displayNames = {"", "Painted"}});
        // The masks differ on purpose: Count is listed for creation but not for edition, and
        // Spare, with an empty set, appears in neither. Spare also shows that a single-valued
        // attribute may refer to the type being defined.
        part = dictionary.DefineType({
            .name = "Part",
            .parent = "PLMEntity",
            .icon = "I_Part",
            .package = "Catalogue",
            .makerDelivered = true,
            .attributes = {{.name = "Id", .writable = false, .identifier = true},
                           {.name = "Title", .displayName = "Part title", .defaultValue = "New"},
                           {.name = "Count", .type = "Integer", .masks = {ZYNMask::Creation}},
                           {.name = "Finish", .type = "Finish"},
                           {.name = "Mass", .type = "Mass", .unit = "g"},
                           {.name = "Holes", .type = "Length", .multiValued = true},
                           {.name = "Spare", .type = "Part", .masks = {}}},
        });
        // Redefines Title without repeating its default, so a new Bolt has an unset Title where a
        // new Part has "New". Pitch allows two values in general but one at creation.
        bolt = dictionary.DefineType({
            .name = "Bolt",
            .parent = "Part",
            .attributes = {{.name = "Title", .mandatory = true},
                           {.name = "Pitch",
                            .type = "Length",
                            .authorizedValues = {"1 mm", "1.5 mm"},
                            .creationValues = {"1.5 mm"},
                            .valueLabels = {{"1 mm", "Fine"}}}},
        });
        // Has no parent and repeats the name Title, which gives the extension test a clash to
        // resolve.
        costing = dictionary.DefineType({.name = "Costing",
                                         .extension = ZYNExtensionKind::Applicative,
                                         .attributes = {{.name = "Price", .type = "Real"}, {.name = "Title"}}});
    }

    ZYNIQynParm_var NewParameter(const char* iType) const
    {
        return Factory::CreateLiteral(dictionary.FindType(iType), "p");
    }
    ZYNIQynMagnitude_var Magnitude(const char* iName) const { return As<ZYNIQynMagnitude>(dictionary.FindType(iName)); }

    ZYNTypeDictionary& dictionary = ZYNGlobalFunctions::GetTypeDictionary();
    ZYNIType_var part;
    ZYNIType_var bolt;
    ZYNIType_var costing;
    ZYNHandle<Witness> witness = Make<Witness>();
};

TEST_F(Knowledge, ATypeInheritsAttributesAndMayReplaceThem)
{
    // The replaced Title keeps its inherited place after Id, while the added Pitch goes to the
    // end.
    EXPECT_THAT(NamesOf(bolt->ListAttributes(ZYNMask::Edition)),
                ElementsAre("Id", "Title", "Finish", "Mass", "Holes", "Pitch"));
    EXPECT_TRUE(NamesOf(bolt->ListAttributes(ZYNMask::Creation)).Contains("Count"));
    EXPECT_TRUE(bolt->ListAttributes(ZYNMask::VersionList).IsEmpty());
    EXPECT_THAT(NamesOf(bolt->ListIdentifierAttributes()), ElementsAre("Id"));
    EXPECT_TRUE(bolt->FindAttribute("Title")->IsMandatory());
    EXPECT_FALSE(part->FindAttribute("Title")->IsMandatory());
    // Equal iterators from two calls show that both hand out the same storage, not a list rebuilt
    // for each call.
    EXPECT_EQ(bolt->ListAttributes(ZYNMask::Edition).begin(), bolt->ListAttributes(ZYNMask::Edition).begin());

    EXPECT_TRUE(bolt->IsKindOf("PLMEntity"));
    EXPECT_FALSE(part->IsKindOf(bolt));
    EXPECT_EQ(bolt->GetIcon(), "I_Part");
    // Bolt is not marked as maker-delivered but its parent is, so the search climbs to Part.
    // Costing has no such ancestor and yields nothing.
    EXPECT_EQ(ZYNQynTypeProtectedServices::FindFirstKQType(bolt), part);
    EXPECT_FALSE(ZYNQynTypeProtectedServices::FindFirstKQType(costing));
    EXPECT_EQ(dictionary.FindTypeInPackage("Part", "Catalogue"), part);
    // The package is not inherited: Bolt names none, although its parent is in Catalogue.
    EXPECT_FALSE(dictionary.FindTypeInPackage("Bolt", "Catalogue"));
}

// Uses no fixture, because the fixture would hold a runtime of its own during the test.
TEST(KnowledgeTypes, AHandleFromAnEarlierRuntimeStillNamesItsType)
{
    // The earlier runtime ends when the lambda returns, so the handle outlives it. The kinship
    // check must still recognise the type in the second runtime.
    const ZYNIType_var real = [] {
        const ZYNRuntime earlier;
        return ZYNParmDictionary::RealType();
    }();
    const ZYNRuntime runtime;
    EXPECT_TRUE(ZYNGlobalFunctions::GetTypeDictionary().FindType("Length")->IsKindOf(real));
}

TEST_F(Knowledge, AFaultyDefinitionSaysWhyAndDefinesNothing)
{
    // Each definition carries one fault, paired with a fragment of the message it must throw. The
    // last one differs from Part's valid Spare in being multi-valued.
    const std::pair<ZYNTypeDefinition, const char*> cases[] = {
        {{.name = "Part"}, "defined already"},
        {{.name = "Nut", .parent = "Fastener"}, "no type Fastener"},
        {{.name = "Nut", .attributes = {{.name = "A", .type = "Colour"}}}, "Nut.A: there is no type Colour"},
        {{.name = "Nut", .attributes = {{.name = "A"}, {.name = "A"}}}, "two attributes"},
        {{.name = "Nut", .attributes = {{.name = "A", .type = "Mass", .unit = "mm"}}}, "mm is no unit"},
        {{.name = "Nut", .attributes = {{.name = "A", .type = "Integer", .defaultValue = 2.5}}}, "\"2.5\" is no value"},
        {{.name = "Nut", .attributes = {{.name = "A", .type = "Nut", .multiValued = true}}}, "cannot hold objects"},
    };
    for (const auto& [definition, reason] : cases)
        EXPECT_THAT([&] { dictionary.DefineType(definition); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(reason)));
    // None of the refused Nut definitions may leave a partial type behind.
    EXPECT_FALSE(dictionary.FindType("Nut"));
}

TEST_F(Knowledge, AParameterTakesWhatFitsItsTypeWithoutLoss)
{
    // Lies beyond 2147483647, the largest signed 32-bit count of seconds, so it would not survive
    // being narrowed to an int.
    const ZYNTime after2038(4102444800);
    // The third column tells two outcomes apart: nullopt means the value is refused, while an
    // empty datum means it is accepted and leaves the parameter unset, as blank text does for an
    // Integer. Numbers given to an enumeration count from 1, so 2 is "painted" and 3 is out of
    // range. Text without a unit is taken in base units here, so "0.5" is half a metre, and a
    // single "1 m" becomes a list of one.
    const std::tuple<const char*, ZYNDatum, std::optional<ZYNDatum>> cases[] = {
        {"String", "", ZYNDatum("")},
        {"String", 0.1 + 0.2, ZYNDatum("0.30000000000000004")},
        {"String", ZYNDatumList(2, "a"), std::nullopt},
        {"Boolean", "TRUE", ZYNDatum(true)},
        {"Boolean", 2, std::nullopt},
        {"Integer", "-2147483648", ZYNDatum(INT_MIN)},
        {"Integer", 2147483648.0, std::nullopt},
        {"Integer", 2.5, std::nullopt},
        {"Integer", "12abc", std::nullopt},
        {"Integer", "  ", ZYNDatum()},
        {"Real", 3, ZYNDatum(3.0)},
        {"Real", "1e-25", ZYNDatum(1e-25)},
        {"Real", std::nan(""), std::nullopt},
        {"Date", "4102444800", ZYNDatum(after2038)},
        {"Date", "2024-05-01", ZYNDatum(*ZYNTime::FromCivil({2024, 5, 1}))},
        {"Date", "2024-02-30", std::nullopt},
        {"Length", "9 mm", ZYNDatum(0.009)},
        {"Length", "0.5", ZYNDatum(0.5)},
        {"Length", "9 kg", std::nullopt},
        {"Finish", 2, ZYNDatum("painted")},
        {"Finish", 3, std::nullopt},
        {"Finish", "polished", std::nullopt},
        {"List", ZYNDatumList(), ZYNDatum(ZYNDatumList())},
        {"List<Length>", "1 m", ZYNDatum(ZYNDatumList(1, 1.0))},
        {"List<Length>", ZYNDatumList{1, "far"}, std::nullopt},
        {"Part", "text", std::nullopt},
    };
    for (const auto& [type, given, held] : cases) {
        SCOPED_TRACE(testing::Message() << type << " <- " << given);
        const ZYNIQynParm_var parameter = NewParameter(type);
        EXPECT_EQ(Succeeded(parameter->Valuate(given)), held.has_value());
        // A refused value must leave the new parameter empty, not half converted.
        EXPECT_EQ(parameter->Content(), held.value_or(ZYNDatum()));
    }

    // Both types hold real numbers, so the plain 1 would fit. The transfer fails because a mass is
    // not a length.
    const ZYNIQynParm_var mass = NewParameter("Mass");
    mass->Valuate(1);
    EXPECT_EQ(NewParameter("Length")->ValuateFrom(mass), E_FAIL);
}

TEST_F(Knowledge, AnUnsetAttributeReadsAndAMissingOneDoesNot)
{
    const auto object = Make<ZYNIInstance>(part);
    // Count has no default. Unset reads as an empty text or 0, whereas an attribute the type
    // lacks, or a null object, gives a result that tests false.
    EXPECT_FALSE(object->GetValue("Count")->IsSet());
    EXPECT_EQ(Read::GetValueAsString(object, "Count"), "");
    EXPECT_EQ(Read::GetValueAsInteger(object, "Count"), 0);
    EXPECT_FALSE(Read::GetValueAsString(object, "Nothing"));
    EXPECT_FALSE(Read::GetValueAsReal(nullptr, "Mass"));
    EXPECT_EQ(Write::SetValueWithString(object, "Nothing", "x"), E_FAIL);

    EXPECT_FALSE(object->GetValue("Id")->IsEditable());
    // Not being editable does not stop the write service: Id is declared unwritable and still
    // takes the value.
    EXPECT_EQ(Write::SetValueWithString(object, "Id", "P-1"), S_OK);
    // The attribute exists and is set, but "P-1" is no integer, so there is no result instead of
    // 0.
    EXPECT_FALSE(Read::GetValueAsInteger(object, "Id"));
    EXPECT_EQ(Read::GetAttributeNLSNameFromObject(object, "Title"), "Part title");
    EXPECT_EQ(Read::GetAttributeNLSNameFromObject(object, "Id"), "Id");
}

TEST_F(Knowledge, ValuesAreShownWithTheirLabelsAndUnits)
{
    const auto object = Make<ZYNIInstance>(part);
    // The sum 0.1 + 0.2 is slightly above 0.3 in binary, yet 300 g is shown without the stray
    // digits. Lists are shown item by item: 0.0123 m gives 12.3 mm, and "1in" gives 25.4 mm.
    const std::tuple<const char*, ZYNDatum, const char*> cases[] = {
        {"Finish", "painted", "Painted"},
        {"Finish", "raw", "raw"},
        {"Mass", 0.1 + 0.2, "300 g"},
        {"Mass", {}, ""},
        {"Holes", ZYNDatumList{0.0123, "1in"}, "12.3 mm, 25.4 mm"},
    };
    for (const auto& [name, value, shown] : cases) {
        // Stops at a failed write, since the text compared next would then belong to an older
        // value.
        ASSERT_EQ(object->SetContent(name, value), S_OK);
        EXPECT_EQ(object->GetValue(name)->Show(), shown);
    }

    const ZYNIQynParm_var holes = object->GetValue("Holes");
    EXPECT_EQ(ZYNQynParmServices::ShowParameterWithGivenUnit(holes, Magnitude("Length")->FindUnit("cm")),
              "1.23 cm, 2.54 cm");
    // A unit of another magnitude yields no text instead of a wrong conversion.
    EXPECT_FALSE(ZYNQynParmServices::ShowParameterWithGivenUnit(holes, Magnitude("Mass")->FindUnit("g")));
}

TEST_F(Knowledge, TypedDimensionsAreReadInTheirUnit)
{
    const ZYNIQynMagnitude_var length = Magnitude("Length");
    // A bare number is read in the current unit, here millimetres, so "12" is 0.012 m. A unit
    // passed as second argument replaces that default, but one written in the text wins: "-2m"
    // stays -2 even with cm passed.
    EXPECT_EQ(length->Parse("12"), 0.012);
    EXPECT_EQ(length->Parse("12", length->FindUnit("cm")), 0.12);
    EXPECT_EQ(length->Parse(" -2m ", length->FindUnit("cm")), -2.0);
    EXPECT_EQ(length->Parse("1e3µm"), 0.001);
    EXPECT_EQ(Magnitude("Angle")->Parse("180 deg"), std::numbers::pi);
    // The last text is a valid number with a valid unit, but 1e308 km is 1e311 m, beyond the range
    // of a double.
    for (const char* text : {"", "mm", "1,5", "3 kg", "1 2 mm", "inf", "1e308 km"})
        EXPECT_FALSE(length->Parse(text)) << text;

    // A value must be finite in base units and in the unit that shows it.
    const ZYNIQynMagnitude_var volume = Magnitude("Volume");
    EXPECT_EQ(volume->Parse("1e308 m3"), 1e308);
    // There are 1e6 cm3 in a m3, so this would be shown as 1e314, which overflows although the
    // base value fits.
    EXPECT_FALSE(volume->Parse("1e308 m3", volume->FindUnit("cm3")));
    EXPECT_TRUE(length->Parse("1e303 km", length->FindUnit("m")));
    // As metres this is 1e306 and fits, which is why the call above succeeds. In the default
    // millimetres it would be 1e309, so the text is refused.
    EXPECT_FALSE(length->Parse("1e303 km"));
}

TEST_F(Knowledge, AnObjectsScaleChoosesTheUnit)
{
    const ZYNIQynMagnitude_var length = Magnitude("Length");
    // Ties km to scale 2 alone, leaving mm in use elsewhere.
    length->SetCurrentUnit(length->FindUnit("km"), 2);
    const auto object = Make<ZYNIInstance>(bolt);
    object->SetScale(2);
    const ZYNIQynParm_var pitch = object->GetValue("Pitch");
    pitch->Valuate(1500);
    // The parameter needs the object as context to find its scale. Even so, 1500 m is shown as
    // 1500000 mm until the scales service is told that scale 2 exists; after that it becomes 1.5
    // km.
    pitch->SetContext(object);
    EXPECT_EQ(pitch->Show(), "1500000 mm");

    ZYNGlobalFunctions2::GetScalesServices().SetScales({1, 2});
    EXPECT_EQ(pitch->Show(), "1.5 km");
    EXPECT_EQ(ZYNQynNumbersDisplay::MksDoubleToString(1, length, 3), "1000 mm");
    EXPECT_FALSE(bolt->FindAttribute("Pitch")->GetCurrentUnitForManipulation());
    EXPECT_EQ(bolt->FindAttribute("Pitch")->GetCurrentUnitForManipulation(object)->Symbol(), "km");
    // Mass declares g in its own definition, and that unit is kept when the scaled object is
    // passed.
    EXPECT_EQ(bolt->FindAttribute("Mass")->GetCurrentUnitForManipulation(object)->Symbol(), "g");
}

TEST_F(Knowledge, AuthorizedValuesFollowTheMask)
{
    const auto object = Make<ZYNIInstance>(bolt);
    // Values come in base units, so 1.5 mm is 0.0015. It has no label of its own, and the number
    // serves as one.
    const auto edition = ReadUI::GetAuthorizedValuesWithMasksAsDouble(object, "Pitch", nullptr, ZYNMask::Edition);
    EXPECT_THAT(edition.values, ElementsAre(0.001, 0.0015));
    EXPECT_THAT(edition.labels, ElementsAre("Fine", "0.0015"));
    // At creation the narrower creationValues replace the general list.
    EXPECT_THAT(ReadUI::GetAuthorizedValuesWithMasks(object, "Pitch", costing, ZYNMask::Creation).values,
                ElementsAre("0.0015"));
    EXPECT_TRUE(ReadUI::GetAuthorizedValues(object, "Title").IsEmpty());
}

TEST_F(Knowledge, ListenersHearEveryWriteAndTheEventOnlyChanges)
{
    const auto object = Make<ZYNIInstance>(part);
    const ZYNIQynParm_var title = object->GetValue("Title");
    object->AddListener(witness);
    // Adding the same listener twice has to count once; otherwise each "Changed" line below would
    // appear double.
    object->AddListener(witness);
    witness->Watch(title);

    // Replaces the default "New" with an empty text, which is a real change: the listener hears
    // first, then the event fires. Writing the same empty text again reaches the listener but
    // raises no event.
    Write::SetValueWithString(object, "Title", "");
    EXPECT_THAT(witness->Take(), ElementsAre("Changed Title=", "ValueChanged Title"));
    title->Valuate("");
    EXPECT_THAT(witness->Take(), ElementsAre("Changed Title="));
    // Takes over the content, converted to text, and not the parameter itself, so the handle in
    // title remains the object's own.
    object->SetValue("Title", Factory::CreateInteger("other", 7));
    EXPECT_THAT(witness->Take(), ElementsAre("Changed Title=7", "ValueChanged Title"));
    EXPECT_EQ(object->GetValue("Title"), title);

    // The refused write must be silent, which the next Take confirms by holding nothing about
    // Count.
    EXPECT_EQ(Write::SetValueWithString(object, "Count", "many"), E_FAIL);
    // Three calls produce one event: repeating the read-only state changes nothing, and granting
    // read-write access afterwards raises no further event.
    title->SetReadOnly(true);
    title->SetReadOnly(true);
    title->SetUserAccess(ZYNUserAccess::ReadWrite);
    EXPECT_THAT(witness->Take(), ElementsAre("UserAccessChanged Title"));
}

TEST_F(Knowledge, AListenerMayDropAnythingWhileItIsTold)
{
    auto object = Make<ZYNIInstance>(part);
    const auto second = Make<Witness>();
    object->AddListener(witness);
    object->AddListener(second);
    // A raw pointer on purpose: a handle here would keep the parameter alive and weaken the test,
    // in which the object is dropped during Valuate.
    ZYNIQynParm* const title = object->GetValue("Title").Get();
    witness->reaction = [&] {
        // Dropping the object triggers "Removed", which runs this reaction again. The exchange has
        // already cleared object by then, so the check prevents a call through null. The temporary
        // handle keeps the instance alive until RemoveListener has returned.
        if (object)
            std::exchange(object, nullptr)->RemoveListener(second);
    };

    EXPECT_EQ(title->Valuate("last"), S_OK);
    EXPECT_THAT(witness->Take(), ElementsAre("Changed Title=last", "Removed last"));
    // The second listener was still registered when the write began, but it was removed before its
    // turn and must hear nothing.
    EXPECT_TRUE(second->Take().IsEmpty());
}

TEST_F(Knowledge, DynamicAttributesAreAddedSetAndRemoved)
{
    const auto object = Make<ZYNIInstance>(part);
    object->AddListener(witness);
    const ZYNIQynParm_var given = Factory::CreateString("given", "a");
    // Copies the given value, so changing given afterwards leaves note at "a".
    const ZYNIQynParm_var note = object->AddDynamicAttribute("Note", given->Type(), given);
    given->Valuate("b");
    EXPECT_EQ(note->AsString(), "a");
    // The name is taken by an attribute of the same type, so the existing parameter is returned
    // and receives the current value of given. That is where "Changed Note=b" comes from.
    EXPECT_EQ(object->AddDynamicAttribute("Note", given->Type(), given), note);
    // "b" cannot become an integer, so no attribute is added and no news is sent.
    EXPECT_FALSE(object->AddDynamicAttribute("Number", ZYNParmDictionary::IntegerType(), given));
    EXPECT_TRUE(NamesOf(object->ListAttributes()).Contains("Note"));
    EXPECT_FALSE(part->FindAttribute("Note"));
    EXPECT_FALSE(ReadUI::GetDynamicAttributeOnProxy(object, "Title"));

    EXPECT_EQ(object->RemoveDynamicAttribute("Title"), E_FAIL);
    EXPECT_EQ(object->RemoveDynamicAttribute("Note"), S_OK);
    // The handle still works after the removal, but the parameter is detached from the object and
    // its changes are no longer reported.
    note->Valuate("unheard");
    EXPECT_THAT(witness->Take(), ElementsAre("Added Note=a", "Changed Note=b", "Dropped Note"));
    EXPECT_FALSE(NamesOf(object->ListAttributes()).Contains("Note"));
}

TEST_F(Knowledge, LinksKeepStoredObjectsButNotOtherProxies)
{
    const auto link = [](const ZYNIInstance_var& iFrom, const char* iName, const ZYNIInstance_var& iTo) {
        EXPECT_EQ(ReadUI::AddDynamicAttributeOnProxy(iFrom, iName, Factory::CreateInstanceParameter(iTo)), S_OK);
    };
    const auto source = Make<ZYNIInstance>(part);
    auto target = Make<ZYNIInstance>(part);
    // These two links point at each other. If both kept their targets alive, neither object could
    // ever be released.
    link(source, "To", target);
    link(target, "From", source);
    // Nothing but the link holds this stored object, so reading it at the end proves that the link
    // keeps it.
    link(source, "Of", Make<Stored>(part));
    EXPECT_EQ(Read::GetValueAsInstance(source, "To"), target);
    EXPECT_EQ(source->GetValue("Title")->Link(target), E_FAIL);

    // Hands over the test's own handle, leaving the parent to keep the target alive. Once the
    // child is removed, the target goes and the link reads as unset.
    source->AddChild(std::exchange(target, nullptr));
    EXPECT_TRUE(source->GetValue("To")->IsSet());
    source->RemoveChild(ZYNStdVisitor<ZYNIInstance>::Collect(*source)[1]);
    EXPECT_FALSE(source->GetValue("To")->IsSet());
    EXPECT_TRUE(Read::GetValueAsInstance(source, "Of"));
}

TEST_F(Knowledge, AVolatileCopySharesNothing)
{
    const auto original = Make<Stored>(bolt);
    original->AddExtensionType(costing);
    original->SetContent("Price", 2.5);
    original->SetContent("Holes", ZYNDatumList{1, 2});
    original->GetValue("Title")->SetReadOnly(true);
    ReadUI::AddDynamicAttributeOnProxy(original, "Note", Factory::CreateString("", "a"));

    const auto copy = ZYNKwePLMCustomizationServices::CreateVolatileInstanceFromInstance(original, nullptr, true);
    EXPECT_TRUE(copy->IsVolatile());
    EXPECT_EQ(Read::GetValueAsReal(copy, "Price"), 2.5);
    EXPECT_TRUE(copy->GetValue("Title")->IsReadOnly());
    // Title was unset in the original and must stay so, even though its read-only state is carried
    // over.
    EXPECT_FALSE(copy->GetValue("Title")->IsSet());
    // Dynamic attributes are left behind, unlike the values of extension types.
    EXPECT_FALSE(copy->GetValue("Note"));

    const ZYNIList_var holes = As<ZYNIList>(copy->GetValue("Holes"));
    // Position 3 is one past the end of the two items, which appends. GetItem gives a separate
    // parameter, so setting it to 9 leaves the list at 1, 2, 3.
    holes->SetItem(3, "3 m");
    holes->GetItem(1)->Valuate(9);
    EXPECT_THAT(holes->GetItems(), ElementsAre(1.0, 2.0, 3.0));
    EXPECT_EQ(As<ZYNIList>(original->GetValue("Holes"))->Size(), 2);

    // Copying to the parent type keeps what Part declares and drops Pitch, which belongs to Bolt,
    // and Price, which belongs to the extension.
    const auto asPart = ZYNBRExecutionServices::CreateVolatileCopy(original, part);
    EXPECT_TRUE(asPart->GetValue("Holes")->IsSet());
    EXPECT_FALSE(asPart->GetValue("Pitch") || asPart->GetValue("Price"));
}

TEST_F(Knowledge, ExtensionTypesAddTheirAttributes)
{
    const ZYNIType_var site = dictionary.DefineType({.name = "Site", .extension = ZYNExtensionKind::Deployment});
    const auto object = Make<ZYNIInstance>(bolt);
    EXPECT_FALSE(ZYNQynObjectTypeAccessProtectedServices::DoesObjectSupportsType(object, costing));
    EXPECT_EQ(object->AddExtensionType(site), S_OK);
    EXPECT_EQ(object->AddExtensionType(costing), S_OK);
    // A repeated extension is reported with S_FALSE, which is still a success code, so callers
    // that need to know must compare the value.
    EXPECT_EQ(object->AddExtensionType(costing), S_FALSE);

    EXPECT_THAT(NamesOf(ReadUI::ListApplicativeExtensionTypesForUI(object)), ElementsAre("Costing"));
    EXPECT_THAT(NamesOf(ZYNQynObjectTypeAccessProtectedServices::ListDeploymentExtensions(object)),
                ElementsAre("Site"));
    EXPECT_TRUE(ZYNQynObjectTypeAccessProtectedServices::DoesObjectSupportsType(object, costing));
    EXPECT_EQ(object->LocateAttribute("Price")->type, costing);
    // Both Bolt and Costing declare Title; the object's own type takes precedence over its
    // extensions.
    EXPECT_EQ(object->LocateAttribute("Title")->type, bolt);
    EXPECT_FALSE(NamesOf(ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter::All, object))
                     .Contains("Price"));
}

TEST_F(Knowledge, AnInstanceAdoptsTheParametersThatItIsCreatedFrom)
{
    // The instance with the defaults is a temporary, so the parameter has to outlive it before
    // being adopted by another.
    const ZYNIQynParm_var title = ZYNBRExecutionServices::GetDefaultValues(part)->GetValue("Title");
    const ZYNIQynParm_var extra = Factory::CreateBoolean("Extra", true);
    auto object = ZYNIQynExpressionFactory::CreateInstance(part, "created", {title, extra});
    object->AddListener(witness);
    EXPECT_EQ(Read::GetValueAsString(object, "Title"), "New");
    // The very same parameter is adopted, not a copy. Part declares no Extra, so it becomes a
    // dynamic attribute.
    EXPECT_EQ(ReadUI::GetDynamicAttributeOnProxy(object, "Extra"), extra);

    title->Valuate("Mine");
    object = nullptr;
    // The parameter survives its object but no longer reports to the object's listeners, so
    // "Alone" is not heard.
    title->Valuate("Alone");
    EXPECT_THAT(witness->Take(), ElementsAre("Changed Title=Mine", "Removed Mine"));
}

TEST_F(Knowledge, AStoredObjectWritesThroughOrRefuses)
{
    const auto object = Make<Stored>(part);
    object->AddListener(witness);
    EXPECT_EQ(Write::SetValueWithString(object, "Count", "4"), S_OK);
    // From here on the stored object refuses writes; the value 4 written before stays.
    object->answer = E_INVALIDARG;
    // The parameter already belongs to the stored object, so the new instance must not share it.
    // Setting 5 on the new instance succeeds and does not appear in written.
    const auto built = Make<ZYNIInstance>(part, "built", ZYNListValZYNIQynParm_var{object->GetValue("Count")});
    EXPECT_EQ(built->SetContent("Count", 5), S_OK);
    // Renaming the parameter does not change the name under which the object finds it.
    object->GetValue("Count")->Rename("Other");
    EXPECT_EQ(object->GetValue("Count")->Unset(), E_INVALIDARG);
    EXPECT_EQ(Read::GetValueAsInteger(object, "Count"), 4);

    // Loading bypasses AcceptWrite, so it succeeds while writes are refused. The equal value 4
    // causes no news, and the differing Finish does.
    object->LoadValue("Count", 4);
    // This is not among the enumeration's values. Loading accepts it all the same, and the
    // volatile copy keeps it.
    object->LoadValue("Finish", "discontinued");
    EXPECT_EQ(object->CreateVolatileCopy(nullptr, false)->GetValue("Finish")->Show(), "discontinued");
    EXPECT_THAT(object->written, ElementsAre(4, ZYNDatum()));
    EXPECT_THAT(witness->Take(), ElementsAre("Changed Count=4", "Changed Finish=discontinued"));
}

TEST_F(Knowledge, AFunctionIsFoundByTypeAndAnsweredByListeners)
{
    const ZYNIQynSignature_var check = ZYNParmDictionary::CreateEventW("Check");
    // A function is filed under the type of its argument, so one without arguments is refused.
    EXPECT_EQ(dictionary.AddFunction(check, "Events"), E_INVALIDARG);
    check->AddArgument(ZYNParmDictionary::CreateArg("", "Part", ZYNArgumentMode::In));
    EXPECT_EQ(dictionary.AddFunction(check, "Events"), S_OK);
    // Costing is no kind of Part, so nothing is found, whereas the Bolt below finds the function
    // through its parent.
    EXPECT_FALSE(dictionary.FindFunction(Make<ZYNIInstance>(costing), "Check"));

    const auto object = Make<ZYNIInstance>(bolt);
    auto refusing = Make<Witness>();
    refusing->answer = E_FAIL;
    object->AddListener(refusing);
    object->AddListener(witness);
    // The first listener's failure becomes the result, but the second is still called, which
    // accounts for one of the two "Ran Check" entries.
    EXPECT_EQ(object->Call(dictionary.FindFunction(object, "Check")), E_FAIL);
    // Releasing the test's handle is enough to end the refusal; the object does not keep its
    // listener alive.
    refusing = nullptr;
    // Answering E_NOTIMPL does not count as a failure, so the call as a whole succeeds.
    witness->answer = E_NOTIMPL;
    EXPECT_EQ(object->Call(check), S_OK);
    EXPECT_THAT(witness->Take(), ElementsAre("Ran Check", "Ran Check"));
}

} // namespace
