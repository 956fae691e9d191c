/*
 * Drives attribute rows through their widgets as a user would, and checks what the fields show,
 * what reaches the object and which events follow. Most tests call Show, which replaces the object
 * and its row, then type, choose or click, and compare the result with TextOf, Value and the
 * journal. Taking from the journal empties it, so an expectation covers what happened since the
 * previous take. SetElsewhere and the propagation hooks stand for changes that do not come from
 * the field itself. Where something must be set on the object before its row is built, a test
 * makes `_object` itself and calls AddRow afterwards.
 */
#include "classic_frames/ZYNPLMDlgTextParamFrame.h"
#include "core/InternalAttributes.h"
#include "core/Proxy.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "tests/classic_frames/RowFixture.h"
#include "tests/support/Environment.h"

#include "platform/modeler/Record.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TypedFrames = RowTest;

// The attribute's name is part of the field's name, so these constants fit only an attribute
// called "Value". The test that edits "Length" has to spell out its own.
constexpr const char* kDimensionField = "ZYNPLMDlgDimensionParamFrameValueParamFrame";
constexpr const char* kAuthorizedRealField = "ZYNPLMDlgDblParamFrameValueParamFrame";
// Integers and dates get these combos only in a writable row with authorized values. Read-only,
// the same attributes are found as plain "Value", as in Samples().
constexpr const char* kIntegerCombo = "Value_AuthValuesIntCombo";
constexpr const char* kDateCombo = "Value_AuthValuesCombo";

// Midnight unless an hour is given. That matters to a plain date field, which leaves out the time
// at midnight: May(1) reads "2024-05-01", but May(1, 10, 30) reads "2024-05-01 10:30:00".
ZYNTime May(int iDay, int iHour = 0, int iMinute = 0)
{
    return ZYNTime::FromCivil({2024, 5, iDay, iHour, iMinute}).value();
}

/// An attribute with two of its values, and what its read-only field shows of each.
struct Sample
{
    ZYNAttributeDefinition attribute;
    // Depends on the type: Booleans, dimensions and multi-valued attributes have read-only fields
    // under other names than "Value".
    const char* readOnlyField;
    ZYNDatum first;
    const char* firstText;
    // Set while the row is on screen, so its text has to differ from `firstText` to prove that the
    // field follows.
    ZYNDatum second;
    const char* secondText;
};

// Several samples hold a value outside their list: "c" and 7 have no line or label and must appear
// as they are. "HelpValues" is used as an ordinary authorized value although it is also the word
// that marks a list on a parameter. Lengths are stored in metres and shown in millimetres with 15
// significant digits, so 1.0 / 3 reads "333.333333333333 mm".
std::vector<Sample> Samples()
{
    return {
        {{}, "Value", " padded ", " padded ", "b", "b"},
        {{.multiline = true}, "Value", "a\n\nb", "a\n\nb", "\nc", "\nc"},
        {{.helpValues = {"a", "b"}}, "Value", "a", "a", "c", "c"},
        {{.authorizedValues = {"HelpValues", "a"}}, "Value", "a", "a", "c", "c"},
        {{.authorizedValues = {"st", "br"}, .valueLabels = {{"st", "Steel"}, {"br", "Brass"}}},
         "Value",
         "st",
         "Steel",
         "br",
         "Brass"},
        {{.type = "Boolean"}, "Value_ROEditor", true, "True", false, "False"},
        {{.type = "Integer"}, "Value", 1, "1", -2, "-2"},
        {{.type = "Integer", .authorizedValues = {1, 2}, .valueLabels = {{1, "One"}}}, "Value", 1, "One", 7, "7"},
        {{.type = "Real"}, "Value", 0.1, "0.1", 1e-25, "1e-25"},
        {{.type = "Real", .authorizedValues = {0.5, 1.5}}, "Value", 0.5, "0.5", 1.5, "1.5"},
        {{.type = "Length"}, kDimensionField, 1.0 / 3, "333.333333333333 mm", 0.002, "2 mm"},
        {{.type = "Length", .authorizedValues = {0.001, 0.002}}, kDimensionField, 0.001, "1 mm", 0.002, "2 mm"},
        {{.type = "Date"}, "Value", May(1), "2024-05-01", May(1, 10, 30), "2024-05-01 10:30:00"},
        {{.type = "Date", .authorizedValues = {May(1), May(2)}}, "Value", May(1), "2024-05-01", May(2), "2024-05-02"},
        {{.type = "TestFinish"}, "Value", "raw", "Raw", "painted", "Painted"},
        {{.multiValued = true}, "ValueEditor", ZYNDatumList{"a", "b"}, "a;b;", ZYNDatumList{"c"}, "c;"},
    };
}

