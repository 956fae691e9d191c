/*
 * Drives ZYNPLMMetaDataFrameModel through its different constructors and checks first values,
 * refused writes, marks of modification and validity. ModelType builds a model for a type without
 * an object, ModelPart builds one from the values read off an existing part, and both replace the
 * fixture's current model. ValueOf and Listed then read that model. The replay level is set before
 * a model is built, since several results depend on it.
 */
#include "core/ZYNPLMMetaDataFrameModel.h"
#include "interfaces/ZYNIPLMMigrationItf.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"

#include "platform/modeler/Module.h"
#include "platform/plm/NavigatorServices.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Factory = ZYNIQynParmFactory;
using Values = ZYNListValZYNBaseUnknown_var;

/// A site's exits: they value the name, the notes and the count, and cannot make the ratio.
class SiteExits final : public ZYNIPLMMigrationItf,
                        public PLMIPSIUserExitProvider,
                        public PLMIPSIUEAttrPrevaluation,
                        public PLMIPSIUEIdentificationSet
{
public:
    PLMIPSIUserExitProvider_var GetUserExitProvider(bool iForRepresentations) override
    {
        // There are no exits for representations; for the other types this one object is the
        // provider.
        return iForRepresentations ? nullptr : this;
    }
    // The same object serves as each kind of exit, whatever is asked for, because the class
    // implements both exit interfaces.
    ZYNBaseUnknown_var GetUserExit(std::string_view, const ZYNString&, const ZYNString&) override { return this; }

    ZYNListValPLMPSIAttrValuation Prevaluate(const ZYNString& iEnvironment) override
    {
        return {{PLMPSIAttrInfos("Name"), Factory::CreateString("", "draft")},
                {PLMPSIAttrInfos("Notes"), Factory::CreateString("", iEnvironment)},
                {PLMPSIAttrInfos("Count"), Factory::CreateInteger("", 7)},
                {PLMPSIAttrInfos("Ratio"), nullptr}};
    }
    std::optional<PLMPSIAttrInfos> GetIdentifier() override { return PLMPSIAttrInfos("Name"); }
    std::optional<PLMPSIAttrValuation> Identify(const PLMPSIAttrInfos& iIdentifier, const ZYNString&) override
    {
        // The identification also values the name, and it wins over the "draft" of the
        // prevaluation: the test below expects "P-1".
        return PLMPSIAttrValuation(iIdentifier, Factory::CreateString("", "P-1"));
    }
};

class OlderFrameModelTest : public ApplicationTest
{
protected:
    OlderFrameModelTest() { ReplayLevel(9); }

    void ModelType(const char* iMode, const char* iType = "TestPart", const Values& iValues = {})
    {
        _model = Make<ZYNPLMMetaDataFrameModel>("PLMCore", iType, iMode, iValues, ZYNString());
    }

    // Reads the part's values for its edition attributes and hands them over with an empty list of
    // flags, so the new model starts without a modified attribute.
    void ModelPart(const ZYNString& iId)
    {
        const ZYNQELNavPLMObj_var part = Navigate(iId);
        const auto read = ZYNPLMNavPropertiesServices::ListAttributeValues(
            part, ListAttributesFor(*part->Type(), ZYNPLMLookUp::Edition));
        _model = Make<ZYNPLMMetaDataFrameModel>(part.Get(), read->values, ZYNRawCollint());
    }

    // Tells a refused read from an attribute that has no value: the first gives "(none)", the
    // second a datum that is not set.
    ZYNDatum ValueOf(const char* iName) const
    {
        ZYNIQynParm_var value;
        return Succeeded(_model->GetPLMAttrValue(iName, value)) ? value->Content() : "(none)";
    }

    ZYNListValZYNString Listed(ZYNStatus (ZYNPLMMetaDataFrameModel::*iList)(ZYNListValZYNString&)) const
    {
        // The list is not empty at the start, so a call that appends to it instead of replacing
        // its content leaves "stale" behind and fails the comparison.
        ZYNListValZYNString names = {"stale"};
        (*_model.*iList)(names);
        return names;
    }
    ZYNListValZYNString Modified() const { return Listed(&ZYNPLMMetaDataFrameModel::GetListOfModifiedAttributes); }

    // Collects the texts of the boxes that would otherwise wait for a user. It is declared before
    // the model and therefore outlives it.
    BlockingBoxes _boxes;
    ZYNPLMMetaDataFrameModel_var _model;
};

} // namespace

