/*
 * Two dialogs are driven here through the widgets a user clicks and types in: one edits a list of
 * values, the other a single attribute at a time. For a list, Open shows a row and clicks its
 * button; edits then stay in the dialog until OK writes them as one value. Results are read from
 * the journal of writes and checks, which TakeJournal empties as it returns it, and from the row's
 * internal write flag, which must be down once the dialog is gone.
 */
#include "classic_frames/ZYNPLMDlgMVADataPanel.h"
#include "classic_frames/ZYNPLMProxyAttributeFrameDlg.h"
#include "tests/classic_frames/RowFixture.h"

#include <QAbstractButton>
#include <QApplication>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MultiValueDialog : public RowTest
{
protected:
    static constexpr const char* kDialog = "ZYNPLMDlgMVADataPanel";

    // The definition is taken by value so that multiValued can be forced on here, whatever the
    // case passes in.
    void Open(ZYNAttributeDefinition iAttribute, const ZYNDatum& iValues)
    {
        iAttribute.multiValued = true;
        _row = &Show(iAttribute, iValues);
        Click("ValueButton");
    }

    // The number is part of the widget's name and is fixed when the row is made. The text on the
    // label is its present position, so after a removal the two differ.
    static QAbstractButton& CheckOf(int iRow)
    {
        return Find<QAbstractButton>("NLSAttributeNameLabel" + std::to_string(iRow));
    }

    /// The rows of a list of texts, as "#1 a", with a star after one that is checked.
    static std::string Rows()
    {
        std::vector<std::string> rows;
        // Fields are looked up by name, so gaps left by removed rows are skipped and the label
        // supplies the visible number. Rows named #10 or higher would not be listed.
        for (int row = 1; row < 10; ++row)
            if (const std::string field = "#" + std::to_string(row); IsOnScreen(field))
                rows.push_back(TextOf(CheckOf(row)) + " " + TextOf(field) + (CheckOf(row).isChecked() ? "*" : ""));
        return Join(rows, ", ").CStr();
    }

    // Set by Open and null before it, so a case that builds its dialog directly must not use it.
    ZYNPLMDlgAttributeFrame* _row = nullptr;
};

using SingleAttributeDialog = RowTest;

} // namespace

TEST_F(MultiValueDialog, OKWritesTheRowsThatAreLeftAsOneEdit)
{
    Open({.displayName = "Key words"}, ZYNDatumList{"a", "b", "c"});
    EXPECT_EQ(Find(kDialog).windowTitle().toStdString(), "Key words");
    Click(CheckOf(2));
    Click("_RemovePB");
    Click("_AddPB");
    Click("_AddPB");
    // The three values made #1 to #3 and the two added rows #4 and #5. The name of the removed #2
    // is not used again, so this field is the one labelled #4.
    Type("#5", "typed last");
    // The text was typed without Return, yet OK has to take it. The blank row #3 is still shown
    // here and is dropped by OK.
    EXPECT_EQ(Rows(), "#1 a, #2 c, #3 , #4 typed last");
    SaveScreenshot(Find(kDialog), "multi-value-dialog");
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Click("OK");
    // A single Value entry, followed by one round of checks, shows that the removal, the additions
    // and the typing count as one edit.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Value=a, c, typed last", "CheckAttributesModification", "DisplayAttributesErrors"));
    EXPECT_EQ(TextOf("ValueEditor"), "a;c;typed last;");
    EXPECT_FALSE(IsOnScreen(kDialog));
    EXPECT_FALSE(_row->GetInternalWriteFlag().IsRaised());
}

TEST_F(MultiValueDialog, ItOpensWithTheFocusOnTheFirstValue)
{
    // An unset value still opens with one blank row, so #1 exists in both rounds.
    for (const ZYNDatum& values : {ZYNDatum(ZYNDatumList{"a", "b"}), ZYNDatum()}) {
        Open({}, values);
        EXPECT_EQ(QApplication::focusWidget(), &FindField("#1"));
        Click("Cancel");
    }
}

TEST_F(MultiValueDialog, AnAddedValueTakesTheFocus)
{
    Open({}, ZYNDatumList{"a"});
    Click("_AddPB");
    EXPECT_EQ(QApplication::focusWidget(), &FindField("#2"));
    Click("Cancel");
}