/// The fields and buttons of the window that the user can change or press.
std::vector<QWidget*> EditableWidgetsOf(const ZYNDlgDialog& iWindow)
{
    std::vector<QWidget*> widgets;
    // findChildren goes down the whole tree, so hidden widgets and those that take no focus have
    // to be sifted out as well as the locked ones.
    for (QWidget* const widget : iWindow.GetNative()->findChildren<QWidget*>())
        if (ZYNScreenWidget::FromNative(widget) && widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
            IsEditable(*widget))
            widgets.push_back(widget);
    return widgets;
}

} // namespace

// What all frames have in common

TEST_F(TypedFrames, AReadOnlyFormOffersNothingAndFollowsTheValue)
{
    // A copy, because the inner loop changes `writable`.
    for (Sample sample : Samples()) {
        SCOPED_TRACE(sample.attribute.type + " " + sample.firstText);
        // A row can be read-only for two reasons, tried in turn: the style of the row over a
        // writable attribute, and an attribute that is not writable in a row of ordinary style.
        for (const bool byStyle : {true, false}) {
            sample.attribute.writable = byStyle;
            Show(sample.attribute, sample.first, byStyle ? ZYNDlgStyle::ReadOnly : ZYNDlgStyle::None);
            EXPECT_THAT(EditableWidgetsOf(*_window), IsEmpty());
            EXPECT_EQ(TextOf(sample.readOnlyField), sample.firstText);

            // Nothing has been taken from the journal since Show, so the empty journal also proves
            // that building the row wrote nothing.
            Enter(sample.readOnlyField, "1");
            EXPECT_THAT(TakeJournal(), IsEmpty());
            SetElsewhere(sample.second);
            EXPECT_EQ(TextOf(sample.readOnlyField), sample.secondText);
            // An unset value has to read as empty for all types, not as "False" or "0".
            SetElsewhere({});
            EXPECT_EQ(TextOf(sample.readOnlyField), "");
        }
    }
}

// Guards against fields that write back their own text on losing the focus. A date or a real could
// lose precision that way, and an unset value could become a set one.
TEST_F(TypedFrames, EnteringAndLeavingAFieldWritesNothing)
{
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.attribute.type + " " + sample.firstText);
        // Each sample runs with a value and without one. An unset enumeration is left out because
        // a writable row gives it its first value as soon as it opens, which would fill the
        // journal; its second value is used instead.
        for (const ZYNDatum& value :
             {sample.first, sample.attribute.type == "TestFinish" ? sample.second : ZYNDatum()}) {
            Show(sample.attribute, value);
            const std::vector<QWidget*> widgets = EditableWidgetsOf(*_window);
            // Without a widget the loop below would pass without testing anything.
            EXPECT_FALSE(widgets.empty());
            for (QWidget* const widget : widgets) {
                // The field is left twice over, by the Tab key and by losing the focus, since
                // either may finish an edit.
                Focus(*widget);
                Press(*widget, Qt::Key_Tab);
                widget->clearFocus();
            }
            EXPECT_THAT(TakeJournal(), IsEmpty());
        }
    }
}

TEST_F(TypedFrames, AFieldShowsWhatBusinessLogicMadeOfTheEdit)
{
    Show({.type = "TestFinish"}, "raw");
    // The hook belongs to the type, and NewObject gives each object a type of its own, so it does
    // not reach other tests' objects. Choosing "Painted" stores "painted", the logic turns that
    // into "polished", and the field must show the final value rather than the chosen line.
    Logic(_object->Type()->Name()).propagation = [this](ZYNPLMRuleRun&) {
        if (Value() == "painted")
            _object->SetContent("Value", "polished");
    };
    Choose("Value", "Painted");
    EXPECT_EQ(TextOf("Value"), "Polished");
}

TEST_F(TypedFrames, AnEditMayLockTheVeryFieldThatItIsMadeIn)
{
    Show({}, "old");
    // The lock falls after the write that set off the propagation, so "new" has to stay both
    // stored and shown while the field closes.
    Logic(_object->Type()->Name()).propagation = [this](ZYNPLMRuleRun&) { Parameter().SetReadOnly(true); };
    Enter("Value", "new");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=new"));
    EXPECT_EQ(TextOf("Value"), "new");
    EXPECT_FALSE(IsEditable("Value"));
}

TEST_F(TypedFrames, AFieldThatIsLockedInTheMiddleOfAnEditIsNotWritten)
{
    // Type, stored value, field and the text typed. The dimension comes twice because emptying it
    // is an edit too: in an open field it would clear the value.
    const std::tuple<const char*, ZYNDatum, const char*, const char*> cases[] = {
        {"String", "old", "Value", "half"},
        {"Integer", 1, "Value", "2"},
        {"Real", 0.5, "Value", "2"},
        {"Length", 0.002, kDimensionField, "3"},
        {"Length", 0.002, kDimensionField, ""},
        {"Date", May(1), "Value", "2024-05-02"},
    };
    for (const auto& [type, stored, field, typed] : cases) {
        SCOPED_TRACE(type);
        Show({.type = type}, stored);
        const std::string before = TextOf(field);
        // Type leaves the text pending where Enter would finish it, so the lock comes between the
        // first key and the write. The row learns of the lock in RunUntilIdle and must drop the
        // text, going back to `before`.
        Type(field, typed);
        Parameter().SetReadOnly(true);
        RunUntilIdle();
        EXPECT_EQ(TextOf(field), before);
        EXPECT_THAT(TakeWrites(), IsEmpty());
    }
}