TEST_F(OlderFrameModelTest, AnObjectToCreateStartsWithTheDefaultsOfItsType)
{
    ModelType("Creation");
    Values values;
    EXPECT_EQ(_model->GetPLMDefaultValues(values), S_OK);
    // Attributes without a default still have their place in the list, which is why both sizes
    // agree although Ratio is unset.
    EXPECT_EQ(values.Size(), Listed(&ZYNPLMMetaDataFrameModel::GetListOfAttributes).Size());
    EXPECT_EQ(ValueOf("Count"), 1);
    EXPECT_FALSE(ValueOf("Ratio").IsSet());
    // A default counts as a change on an object that is still to be created, as it has yet to be
    // written.
    EXPECT_THAT(Modified(), ElementsAre("Approved", "Count"));
    EXPECT_FALSE(ProxyOf(*_model->GetWorkingModel()));

    // The name is the one value missing here: the check fails without it and passes as soon as it
    // is set.
    EXPECT_EQ(_model->FinalizeValidity(), E_FAIL);
    _model->SetPLMAttrValue("Name", Factory::CreateString("", "Bolt"), false);
    EXPECT_EQ(_model->FinalizeValidity(), S_OK);
}

TEST_F(OlderFrameModelTest, UserExitsGiveFirstValuesAndOneThatIsMissingKeepsItsPlace)
{
    // The table is declared before the module that is built on it, so it is still there when the
    // module goes away.
    const ZYNRegistrationEntry table[] = {
        ZYNEntry::Component{ZYNIPLMMigrationItf::kComponent, &ZYNEntry::New<SiteExits>}};
    const ZYNModule site("Site", table);

    ModelType("Creation");
    Values values;
    // The ratio that the exit could not make turns the result into a failure, yet the other values
    // have been taken over, as the next lines show.
    EXPECT_EQ(_model->GetPLMDefaultValues(values), E_FAIL);
    EXPECT_EQ(ValueOf("Name"), "P-1");
    EXPECT_EQ(ValueOf("Notes"), "Standard");
    EXPECT_EQ(ValueOf("Count"), 7);
    EXPECT_EQ(ValueOf("Ratio"), "(none)");

    EXPECT_EQ(_model->SetPLMAttributeValue("Tags", Factory::CreateString("", "small"), false), S_OK);
    // The order is that of the type's attributes, not that of the exit or of the writes. Approved
    // comes from the type's default and stands among the values of the site.
    EXPECT_THAT(Modified(), ElementsAre("Name", "Notes", "Approved", "Count", "Tags"));
    ZYNRawCollint multiValued;
    _model->GetListOfModifiedMVAAttr(multiValued);
    // The flags run parallel to the list above: the fifth entry is Tags, the only attribute with
    // several values.
    EXPECT_THAT(multiValued, ElementsAre(0, 0, 0, 0, 1));

    // At this level and with the variable set, the site is not asked. Count is back at the type's
    // default of 1, although the module is still registered.
    ReplayLevel(20);
    const ScopedVariable older("ForceOldAttributeEdition");
    ModelType("Creation");
    EXPECT_EQ(ValueOf("Count"), 1);
}

TEST_F(OlderFrameModelTest, AWriteIsRefusedOrMarked)
{
    ModelPart(CreatePart("bolt"));
    EXPECT_EQ(_model->GetWorkingModel()->GetEnvironmentId(), "Standard");
    const auto text = [](const ZYNUnicodeString& iText) { return Factory::CreateString("", iText); };

    _model->SetPLMAttrPermission("Notes", AttrPermission::ReadOnly);
    // Three reasons for a refusal: the attribute is read-only, it does not exist, or the text is
    // one character longer than a name may be. Both setters must refuse each of them.
    for (const auto& [name, value] : {std::pair("Notes", text("locked")), std::pair("Unknown", text("x")),
                                      std::pair("Name", text(std::string(kNameLength + 1, 'x')))}) {
        EXPECT_EQ(_model->SetPLMAttrValue(name, value, false), E_FAIL) << name;
        EXPECT_EQ(_model->SetPLMAttributeValue(name, value, false), E_FAIL) << name;
    }
    // The text cannot be read as an integer.
    EXPECT_EQ(_model->SetPLMAttributeValue("Count", text("many"), false), E_FAIL);
    EXPECT_EQ(_model->SetPLMAttrValue("Name", text("Screw"), /*iFlag=*/true), S_OK); // unmarked
    EXPECT_EQ(ValueOf("Name"), "Screw");
    EXPECT_THAT(Modified(), ElementsAre());

    // Only the exact words count as true: "TRUE" and "1" do, while "true" in small letters is read
    // as false and not refused.
    for (const auto& [word, meaning] : {std::pair("TRUE", true), std::pair("true", false), std::pair("1", true)}) {
        _model->SetPLMAttributeValue("Approved", text(word), false);
        EXPECT_EQ(ValueOf("Approved"), meaning) << word;
    }
    _model->SetPLMAttrPermission("Notes", AttrPermission::Writable);
    EXPECT_EQ(_model->SetPLMAttrValue("Notes", text("open"), false), S_OK);
    // Notes was locked at first and leaves a mark only with the write that succeeded. It stands
    // before Approved although it was written later.
    EXPECT_THAT(Modified(), ElementsAre("Notes", "Approved"));
}

