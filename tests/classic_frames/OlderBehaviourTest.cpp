/*
 * Runs the attribute frame at behaviour levels from 0 to 9 and checks how its fields, lights,
 * message boxes and model respond. Edit loads a stored object into a model that the fixture shares
 * with the frame, so Parameter and Modified look at the same model that the fields write to.
 * FrameOfType instead has a frame make its own object or model from a type. A test that changes
 * the level does so before it hands over a model, so that the rows are built at that level.
 */
#include "classic_frames/ZYNDlgMetaDataFrame.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"

#include "platform/application/EditorPage.h"
#include "platform/dialogs/Controls.h"
#include "platform/plm/NavigatorServices.h"

#include <QRadioButton>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

class OlderBehaviourTest : public ApplicationTest
{
protected:
    // The body runs after the member initialisers, so the first page is already open when the
    // level is set; no frame exists yet.
    OlderBehaviourTest() { ReplayLevel(9); }

    // Returns the page and not the dialog, because frames are built on the page and the page is
    // what reports modifications and notifications.
    static ZYNEditorPage* OpenPage(const char* iDialog)
    {
        auto* const dialog = new ZYNDlgDialog(ZYNGetMainWindow(), iDialog);
        dialog->SetVisibility(ZYNDlgVisibility::Shown);
        return new ZYNEditorPage(dialog, "Test");
    }

    // Leaves _frame alone. A test that wants to use the result through _frame assigns it itself.
    static ZYNDlgMetaDataFrame* FrameOfType(ZYNDialog* iParent, const char* iMode = "Creation",
                                            const char* iType = "TestPart", ZYNDlgMetaDataFrame* iPrevious = nullptr)
    {
        auto* const frame =
            new ZYNDlgMetaDataFrame("Frame", iParent, iMode, "PLMCore", iType, ZYNDlgStyle::None, iPrevious);
        RunUntilIdle();
        return frame;
    }

    /// Shows the stored object in the frame of the first dialog, which is built if there is none.
    void Edit(std::string_view iId)
    {
        const ZYNQELNavPLMObj_var object = Navigate(iId);
        // The values are read first, for the attributes that apply to edition, because the model
        // takes them in its constructor.
        const auto read = ZYNPLMNavPropertiesServices::ListAttributeValues(
            object, ListAttributesFor(*object->Type(), ZYNPLMLookUp::Edition));
        _model = Make<ZYNPLMMetaDataFrameModel>(object.Get(), read->values, read->multiValuedFlags);
        // The frame is built once and kept, so a second Edit exchanges the model in a living frame
        // and thereby tests the rebuilding of its rows.
        if (!_frame)
            _frame = new ZYNDlgMetaDataFrame("Frame", _page, nullptr, ZYNDlgStyle::None, true);
        EXPECT_EQ(_frame->SetCurrentPLMModel(_model.Get(), false), S_OK);
        RunUntilIdle();
    }

    // Needs _model to be set, by Edit or by the test. Names here are those of attributes, without
    // the "zone" prefix that the fields carry.
    ZYNIQynParm_var Parameter(const char* iName) const
    {
        ZYNIQynParm_var value;
        _model->GetPLMAttrValue(iName, value);
        return value;
    }

    ZYNListValZYNString Modified() const
    {
        ZYNListValZYNString names;
        _model->GetListOfModifiedAttributes(names);
        return names;
    }

    // Looks in the first page only.
    ZYNString IconOf(std::string_view iName) const { return FindCommand<ZYNDialog>(*_page, iName)->GetIconName(); }
    static QWidget& Field(std::string_view iName, std::string_view iDialog) { return FindField(iName, &Find(iDialog)); }

    BlockingBoxes _boxes;
    ZYNEditorPage* _page = OpenPage("First");
    // Null until Edit or a test sets it; Edit relies on that to decide whether to build one.
    ZYNDlgMetaDataFrame* _frame = nullptr;
    ZYNPLMMetaDataFrameModel_var _model;
};

} // namespace

