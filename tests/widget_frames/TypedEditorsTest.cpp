#include "core/Proxy.h"
#include "tests/widget_frames/RowsFixture.h"

#include "platform/knowledge/UnitServices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

ZYNTime Day(int iYear, int iMonth, int iDay, int iHour = 0)
{
    return *ZYNTime::FromCivil({.year = iYear, .month = iMonth, .day = iDay, .hour = iHour});
}

bool IsChecked(const char* iButton)
{
    return Find<QAbstractButton>(iButton).isChecked();
}

class TypedEditors : public RowsFixture
{
protected:
    /// A part with a value of every kind, some of which no field would give back unchanged.
    ZYNIInstance_var AwkwardPart()
    {
        return ProxyOf(CreatePart("bolt", {{"Name", "  padded  "},
                                           {"Notes", " one\r\n\r\ntwo\u00a0 "},
                                           {"Approved", true},
                                           {"Count", 1234567890},
                                           {"Ratio", 0.1 + 0.2},
                                           {"Length", 1.0 / 3},
                                           {"Released", Day(2024, 5, 1, 9)},
                                           {"Finish", "painted"},
                                           {"Tags", ZYNDatumList{"a", "b"}},
                                           {"Material", "lead"},
                                           {"Supplier", " Zed "}}));
    }

    static constexpr const char* kFields[] = {"Name",   "Notes",    "Count",    "Ratio",    "Length",
                                              "Finish", "Material", "Supplier", "Released", "TagsEditor"};

    static void ExpectNothingEditable()
    {
        for (const char* field : kFields)
            EXPECT_FALSE(IsEditable(field)) << field;
        for (const char* button : {"ApprovedYes", "ReleasedButton", "TagsButton"})
            EXPECT_FALSE(IsOnScreen(button)) << button;
    }
};

} // namespace

TEST_F(TypedEditors, EveryKindIsShownAlikeWhetherEditedOrBrowsed)
{
    const ZYNIInstance_var part = AwkwardPart();
    const std::pair<const char*, const char*> texts[] = {
        {"Name", "  padded  "},
        {"Count", "1234567890"},
        {"Length", "333.333333333333 mm"},
        {"Released", "2024-05-01 09:00:00"},
        {"Finish", "Painted"},
        {"TagsEditor", "a;b;"},
        {"Material", "lead"},
        {"Supplier", " Zed "},
    };
    for (const char* mode : {EditMode::kEdition, EditMode::kBrowse}) {
        Show(part, mode);
        SaveScreenshot(Find("TestWindow"), std::string("widget-rows-") + mode);
        for (const auto& [field, text] : texts)
            EXPECT_EQ(TextOf(field), text) << mode;
    }
    EXPECT_EQ(TextOf("Approved_ROEditor"), "True");
    ExpectNothingEditable();
}