TEST_F(TypedFrames, AWriteThatTheObjectRefusesIsTakenBack)
{
    // A stored part is needed here, since the refusal comes from another user's reservation. The
    // four attributes cover text, real, dimension and enumeration.
    _object = Load(CreatePart("bolt", {{"Notes", "old"}, {"Ratio", 0.5}, {"Length", 0.002}}));
    for (const char* attribute : {"Notes", "Ratio", "Length", "Finish"})
        AddRow(attribute, EditMode::kBrowse);
    // Reserved only after the rows are built, so the fields still take input and it is the write
    // that fails. Each field then has to return to the stored value instead of keeping what was
    // entered.
    ReserveAsOther("bolt");

    Enter("Notes", "new");
    Enter("Ratio", "0.75");
    Enter("ZYNPLMDlgDimensionParamFrameLengthParamFrame", "3");
    Choose("Finish", "Painted");
    EXPECT_EQ(TextOf("Notes"), "old");
    EXPECT_EQ(TextOf("Ratio"), "0.5");
    EXPECT_EQ(TextOf("ZYNPLMDlgDimensionParamFrameLengthParamFrame"), "2 mm");
    EXPECT_EQ(TextOf("Finish"), "Raw");
}

TEST_F(TypedFrames, TheSwitchMakesAllWritableButTheExemptTextAndEnumerationAndAnInaccessibleDate)
{
    // The first switch opens attributes that are not writable; the second names the attribute that
    // is exempt from this.
    WITH_SWITCHES("ForceWritableAttr=1", "DoNotChangeAttrUserAcess=Exempt");
    for (const char* type : {"String", "TestFinish", "Integer", "Real", "Date"}) {
        SCOPED_TRACE(type);
        // A string_view makes the comparisons below compare text; with `type` they would compare
        // pointers.
        const std::string_view kind = type;
        Show({.name = "Exempt", .type = type, .writable = false});
        // Only text and enumeration heed the exemption. Integer, Real and Date become editable in
        // spite of it.
        EXPECT_EQ(IsEditable("Exempt"), kind != "String" && kind != "TestFinish");
        EXPECT_THAT(TakeWrites(), IsEmpty());

        RemoveRows();
        // Show would build the row too early: the mark of inaccessibility has to be on the object
        // before AddRow. Then the date alone stays closed.
        _object = NewObject({.type = type, .writable = false});
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, Reason::kLockUser, _object);
        AddRow();
        EXPECT_EQ(IsEditable("Value"), kind != "Date");
    }
}

// Booleans

TEST_F(TypedFrames, ARadioButtonWritesOnlyAValueThatIsNotStored)
{
    // Unset is not false, so neither radio button may start out as if it were. The first click on
    // No therefore writes false, the second finds it stored and writes nothing, and Yes writes
    // true: three clicks, two writes.
    Show({.type = "Boolean"});
    EXPECT_FALSE(Find<QAbstractButton>("ValueNo").isChecked());
    Click("ValueNo");
    Click("ValueNo");
    Click("ValueYes");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=false", "Value=true"));

    SetElsewhere(false);
    EXPECT_TRUE(Find<QAbstractButton>("ValueNo").isChecked());
    EXPECT_FALSE(Find<QAbstractButton>("ValueYes").isChecked());

    // `implicitDefault` is a flag and not the value itself: the number test sets it the same way
    // and sees 0. The click on No must still leave false as the value and the button checked.
    Show({.type = "Boolean", .implicitDefault = true});
    Click("ValueNo");
    EXPECT_EQ(Value(), false);
    EXPECT_TRUE(Find<QAbstractButton>("ValueNo").isChecked());
}

TEST_F(TypedFrames, AStoredValueThatIsNoBooleanIsShownAsNoneAndNoChoiceWritesOverIt)
{
    CreatePart("bolt");
    // The text gets into a Boolean attribute through the stored data. The assertion confirms that
    // it survived loading, without which the rest would prove nothing.
    WriteAsOther("bolt", {{"Approved", "maybe"}});
    // A loaded object is not followed by the journal until it is watched; without this the checks
    // for no writes would pass on any behaviour.
    _object = Watch(Load("bolt"));
    ASSERT_EQ(Value("Approved"), "maybe");

    AddRow("Approved");
    const auto neitherChecked = [] {
        return !Find<QAbstractButton>("ApprovedYes").isChecked() && !Find<QAbstractButton>("ApprovedNo").isChecked();
    };
    EXPECT_TRUE(neitherChecked());
    // A click normally checks a radio button by itself, so the row has to undo that as well as
    // hold back the write.
    for (const char* radio : {"ApprovedYes", "ApprovedNo"}) {
        Click(radio);
        EXPECT_TRUE(neitherChecked()) << radio;
    }
    EXPECT_THAT(TakeWrites(), IsEmpty());

    RemoveRows();
    // The compact and the read-only row are other widgets over the same value, and both must show
    // it as empty.
    AddRow("Approved", EditMode::kEdition, ZYNDlgStyle::Compact);
    EXPECT_EQ(TextOf("Approved"), "");
    Choose("Approved", "False");
    EXPECT_EQ(TextOf("Approved"), "");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_EQ(Value("Approved"), "maybe");

    RemoveRows();
    AddRow("Approved", EditMode::kEdition, ZYNDlgStyle::ReadOnly);
    EXPECT_EQ(TextOf("Approved_ROEditor"), "");
}