TEST_F(OlderBehaviourTest, EachLevelShowsWhatItsRecordedSessionsSaw)
{
    // A behaviour must be absent below its level and present from that level on. Level 5, for
    // example, has to fail at 0 to 4 and hold at 5 to 9.
    struct Threshold
    {
        const char* what;
        int level;
        std::function<bool()> holds;
    };
    // The order matters: the first six entries only look, while the last three type into fields.
    // Looking after them would meet changed values.
    const Threshold thresholds[] = {
        {"a date has a calendar", 1, [] { return IsOnScreen("zoneReleasedButton"); }},
        {"the radio buttons have names of their own", 2, [] { return IsOnScreen("zoneApprovedNo"); }},
        {"a date shows its time of day", 6,
         [] { return IsOnScreen("zoneReleasedButton") && TextOf("zoneReleased") == "2050-06-01 10:30:00"; }},
        {"an empty text stays empty", 7, [] { return TextOf("zoneMaterial").empty(); }},
        {"a light is named after its attribute", 8, [] { return IsOnScreen("labelMandName"); }},
        {"a locked text can be selected", 9,
         [] { return FindField("zoneSerial").isEnabled() && IsOnScreen("zoneReleasedButton"); }},
        {"an edit is propagated", 2,
         [this] {
             // Length is stored as 1.0, so a Count of 3 is expected to bring TotalLength to 3 once
             // edits are propagated.
             Enter("zoneCount", "3");
             return Parameter("TotalLength")->AsReal() == 3;
         }},
        {"the listener alone reports an error", 5,
         [this] {
             // Throws away boxes from earlier edits, so that only those caused by the next one are
             // counted.
             _boxes.TakeTexts();
             Enter("zoneCount", "-1");
             // Both parts must hold from level 5 on: a single box, and the negative Count carried
             // through to TotalLength. Below that level at least one of them fails.
             return _boxes.TakeTexts().size() == 1 && Parameter("TotalLength")->AsReal() == -1;
         }},
        {"a mandatory edit keeps the rows", 8,
         [this] {
             // The weak handle empties when the command is destroyed, so it still being set after
             // the edit means that the rows were not rebuilt.
             const ZYNWeakHandle<ZYNCommand> zone = FindCommand(*_page, "AttrZone");
             Enter("zoneName", "Screw");
             return bool(zone);
         }},
    };

    // Released carries a time of day, which the check for level 6 needs.
    CreatePart("bolt", {{"Count", 2}, {"Length", 1.0}, {"Released", *ZYNTime::Parse("2050-06-01 10:30:00")}});
    for (int level = 0; level <= 9; ++level) {
        ReplayLevel(level);
        // Builds a new model from the stored object, so the edits made at one level are not in the
        // model of the next.
        Edit("bolt");
        // Holds at each level, also at 9, where the field is enabled so that its text can be
        // selected but still takes no input.
        EXPECT_FALSE(IsEditable("zoneSerial")) << level;
        EXPECT_FALSE(IsOnScreen("zoneTags")) << level;
        for (const Threshold& threshold : thresholds)
            EXPECT_EQ(threshold.holds(), level >= threshold.level) << threshold.what << " at " << level;
        // Screw was typed by the last threshold check and must arrive even at the levels where
        // that edit rebuilds the rows.
        EXPECT_EQ(Parameter("Name")->AsString(), "Screw") << level;
    }
}

TEST_F(OlderBehaviourTest, LookingChangesNothingAndAnEditReachesTheModelAndThePage)
{
    // Blanks at both ends and an empty line in the middle, to show that the text comes through
    // unaltered.
    const char* const notes = " first\n\nthird ";
    Edit(CreatePart("bolt", {{"Notes", notes}}));
    EXPECT_EQ(TextOf("TypeEditor"), "Test part");
    EXPECT_FALSE(IsOnScreen("pDomainCombo"));
    EXPECT_EQ(TextOf("zoneNotes"), notes);
    // An attribute without a value must not look like a No.
    EXPECT_FALSE(Find<QRadioButton>("zoneApprovedNo").isChecked());
    // Moving the focus from field to field also makes each one lose it, which is when an untouched
    // value could be written back by mistake.
    for (const char* field : {"zoneNotes", "zoneMaterial", "zoneSupplier", "zoneReleased", "zoneCount", "zoneName"})
        Focus(FindField(field));
    EXPECT_THAT(Modified(), ElementsAre());
    EXPECT_FALSE(_page->IsModified());

    Enter("zoneName", "");
    EXPECT_EQ(IconOf("labelMandName"), "I_RedLight");
    // The blanks are dropped on the way to the model, which receives "Screw".
    Enter("zoneName", " Screw ");
    EXPECT_EQ(IconOf("labelMandName"), "I_GreenLight");
    Enter("zoneNotes", "one\n\nthree");
    Click("zoneApprovedNo");
    Enter("zoneReleased", "2100-01-01");
    Choose("zoneMaterial", "brass");

    EXPECT_TRUE(_page->IsModified());
    // The list is compared in order: attributes appear in the order of their first edit, and Name,
    // though entered twice, appears once.
    EXPECT_THAT(Modified(), ElementsAre("Name", "Notes", "Approved", "Released", "Material"));
    EXPECT_EQ(Parameter("Name")->Content(), "Screw");
    EXPECT_EQ(Parameter("Notes")->Content(), "one\n\nthree");
    EXPECT_EQ(Parameter("Approved")->Content(), false);
    EXPECT_EQ(Parameter("Released")->Content(), *ZYNTime::Parse("2100-01-01"));
    EXPECT_EQ(Parameter("Material")->Content(), "brass");
}

