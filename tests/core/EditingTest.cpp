#include "core/editing/EnumerationChoices.h"
#include "core/editing/ListSummary.h"
#include "core/editing/ProposedTexts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Editing : public testing::Test
{
protected:
    /// The one attribute of a new object.
    EditedAttribute Edit(ZYNAttributeDefinition iAttribute, const ZYNDatum& iValue = {})
    {
        iAttribute.name = "Value";
        const ZYNUnicodeString typeName = "Type" + ZYNUnicodeString::BuildFromNum(_types.ListTypes().Size());
        const auto object = Make<ZYNIInstance>(_types.DefineType({.name = typeName, .attributes = {iAttribute}}));
        EXPECT_EQ(object->SetContent("Value", iValue), S_OK);
        return {object, object->FindAttribute("Value").value(), &_flag};
    }

    ZYNRuntime _runtime;
    ZYNTypeDictionary& _types = ZYNGlobalFunctions::GetTypeDictionary();
    InternalWriteFlag _flag;
};

} // namespace

TEST_F(Editing, OnlyAValueThatIsNeitherStoredNorImpliedIsWritten)
{
    EXPECT_EQ(Edit({.type = "Integer"}).WriteIfChanged(0), S_OK);
    EXPECT_EQ(Edit({.type = "Integer", .implicitDefault = true}).WriteIfChanged(0), S_FALSE);
    EXPECT_EQ(Edit({.type = "Real"}, 2.0).WriteIfChanged(2), S_FALSE);
    EXPECT_EQ(Edit({}, " padded ").WriteText(" padded "), S_FALSE);
    EXPECT_EQ(Edit({}).WriteText(kBlankLine), S_FALSE);

    const EditedAttribute text = Edit({}, "old");
    EXPECT_EQ(text.WriteText("  new\n "), S_OK);
    EXPECT_EQ(text.Parameter()->AsString(), "new\n");
}

TEST_F(Editing, TheFlagStaysUpUntilTheLastOfOverlappingWritersIsDone)
{
    const EditedAttribute attribute = Edit({});
    InternalWriteFlag::Raised dialog = attribute.RaiseFlag();
    attribute.Write("typed");
    EXPECT_FALSE(attribute.IsChangedFromOutside());
    dialog.reset();
    EXPECT_TRUE(attribute.IsChangedFromOutside());
}

TEST_F(Editing, ALineOfARestrictedEnumerationWritesItsOwnValue)
{
    _types.DefineEnumeration({.name = "Finish", .values = {"raw", "oiled", "red"}, .displayNames = {"Raw", "", "Red"}});
    const EditedAttribute attribute = Edit({.type = "Finish"}, "raw");
    EXPECT_THAT(EnumerationChoices(attribute).Lines({"red", "unknown"}), ElementsAre("Red"));

    attribute.Parameter()->SetChoices({3, 0, 2, 1e30});
    const EnumerationChoices choices(attribute);
    EXPECT_THAT(choices.Lines({"raw"}), ElementsAre("Red", "oiled", ""));
    EXPECT_EQ(choices.Choose("Red"), S_OK);
    EXPECT_EQ(attribute.Parameter()->AsString(), "red");
    EXPECT_EQ(choices.Choose(kBlankLine), S_OK);
    EXPECT_FALSE(attribute.IsSet());
}

TEST_F(Editing, AMarkedListReplacesHelpValuesButNotAuthorizedOnes)
{
    const EditedAttribute attribute = Edit({.helpValues = {"hint"}}, "stored");
    const ZYNAuthorizedValues<ZYNUnicodeString> authorized{{"a"}, {"A"}};
    EXPECT_THAT(ProposedTexts::For(attribute, authorized).LinesWithStored(attribute), ElementsAre("hint", "stored"));

    attribute.Parameter()->SetChoices({"AuthorizedValues", "marked"});
    EXPECT_EQ(ProposedTexts::For(attribute, {}).GetKind(), ProposedTexts::Kind::AuthorizedValues);
    EXPECT_THAT(ProposedTexts::For(attribute, {}).Lines(), ElementsAre("marked"));

    const EditedAttribute restricted = Edit({});
    restricted.Parameter()->SetChoices({"HelpValues", "marked"});
    EXPECT_THAT(ProposedTexts::For(restricted, authorized).LinesWithStored(restricted), ElementsAre("A", kBlankLine));
}

TEST_F(Editing, AListIsSummarisedAsUsersReadItsValues)
{
    const auto summary = [](const EditedAttribute& iList) {
        return ListSummary(iList, ListSummary::Texts::AsStored).AsLine();
    };
    const ZYNAttributeDefinition counts{
        .type = "Integer", .multiValued = true, .authorizedValues = {1, 2}, .valueLabels = {{1, "One"}, {2, "Two"}}};

    EXPECT_EQ(summary(Edit(counts, ZYNDatumList{2, 7})), "Two;7;");
    EXPECT_EQ(summary(Edit({.type = "Length", .multiValued = true, .unit = "cm"}, ZYNDatumList{0.25})), "25 cm;");
    EXPECT_EQ(summary(Edit({.type = "Date", .multiValued = true}, ZYNDatumList{*ZYNTime::Parse("2040-02-29 12:00")})),
              "2040-02-29;");
    EXPECT_EQ(summary(Edit({}, "no list")), "");
}
