/*
 * Frames for texts, choices, dates and booleans are placed over a parameter, and the cases compare
 * what the field shows with what the parameter holds. Several frames may share _value, so an edit
 * in one must appear in the others. Choices come either from the attribute's definition, through
 * ShowText, or from the parameter itself, through Propose.
 */
#include "classic_frames/ZYNDlgBooleanDataPLMFrame.h"
#include "classic_frames/ZYNDlgDateDataPLMFrame.h"
#include "classic_frames/ZYNDlgTextDataPLMFrame.h"
#include "tests/support/Application.h"

#include <QAbstractButton>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class DataFramesTest : public ApplicationTest
{
protected:
    DataFramesTest() { _dialog->SetVisibility(ZYNDlgVisibility::Shown); }

    /// A frame over `_value`, whose field is named like the attribute.
    void ShowText(const ZYNAttributeDefinition& iAttribute, bool iAsText = true, ZYNDlgStyle iStyle = ZYNDlgStyle::None)
    {
        const auto attribute = Make<ZYNPLMAttribute>(ZYNAttributeInfos(iAttribute, _value->Type()));
        new ZYNDlgTextDataPLMFrame(_dialog, iAttribute.name, _value.Get(), attribute.Get(), iAsText, iStyle);
        RunUntilIdle();
    }

    /// As business logic does: it leaves a list, and announces it by a change of access.
    void Propose(const ZYNDatumList& iTexts)
    {
        // The list has to be set before the access changes, since that change is what makes the
        // frames look at it. Going to Restricted and back ensures that there is a change and
        // leaves the value writable.
        _value->SetChoices(iTexts);
        _value->SetUserAccess(ZYNUserAccess::Restricted);
        _value->SetUserAccess(ZYNUserAccess::ReadWrite);
        RunUntilIdle();
    }

    ZYNDlgDialog* _dialog = new ZYNDlgDialog(ZYNGetMainWindow(), "Dialog");
    ZYNIQynParm_var _value = ZYNIQynParmFactory::CreateString("Value", "");
};

} // namespace

TEST_F(DataFramesTest, AChoiceIsWrittenAsItsNumberWhenAskedFor)
{
    ShowText({.name = "Optional", .authorizedValues = {"red", "blue"}}, /*iAsText=*/false);
    ShowText({.name = "Mandatory", .mandatory = true, .authorizedValues = {"red", "blue"}}, /*iAsText=*/false);
    // Only the optional field starts with a blank line. The numbers are the same in both fields
    // all the same: blank is 0, red is 1 and blue is 2.
    EXPECT_THAT(LinesOf("Optional"), ElementsAre("   ", "red", "blue"));

    Choose("Optional", "blue");
    EXPECT_EQ(_value->Content(), "2");
    // The other field was not touched; it follows because both stand over the same parameter.
    EXPECT_EQ(TextOf("Mandatory"), "blue");
    Choose("Mandatory", "red");
    EXPECT_EQ(_value->Content(), "1");
    Choose("Optional", "   ");
    EXPECT_EQ(_value->Content(), "0");
}

TEST_F(DataFramesTest, AHelpComboTakesAnyTextUpToTheMaximumLength)
{
    ShowText({.name = "Field", .maxLength = 5, .helpValues = {"red"}});
    EXPECT_EQ(FindCommand<ZYNDialog>(*_dialog, "Field")->GetShortHelp(),
              "Text : 5 characters at most\nSuggested values:\n   red");
    // The text is cut before it is trimmed: the first five characters are a space and turq, and
    // the space then goes. Trimming first would have given turqu.
    Enter("Field", " turquoise");
    EXPECT_EQ(_value->Content(), "turq");
}