TEST_F(OlderBehaviourTest, ProposedValuesNeverCorruptAStoredOne)
{
    Define(
        {.name = "Gear",
         .attributes = {
             {.name = "Teeth", .type = "Integer", .authorizedValues = {12, 24}},
             {.name = "Width", .type = "Real", .helpValues = {1.5, 2.5}},
             {.name = "Grade", .authorizedValues = {"2", "4"}},
             {.name = "Alloy", .authorizedValues = {"fe", "cu"}, .valueLabels = {{"fe", "Iron"}, {"cu", "Copper"}}}}});
    // Both attributes store "2". For Grade that is an authorised value and stays. For Alloy it is
    // neither "fe" nor "cu", so it counts as a position in the list: the second value, "cu", shown
    // as Copper.
    Create({.id = "gear", .type = "Gear", .values = {{"Grade", "2"}, {"Alloy", "2"}}});

    for (const int level : {0, 9}) {
        SCOPED_TRACE(level);
        ReplayLevel(level);
        Edit("gear");
        EXPECT_THAT(LinesOf("zoneTeeth"), ElementsAre("12", "24"));
        // Proposed values are not adopted: with nothing stored, the parameters stay unset.
        EXPECT_FALSE(Parameter("Teeth")->IsSet());
        EXPECT_FALSE(Parameter("Width")->IsSet());
        EXPECT_EQ(TextOf("zoneGrade"), "2");
        EXPECT_EQ(Parameter("Alloy")->Content(), "cu");
        EXPECT_EQ(TextOf("zoneAlloy"), "Copper");
        EXPECT_THAT(LinesOf("zoneAlloy"), IsSupersetOf({"Iron", "Copper"}));
        // Reading "2" as "cu" must not count as an edit either.
        EXPECT_FALSE(_page->IsModified());
    }
    for (const int level : {9, 0}) {
        SCOPED_TRACE(level);
        ReplayLevel(level);
        Edit("gear");
        // The list shows labels while the parameter holds the stored form, so choosing Iron writes
        // "fe".
        Choose("zoneAlloy", "Iron");
        EXPECT_EQ(Parameter("Alloy")->Content(), "fe");
        EXPECT_EQ(TextOf("zoneAlloy"), "Iron");
    }
}

TEST_F(OlderBehaviourTest, HelpValuesBecomeChoicesWithTheSwitch)
{
    // Set before the frame is built, so that its rows see the switch.
    WITH_SWITCHES("DisableFixA0632889=1");
    Define({.name = "Gear", .attributes = {{.name = "Width", .type = "Real", .helpValues = {1.5, 2.5}}}});
    FrameOfType(_page, "Creation", "Gear");
    EXPECT_THAT(LinesOf("zoneWidth"), ElementsAre("1.5", "2.5"));
}

TEST_F(OlderBehaviourTest, AnEditIsHeardOnceHoweverOftenTheRowsAreRebuilt)
{
    CreatePart("bolt");
    for (const int level : {0, 1, 7}) {
        ReplayLevel(level);
        Edit("bolt");
        // Name is mandatory, and at these levels, all below 8, an edit of it rebuilds the rows, so
        // the listeners are put to the test three times.
        for (const char* name : {"a", "b", "c"})
            Enter("zoneName", name);
        _frame->SetCurrentPLMModel(_model.Get(), false);
        RunUntilIdle();

        // A listener left over from earlier rows would report this error again and raise the
        // number of boxes above one.
        Enter("zoneCount", "-1");
        EXPECT_THAT(_boxes.TakeTexts(), SizeIs(1)) << level;
        EXPECT_THAT(FindAll("zoneName"), SizeIs(1)) << level;
        // Below level 8 the light does not carry its attribute's name, hence labelMand. It is
        // green because Name holds "c".
        EXPECT_EQ(IconOf("labelMand"), "I_GreenLight") << level;
    }
}