TEST_F(MultiValueDialog, CancellingOrClosingWritesNothing)
{
    for (const bool cancel : {true, false}) {
        Open({}, ZYNDatumList{"a"});
        Enter("#1", "changed");
        if (cancel)
            Click("Cancel");
        else
            Find(kDialog).close();
        // close() is called straight on the widget, so pending events have to run before the
        // result is looked at.
        RunUntilIdle();
        EXPECT_THAT(TakeJournal(), IsEmpty());
        EXPECT_FALSE(IsOnScreen(kDialog));
        EXPECT_FALSE(_row->GetInternalWriteFlag().IsRaised());
    }
}

TEST_F(MultiValueDialog, CheckedRowsMoveAsABlockAndStopAtTheEnd)
{
    Open({}, ZYNDatumList{"a", "b", "gone", "c", "d"});
    // Removing the middle row first leaves fields named #1, #2, #4 and #5, so the moves below have
    // to go by position and not by name.
    Click(CheckOf(3));
    Click("_RemovePB");
    Click(CheckOf(1));
    Click(CheckOf(2));
    Click("_DownPB");
    // The c takes the first place while a and b go down one, together with their checks. Reading
    // in name order still gives labels 1 to 4, so texts and checks travel and the fields stay
    // where they are.
    EXPECT_EQ(Rows(), "#1 c, #2 a*, #3 b*, #4 d");
    Click("_UpPB");
    EXPECT_EQ(Rows(), "#1 a*, #2 b*, #3 c, #4 d");
    Click("_DownPB");
    Click("_DownPB");
    EXPECT_EQ(Rows(), "#1 c, #2 d, #3 a*, #4 b*");
    // The block already stands at the end, so the order is kept, but the checks are taken off.
    Click("_DownPB");
    EXPECT_EQ(Rows(), "#1 c, #2 d, #3 a, #4 b");
    Click("OK");
    EXPECT_EQ(Value(), (ZYNDatumList{"c", "d", "a", "b"}));
}

TEST_F(MultiValueDialog, ItShowsOnlyItsOwnValuesWhateverCameBefore)
{
    Open({.type = "Integer"}, ZYNDatumList{1, 2, 3});
    // Emptying the list and pressing OK stores an empty list. The dialog opened next must show
    // none of the three integer rows, just its own blank one.
    Click("_RemoveAllPB");
    Click("OK");
    EXPECT_EQ(Value(), ZYNDatumList());

    Open({}, {});
    EXPECT_EQ(Rows(), "#1 ");
    Enter("#1", "text");
    Click("OK");
    EXPECT_EQ(Value(), ZYNDatumList{"text"});
}

TEST_F(MultiValueDialog, ANewValueIsEditedAsTheListsAttributeSays)
{
    // A date typed without a time is stored as noon of that day.
    const ZYNTime noon = ZYNTime::FromCivil({2024, 5, 1, 12}).value();
    struct Case
    {
        ZYNAttributeDefinition attribute;
        const char* field; // null where the first authorized value is left as it is
        const char* typed;
        ZYNDatum stored;
    };
    // The typed zero must be kept as a value and not dropped like a blank. 50 in cm is stored as
    // 0.5. Where values are authorized, a new row starts on the first one, such as 4, and a
    // labelled one stores its key st and not Steel.
    for (const Case& each : std::vector<Case>{
             {{.type = "Integer"}, "#1", "0", 0},
             {{.type = "Real"}, "#1", "0.1", 0.1},
             {{.type = "Length", .unit = "cm"}, "ZYNPLMDlgDimensionParamFrame#1ParamFrame", "50", 0.5},
             {{.type = "Date"}, "#1", "2024-05-01", noon},
             {{.type = "TestFinish"}, nullptr, "", "raw"},
             {{.type = "Integer", .authorizedValues = {4, 5}}, nullptr, "", 4},
             {{.type = "Real", .authorizedValues = {0.5, 1.5}}, nullptr, "", 0.5},
             {{.authorizedValues = {"st", "br"}, .valueLabels = {{"st", "Steel"}}}, nullptr, "", "st"},
         }) {
        Open(each.attribute, {});
        if (each.field)
            Type(each.field, each.typed);
        Click("OK");
        // The 1 is the number of elements, so the expected list holds just the stored value.
        EXPECT_EQ(Value(), ZYNDatumList(1, each.stored));
    }
}