TEST_F(TypedFrames, ACompactBooleanIsACombo)
{
    Show({.type = "Boolean"}, false, ZYNDlgStyle::Compact);
    EXPECT_THAT(LinesOf("Value"), ElementsAre("True", "False"));
    Choose("Value", "False");
    Choose("Value", "True");
    // False was stored from the start, so choosing it writes nothing and only the second choice
    // counts.
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=true"));
}

// Dates

TEST_F(TypedFrames, ADateIsTypedPickedAndCleared)
{
    Show({.type = "Date"}, May(1));
    Enter("Value", "2024-05-02");
    // A day typed without a time is stored at noon, and since that is not midnight the field then
    // shows the time as well.
    EXPECT_EQ(Value(), May(2, 12));
    EXPECT_EQ(TextOf("Value"), "2024-05-02 12:00:00");

    Click("ValueButton");
    Enter("Day", "2024-05-09");
    Click("OK");
    EXPECT_EQ(Value(), May(9, 12));

    // Both modes must turn an emptied field into one write of no value followed by the two events.
    // The journal holds nothing of the edits made above.
    for (const char* mode : {EditMode::kEdition, EditMode::kBrowse}) {
        SetElsewhere(May(1));
        RemoveRows();
        AddRow("Value", mode);
        Enter("Value", "");
        EXPECT_THAT(TakeJournal(), ElementsAre("Value=", "CheckAttributesModification", "DisplayAttributesErrors"));
    }
}

