/*
 * Plays a user of the example dialog and compares the store with what was typed. Open starts the
 * dialog for a component and empties the event loop, so the fields can be used as soon as it
 * returns. BlockingBoxes collects the notices that would otherwise wait for an answer.
 */
#include "examples/EditDialog.h"

#include "tests/support/Application.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class EditDialogTest : public ApplicationTest
{
protected:
    static ZYNStatus Open(const ZYNIPLMComponent_var& iComponent)
    {
        const ZYNStatus status = EditDialog::Open(iComponent);
        RunUntilIdle();
        return status;
    }

    // The search is limited to the dialog, because names such as OK are not unique to it.
    static void PressButton(std::string_view iName) { Click(FindField(iName, &Find("EditDialog"))); }

    BlockingBoxes _boxes;
};

} // namespace

TEST_F(EditDialogTest, OKStoresWhatWasTypedAndCancelNothing)
{
    ASSERT_EQ(Open(Navigate(CreatePart("bolt"))), S_OK);
    SaveScreenshot(Find("EditDialog"), "example-dialog");
    Enter("Name", "Screw");
    PressButton("Cancel");
    EXPECT_EQ(Stored("bolt", "Name"), "bolt");

    ASSERT_EQ(Open(Navigate("bolt")), S_OK);
    // Type leaves the cursor in the field, so OK must also take a value whose input was not
    // finished.
    Type("Name", "Hex bolt");
    PressButton("OK");
    EXPECT_EQ(Stored("bolt", "Name"), "Hex bolt");
    EXPECT_FALSE(IsOnScreen("EditDialog"));
}

TEST_F(EditDialogTest, ARefusedExtensionKeepsItOpenAndAllUnwritten)
{
    // The empty Colour of the extension is what gets refused. The valid new name must then stay
    // unwritten too, since all is stored or nothing.
    ASSERT_EQ(Open(Navigate(CreatePart("bolt", {{"Colour", ""}}, {"TestCoating"}))), S_OK);
    Enter("Name", "Hex bolt");
    PressButton("OK");
    EXPECT_THAT(ShownErrors(), ElementsAre(HasSubstr("Colour")));
    EXPECT_EQ(Stored("bolt", "Name"), "bolt");
    EXPECT_TRUE(IsOnScreen("EditDialog"));
}

TEST_F(EditDialogTest, AComponentThatCannotBeReadOpensNothing)
{
    EXPECT_TRUE(Failed(Open(ZYNQELNavPLMObj::From({.id = "gone", .type = "TestPart"}))));
    EXPECT_FALSE(IsOnScreen("EditDialog"));
}

TEST_F(EditDialogTest, AnObjectInUseInTheSessionIsShownReadOnlyAfterANotice)
{
    // Loading the part into the session first is what makes the dialog read-only.
    Load(CreatePart("bolt"));
    ASSERT_EQ(Open(Navigate("bolt")), S_OK);
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr("open in this session")));
    EXPECT_FALSE(IsEditable("Name"));
}