TEST_F(TypedEditors, LookingChangesNothing)
{
    const ZYNIInstance_var part = AwkwardPart();
    for (const char* mode : {EditMode::kEdition, EditMode::kCreation, EditMode::kBrowse}) {
        Show(part, mode);
        for (const char* field : kFields) {
            Focus(FindField(field));
            if (!TryFind<QPlainTextEdit>(field))
                Press(FindField(field), Qt::Key_Return);
        }
        Focus(FindField("Name"));
        EXPECT_THAT(TakeWrites(), IsEmpty()) << mode;
    }

    // Nor does typing or choosing what is shown.
    Show(part);
    for (const char* field : {"Name", "Count", "Ratio", "Length", "Supplier"})
        Enter(field, TextOf(field));
    Choose("Finish", "Painted");
    Choose("Material", "lead");
    Click("ApprovedYes");
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

TEST_F(TypedEditors, WhatIsTypedIsStored)
{
    Show(ProxyOf(CreatePart("bolt")));
    const struct
    {
        const char* field;
        const char* typed;
        ZYNDatum stored;
        const char* shown;
        bool refused = false;
    } cases[] = {
        {"Name", "  nut  ", "nut", "nut"},
        {"Notes", "one\n\ntwo", "one\n\ntwo", "one\n\ntwo"},
        {"Supplier", "Zed", "Zed", "Zed"},
        {"Count", "2147483647", 2147483647, "2147483647"},
        {"Ratio", "0", 0.0, "0"},
        {"Ratio", "-0.123456789012345", -0.123456789012345, "-0.123456789012345"},
        {"Length", "0", 0.0, "0 mm"},
        {"Length", "12.5", 0.0125, "12.5 mm"},
        {"Length", "2 m", 2.0, "2000 mm"},
        // What is no value writes nothing, and the user is told.
        {"Length", "long", 2.0, "2000 mm", true},
        {"Length", "3 kg", 2.0, "2000 mm", true},
        {"Length", "", 2.0, "2000 mm", true},
        {"Count", "2147483648", 2147483647, "2147483647", true},
        {"Ratio", "1,5", -0.123456789012345, "-0.123456789012345", true},
        {"Ratio", "", -0.123456789012345, "-0.123456789012345", true},
    };
    for (const auto& [field, typed, stored, shown, refused] : cases) {
        Enter(field, typed);
        EXPECT_EQ(Value(field), stored) << field << ": " << typed;
        EXPECT_EQ(TextOf(field), shown) << field << ": " << typed;
        const std::string meant = std::string_view(field) == "Count" ? "no whole number"
                                  : std::string_view(field) == "Ratio"
                                      ? "no number"
                                      : "no value of this attribute in any of its units";
        const std::string told = "“" + std::string(typed) + "” is " + meant;
        if (refused)
            EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(StartsWith(told))) << field << ": " << typed;
        else
            EXPECT_THAT(_boxes.TakeTexts(), IsEmpty()) << field << ": " << typed;
    }

    Enter("Name", std::string(kNameLength + 10, 'x'));
    EXPECT_EQ(Value("Name"), ZYNUnicodeString(std::string(kNameLength, 'x')));
}