TEST_F(TypedFrames, TheCalendarTellsOfATextThatIsNoDateAndStaysOpen)
{
    Show({.type = "Date"}, May(1, 10, 30));
    Click("ValueButton");
    // Has to be in place before the Return key, which brings up the message.
    BlockingBoxes boxes;
    // Well formed but not in the calendar, so checking the pattern alone would let it through.
    Type("Day", "2024-02-30");
    Press(FindField("Day"), Qt::Key_Return);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::StartsWith("“2024-02-30” is no date")));
    EXPECT_TRUE(IsOnScreen("Calendar"));
    EXPECT_EQ(TextOf("Day"), "2024-05-01");

    // The calendar shows only the day. Confirming it unchanged must not write, or the time 10:30
    // would be lost.
    Click("OK");
    EXPECT_FALSE(IsOnScreen("Calendar"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(Value(), May(1, 10, 30));
}

// The key opens the list, and the stored date has to outlast both opening and closing it.
TEST_F(TypedFrames, AnArrowKeyOpensTheListOfADateAndDoesNotMakeItToday)
{
    Show({.type = "Date"}, May(1));
    QComboBox& combo = Find<QComboBox>("Value");
    Press(combo, Qt::Key_Down);
    EXPECT_TRUE(QApplication::activePopupWidget());
    combo.hidePopup();
    RunUntilIdle();
    EXPECT_EQ(Value(), May(1));
}

TEST_F(TypedFrames, AnAuthorizedDateIsWrittenWithItsExactTime)
{
    // May 20 is stored but not authorized, so it gets a line of its own after the two authorized
    // ones.
    Show({.type = "Date", .authorizedValues = {May(1, 8, 15), May(2)}}, May(20));
    EXPECT_THAT(LinesOf(kDateCombo), ElementsAre("2024-05-01", "2024-05-02", "2024-05-20"));
    EXPECT_EQ(TextOf(kDateCombo), "2024-05-20");
    EXPECT_FALSE(IsOnScreen("ValueButton"));

    // The lines show days only, so the time has to come from the authorized value: 08:15, not
    // midnight or the noon of a typed day.
    Choose(kDateCombo, "2024-05-01");
    EXPECT_EQ(Value(), May(1, 8, 15));
    // 09:00 on May 2 matches the authorized May 2 by its day alone. The combo shows that line but
    // must not replace the value with the authorized midnight.
    SetElsewhere(May(2, 9));
    EXPECT_EQ(TextOf(kDateCombo), "2024-05-02");
    EXPECT_EQ(Value(), May(2, 9));
}

// Numbers

TEST_F(TypedFrames, ANumberHasASpinnerOnlyWithAValueAndOutsideACompactRow)
{
    for (const char* type : {"Integer", "Real"}) {
        SCOPED_TRACE(type);
        Show({.type = type}, 4);
        Press(Find<QAbstractSpinBox>("Value"), Qt::Key_Up);
        EXPECT_THAT(TakeWrites(), ElementsAre("Value=5"));

        // With an implicit default the number counts as having a value, so it gets a spinner that
        // shows 0.
        Show({.type = type, .implicitDefault = true});
        EXPECT_EQ(TextOf(Find<QAbstractSpinBox>("Value")), "0");

        Show({.type = type}, 4, ZYNDlgStyle::Compact);
        // Emptying a number stores 0 and does not unset it, unlike a date or a dimension.
        Enter(Find<QLineEdit>("Value"), "");
        EXPECT_THAT(TakeWrites(), ElementsAre("Value=0"));

        // An unset number shows nothing instead of 0, and typing 0 is then a real change that is
        // written.
        Show({.type = type});
        EXPECT_EQ(TextOf("Value"), "");
        Enter(Find<QLineEdit>("Value"), "0");
        EXPECT_THAT(TakeWrites(), ElementsAre("Value=0"));
    }
}

TEST_F(TypedFrames, WhatIsNoFiniteRealIsRefused)
{
    Show({.type = "Real"}, 1.5, ZYNDlgStyle::Compact);
    BlockingBoxes boxes;
    // "12abc" only begins as a number and "1e999" overflows a double. The last three are texts
    // that common number parsers accept, so they need a refusal of their own.
    for (const char* text : {"12abc", "1e999", "inf", "-inf", "nan"}) {
        Enter("Value", text);
        EXPECT_EQ(TextOf("Value"), "1.5");
    }
    EXPECT_EQ(boxes.TakeTexts().size(), 5);
    // This needs all 17 significant digits of a double; formatting with fewer would write 0.3.
    Enter("Value", "0.30000000000000004");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=0.30000000000000004"));
}

TEST_F(TypedFrames, ATextThatIsNoValueIsToldOfAndOKWaitsUntilThen)
{
    // The test needs an OK that it can count. Moving the page takes the rows to this dialog, and
    // the later calls of Show go on working there.
    auto* const sheet = new ZYNDlgDialog(ZYNGetMainWindow(), "Sheet");
    _page->Reparent(sheet);
    sheet->SetShown(true);
    int oks = 0;
    sheet->AddAnalyseNotificationCB(sheet, ZYNDlgDialog::kOK, [&oks] { ++oks; });

    // Type, stored value, style, field, the text typed and the start of the message.
    const std::tuple<const char*, ZYNDatum, ZYNDlgStyle, const char*, const char*, const char*> cases[] = {
        {"Real", 1.5, ZYNDlgStyle::Compact, "Value", "12abc", "“12abc” is no number"},
        {"Real", 1.5, ZYNDlgStyle::None, "Value", "1,5", "“1,5” is no number"},
        {"Integer", 1, ZYNDlgStyle::Compact, "Value", "x", "“x” is no whole number"},
        {"Integer", 1, ZYNDlgStyle::None, "Value", "3.5", "“3.5” is no whole number"},
        {"Date", May(1), ZYNDlgStyle::None, "Value", "soon", "“soon” is no date"},
        {"Length", 0.002, ZYNDlgStyle::None, kDimensionField, "3 kg", "“3 kg” is no value of this attribute"},
    };
    for (const auto& [type, stored, style, field, typed, told] : cases) {
        for (const bool byEnter : {false, true}) {
            SCOPED_TRACE(std::string(type) + " " + typed + (byEnter ? " Enter" : " OK"));
            Show({.type = type}, stored, style);
            const std::string shown = TextOf(field);
            BlockingBoxes boxes;
            Type(field, typed);
            // Enter and OK both finish the pending text. Either must bring one message, and OK
            // must not be reported while the text is no value.
            byEnter ? Press(FindField(field), Qt::Key_Return) : Click("OK");
            EXPECT_EQ(oks, 0);
            const std::vector<std::string> texts = boxes.TakeTexts();
            // Ends the test here if there is no message, since texts[0] is read next.
            ASSERT_EQ(texts.size(), 1);
            EXPECT_THAT(texts[0], testing::StartsWith(told));
            EXPECT_EQ(TextOf(field), shown);

            // The field went back to a valid text, so a second OK passes. std::exchange reads the
            // count and resets it for the next case.
            Click("OK");
            EXPECT_EQ(std::exchange(oks, 0), 1);
            EXPECT_THAT(TakeWrites(), IsEmpty());
        }
    }
}

TEST_F(TypedFrames, AnIntegerIsWholeAndFitsIn32Bits)
{
    BlockingBoxes boxes;
    for (const ZYNDlgStyle style : {ZYNDlgStyle::None, ZYNDlgStyle::Compact}) {
        Show({.type = "Integer"}, 1, style);
        // 2147483648 is one more than the largest 32-bit integer, so it must be refused and not
        // wrap round to a negative number; the two limits themselves are accepted below.
        for (const char* text : {"3.5", "2147483648", "x"}) {
            Enter("Value", text);
            EXPECT_EQ(TextOf("Value"), "1");
        }
        Enter("Value", "-2147483648");
        Enter("Value", "2147483647");
        EXPECT_THAT(TakeWrites(), ElementsAre("Value=-2147483648", "Value=2147483647"));
    }

    // A real that is a whole number is one.
    boxes.TakeTexts();
    Show({.type = "Integer"}, 1);
    Enter("Value", "3.0");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=3"));
    EXPECT_EQ(TextOf("Value"), "3");
    // The messages of the six refusals above were taken out before, so this speaks for "3.0"
    // alone.
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());
}

