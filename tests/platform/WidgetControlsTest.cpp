#include "tests/support/Screen.h"
#include "tests/support/WidgetWindow.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Combos.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/Graphics.h"

#include <QApplication>
#include <QClipboard>
#include <QWheelEvent>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Combo = ZYNVidCtlImageAndLabelCombo;
using Editor = ZYNVidCtlAbstractEditor;

class WidgetControls : public testing::Test
{
protected:
    WidgetControls()
    {
        for (const ZYNEvent event : {Editor::EditingFinished(), Editor::TextActivated(), Combo::ComboSelect(),
                                     Combo::GetEditModifyNotification(), ZYNVidGPLabel::GetDoubleClickNotification()})
            _grid->AddAnalyseNotificationCB(nullptr, event, [this, event] { _heard.push_back(event.name); });
    }

    template <class Widget>
    Widget* Add(Widget* iWidget)
    {
        _grid->SetConstraints(iWidget, {.row = _grid->GetRowCount(), .bottom = false});
        return iWidget;
    }

    std::vector<ZYNVidCtlAbstractTextEditor*> AddBothEditors()
    {
        return {Add(ZYNVidCtlLineEditor::CreateEditor(_grid, "Line")),
                Add(ZYNVidCtlTextEditor::CreateEditor(_grid, "Lines"))};
    }

    std::vector<std::string_view> TakeHeard() { return std::exchange(_heard, {}); }

    std::vector<std::string_view> _heard;
    ZYNRuntime _runtime;
    ZYNVidLayGrid* _grid = OpenWidgetWindow();
};

