/*
 * Builds a dialog with one field for a literal parameter and checks both directions between the
 * two: what is typed, stepped or chosen reaches the parameter, and what is valuated on the
 * parameter reaches the field. Edit sets the window and the parameter that the checks after it
 * use, and a test may call it again to start over with another type, value or option.
 */
#include "platform/application/ParameterEditor.h"

#include "tests/support/Application.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ParameterEditor : public ApplicationTest
{
protected:
    void Edit(const ZYNIType_var& iType, const ZYNDatum& iValue,
              ZYNParameterEditorOptions iOptions = ZYNParameterEditorOptions::Standard, double iStep = 0)
    {
        // The earlier window has to go first, because the lookups go by name and both windows
        // would hold a "Field".
        if (_window)
            _window->Destroy();
        _window = new ZYNDlgDialog(ZYNGetMainWindow(), "Window");
        _parameter = ZYNIQynParmFactory::CreateLiteral(iType, "Parameter");
        _parameter->Valuate(iValue);
        _parameter->SetStep(iStep);
        ZYNEditParameter(_window, "Field", _parameter, iOptions);
        _window->SetShown(true);
        RunUntilIdle();
    }

    ZYNDlgDialog* _window = nullptr;
    ZYNIQynParm_var _parameter;
};

} // namespace

TEST_F(ParameterEditor, ANumberIsSteppedOrOnlyTyped)
{
    Edit(TypeNamed("Integer"), 4);
    // The step was left at 0, and an integer then moves by 1, from 4 to 5.
    Press(Find<QAbstractSpinBox>("Field"), Qt::Key_Up);
    EXPECT_EQ(_parameter->Content(), 5);

    Edit(TypeNamed("Real"), 4.0, ZYNParameterEditorOptions::Standard, 0.25);
    Press(Find<QAbstractSpinBox>("Field"), Qt::Key_Up);
    EXPECT_EQ(_parameter->Content(), 4.25);

    Edit(TypeNamed("Integer"), 4, ZYNParameterEditorOptions::Plain);
    // "4.5" is no integer, so the text falls back to the last good value; an empty text is
    // accepted and unsets the parameter.
    Enter(Find<QLineEdit>("Field"), "4.5");
    EXPECT_EQ(TextOf("Field"), "4");
    Enter("Field", "");
    EXPECT_FALSE(_parameter->IsSet());
}

TEST_F(ParameterEditor, ItFollowsTheValueAndTheAccess)
{
    Edit(TypeNamed("TestFinish"), "raw");
    EXPECT_THAT(LinesOf("Field"), ElementsAre("Raw", "Painted", "Polished"));
    Choose("Field", "Painted");
    EXPECT_EQ(_parameter->Content(), "painted");

    _parameter->SetReadOnly(true);
    // Read-only closes the field to the user, not the parameter to code: this value still arrives
    // and is shown.
    _parameter->Valuate("polished");
    RunUntilIdle();
    EXPECT_FALSE(IsEditable("Field"));
    EXPECT_EQ(TextOf("Field"), "Polished");
}

TEST_F(ParameterEditor, AListHasALineForEachElementAndKeepsThoseLeftAloneExactly)
{
    Edit(ZYNGlobalFunctions::GetTypeDictionary().GetListType(TypeNamed("Length")), ZYNDatumList{1.0 / 3, 0.002});
    const std::string shown = TextOf("Field");
    EXPECT_EQ(shown, "333.333333333333 mm\n2 mm");
    // "long" is no length, and one bad line refuses the whole entry.
    Enter("Field", shown + "\nlong");
    EXPECT_EQ(TextOf("Field"), shown);
    // The blank line adds no element. The first line reads back as 0.333333333333333, which is not
    // 1.0 / 3, so an untouched line has to keep its stored value instead of being parsed again.
    Enter("Field", shown + "\n\n1 m");
    EXPECT_EQ(_parameter->Content(), (ZYNDatumList{1.0 / 3, 0.002, 1.0}));
}