TEST_F(OlderBehaviourTest, UpToLevelFourTheFrameReportsFindingsAndMarksTheModel)
{
    // The last level at which the frame itself reports findings; from 5 on the listener does so
    // alone.
    ReplayLevel(4);
    Edit(CreatePart("bolt", {{"Ratio", 2.0}}));
    Enter("zoneCount", "-1");
    // The edit of Count also brings up Ratio, which was stored as 2.0 and never touched, in a text
    // with a rule of fifty equals signs.
    const std::vector<std::string> texts = _boxes.TakeTexts();
    EXPECT_THAT(texts, Contains(std::string("Attribute: Count\nReason: ") + kNegativeCount));
    EXPECT_THAT(texts, Contains(AllOf(HasSubstr("Attribute: Ratio"), HasSubstr(std::string(50, '=')))));

    ZYNListValZYNString names;
    EXPECT_EQ(_model->ControlValidity(names), Validity::kInvalidValue);
    // The mark goes with the corrected Count, although Ratio is still 2.0.
    Enter("zoneCount", "1");
    EXPECT_EQ(_model->ControlValidity(names), S_OK);
}

TEST_F(OlderBehaviourTest, AnotherEnvironmentRebuildsTheRowsAndTellsTheParent)
{
    Define({.name = "AeroPart", .parent = "TestPart", .attributes = {{.name = "Airworthy", .type = "Boolean"}}});
    ZYNPLMComponentServices::GetMetaDataService().DefineEnvironment({"Aero", "Aerospace", {"AeroPart"}});
    // Has no type for a TestPart, so it must not appear among the choices of pDomainCombo below.
    ZYNPLMComponentServices::GetMetaDataService().DefineEnvironment({.id = "Shapes", .types = {"TestShape"}});
    int defaults = 0;
    int changes = 0;
    // Registered before the frame is built, because the defaults are announced during the
    // building.
    _page->AddAnalyseNotificationCB(nullptr, kEventOf<ZYNPLMAttrModifiedNotification>, [&] { ++defaults; });
    _page->AddAnalyseNotificationCB(nullptr, kEventOf<ZYNPLMEnvirModifiedNotification>, [&] { ++changes; });

    _frame = FrameOfType(_page);
    EXPECT_EQ(defaults, 1);
    EXPECT_THAT(LinesOf("pDomainCombo"), ElementsAre("Standard", "Aerospace"));
    Enter("zoneName", "Bolt");
    // Choosing the environment that is already current changes nothing: the typed name stays and
    // the parent hears nothing.
    Choose("pDomainCombo", "Standard");
    EXPECT_EQ(TextOf("zoneName"), "Bolt");
    EXPECT_EQ(changes, 0);

    // A real change starts a new object: the chosen environment moves to the top of the list, the
    // type becomes AeroPart, the typed name is lost and the serial is initialised again.
    Choose("pDomainCombo", "Aerospace");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(LinesOf("pDomainCombo"), ElementsAre("Aerospace", "Standard"));
    EXPECT_EQ(TextOf("TypeEditor"), "AeroPart");
    EXPECT_EQ(TextOf("zoneName"), "");
    EXPECT_EQ(TextOf("zoneSerial"), "New-001");

    Click("zoneAirworthyYes");
    ZYNIInstance_var instance;
    _frame->GetInstance(instance);
    // Fetched only now, so that Modified looks at the model that belongs to the new environment.
    _frame->GetCurrentPLMModel(InOut(_model));
    EXPECT_EQ(instance->GetValue("Airworthy")->Content(), true);
    EXPECT_THAT(Modified(), Contains("Airworthy"));
}

TEST_F(OlderBehaviourTest, TheParentHearsOfTheDefaultsOfAnObjectToCreateEvenWithoutValues)
{
    Define({.name = "Plain", .attributes = {{.name = "Remark"}}});
    int announced = 0;
    _page->AddAnalyseNotificationCB(nullptr, kEventOf<ZYNPLMAttrModifiedNotification>, [&] { ++announced; });
    FrameOfType(_page, "Creation", "Plain");
    // A frame in mode Edition announces no defaults, so the count stays at the 1 that came from
    // the Creation frame, whose type has no default value at all.
    FrameOfType(_page, "Edition");
    EXPECT_EQ(announced, 1);
}