TEST_F(MultiValueDialog, ItMayOutliveItsRow)
{
    Open({}, ZYNDatumList{"a"});
    RemoveRows();
    Enter("#1", "b");
    Click("OK");
    // The write goes through without the row, but the two check entries that usually follow it are
    // absent.
    EXPECT_THAT(TakeJournal(), ElementsAre("Value=b"));
}

TEST_F(MultiValueDialog, ItDoesNotWriteAListThatWasLockedWhileItWasOpen)
{
    Open({}, ZYNDatumList{"a"});
    Enter("#1", "b");
    // The lock comes after the dialog was opened and edited, so OK itself has to notice it.
    Parameter().SetReadOnly(true);

    // This has to stand before the click, because the message comes up while OK is being handled.
    BlockingBoxes boxes;
    Click("OK");
    EXPECT_EQ(boxes.TakeTexts().size(), 1);
    EXPECT_EQ(Value(), ZYNDatumList{"a"});
}

TEST_F(MultiValueDialog, ItStaysOpenWhenTheObjectRefusesTheValues)
{
    _object = Load(CreatePart("bolt", {{"Tags", ZYNDatumList{"a"}}}));
    // This dialog is built directly on an object, without a row or Open.
    new ZYNPLMDlgMVADataPanel(_object, "Tags");
    RunUntilIdle();
    Enter("#1", "b");
    // The reservation comes after the edit, so the refusal arises at OK. The typed b must then
    // still be on screen, while the store keeps a.
    ReserveAsOther("bolt");

    BlockingBoxes boxes;
    Click("OK");
    EXPECT_EQ(boxes.TakeTexts().size(), 1);
    EXPECT_EQ(Rows(), "#1 b");
    EXPECT_EQ(Stored("bolt", "Tags"), ZYNDatumList{"a"});
}

TEST_F(MultiValueDialog, AnOKThatChangesNoValueWritesNothing)
{
    // The edits are lambdas without a capture, held as plain function pointers, so they can call
    // just what needs no fixture object, such as the static CheckOf. Typing a value back, moving a
    // row down and up again, or adding a blank row all end at the starting list.
    const std::pair<ZYNDatum, void (*)()> cases[] = {
        {ZYNDatumList{"a", "b"}, [] {}},
        {ZYNDatumList{"a", "b"},
         [] {
             Enter("#1", "x");
             Enter("#1", "a");
         }},
        {ZYNDatumList{"a", "b"},
         [] {
             Click(CheckOf(1));
             Click("_DownPB");
             Click("_UpPB");
         }},
        {ZYNDatumList{"a"}, [] { Click("_AddPB"); }},
        {ZYNDatumList{}, [] {}},
        {ZYNDatum(), [] {}},
        {ZYNDatumList{"a", "", " "}, [] {}}, // blank values, which OK drops from a list that it writes
    };
    for (const auto& [values, edit] : cases) {
        Open({}, values);
        edit();
        Click("OK");
        EXPECT_THAT(TakeJournal(), IsEmpty()) << values.ToText().View();
        // The last case keeps its blanks, since OK drops them only when there is something else to
        // write.
        EXPECT_EQ(Value(), values);
        EXPECT_FALSE(IsOnScreen(kDialog));
        EXPECT_FALSE(_row->GetInternalWriteFlag().IsRaised());
    }
}

// Taking a row away counts as a change even if its value is blank, unlike a blank that is merely
// left in the list.
TEST_F(MultiValueDialog, ABlankValueThatIsRemovedIsWrittenAway)
{
    Open({}, ZYNDatumList{"a", "", "b"});
    Click(CheckOf(2));
    Click("_RemovePB");
    Click("OK");
    EXPECT_THAT(TakeJournal(), ElementsAre("Value=a, b", "CheckAttributesModification", "DisplayAttributesErrors"));
}