TEST_F(TypedFrames, AComboLineWritesTheIntegerThatItStandsFor)
{
    // 7 is not authorized, yet the stored value keeps a line of its own at the end.
    Show({.type = "Integer", .authorizedValues = {1, 2, 3}}, 7);
    EXPECT_THAT(LinesOf(kIntegerCombo), ElementsAre("1", "2", "3", "7"));
    EXPECT_EQ(TextOf(kIntegerCombo), "7");

    // The label begins with a number on purpose: reading the line as text would give 10, while the
    // value that it stands for is 1.
    Show({.type = "Integer", .authorizedValues = {1, 2}, .valueLabels = {{1, "10 pack"}, {2, "Crate"}}}, 2);
    Choose(kIntegerCombo, "10 pack");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=1"));
    SetElsewhere(2);
    EXPECT_EQ(TextOf(kIntegerCombo), "Crate");
}

TEST_F(TypedFrames, AuthorizedValuesAreThoseOfTheMode)
{
    _object = NewObject({.type = "Real", .authorizedValues = {0.5, 1.5}, .creationValues = {2.5}}, 0.5);
    AddRow();
    Choose(kAuthorizedRealField, "1.5");
    EXPECT_THAT(TakeJournal(), ElementsAre("Value=1.5", "CheckAttributesModification", "DisplayAttributesErrors"));

    RemoveRows();
    // Creation has a list of its own. The stored 1.5 is not in it and gets no extra line here,
    // unlike in the integer combo.
    AddRow("Value", EditMode::kCreation);
    EXPECT_THAT(LinesOf(kAuthorizedRealField), ElementsAre("2.5"));
}

TEST_F(TypedFrames, ADimensionIsShownInItsUnitAndTypedInAny)
{
    Show({.type = "Length", .unit = "cm"}, 0.5);
    EXPECT_EQ(TextOf(kDimensionField), "50 cm");
    // A number without a unit is taken in the unit of the attribute, so 25 is stored as 0.25; "1
    // in" is converted and then shown as 2.54 cm. Kilograms are refused because they do not
    // measure a length, and the last good value comes back. An empty field unsets the value, which
    // is kept apart from 0.
    Enter(kDimensionField, "25");
    Enter(kDimensionField, "1 in");
    BlockingBoxes boxes;
    Enter(kDimensionField, "3 kg");
    EXPECT_EQ(TextOf(kDimensionField), "2.54 cm");
    Enter(kDimensionField, "");
    Enter(kDimensionField, "0");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=0.25", "Value=0.0254", "Value=", "Value=0"));

    Show({.type = "Length", .authorizedValues = {0.006, 1.0 / 3}});
    EXPECT_THAT(LinesOf(kDimensionField), ElementsAre("6 mm", "333.333333333333 mm"));
    Choose(kDimensionField, "333.333333333333 mm");
    // The line shows a rounded number, but what is written must be the exact authorized value.
    EXPECT_EQ(Value(), 1.0 / 3);
}

TEST_F(TypedFrames, AMagnitudeThatItsUnitCannotShowIsRefused)
{
    const ZYNAttributeDefinition capacity{.type = "Volume", .unit = "cm3"};
    // The value must be finite both in base units and in the unit shown. 1e303 km is 1e306 m,
    // which a double can hold, but in millimetres it is 1e309, above the limit of about 1.8e308.
    // 1e306 km is already 1e309 m.
    const std::tuple<ZYNAttributeDefinition, double, const char*> cases[] = {
        {capacity, 2e-6, "1e400 cm3"}, // no number at all
        {capacity, 2e-6, "1e308 m3"},  // finite in base units, not in cm3
        {{.type = "Length"}, 2.0, "1e303 km"},
        {{.type = "Length"}, 2.0, "1e306 km"},
    };
    BlockingBoxes boxes;
    for (const auto& [attribute, stored, typed] : cases) {
        Show(attribute, stored);
        const std::string shown = TextOf(kDimensionField);
        // Empties the journal, so that the last check of the loop covers only the refused entry.
        TakeJournal();
        Enter(kDimensionField, typed);
        const std::string told = "“" + std::string(typed) + "” is no value of this attribute in any of its units";
        EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::StartsWith(told))) << typed;
        EXPECT_EQ(TextOf(kDimensionField), shown) << typed;
        EXPECT_EQ(Value(), stored) << typed;
        EXPECT_THAT(TakeJournal(), IsEmpty()) << typed;
    }
    EXPECT_EQ(TextOf(kDimensionField), "2000 mm");
}