TEST_F(OlderBehaviourTest, TheEnvironmentIsHandedOutAtEitherProviderThatIsConnected)
{
    ZYNDlgMetaDataFrame* const frame = FrameOfType(_page);
    for (const auto& [provider, status] : {std::pair{"PQ7", S_OK}, {"TST", S_OK}, {"Other", E_FAIL}}) {
        // Changed after the frame was built, so the provider has to be looked up at each call and
        // not remembered.
        Session().SetProvider(provider);
        ZYNIAdpEnvironment_var environment;
        EXPECT_EQ(frame->GetLocalEnvironment(InOut(environment)), status) << provider;
        // The handle stays empty on failure, so it is tested before its name is read.
        EXPECT_EQ(environment ? environment->GetName() : ZYNString(), status == S_OK ? "Standard" : "") << provider;
    }
}

TEST_F(OlderBehaviourTest, AFollowingFrameIsRefreshedUntilTheUserEditsIt)
{
    ZYNDlgMetaDataFrame* const first = FrameOfType(_page);
    Enter("zoneNotes", "one");
    // The new frame receives the first as its previous one and is then linked forward, so later
    // edits of the first can reach it.
    first->SetNextFrame(FrameOfType(OpenPage("Second"), "Creation", "TestPart", first));
    EXPECT_EQ(TextOf(Field("zoneNotes", "Second")), "one");

    Enter(Field("zoneNotes", "First"), "two");
    EXPECT_EQ(TextOf(Field("zoneNotes", "Second")), "two");

    // Editing Name stops the following for Notes too, which keeps "two".
    Enter(Field("zoneName", "Second"), "Mine");
    Enter(Field("zoneNotes", "First"), "three");
    EXPECT_EQ(TextOf(Field("zoneNotes", "Second")), "two");
}

TEST_F(OlderBehaviourTest, AFailedInitialisationShowsItsReasonInPlaceOfTheRows)
{
    Session().SetFact(ZYNSessionFact::kOlderCreation, true);
    Logic("TestPart").initialization = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("No numbers are left."); };
    FrameOfType(_page);
    EXPECT_THAT(TextOf(Find("ErrorLabel")), HasSubstr("No numbers are left."));
    EXPECT_FALSE(IsOnScreen("zoneName"));

    // The initialisation still fails here, but in mode CreationExt the rows are shown all the
    // same.
    FrameOfType(OpenPage("Second"), "CreationExt");
    EXPECT_TRUE(IsOnScreen("zoneName"));
}

TEST_F(OlderBehaviourTest, InBrowseNeitherAValueNorNewHelpValuesOpenAField)
{
    _model = Make<ZYNPLMMetaDataFrameModel>("PLMCore", "TestPart", "Browse", ZYNListValZYNBaseUnknown_var(), "");
    FrameOfType(_page, "Browse")->SetCurrentPLMModel(_model.Get(), false);
    Parameter("Name")->Valuate("Bolt");
    Parameter("Name")->SetChoices({"HelpValues", "Screw"});
    // Restricting first makes the step to ReadWrite a real change, which the row must hear without
    // opening its field in Browse.
    Parameter("Name")->SetUserAccess(ZYNUserAccess::Restricted);
    Parameter("Name")->SetUserAccess(ZYNUserAccess::ReadWrite);
    RunUntilIdle();
    EXPECT_EQ(TextOf("zoneName"), "Bolt");
    for (const char* field : {"zoneName", "zoneApprovedYes", "zoneCount", "zoneReleased", "zoneMaterial"})
        EXPECT_FALSE(IsEditable(field)) << field;
}

TEST_F(OlderBehaviourTest, AFieldThatIsLockedInTheMiddleOfAnEditIsNotWritten)
{
    Edit(CreatePart("bolt", {{"Count", 2}, {"Released", *ZYNTime::Parse("2050-06-01")}}));
    // Covers a text, a date and a number.
    for (const auto& [attribute, typed] : {std::pair{"Name", "half"}, {"Released", "2100-01-01"}, {"Count", "3"}}) {
        const std::string field = std::string("zone") + attribute;
        // Taken before typing, as this is the text that the field must return to.
        const std::string before = TextOf(field);
        // Leaves the edit unfinished, where Enter would complete it.
        Type(field, typed);
        Parameter(attribute)->SetUserAccess(ZYNUserAccess::ReadOnly);
        RunUntilIdle();
        EXPECT_EQ(TextOf(field), before);
    }
    EXPECT_THAT(Modified(), ElementsAre());
}