TEST_F(WidgetControls, AnUntouchedFieldGivesBackItsTextAndAnnouncesNothing)
{
    const std::string texts[] = {" a\u00a0b\r\nc\u2028d ", "not \xff UTF-8", std::string(40000, 'x')};
    for (ZYNVidCtlAbstractTextEditor* editor : AddBothEditors()) {
        for (const std::string& text : texts) {
            editor->SetText(text);
            QWidget& field = Find(editor->GetName());
            Focus(field);
            Press(field, Qt::Key_End);
            Press(field, Qt::Key_Tab);
            EXPECT_EQ(editor->GetText().View(), text);
        }
    }
    Press(Find("Line"), Qt::Key_Return);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(WidgetControls, AnnouncesEachKeyAndEachFinishedEditOnce)
{
    int keys = 0;
    _grid->AddAnalyseNotificationCB(nullptr, Editor::TextChanged(), [&] { ++keys; });
    const auto editors = AddBothEditors();

    Type("Line", "ab");
    EXPECT_EQ(keys, 2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Press(Find("Line"), Qt::Key_Return);
    Type("Lines", "é\u00a0\n𝄞");
    EXPECT_THAT(TakeHeard(), ElementsAre("EditingFinished", "TextActivated"));
    Press(Find("Lines"), Qt::Key_Tab);
    EXPECT_THAT(TakeHeard(), ElementsAre("EditingFinished"));
    EXPECT_EQ(editors[1]->GetText(), "é\u00a0\n𝄞");

    for (ZYNVidCtlAbstractTextEditor* editor : editors) {
        editor->SetReadOnlyFlag(true);
        Enter(editor->GetName(), "z");
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(WidgetControls, AMaximumLengthLimitsTypingAndPastingButNoStoredText)
{
    const auto editors = AddBothEditors();
    static_cast<ZYNVidCtlLineEditor*>(editors[0])->SetMaxLength(3);
    static_cast<ZYNVidCtlTextEditor*>(editors[1])->SetMaxNumberOfCharacters(3);
    QApplication::clipboard()->setText("12345");

    for (ZYNVidCtlAbstractTextEditor* editor : editors) {
        QWidget& field = Find(editor->GetName());
        editor->SetText("stored");
        Press(field, Qt::Key_X);
        EXPECT_EQ(editor->GetText(), "stored");
        Type(field, "a𝄞𝄞𝄞e");
        EXPECT_EQ(editor->GetText(), "a𝄞𝄞");
        Type(field, "z");
        Press(field, Qt::Key_Home);
        Press(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->GetText(), "12z");
    }
}

TEST_F(WidgetControls, ARealIsKeptExactlyAndShownShort)
{
    auto* const spin = Add(ZYNVidCtlDoubleSpinBox::CreateSpinBox(_grid, "Real"));
    for (const double value : {0.1, 1e-25, 1.0 / 3, -ZYNdoubleMax}) {
        spin->SetValue(value);
        const std::string shown = TextOf("Real");
        spin->SetValue(0);
        Enter("Real", shown);
        EXPECT_EQ(spin->GetValue(), value) << shown;
    }
    spin->SetValue(0.1);
    EXPECT_EQ(TextOf("Real"), "0.1");
    spin->SetValue(1.1);
    Press(Find("Real"), Qt::Key_Down);
    EXPECT_EQ(TextOf("Real"), "0.1");
    EXPECT_EQ(TakeHeard().size(), 5U);
}

TEST_F(WidgetControls, ASpinBoxRefusesWhatIsNoNumberOfItsRange)
{
    auto* const spin = Add(ZYNVidCtlSpinBox::CreateSpinBox(_grid, "Integer"));
    std::vector<std::string> refused;
    _grid->AddAnalyseNotificationCB(spin, ZYNVidCtlAbstractSpinBox::TextRefused(),
                                    [&] { refused.emplace_back(spin->GetRefusedText().View()); });
    spin->SetUndefinedFlag(true);
    Enter("Integer", "x");
    EXPECT_TRUE(spin->GetUndefinedFlag());
    EXPECT_EQ(TextOf("Integer"), "");
    Enter("Integer", "");
    EXPECT_THAT(refused, ElementsAre("x"));

    spin->SetValue(7);
    for (const char* text : {"", "1,5", "1.5", "2147483648", "12 kg"}) {
        Enter("Integer", text);
        EXPECT_EQ(TextOf("Integer"), "7") << text;
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THAT(refused, ElementsAre("x", "", "1,5", "1.5", "2147483648", "12 kg"));

    Enter("Integer", "-2147483648");
    Press(Find("Integer"), Qt::Key_PageDown);
    EXPECT_EQ(spin->GetValue(), std::numeric_limits<int>::lowest());
    EXPECT_THAT(TakeHeard(), ElementsAre("EditingFinished"));
}

TEST_F(WidgetControls, TheWheelChangesNoValue)
{
    Add(ZYNVidCtlSpinBox::CreateSpinBox(_grid, "Spin"));
    auto* const combo = Add(new Combo(_grid, "Combo", Combo::Entry::Listed));
    combo->AddItems({"a", "b"});
    combo->SetText("a");

    for (const char* name : {"Spin", "Combo"}) {
        const std::string before = TextOf(name);
        Focus(Find(name));
        QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, /*inverted=*/false);
        QApplication::sendEvent(&Find(name), &wheel);
        EXPECT_EQ(TextOf(name), before);
    }
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(WidgetControls, AListedComboIsChosenFromOrCleared)
{
    auto* const combo = Add(new Combo(_grid, "Combo", Combo::Entry::Listed));
    combo->AddItems({"Steel", "Brass"});
    EXPECT_EQ(combo->GetSelectedIndex(), Combo::kNoLine);
    combo->SetText("Unlisted");
    EXPECT_EQ(TextOf("Combo"), "Unlisted");

    Choose("Combo", "Brass");
    Choose("Combo", "Brass");
    EXPECT_EQ(combo->GetText(), "Brass");
    EXPECT_EQ(combo->GetSelectedIndex(), 1);
    Press(Find("Combo"), Qt::Key_Delete);
    EXPECT_EQ(combo->GetText(), "");
    EXPECT_THAT(TakeHeard(), ElementsAre("ComboSelect", "ComboSelect", "EditModify"));
}

TEST_F(WidgetControls, AFreeComboKeepsWhatIsTypedAsItIs)
{
    auto* const combo = Add(new Combo(_grid, "Combo", Combo::Entry::Free));
    combo->AddItems({"Steel", "Brass"});
    EXPECT_EQ(combo->GetText(), "");

    Enter("Combo", "ste");
    EXPECT_EQ(combo->GetText(), "ste");
    Type("Combo", "Brass");
    Press(Find("Combo"), Qt::Key_Return);
    EXPECT_EQ(combo->GetSelectedIndex(), 1);
    Choose("Combo", "Steel");
    EXPECT_EQ(combo->GetText(), "Steel");
    EXPECT_THAT(LinesOf("Combo"), ElementsAre("Steel", "Brass"));
    EXPECT_THAT(TakeHeard(), ElementsAre("EditModify", "EditModify", "ComboSelect"));
}

TEST_F(WidgetControls, RadioButtonsExcludeEachOtherWithinTheirGridAlone)
{
    std::vector<ZYNVidCtlRadioButton*> radios;
    for (const std::string row : {"A", "B"}) {
        auto* const grid = Add(new ZYNVidLayGrid(_grid, row));
        for (const int column : {0, 1}) {
            radios.push_back(new ZYNVidCtlRadioButton(grid, row + (column == 0 ? "Yes" : "No")));
            grid->SetConstraints(radios.back(), {.column = column});
        }
    }
    for (const char* name : {"AYes", "BYes", "BNo", "BNo"})
        Click(name);

    std::string selected;
    for (const ZYNVidCtlRadioButton* radio : radios)
        selected += radio->GetSelectedFlag() ? 'x' : '-';
    EXPECT_EQ(selected, "x--x");
}

TEST_F(WidgetControls, AControlOffersItsMenuOnItsEmbeddedLabel)
{
    auto* const control = Add(new ZYNVidCtl(_grid, "Mass"));
    auto* const label = new ZYNVidGPLabel(control, "Mass");
    control->SetEmbeddedWidget(label);
    DoubleClick(Find("Mass"));
    label->SetPickableFlag(true);
    DoubleClick(Find("Mass"));
    EXPECT_THAT(TakeHeard(), ElementsAre("DoubleClick"));
    EXPECT_THAT(ContextMenuOf(Find("Mass")), IsEmpty());

    int copies = 0;
    const auto copy = Make<ZYNVidAction>();
    copy->SetText("Copy & keep");
    copy->SetRecordName("MassCopy");
    control->GetContextMenu().Append(copy);
    control->AddAnalyseNotificationCB(copy.Get(), ZYNVidAction::Activated(), [&] { ++copies; });
    control->AddAnalyseNotificationCB(control, ZYNVidCtl::ContextMenuRequired(), &ZYNVidCtl::ShowContextMenu);

    EXPECT_THAT(ContextMenuOf(Find("Mass")), ElementsAre("Copy & keep"));
    EXPECT_EQ(copies, 0);
    PickFromContextMenu(Find("Mass"), "MassCopy");
    EXPECT_EQ(copies, 1);
}

TEST_F(WidgetControls, AnExpanderFoldsItsContentAway)
{
    auto* const expander = Add(ZYNVidCtlExpander::CreateExpander(_grid, "Expander"));
    expander->SetContentWidget(ZYNVidCtlLineEditor::CreateEditor(_grid, "Inside"));
    Add(ZYNVidCtlLineEditor::CreateEditor(_grid, "Below"));
    const int unfolded = Find("Below").y();

    Type("Inside", "half");
    Click("Expander");
    EXPECT_THAT(TakeHeard(), ElementsAre("EditingFinished"));
    EXPECT_FALSE(expander->GetExpandedFlag());
    EXPECT_FALSE(IsOnScreen("Inside"));
    EXPECT_LT(Find("Below").y(), unfolded);

    Click("Expander");
    EXPECT_EQ(TextOf("Inside"), "half");
    EXPECT_EQ(Find("Below").y(), unfolded);
}

TEST_F(WidgetControls, OnlyACroppedTextGivesWayToANarrowWindow)
{
    const std::string longText(200, 'W');
    auto* const label = Add(new ZYNVidGPLabel(_grid, "Label"));
    auto* const expander = Add(ZYNVidCtlExpander::CreateExpander(_grid, "Expander"));
    label->SetText(longText);
    expander->SetLabel(longText);
    const int window = Find("TestWindow").width();

    label->SetCropProperty(ZYNVidCropProperty::End);
    EXPECT_GT(Find("Expander").width(), window);
    expander->SetCropProperty(ZYNVidCropProperty::End);
    EXPECT_LT(Find("Expander").width(), window);
    label->SetCropProperty(ZYNVidCropProperty::None);
    EXPECT_GT(Find("Label").width(), window);
}

} // namespace