TEST_F(TypedFrames, ADimensionHasItsUnitFromLevel12On)
{
    // Set before Show because the level decides which field is built. Below 12 it is the plain
    // real, found as "Value" and showing metres without a unit.
    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 11}});
    Show({.type = "Length"}, 0.5);
    EXPECT_EQ(TextOf("Value"), "0.5");

    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 12}});
    Show({.type = "Length"}, 0.5);
    EXPECT_EQ(TextOf(kDimensionField), "500 mm");
}

TEST_F(TypedFrames, TheSwitchEditsADimensionAsAPlainReal)
{
    WITH_SWITCHES("EditPropertiesWithoutMagnitude=1");
    Show({.type = "Length"}, 0.5);
    EXPECT_EQ(TextOf("Value"), "0.5");
}

// Enumerations

TEST_F(TypedFrames, OnlyAWritableFrameGivesAnEnumerationItsFirstValue)
{
    // Opening the row is enough to write the first value, with the usual events and without any
    // action by the user.
    Show({.type = "TestFinish"});
    EXPECT_THAT(TakeJournal(), ElementsAre("Value=raw", "CheckAttributesModification", "DisplayAttributesErrors"));

    Show({.type = "TestFinish"}, {}, ZYNDlgStyle::ReadOnly);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    _object = NewObject({.type = "TestFinish"});
    // Style and definition both allow writing here. Locking the parameter before the row is built
    // must be enough to prevent the first value.
    Parameter().SetReadOnly(true);
    AddRow();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TypedFrames, AnEnumerationOffersItsAuthorizedValuesByName)
{
    // The lines follow the authorized list, so Polished comes before Raw, the reverse of their
    // order in the full enumeration.
    Show({.type = "TestFinish", .authorizedValues = {"polished", "raw"}}, "polished");
    EXPECT_THAT(LinesOf("Value"), ElementsAre("Polished", "Raw"));
    Choose("Value", "Polished");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    Choose("Value", "Raw");
    EXPECT_THAT(TakeJournal(), ElementsAre("Value=raw", "CheckAttributesModification", "DisplayAttributesErrors"));
    EXPECT_EQ(TextOf("Value"), "Raw");
}

TEST_F(TypedFrames, BelowLevel11AnOptionalEnumerationHasABlankLine)
{
    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 10}});
    Show({.type = "TestFinish"}, "raw");
    // Three blanks are the text of the line that unsets the value. A mandatory attribute does
    // without the line even at level 10.
    Choose("Value", "   ");
    EXPECT_FALSE(Value().IsSet());
    Choose("Value", "Raw");
    EXPECT_EQ(Value(), "raw");
    Show({.type = "TestFinish", .mandatory = true}, "raw");
    EXPECT_THAT(LinesOf("Value"), ElementsAre("Raw", "Painted", "Polished"));

    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 11}});
    Show({.type = "TestFinish"}, "raw");
    EXPECT_THAT(LinesOf("Value"), ElementsAre("Raw", "Painted", "Polished"));
}

TEST_F(TypedFrames, APrimaryTypeThatBusinessLogicClosesAgainTakesNoChoice)
{
    // Not writable by definition and then opened on the parameter, so the row starts editable.
    // Closing the parameter again has to reach the row that is already on screen.
    _object = NewObject({.name = "V_PrimaryType", .type = "TestFinish", .writable = false}, "raw");
    Parameter("V_PrimaryType").SetReadOnly(false);
    AddRow("V_PrimaryType");
    ASSERT_TRUE(IsEditable("V_PrimaryType"));

    Parameter("V_PrimaryType").SetReadOnly(true);
    RunUntilIdle();
    Choose("V_PrimaryType", "Painted");
    EXPECT_THAT(TakeWrites(), IsEmpty());
    EXPECT_EQ(TextOf("V_PrimaryType"), "Raw");
}

TEST_F(TypedFrames, ThePrimaryTypeIsOfferedInAReadOnlyRowUnlessTheObjectIsInaccessible)
{
    // The primary type is the exception to the read-only style. Inaccessibility is stronger: the
    // second row has the ordinary style and is closed all the same.
    Show({.name = "V_PrimaryType", .type = "TestFinish"}, "raw", ZYNDlgStyle::ReadOnly);
    EXPECT_TRUE(IsEditable("V_PrimaryType"));

    RemoveRows();
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, Reason::kLockUser, _object);
    AddRow("V_PrimaryType");
    EXPECT_FALSE(IsEditable("V_PrimaryType"));
}