TEST_F(TypedEditors, EmptyingAFieldThatHadNoValueIsNoRefusal)
{
    Show(ProxyOf(CreatePart("bolt")));
    for (const char* field : {"Count", "Ratio", "Length"}) {
        Type(field, "x");
        ASSERT_EQ(TextOf(field), "x");
        Enter(field, "");
        EXPECT_EQ(TextOf(field), "") << field;
    }
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

TEST_F(TypedEditors, AValueChangedElsewhereIsShownAndItsLackToo)
{
    const ZYNIInstance_var part = AwkwardPart();
    const struct
    {
        const char* attribute;
        ZYNDatum value;
        const char* shown;
    } cases[] = {
        {"Name", "nut", "nut"},
        {"Count", 7, "7"},
        {"Ratio", 0.5, "0.5"},
        {"Length", 0.009, "9 mm"},
        {"Finish", "raw", "Raw"},
        {"Material", "tin", "tin"},
        {"Released", Day(2025, 1, 2), "2025-01-02"},
    };
    for (const char* mode : {EditMode::kEdition, EditMode::kBrowse}) {
        Show(part, mode);
        for (const auto& [attribute, value, shown] : cases) {
            ChangeElsewhere(attribute, value);
            EXPECT_EQ(TextOf(attribute), shown) << mode;
            ChangeElsewhere(attribute, {});
            EXPECT_EQ(TextOf(attribute), "") << mode << " " << attribute;
        }
    }
}

TEST_F(TypedEditors, AnObjectThatMayNotBeEditedIsReadOnlyThroughout)
{
    const ZYNIInstance_var part = AwkwardPart();
    part->SetContent("Finish", {});
    Forbid(part);
    Show(part);
    ExpectNothingEditable();
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

TEST_F(TypedEditors, TheSwitchForcesWritingButForTheExemptAttributeAndForbiddenObjects)
{
    WITH_SWITCHES("ForceWritableAttr=1", "DoNotChangeAttrUserAcess=Name");
    const ZYNIInstance_var part = AwkwardPart();
    part->SetContent("Finish", {});
    Show(part, EditMode::kBrowse);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_FALSE(IsEditable("Name"));
    Enter("Serial", "forced");
    EXPECT_EQ(Value("Serial"), "forced");

    Forbid(part);
    Show(part, EditMode::kBrowse);
    EXPECT_FALSE(IsEditable("Serial"));
    EXPECT_FALSE(IsEditable("Length"));
    EXPECT_TRUE(IsOnScreen("ReleasedButton"));
}

TEST_F(TypedEditors, TypingMarksTheProxyOnceAndOnlyInTextsWithoutTheSwitch)
{
    Show(AwkwardPart());
    Enter("Count", "3");
    EXPECT_EQ(TextOf(_proxy, Internal::kAttributeBeingEdited), "");
    Type("Name", "n");
    EXPECT_EQ(TextOf(_proxy, Internal::kAttributeBeingEdited), "Name");
    Type("Notes", "n");
    Type("Name", "m");
    EXPECT_EQ(TextOf(_proxy, Internal::kAttributeBeingEdited), "Notes");
}

TEST_F(TypedEditors, WithTheSwitchTypingANumberMarksTheProxyToo)
{
    WITH_SWITCHES("ActivateModalBehaviorInAttributes2=1");
    Show(AwkwardPart());
    for (const char* field : {"Count", "Ratio", "Length"}) {
        Type(field, "0");
        EXPECT_EQ(TextOf(_proxy, Internal::kAttributeBeingEdited), field);
    }
}

// Numbers

TEST_F(TypedEditors, ALineOfANumberComboWritesItsExactValue)
{
    Show(Sample(
        {{.name = "Real", .type = "Real", .authorizedValues = {1.23456789, 2.5}},
         {.name = "Big", .type = "Integer", .authorizedValues = {12345678, 2}},
         {.name = "Grade", .type = "Integer", .authorizedValues = {1, 2}, .valueLabels = {{1, "8 mm"}, {2, "Fine"}}},
         {.name = "Gauge", .type = "Length", .authorizedValues = {1.0 / 3, 0.002}}},
        {{"Real", 9.87654321}, {"Big", 87654321}, {"Grade", 7}, {"Gauge", 0.004}}));

    const struct
    {
        const char* attribute;
        std::vector<std::string> lines;
        ZYNDatum first;
    } cases[] = {
        {"Real", {"1.23457", "2.5", "9.87654"}, 1.23456789},
        {"Big", {"12345678", "2", "87654321"}, 12345678},
        {"Grade", {"8 mm", "Fine", "7"}, 1},
        {"Gauge", {"333.333333333333 mm", "2 mm", "4 mm"}, 1.0 / 3},
    };
    for (const auto& [attribute, lines, first] : cases) {
        SCOPED_TRACE(attribute);
        const std::string combo = std::string(attribute) + "_AuthValuesCombo";
        const ZYNDatum stored = Value(attribute);
        EXPECT_EQ(LinesOf(combo), lines);
        EXPECT_EQ(TextOf(combo), lines.back());

        Choose(combo, lines.back());
        EXPECT_THAT(TakeWrites(), IsEmpty());
        Choose(combo, lines.front());
        EXPECT_EQ(Value(attribute), first);
        Choose(combo, lines.back());
        EXPECT_EQ(Value(attribute), stored);

        ChangeElsewhere(attribute, first);
        EXPECT_EQ(TextOf(combo), lines.front());
    }

    ChangeElsewhere("Big", 5);
    EXPECT_EQ(TextOf("Big_AuthValuesCombo"), "5");

    Show(_proxy, EditMode::kBrowse);
    EXPECT_EQ(TextOf("Grade"), "8 mm");
    ChangeElsewhere("Grade", 7);
    EXPECT_EQ(TextOf("Grade"), "7");
}

TEST_F(TypedEditors, CreationOffersItsOwnValues)
{
    const ZYNIInstance_var sample =
        Sample({{.name = "Size", .type = "Integer", .authorizedValues = {1, 2}, .creationValues = {3}},
                {.name = "State", .authorizedValues = {"new", "old"}, .creationValues = {"new"}}});
    Show(sample);
    EXPECT_THAT(LinesOf("Size_AuthValuesCombo"), ElementsAre("1", "2"));
    EXPECT_EQ(TextOf("Size_AuthValuesCombo"), "");
    Show(sample, EditMode::kCreation);
    EXPECT_THAT(LinesOf("Size_AuthValuesCombo"), ElementsAre("3"));
    EXPECT_THAT(LinesOf("State"), ElementsAre("new", "   "));
}

TEST_F(TypedEditors, ADimensionIsInItsOwnUnitOrElseInThatOfTheObjectsScale)
{
    constexpr ZYNQynScale kLarge = 2;
    const ZYNIQynMagnitude_var length = As<ZYNIQynMagnitude>(TypeNamed("Length"));
    length->SetCurrentUnit(length->FindUnit("km"), kLarge);
    const ZYNIInstance_var sample =
        Sample({{.name = "Span", .type = "Length"}, {.name = "Gap", .type = "Length", .unit = "cm"}},
               {{"Span", 500.0}, {"Gap", 0.5}});
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kObjectScale, kLarge, sample);
    Show(sample);
    EXPECT_EQ(TextOf("Span"), "500000 mm") << "the session has one scale";

    ZYNGlobalFunctions2::GetScalesServices().SetScales({kNormalScale, kLarge});
    Show(sample);
    EXPECT_EQ(TextOf("Span"), "0.5 km");
    EXPECT_EQ(TextOf("Gap"), "50 cm");
    Enter("Span", "2");
    Enter("Gap", "2");
    EXPECT_EQ(Value("Span"), 2000.0);
    EXPECT_EQ(Value("Gap"), 0.02);
    EXPECT_EQ(length->GetCurrentUnit()->Symbol(), "mm");

    // Confirming what is shown writes nothing, even for a value that "mm" could not show.
    ChangeElsewhere("Span", 1e306 / 3);
    Enter("Span", TextOf("Span"));
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

TEST_F(TypedEditors, AMagnitudeThatItsUnitCannotShowIsRefused)
{
    Show(Sample({{.name = "Capacity", .type = "Volume", .unit = "cm3"}, {.name = "Span", .type = "Length"}},
                {{"Capacity", 2e-6}, {"Span", 2.0}}));
    const std::pair<const char*, const char*> cases[] = {
        {"Capacity", "1e400 cm3"}, // no number at all
        {"Capacity", "1e308 m3"},  // finite in base units, not in cm3
        {"Span", "1e303 km"},      // finite in metres, not in mm
        {"Span", "1e306 km"},      // in neither
    };
    for (const auto& [field, typed] : cases) {
        const ZYNDatum stored = Value(field);
        const std::string shown = TextOf(field);
        Enter(field, typed);
        const std::string told = "“" + std::string(typed) + "” is no value of this attribute in any of its units";
        EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(StartsWith(told))) << typed;
        EXPECT_EQ(Value(field), stored) << typed;
        EXPECT_EQ(TextOf(field), shown) << typed;
    }
    EXPECT_EQ(TextOf("Capacity"), "2 cm3");
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

// Booleans

TEST_F(TypedEditors, ABooleanWithoutAValueTakesEitherButton)
{
    Show(
        Sample({{.name = "Plain", .type = "Boolean"}, {.name = "Implied", .type = "Boolean", .implicitDefault = true}}),
        EditMode::kBrowse);
    EXPECT_EQ(TextOf("Plain_ROEditor"), "");
    EXPECT_EQ(TextOf("Implied_ROEditor"), "False");

    Show(_proxy);
    EXPECT_FALSE(IsChecked("PlainYes") || IsChecked("PlainNo"));
    Click("PlainNo");
    Click("ImpliedNo");
    EXPECT_EQ(Value("Plain"), false);
    EXPECT_EQ(Value("Implied"), false);
    Click("PlainYes");
    EXPECT_EQ(Value("Plain"), true);
    EXPECT_TRUE(IsChecked("ImpliedNo"));

    ChangeElsewhere("Plain", false);
    EXPECT_TRUE(IsChecked("PlainNo") && !IsChecked("PlainYes"));
}

TEST_F(TypedEditors, AStoredValueThatIsNoBooleanIsShownAsNoneAndNoButtonWritesOverIt)
{
    CreatePart("bolt");
    WriteAsOther("bolt", {{"Approved", "maybe"}});
    Show(ProxyOf("bolt"));
    ASSERT_EQ(Value("Approved"), "maybe");
    EXPECT_FALSE(IsChecked("ApprovedYes") || IsChecked("ApprovedNo"));

    for (const char* button : {"ApprovedYes", "ApprovedNo"}) {
        Click(button);
        EXPECT_FALSE(IsChecked("ApprovedYes") || IsChecked("ApprovedNo")) << button;
    }
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_EQ(Value("Approved"), "maybe");

    Show(_proxy, EditMode::kBrowse);
    EXPECT_EQ(TextOf("Approved_ROEditor"), "");
}

// Dates

TEST_F(TypedEditors, TheCalendarWritesNoonOnOKOfAnotherDayOnly)
{
    Show(AwkwardPart());
    Click("ReleasedButton");
    EXPECT_EQ(TextOf("Day"), "2024-05-01");
    Click(Find("OK", &Find("Calendar")));
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_EQ(Value("Released"), Day(2024, 5, 1, 9));
    EXPECT_FALSE(IsOnScreen("Calendar"));

    Click("ReleasedButton");
    Enter("Day", "2031-07-09");
    Click(Find("Cancel", &Find("Calendar")));
    EXPECT_THAT(TakeWrites(), IsEmpty());

    Click("ReleasedButton");
    Enter("Day", "2031-07-10");
    Click(Find("OK", &Find("Calendar")));
    EXPECT_EQ(Value("Released"), Day(2031, 7, 10, 12));
    EXPECT_EQ(TextOf("Released"), "2031-07-10 12:00:00");
    EXPECT_FALSE(IsOnScreen("Calendar"));

    Click("ReleasedButton");
    Show(_proxy);
    EXPECT_FALSE(IsOnScreen("Calendar")) << "it goes with its editor";
}

TEST_F(TypedEditors, TheCalendarTellsOfATextThatIsNoDateAndStaysOpen)
{
    Show(AwkwardPart());
    Click("ReleasedButton");
    Type("Day", "2024-02-30");
    Press(FindField("Day"), Qt::Key_Return);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(StartsWith("“2024-02-30” is no date")));
    EXPECT_TRUE(IsOnScreen("Calendar"));
    EXPECT_EQ(TextOf("Day"), "2024-05-01");
    Click(Find("Cancel", &Find("Calendar")));
    EXPECT_THAT(TakeWrites(), IsEmpty());
}

TEST_F(TypedEditors, TwoAuthorizedDatesOrMoreAreChosenInACombo)
{
    Show(Sample({{.name = "Due", .type = "Date", .authorizedValues = {Day(2024, 1, 1), Day(2100, 6, 1, 8)}},
                 {.name = "Only", .type = "Date", .authorizedValues = {Day(2024, 1, 1)}}},
                {{"Due", Day(2020, 2, 2)}}));
    EXPECT_TRUE(IsOnScreen("OnlyButton"));
    EXPECT_THAT(LinesOf("Due_AuthValuesCombo"), ElementsAre("2024-01-01", "2100-06-01 08:00:00", "2020-02-02"));

    Choose("Due_AuthValuesCombo", "2020-02-02");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    Choose("Due_AuthValuesCombo", "2100-06-01 08:00:00");
    EXPECT_EQ(Value("Due"), Day(2100, 6, 1, 8));
}

// Enumerations

TEST_F(TypedEditors, AnEnumerationIsChosenOrTypedByItsNamesAndCleared)
{
    Show(AwkwardPart());
    EXPECT_THAT(LinesOf("Finish"), ElementsAre("Raw", "Painted", "Polished"));
    Choose("Finish", "Raw");
    EXPECT_EQ(Value("Finish"), "raw");
    EXPECT_EQ(TextOf("Finish"), "Raw");

    for (const char* typed : {"Painted", "painted", "Pain"}) {
        Enter("Finish", typed);
        EXPECT_EQ(Value("Finish"), "painted") << typed;
        EXPECT_EQ(TextOf("Finish"), "Painted") << typed;
    }
    EXPECT_THAT(_boxes.TakeTexts(),
                ElementsAre(StartsWith("“Pain” is none of the values of this attribute, and was not stored.")));
    Enter("Finish", "  ");
    EXPECT_FALSE(Value("Finish").IsSet());

    Parameter("Finish").SetChoices({3, 0, 2});
    Show(_proxy);
    EXPECT_THAT(LinesOf("Finish"), ElementsAre("Polished", "Painted"));
}

TEST_F(TypedEditors, OnlyAWritableEditorGivesAnEnumerationItsFirstValue)
{
    const ZYNIInstance_var sample = Sample({{.name = "Open", .type = "TestFinish"},
                                            {.name = "Fixed", .type = "TestFinish", .writable = false},
                                            {.name = "Locked", .type = "TestFinish"},
                                            {.name = "V_PrimaryType", .type = "TestFinish"}});
    sample->GetValue("Locked")->SetReadOnly(true);
    Show(sample, EditMode::kBrowse);
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_TRUE(IsEditable("V_PrimaryType"));

    Show(sample);
    EXPECT_THAT(TakeWrites(), ElementsAre("Open", "V_PrimaryType"));
    EXPECT_EQ(TextOf("Open"), "Raw");
}

TEST_F(TypedEditors, APrimaryTypeThatBusinessLogicClosesAgainTakesNoChoice)
{
    const ZYNIInstance_var sample =
        Sample({{.name = "V_PrimaryType", .type = "TestFinish", .writable = false}}, {{"V_PrimaryType", "raw"}});
    sample->GetValue("V_PrimaryType")->SetReadOnly(false);
    Show(sample);
    ASSERT_TRUE(IsEditable("V_PrimaryType"));

    Parameter("V_PrimaryType").SetReadOnly(true);
    RunUntilIdle();
    Choose("V_PrimaryType", "Painted");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_EQ(TextOf("V_PrimaryType"), "Raw");
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
}

// Texts

TEST_F(TypedEditors, LongTextsAndDescriptionsGetSeveralLines)
{
    Show(Sample({{.name = "description"},
                 {.name = "Block", .maxLength = 512},
                 {.name = "Broken", .maxLength = 255},
                 {.name = "Short", .maxLength = 255}},
                {{"Broken", "a\nb"}}));
    for (const char* field : {"description", "Block", "Broken"})
        EXPECT_TRUE(TryFind<QPlainTextEdit>(field)) << field;
    EXPECT_TRUE(TryFind<QLineEdit>("Short"));
}

TEST_F(TypedEditors, AnAuthorizedTextIsShownByItsLabelAndStoredByItsValue)
{
    const ZYNList<ZYNValueLabel> labels{{"st", "Steel"}, {"br", "Brass"}};
    Show(Sample({{.name = "Metal", .authorizedValues = {"st", "br"}, .valueLabels = labels},
                 {.name = "project", .writable = false, .authorizedValues = {"st"}, .valueLabels = labels},
                 {.name = "Derived", .computed = true, .authorizedValues = {"st"}, .valueLabels = labels}},
                {{"project", "st"}, {"Derived", "st"}}));
    EXPECT_EQ(TextOf("project"), "Steel");
    EXPECT_THAT(LinesOf("Derived"), ElementsAre("st"));
    EXPECT_THAT(LinesOf("Metal"), ElementsAre("Steel", "Brass", "   "));
    EXPECT_FALSE(Find<QComboBox>("Metal").isEditable());

    Choose("Metal", "   ");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    Choose("Metal", "Brass");
    EXPECT_EQ(Value("Metal"), "br");

    Show(_proxy, EditMode::kBrowse);
    EXPECT_EQ(TextOf("Metal"), "Brass");
}

TEST_F(TypedEditors, AMarkedListIsOfferedOnlyWhereTheUserMayWrite)
{
    const ZYNIInstance_var sample = Sample({{.name = "Hinted"},
                                            {.name = "Fixed", .writable = false},
                                            {.name = "Stray", .writable = false, .helpValues = {"a", "HelpValues"}}},
                                           {{"Hinted", "x"}});
    for (const char* attribute : {"Hinted", "Fixed"})
        sample->GetValue(attribute)->SetChoices({"HelpValues", "x", "y"});
    Show(sample);
    EXPECT_THAT(LinesOf("Hinted"), ElementsAre("x", "y"));
    EXPECT_TRUE(Find<QComboBox>("Hinted").isEditable());
    EXPECT_FALSE(IsEditable("Fixed"));
    EXPECT_FALSE(IsEditable("Stray"));
}

// Lists

TEST_F(TypedEditors, AListIsEditedInItsDialogAndBusinessLogicRunsForThatAlone)
{
    Show(AwkwardPart());
    int propagations = 0;
    Logic("TestPart").propagation = [&](ZYNPLMRuleRun&) { ++propagations; };

    Click("TagsButton");
    Click("_RemoveAllPB");
    Click("Cancel");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    ChangeElsewhere("Tags", ZYNDatumList{"a", "b", "c"});
    EXPECT_EQ(TextOf("TagsEditor"), "a;b;c;");
    EXPECT_EQ(propagations, 0);

    Click("TagsButton");
    Click("NLSAttributeNameLabel1");
    Click("_DownPB");
    Click("OK");
    EXPECT_EQ(Value("Tags"), (ZYNDatumList{"b", "a", "c"}));
    EXPECT_EQ(TextOf("TagsEditor"), "b;a;c;");
    EXPECT_EQ(propagations, 1);
}

// User access

TEST_F(TypedEditors, EditorsFollowTheUsersAccess)
{
    Show(AwkwardPart());
    for (const char* attribute : {"Name", "Finish", "Material", "Count", "Length"}) {
        const std::string shown = TextOf(attribute);
        Parameter(attribute).SetReadOnly(true);
        RunUntilIdle();
        EXPECT_FALSE(IsEditable(attribute)) << attribute;
        Parameter(attribute).SetReadOnly(false);
        RunUntilIdle();
        EXPECT_TRUE(IsEditable(attribute)) << attribute;
        EXPECT_EQ(TextOf(attribute), shown);
    }
    Enter("Name", "nut");
    EXPECT_EQ(Value("Name"), "nut");

    Show(_proxy, EditMode::kBrowse);
    Parameter("Name").SetReadOnly(true);
    Parameter("Name").SetReadOnly(false);
    RunUntilIdle();
    EXPECT_FALSE(IsEditable("Name"));
}

TEST_F(TypedEditors, AnUnfinishedEditDoesNotReachAnAttributeThatBecameReadOnly)
{
    Show(AwkwardPart());
    for (const char* attribute : {"Name", "Count", "Length"}) {
        const std::string shown = TextOf(attribute);
        Type(attribute, "5");
        ASSERT_EQ(TextOf(attribute), "5");
        Parameter(attribute).SetReadOnly(true);
        Focus(FindField("Notes"));
        EXPECT_THAT(TakeWrites(), IsEmpty()) << attribute;
        EXPECT_EQ(TextOf(attribute), shown);
    }
}

TEST_F(TypedEditors, BusinessLogicMayCorrectOrCloseTheAttributeBeingWritten)
{
    const ZYNIInstance_var sample =
        Sample({{.name = "Code"}, {.name = "Look", .type = "TestFinish"}}, {{"Look", "raw"}});
    Logic(sample->Type()->Name()).propagation = [](ZYNPLMRuleRun& ioRun) {
        ioRun.Set("Look", "raw");
        if (ioRun.Get("Code") == "last")
            ioRun.Object()->GetValue("Code")->SetReadOnly(true);
    };
    Show(sample);
    Choose("Look", "Polished");
    EXPECT_EQ(TextOf("Look"), "Raw");
    Enter("Code", "last");
    EXPECT_EQ(TextOf("Code"), "last");
    EXPECT_FALSE(IsEditable("Code"));
}