TEST_F(DataFramesTest, TheListOfTheParameterReplacesTheFieldButNeverOpensIt)
{
    ShowText({.name = "Open"});
    ShowText({.name = "Locked"}, true, ZYNDlgStyle::ReadOnly);

    // The first text tells the kind of list. HelpValues only suggests, so green can still be
    // entered; AuthorizedValues admits nothing but its lines.
    Propose({"HelpValues", "red"});
    EXPECT_THAT(LinesOf("Open"), ElementsAre("red"));
    Enter("Open", "green");
    EXPECT_EQ(TextOf("Locked"), "green");
    // The field that was made read-only follows the value but must not be opened by the proposal.
    EXPECT_FALSE(IsEditable("Locked"));

    Propose({"AuthorizedValues", "black", "white"});
    EXPECT_FALSE(FindCommand<ZYNDialog>(*_dialog, "Open")->HasStyle(ZYNDlgStyle::Editable));
    Choose("Open", "white");
    EXPECT_EQ(_value->Content(), "white");

    _value->SetUserAccess(ZYNUserAccess::ReadOnly);
    // A new value arriving after the lock must not make the field editable again.
    _value->Valuate("black");
    EXPECT_FALSE(IsEditable("Open"));
}

TEST_F(DataFramesTest, ADateInATextIsReadEitherWayAndWrittenAsSeconds)
{
    _value->Valuate("2024-05-01");
    auto* const frame = new ZYNDlgDateDataPLMFrame(_dialog, "Date", _value.Get(), ZYNDateEntry::All);
    RunUntilIdle();
    // Entering the same date or nothing must leave the text as it was, not turn it into seconds.
    for (const char* noNewDate : {"2024-05-01", ""}) {
        Enter("Date", noNewDate);
        EXPECT_EQ(_value->Content(), "2024-05-01");
        EXPECT_EQ(TextOf("Date"), "2024-05-01");
    }

    // This date lies beyond January 2038, where a signed 32-bit count of seconds ends.
    Enter("Date", "2100-01-01");
    ZYNTime shown;
    EXPECT_EQ(frame->GetApplicabilityDate(shown), S_OK);
    EXPECT_EQ(shown, ZYNTime::Parse("2100-01-01"));
    EXPECT_EQ(_value->AsString(), std::to_string(shown.Gettime_t()));

    Click("DateButton");
    EXPECT_TRUE(IsOnScreen("Calendar"));
}

TEST_F(DataFramesTest, ATextThatIsNoDateIsToldOfUnderItsTitleAndTheCalendarStaysOpen)
{
    _value->Valuate("2024-05-01");
    auto* const frame = new ZYNDlgDateDataPLMFrame(_dialog, "Date", _value.Get(), ZYNDateEntry::All);
    frame->TellRefusalsUnder("Release date");
    RunUntilIdle();
    BlockingBoxes boxes;

    Enter("Date", "soon");
    EXPECT_THAT(boxes.TakeTitles(), ElementsAre("Release date"));
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::StartsWith("“soon” is no date")));

    Click("DateButton");
    // The text has the form of a date, but February 2024 ends on the 29th. It is refused, and the
    // field goes back to the date held by the parameter.
    Type("Day", "2024-02-30");
    Press(FindField("Day"), Qt::Key_Return);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(testing::StartsWith("“2024-02-30” is no date")));
    EXPECT_TRUE(IsOnScreen("Calendar"));
    EXPECT_EQ(TextOf("Day"), "2024-05-01");
    EXPECT_EQ(_value->Content(), "2024-05-01");
}

TEST_F(DataFramesTest, AStoredValueThatIsNoBooleanIsShownAsNoneAndNoRadioWritesOverIt)
{
    CreatePart("bolt");
    // The text is stored from outside the frame, since neither radio could produce it.
    WriteAsOther("bolt", {{"Approved", "maybe"}});
    const ZYNIQynParm_var approved = Load("bolt")->GetValue("Approved");
    // The rest would prove nothing without this value, so the case stops here if it is not there.
    ASSERT_EQ(approved->Content(), "maybe");
    new ZYNDlgBooleanDataPLMFrame(_dialog, "Approved", approved.Get());
    RunUntilIdle();

    const auto neitherChecked = [] {
        return !Find<QAbstractButton>("ApprovedYes").isChecked() && !Find<QAbstractButton>("ApprovedNo").isChecked();
    };
    EXPECT_TRUE(neitherChecked());
    for (const char* radio : {"ApprovedYes", "ApprovedNo"}) {
        Click(radio);
        EXPECT_EQ(approved->Content(), "maybe") << radio;
        // The click must not leave its radio checked either, or the screen would show a value that
        // the parameter does not hold.
        EXPECT_TRUE(neitherChecked()) << radio;
    }
}