TEST_F(OlderBehaviourTest, TheFrameHoldsItsModelAndNoParameterCallsItOnceItIsGone)
{
    ZYNDlgMetaDataFrame* const idle = FrameOfType(_page, "Edition");
    idle->GetCurrentPLMModel(InOut(_model));
    // With _model emptied, the weak handle shows whether the frame holds the model: it is alive
    // until the frame is discarded and gone afterwards.
    const ZYNWeakHandle<ZYNPLMMetaDataFrameModel> built = std::exchange(_model, nullptr).Get();
    EXPECT_TRUE(built);
    idle->Discard();
    RunUntilIdle();
    EXPECT_FALSE(built);

    Edit(CreatePart("bolt"));
    // Keeps the frame object in memory after Discard, so a parameter still connected to it would
    // reach it and show up in Modified.
    const ZYNHandle<ZYNDlgMetaDataFrame> stillHeld = _frame;
    _frame->Discard();
    RunUntilIdle();
    Parameter("Name")->Valuate("Screw");
    Parameter("Released")->SetUserAccess(ZYNUserAccess::ReadOnly);
    EXPECT_THAT(Modified(), ElementsAre());
}

TEST_F(OlderBehaviourTest, ARebuildAfterAMandatoryEditKeepsTheRowsOfSomeAttributesAndTheirNames)
{
    const ZYNQELNavPLMObj_var bolt = Navigate(CreatePart("bolt"));
    const ZYNListValZYNString ids = {"Name", "Notes", "Count"};
    _frame = new ZYNDlgMetaDataFrame("Frame", _page, nullptr, ZYNDlgStyle::None, true);
    // At both levels an edit of a mandatory attribute rebuilds the rows.
    for (const int level : {0, 7}) {
        ReplayLevel(level);
        // Ids and display names are matched by position: Name is shown as "Part name", Notes as
        // "Remarks" and Count as "Pieces".
        _model = Make<ZYNPLMMetaDataFrameModel>(
            bolt.Get(), ids, ZYNListValZYNUnicodeString{"Part name", "Remarks", "Pieces"},
            ZYNPLMNavPropertiesServices::ListAttributeValues(bolt, ids)->values, ZYNString());
        _frame->SetCurrentPLMModel(_model.Get(), false);
        RunUntilIdle();

        Enter("zoneName", "Screw");
        EXPECT_EQ(Parameter("Name")->AsString(), "Screw") << level;
        // The rebuilt rows must come from the caller's selection and names, so "Remarks" is there
        // and "Notes" is not.
        EXPECT_TRUE(IsOnScreen("zoneCount")) << level;
        EXPECT_TRUE(IsOnScreen("Remarks")) << level;
        EXPECT_FALSE(IsOnScreen("Notes")) << level;
    }
}

TEST_F(OlderBehaviourTest, ALongNameGivesWayToTheValues)
{
    const std::string longName =
        "Rope diameter at the drum, measured under the rated load before the first use and again "
        "after every hundred hours of service by the inspector on duty";
    Define({.name = "Winch",
            .attributes = {{.name = "Rope", .displayName = longName}, {.name = "Load", .type = "Integer"}}});
    Edit(Create({.id = "winch", .type = "Winch"}));

    const QWidget& window = *Find("First").window();
    // Mapped to the window, because positions relative to different parents could not be compared.
    const QRect rope(FindField("zoneRope").mapTo(&window, QPoint()), FindField("zoneRope").size());
    const QRect load(FindField("zoneLoad").mapTo(&window, QPoint()), FindField("zoneLoad").size());
    // The values stay in one column whatever the length of the names, and the long name must not
    // push them out of the window.
    EXPECT_EQ(rope.x(), load.x());
    EXPECT_LE(rope.x() + rope.width(), window.width());
    // The label is still found under its full name; only the text on screen is cut, and the
    // tooltip gives the whole. The short name is left as it is.
    EXPECT_THAT(ShownTextOf(Find(longName)), testing::EndsWith("…"));
    EXPECT_EQ(TooltipOf(Find(longName)), longName);
    EXPECT_EQ(ShownTextOf(Find("Load")), "Load");
}
