/*
 * Checks what the label of an attribute offers: a context menu that copies and pastes values, and
 * a double click that hides the attribute. Labels are taken from a whole page or added alone to
 * the grid, where a test sets the mode itself. What is copied outlives the page it came from, so
 * that it can be pasted into another object, and hidden names go to a preference under the type,
 * which the next page reads.
 */
#include "tests/widget_frames/RowsFixture.h"
#include "widget_frames/ZYNVidAttributeMenuLabel.h"

#include "platform/system/Preferences.h"

#include <QLabel>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AttributeLabel : public RowsFixture
{
protected:
    static QWidget& Label(const char* iName) { return Find<QLabel>(iName); }

    ZYNVidAttributeMenuLabel& AddLabel(const char* iName, const ZYNIInstance_var& iObject, const char* iAttribute)
    {
        auto* const label = new ZYNVidAttributeMenuLabel(_grid, iName, iObject, true, iAttribute, nullptr);
        label->SetText(iAttribute);
        _grid->SetConstraints(label, {.row = 1});
        RunUntilIdle();
        return *label;
    }

    // Count and Ratio differ from what a new part has, so a paste shows. Colour is mandatory in
    // the extension and has to be given.
    ZYNIInstance_var _bolt =
        ProxyOf(CreatePart("bolt", {{"Count", 5}, {"Ratio", 0.5}, {"Colour", "red"}}, {"TestCoating"}));
};

} // namespace

TEST_F(AttributeLabel, TheMenuPastesOnlyWhereTheUserMayWrite)
{
    Show(_bolt);
    EXPECT_THAT(ContextMenuOf(Label("Count")),
                ElementsAre("Copy attributes", "Paste all attributes", "Paste this attribute"));
    // Serial is read-only: it cannot be pasted into by itself, but the page around it can.
    EXPECT_THAT(ContextMenuOf(Label("Serial")), ElementsAre("Copy attributes", "Paste all attributes"));
    Show(_bolt, EditMode::kBrowse);
    EXPECT_THAT(ContextMenuOf(Label("Count")), ElementsAre("Copy attributes"));
}

TEST_F(AttributeLabel, TheFirstValidModeDecidesTheMenu)
{
    ZYNVidAttributeMenuLabel& label = AddLabel("Alone", _bolt, "Count");
    // A refused mode leaves the label without one, so its menu stays empty and a later valid mode
    // still counts.
    EXPECT_EQ(label.SetMode("EditionLive"), E_INVALIDARG);
    EXPECT_THAT(ContextMenuOf(Label("Alone")), IsEmpty());
    EXPECT_EQ(label.SetMode("Browse"), S_OK);
    // The second valid mode is accepted with S_OK but changes nothing: the menu stays that of
    // Browse. It is opened twice to see that no entry is added again.
    EXPECT_EQ(label.SetMode("Edition"), S_OK);
    for (int opening = 0; opening < 2; ++opening)
        EXPECT_THAT(ContextMenuOf(Label("Alone")), ElementsAre("Copy attributes"));
}

TEST_F(AttributeLabel, CopiesOneObjectAndPastesIntoAnother)
{
    const ZYNIInstance_var nut = ProxyOf(CreatePart("nut"));
    Show(nut);
    PickFromContextMenu(Label("Count"), "CountPasteAttributesItem");
    EXPECT_EQ(_boxes.TakeTexts().size(), 1U) << "nothing has been copied";

    Show(_bolt, EditMode::kBrowse);
    PickFromContextMenu(Label("Name"), "NameCopyAttributesItem");
    Show(nut);
    PickFromContextMenu(Label("Count"), "CountPasteAttributesItem");
    // The copy holds Ratio as well, but pasting one attribute writes that one only.
    EXPECT_THAT(TakeWrites(), ElementsAre("Count"));
    EXPECT_EQ(TextOf("Count"), "5");

    PickFromContextMenu(Label("Count"), "CountPasteAllAttributesItem");
    EXPECT_EQ(TextOf("Ratio"), "0.5");
    // "nut" lacks the extension of "bolt", and pasting everything opens no box over it.
    EXPECT_THAT(_boxes.TakeTexts(), IsEmpty());
}

TEST_F(AttributeLabel, ADoubleClickHidesTheAttributeItselfFromTheNextPage)
{
    ZYNPreferenceRepository& hidden = *ZYNPreferenceRepository::Open("HiddenAttrEditProperties");
    Show(_bolt);
    DoubleClick(Label("TotalLength"));
    // The label is named otherwise than its attribute, to see that the attribute's name is what
    // gets stored.
    AddLabel("Length_label", _bolt, "Length");
    DoubleClick(Label("Length_label"));
    DoubleClick(Label("Length_label"));
    // "TotalLength%" ends in "Length%", so a plain search of the text would take Length for hidden
    // already. The second double click on it adds nothing.
    EXPECT_EQ(hidden.Read<ZYNUnicodeString>("TestPart"), "TotalLength%Length%");
    EXPECT_TRUE(IsOnScreen("Length"));

    Show(_bolt);
    EXPECT_FALSE(IsOnScreen("Length"));
    EXPECT_FALSE(IsOnScreen("TotalLength"));
    EXPECT_TRUE(IsOnScreen("Count"));
}