TEST_F(MultiValueDialog, ARefusedValueIsToldOfUnderTheListsNameAndTheNumberOfItsRow)
{
    Open({.type = "Integer", .displayName = "Counts"}, ZYNDatumList{1, 2, 3});
    Click(CheckOf(1));
    Click("_RemovePB");
    BlockingBoxes boxes;
    Enter("#3", "x");
    // The field is named #3, but with the first row gone it is the second, and the title gives
    // that visible number.
    EXPECT_THAT(boxes.TakeTitles(), ElementsAre("Counts #2"));
    EXPECT_TRUE(IsOnScreen(kDialog));
}

TEST_F(MultiValueDialog, EachValueTakesAsManyCharactersAsTheAttributeDoes)
{
    // The limit of 5 holds for one row and not for the list as a whole, and a row added later has
    // it too.
    Open({.maxLength = 5}, ZYNDatumList{"a"});
    Click("_AddPB");
    Type("#1", "abcdefgh");
    Type("#2", "123456789");
    Click("OK");
    EXPECT_EQ(Value(), (ZYNDatumList{"abcde", "12345"}));
}

TEST_F(SingleAttributeDialog, ItEditsOneAttributeAfterAnotherAndTellsItsFather)
{
    // The part is stored, loaded and then copied, so the edits below are made on a volatile copy.
    _object = Watch(Load(CreatePart("bolt", {{"Length", 0.5}}, {"TestCoating"}))->CreateVolatileCopy({}, true));
    auto* const father = new ZYNCommand(nullptr, "Father");
    auto* const dialog = new ZYNPLMProxyAttributeFrameDlg(ZYNGetMainWindow(), "Single");
    dialog->SetNotificationFather(father);
    int changes = 0;
    int exits = 0;
    father->AddAnalyseNotificationCB(nullptr, dialog->GetChangeAttributeNotification()->GetEvent(), [&] { ++changes; });
    father->AddAnalyseNotificationCB(nullptr, dialog->GetExitNotification()->GetEvent(), [&] { ++exits; });

    EXPECT_EQ(dialog->SetEditedParam(_object, "Count", ZYNDlgStyle::None), S_OK);
    // Setting the first attribute on a new dialog tells the father nothing; replacing it by
    // another one does, as the count of 1 further down shows.
    EXPECT_EQ(changes, 0);
    dialog->SetShown(true);
    RunUntilIdle();
    Enter("Count", "2");
    EXPECT_THAT(TakeJournal(), ElementsAre("Count=2", "CheckAttributesModification", "DisplayAttributesErrors"));

    EXPECT_EQ(dialog->SetEditedParam(_object, "Colour", ZYNDlgStyle::None), S_OK);
    RunUntilIdle();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(IsOnScreen("Colour") && !IsOnScreen("Count"));

    EXPECT_EQ(dialog->SetEditedParam(_object, "Unknown", ZYNDlgStyle::None), E_FAIL);
    ZYNIInstance_var instance;
    ZYNUnicodeString attribute;
    // A name that the object does not know is refused and leaves the attribute edited so far in
    // place.
    dialog->GetEditedParam(instance, attribute);
    EXPECT_EQ(attribute, "Colour");

    Find("Single").close();
    EXPECT_EQ(exits, 1);
}

TEST_F(SingleAttributeDialog, ALongTextMakesItThreeTimesAsHigh)
{
    // At 1024 characters the height triples from 40 to 120, while 1000 is still below the limit
    // and 0 does not count as long.
    for (const auto& [maxLength, height] : {std::pair(1024, 120), {1000, 40}, {0, 40}}) {
        auto* const dialog = new ZYNPLMProxyAttributeFrameDlg(ZYNGetMainWindow(), "Single");
        dialog->SetEditedParam(NewObject({.maxLength = maxLength}), "Value", ZYNDlgStyle::Compact);
        DRECT rectangle{10, 20, 300, 40};
        dialog->SetDlgRectDimensions(rectangle);
        // The position is set to 0, 0 and the width is kept; only the height depends on the
        // attribute.
        EXPECT_EQ(rectangle, (DRECT{0, 0, 300, height}));

        dialog->SetShown(true);
        RunUntilIdle();
        EXPECT_EQ(Find("Single").size(), QSize(300, height));
        // The next round opens a dialog of the same name, and Find must not come upon this one.
        dialog->Destroy();
    }
}