TEST_F(TypedFrames, OnlyAFrameBuiltWritableFollowsTheUsersAccess)
{
    for (const char* type : {"String", "TestFinish"}) {
        for (const ZYNDlgStyle style : {ZYNDlgStyle::None, ZYNDlgStyle::ReadOnly}) {
            Show({.type = type}, "raw", style);
            // Restricting access closes both rows, but restoring it opens only the one of ordinary
            // style; otherwise a change of access would unlock a read-only form.
            Parameter().SetUserAccess(ZYNUserAccess::Restricted);
            RunUntilIdle();
            EXPECT_FALSE(IsEditable("Value"));
            Parameter().SetUserAccess(ZYNUserAccess::ReadWrite);
            RunUntilIdle();
            EXPECT_EQ(IsEditable("Value"), style == ZYNDlgStyle::None);
            // One field must remain after the two changes, not a new one beside the old.
            EXPECT_EQ(FindAll("Value").size(), 1);
        }
    }
}

// Texts

TEST_F(TypedFrames, ATextIsMarkedAtItsFirstKeyAndWrittenWhenFinished)
{
    const ZYNPLMDlgAttributeFrame& row = Show({.maxLength = 6}, "old");
    EXPECT_EQ(row.GetChild(0)->GetChild(0)->GetShortHelp(), "Text : 6 characters at most");
    // Eight characters with the leading blank. The text is cut to six first, giving " größe", and
    // trimmed after that; the other order would leave "größer". The limit counts characters, as ö
    // and ß take two bytes each in UTF-8.
    Type("Value", " größer!");
    // The mark is an internal attribute of the object, so it does not count among the writes.
    EXPECT_EQ(TextOf(_object, Internal::kAttributeBeingEdited), "Value");
    EXPECT_THAT(TakeWrites(), IsEmpty());

    Press(FindField("Value"), Qt::Key_Return);
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=größe"));
    EXPECT_EQ(TextOf("Value"), "größe");
}

TEST_F(TypedFrames, ALongTextHasSeveralLinesAndKeepsTheBlankOnes)
{
    // 255 characters still fit a single line, while 512 or no limit at all gives a field of
    // several lines.
    Show({.maxLength = 255});
    EXPECT_TRUE(TryFind<QLineEdit>("Value"));
    Show({}, "a\n\nb");
    EXPECT_EQ(TextOf(Find<QPlainTextEdit>("Value")), "a\n\nb");

    Show({.maxLength = 512});
    Enter(Find<QPlainTextEdit>("Value"), "one\n\ntwo");
    EXPECT_EQ(Value(), "one\n\ntwo");
}

TEST_F(TypedFrames, HelpValuesAreSuggestionsWithinTheMaximumLength)
{
    // "Own" is not a suggestion, but as the stored value it gets a line; the help lists only the
    // suggestions.
    const ZYNPLMDlgAttributeFrame& row = Show({.maxLength = 4, .helpValues = {"Acme", "Borg"}}, "Own");
    EXPECT_THAT(LinesOf("Value"), ElementsAre("Acme", "Borg", "Own"));
    EXPECT_EQ(row.GetChild(0)->GetChild(0)->GetShortHelp(),
              "Text : 4 characters at most\nSuggested values:\n   Acme\n   Borg");
    Choose("Value", "Borg");
    // Free text is allowed beside suggestions and is cut to four characters like any other.
    Enter("Value", "Cogworks");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=Borg", "Value=Cogw"));
}

TEST_F(TypedFrames, AnAuthorizedTextIsShownByItsLabelAndStoredAsItsValue)
{
    Show({.authorizedValues = {"st", "br"}, .valueLabels = {{"st", "Steel"}, {"br", "Brass"}}});
    EXPECT_THAT(LinesOf("Value"), ElementsAre("Steel", "Brass", "   "));
    EXPECT_FALSE(Find<QComboBox>("Value").isEditable());
    // Nothing is stored yet, so the blank line changes nothing and is not written.
    Choose("Value", "   ");
    Choose("Value", "Brass");
    EXPECT_THAT(TakeWrites(), ElementsAre("Value=br"));
    SetElsewhere("st");
    EXPECT_EQ(TextOf("Value"), "Steel");
}

TEST_F(TypedFrames, AListThatIsMarkedOnTheParameterIsOffered)
{
    _object = NewObject({}, "a");
    // The first element names the kind of list and is not offered as a value.
    Parameter().SetChoices({"AuthorizedValues", "a", "b"});
    AddRow();
    EXPECT_THAT(LinesOf("Value"), ElementsAre("a", "b"));

    std::optional<ZYNListValZYNUnicodeString> texts;
    // Asking for a kind of list that is not marked succeeds but leaves `texts` empty, so a caller
    // has to test the optional and not the status.
    EXPECT_EQ(ZYNPLMDlgTextParamFrame::GetMarkedValueList(&Parameter(), "HelpValues", texts), S_OK);
    EXPECT_FALSE(texts);
    ZYNPLMDlgTextParamFrame::GetMarkedValueList(&Parameter(), "AuthorizedValues", texts);
    EXPECT_THAT(texts.value(), ElementsAre("a", "b"));
}