TEST_F(OlderFrameModelTest, TheChangesOfAFrameAddUpAndAreChecked)
{
    ModelPart(CreatePart("bolt"));
    const Values values = _model->GetWorkingModel()->GetKeptValues();
    // As a frame hands them over: the values, and a flag at the position of each one that it changed.
    const auto change = [&](const char* iAttribute, const ZYNDatum& iValue) {
        // One flag for each value, at the same position and counted from 1. A change of the second
        // of three values would give 0, 1, 0.
        ZYNRawCollint flags(values.Size(), 0);
        for (int position = 1; position <= values.Size(); ++position)
            if (const auto parameter = As<ZYNIQynParm>(values[position]); parameter->Name() == iAttribute) {
                flags.Set(position, 1);
                parameter->Valuate(iValue);
            }
        // Guards against a name that is not among the values, for which the model would be told of
        // no change at all. The assertion leaves the lambda only, not the test.
        ASSERT_TRUE(flags.Contains(1)) << iAttribute;
        _model->GetChanges(flags, values);
    };

    change("Notes", "thin");
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
    // The same list is handed over again with a flag for Count alone. Notes must stay marked all
    // the same, since changes add up over the calls. The negative count also brings up a box and
    // later fails the validity check.
    change("Count", -1);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr(kNegativeCount)));
    EXPECT_THAT(Modified(), ElementsAre("Notes", "Count"));
    ZYNListValZYNString names;
    EXPECT_EQ(_model->ControlValidity(names), E_FAIL);
}

TEST_F(OlderFrameModelTest, TheFullFormHasTheGivenAttributesAndOnlyInCreationAndEdition)
{
    const auto build = [&](const char* iMode) {
        _model = Make<ZYNPLMMetaDataFrameModel>("PLMCore", "TestPart", iMode, ZYNListValZYNString{"Count", "Name"},
                                                ZYNListValZYNUnicodeString{"How many", "What"}, ZYNListValZYNString(),
                                                ZYNListValZYNString{"Name"}, Values(), ZYNString());
    };
    build("Edition");
    EXPECT_EQ(ValueOf("Count"), 1);
    // Name stands in this list twice, so its size is not the number of different mandatory
    // attributes.
    EXPECT_THAT(Listed(&ZYNPLMMetaDataFrameModel::GetListOfMandatoryAttributes), ElementsAre("Name", "Name"));
    EXPECT_THAT(Listed(&ZYNPLMMetaDataFrameModel::GetListOfIdentificationAttributes), ElementsAre("Name"));
    ZYNListValZYNString names;
    // Count has its default, but it is not mandatory. The only mandatory attribute, Name, has no
    // value yet.
    EXPECT_EQ(_model->CheckValidity(names), Validity::kAllMandatoryEmpty);

    // The same arguments in another mode leave the model without a value even for Count.
    build("Browse");
    EXPECT_EQ(ValueOf("Count"), "(none)");
}

TEST_F(OlderFrameModelTest, AtLevelZeroADateInATextShowsAsADayAndIsReadAsSeconds)
{
    // Replaces the level 9 of the fixture and has to come before the model is built, because
    // building it already rewrites the text of a date.
    ReplayLevel(0);
    Define({.name = "Event", .attributes = {{.name = "Begin", .type = "Date"}, {.name = "End", .type = "Date"}}});
    const ZYNDatum day = *ZYNTime::Parse("2050-06-01");
    const ZYNDatum moment = *ZYNTime::Parse("2050-06-01 10:30:00");
    // Begin holds its date as text while End is a real date parameter. The model treats the two
    // differently.
    const ZYNIQynParm_var begin = Factory::CreateString("Begin", day.ToText());
    const ZYNIQynParm_var end = Factory::CreateLiteral(ZYNParmDictionary::DateType(), "End");
    end->Valuate(moment);

    ModelType("Edition", "Event", {begin, end});
    // This has to be checked before the first ValueOf, since reading writes the number of seconds
    // back into the parameter and the day would be gone.
    EXPECT_EQ(begin->AsString(), "2050-06-01");
    EXPECT_EQ(ValueOf("Begin"), day.ToText());
    // The read writes the value back into the parameter: reading again gives the same.
    EXPECT_EQ(ValueOf("Begin"), day.ToText());
    // A real date parameter is not shortened to its day: the time of 10:30 survives.
    EXPECT_EQ(ValueOf("End"), moment);
}
