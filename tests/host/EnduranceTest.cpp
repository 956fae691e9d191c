// A user who acts at random, while another one writes and reserves. The user keeps a record of what the screen said
// was committed, and after every step the store has to equal it.
//
// BRINDLEMARK_SEED and BRINDLEMARK_STEPS replay a failure, or play for longer.

#include "core/ZYNPLMProxyListener.h"
#include "tests/host/HostFixture.h"
#include "tests/support/Sheet.h"

#include "platform/system/Files.h"

#include <QLabel>
#include <gmock/gmock.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <random>

namespace {

constexpr const char* kPanel = "ImmersivePropDialogBox";
// The shaft is also in the tree below, so it can be selected in both ways and keep the same id.
constexpr std::array kResults = {"pawl", "brake-disc", "handle-B.2", "hook", "shaft"};
constexpr std::array kInTree = {"frame", "drum", "shaft", "gear"};

constexpr double kMilligramsPerKilogram = 1e6;
constexpr double kCubicCentimetresPerCubicMetre = 1e6;
// Bounds the search for a new row in EditList, so that a missing row ends in a failed lookup and
// not in an endless loop.
constexpr int kMostListRows = 9;

enum class Typed { Name, BatchSize, SafetyFactor, Volume };
constexpr std::array kTyped = {Typed::Name, Typed::BatchSize, Typed::SafetyFactor, Typed::Volume};
// Volume is left out: the sheet with the older frames is not asked for it, while the panel still
// is.
constexpr std::array kTypedInOlderFrames = {Typed::Name, Typed::BatchSize, Typed::SafetyFactor};

/// A value as the user types it into a field, and as it is to be stored.
struct Edit
{
    // The attribute is the key in the store and the field is the name of the widget, which can
    // differ: Keywords is edited in KeywordsEditor. A batch size has the text "1001" and the value
    // 1001.
    std::string attribute;
    std::string field;
    std::string text;
    ZYNDatum value;
    // False for a value that the rules refuse. Such an edit may stand in a field but must never be
    // recorded as committed.
    bool valid = true;
};

/// The edits of one object that a window holds.
struct Draft
{
    std::string id;
    // Keyed by attribute, so typing into a field again replaces the earlier edit, as it does on
    // the screen.
    std::map<std::string, Edit> edits;
};

int NumberFrom(const char* iVariable, int iDefault)
{
    const std::optional<ZYNUnicodeString> text = ZYNGetEnv(iVariable);
    return text ? std::stoi(text->CStr()) : iDefault;
}

bool Mentions(const std::vector<std::string>& iTexts, std::string_view iWords)
{
    return std::ranges::any_of(iTexts, [&](const std::string& iText) { return iText.find(iWords) != iText.npos; });
}

class Endurance : public HostTest, public testing::WithParamInterface<int>
{
protected:
    void Play(int iSteps, bool iOlderFrames = false)
    {
        _older = iOlderFrames;
        // The variable is added to the parameter of the test, and a failure prints the sum. Seed
        // 42 therefore comes back with BRINDLEMARK_SEED=41 in the test with parameter 1, or with
        // 40 in the one with parameter 2.
        const int seed = NumberFrom("BRINDLEMARK_SEED", 0) + GetParam();
        _random.seed(static_cast<unsigned>(seed));
        Start({"--user", "alice", "--select", _selected.c_str(), "--open", "panel"});
        // The expected contents are read once, before the first step. From then on _record changes
        // only through what the screen reports and what the other user writes.
        for (const ZYNString& id : StoredIds())
            _record[id.CStr()] = World::Record(id).values;
        _objectCount = StoredIds().Size();

        // Stops at the first failure, so the end of the journal is the step that caused it. An
        // exception from a helper counts as a failure and ends the loop too.
        for (int step = NumberFrom("BRINDLEMARK_STEPS", iSteps); step > 0 && !HasFailure(); --step)
            EXPECT_NO_THROW(Step());
        // A run that never committed would compare an untouched store and prove nothing.
        EXPECT_GT(_commits, 0);
        RecordProperty("commits", _commits);
        if (HasFailure())
            ADD_FAILURE() << "Seed " << seed << ", after these steps:\n" << _journal;
    }

private:
    using Action = void (Endurance::*)();

    // One step runs in a fixed order: prepare the answer to any question, act, settle the panel's
    // draft, then compare the store. The answer has to be ready first, because a box opened by the
    // action blocks until it gets one.
    void Step()
    {
        // An action is as likely as it is often listed: typing in the panel has 3 of 16 entries,
        // creating has 1.
        static constexpr Action kAtLarge[] = {
            &Endurance::Select,      &Endurance::Select,    &Endurance::TypeInPanel, &Endurance::TypeInPanel,
            &Endurance::TypeInPanel, &Endurance::Commit,    &Endurance::Commit,      &Endurance::SwitchMode,
            &Endurance::Refresh,     &Endurance::Filter,    &Endurance::Paste,       &Endurance::EditList,
            &Endurance::TogglePanel, &Endurance::Interfere, &Endurance::OpenSheet,   &Endurance::Create};
        // While the sheet is open the user can use nothing else, but the other user carries on.
        static constexpr Action kInSheet[] = {&Endurance::TypeInSheet, &Endurance::TypeInSheet,
                                              &Endurance::PressSheetButton, &Endurance::PressSheetButton,
                                              &Endurance::Interfere};

        _boxes.emplace();
        _mayCommit = Roll(2) == 0;
        _boxes->Answer(_mayCommit ? "Yes" : "No");
        _journal += _mayCommit ? "\n(yes) " : "\n(no) ";
        // Taken before the action, so it concerns the object that is being left. For one in the
        // tree the edits may be committed without a yes.
        _mayCommit = _mayCommit || _inTree;

        (this->*(IsOnScreen("PropertySheet") ? Pick(kInSheet) : Pick(kAtLarge)))();
        FollowPanel(TakeMessages());

        EXPECT_EQ(StoredIds().Size(), _objectCount);
        // Every object known from the start is compared, so a write that lands on the wrong object
        // is noticed as well.
        for (const auto& [id, values] : _record)
            EXPECT_EQ(World::Record(id).values, values) << id;
    }

    // The record

    /// The panel's edits are committed if it says so. Otherwise they are still there, or the user was told.
    void FollowPanel(const std::vector<std::string>& iMessages)
    {
        // An edit counts as present only if its object is still selected, its field exists and the
        // text is unchanged. Closing the panel or selecting another object makes this false, and
        // then a message is required.
        const auto isShown = [this](const auto& iEntry) {
            const QWidget* const field = PanelField(iEntry.second.field);
            return _selected == _panel.id && field && TextOf(*field) == iEntry.second.text;
        };
        if (Mentions(iMessages, "were committed")) {
            EXPECT_TRUE(_mayCommit);
            // A report of a commit with nothing to commit is as wrong as a missing one.
            EXPECT_FALSE(_panel.edits.empty());
            Record(_panel);
        } else if (!std::ranges::all_of(_panel.edits, isShown)) {
            EXPECT_FALSE(iMessages.empty()) << "edits were dropped in silence";
            // The user has been told, so the edits are given up and must not be expected in the
            // store later.
            _panel.edits.clear();
        }
    }

    // Moves a draft into the expected contents. The edits are taken out of the draft at the same
    // time, so a later message cannot record them twice.
    void Record(Draft& ioDraft)
    {
        ZYNPLMValues& values = _record[ioDraft.id];
        for (const auto& [attribute, edit] : std::exchange(ioDraft.edits, {})) {
            EXPECT_TRUE(edit.valid) << attribute;
            // After a commit, nobody may still hold a reservation on the object.
            EXPECT_THAT(World::Record(ioDraft.id).reservedBy.CStr(), testing::StrEq(""));
            values[attribute] = edit.value;
            // The mass follows from the volume and is rounded to a milligram. At 0.0010015 m3 and
            // a density of 2700.3, the product 2.70435045 becomes 2.70435.
            if (attribute == "Volume")
                values["Mass"] =
                    std::round(*edit.value.ToReal() * *values["Density"].ToReal() * kMilligramsPerKilogram) /
                    kMilligramsPerKilogram;
        }
        ++_commits;
    }

    // Collects errors and box texts and removes them at the source, so a second call in the same
    // step returns only what came since.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> messages = TakeErrors();
        std::ranges::move(_boxes->TakeTexts(), std::back_inserter(messages));
        // This text announces no problem. Left in, it would pass for the notice that edits were
        // dropped.
        std::erase(messages, "No error remains.");
        for (const std::string& message : messages)
            _journal += " [" + message + "]";
        return messages;
    }

    // The panel

    void Select()
    {
        _inTree = Roll(3) == 0;
        _selected = _inTree ? Pick(kInTree) : Pick(kResults);
        _journal += (_inTree ? "select in the tree " : "select the result ") + _selected;
        _inTree ? Application::SelectInTree(_selected) : Application::SelectResult(_selected);
    }

    // If the field is missing or read-only, the turn is spent on the mode button, so the panel
    // does not stay read-only for long.
    void TypeInPanel()
    {
        const Edit edit = Invent(Pick(kTyped));
        if (QWidget* const field = PanelField(edit.field); field && IsEditable(*field))
            TypeInto(*field, edit, _panel);
        else
            SwitchMode();
    }

    void Commit()
    {
        // Pressing the button is consent in itself, whatever answer was rolled for this step.
        _mayCommit = true;
        // At most one click: the second name is tried only if the first button is absent or
        // disabled.
        ClickInPanel(kCommitAllowed) || ClickInPanel(kCommitRefused);
    }

    void SwitchMode() { ClickInPanel("SwitchEditionButton"); }
    void Refresh() { ClickInPanel("RefreshButton"); }

    void TogglePanel()
    {
        // An open panel is closed in one case out of three, while a closed one is always opened,
        // so most steps find it open.
        if (IsOnScreen(kPanel) && Roll(3) > 0)
            return;
        _journal += "open or close the panel";
        Click(IsOnScreen(kPanel) ? "ClosePanel" : "Attributes");
    }

    void Filter()
    {
        if (!ClickInPanel("FilterButton"))
            return;
        QWidget& box = Find("ImmersiveFilterAttributeBox");
        Click(FindField(Pick(std::array{"Density", "Length", "Supplier"}), &box));
        Click(FindField(Pick(std::array{"OK", "Cancel"}), &box));
    }

    /// Copies the object's attributes, or pastes the batch size that was copied.
    void Paste()
    {
        QWidget* const field = PanelField("BatchSize");
        if (!field || !PanelLabel("Batch size").isEnabled())
            return;
        // Ends any typing first, so the text read below is final. The label is then looked up
        // again, since the event loop has run in between.
        FinishTyping(*field);
        QLabel& label = PanelLabel("Batch size");
        const std::string shown = TextOf(*field);
        // Pasting must make a visible change to be worth recording. If the copy equals the shown
        // or the stored number, the present one is copied instead.
        if (_copied.empty() || _copied == shown || _record[_selected]["BatchSize"] == std::stoi(_copied)) {
            _journal += "copy";
            PickFromContextMenu(label, "Copy attributes");
            _copied = shown;
        } else if (IsEditable(*field)) {
            _journal += "paste " + _copied;
            PickFromContextMenu(label, "Paste this attribute");
            Note({"BatchSize", "BatchSize", _copied, std::stoi(_copied)}, _panel);
            // Emptying the copy here makes the next turn copy afresh.
            EXPECT_EQ(TextOf(*PanelField("BatchSize")), std::exchange(_copied, {}));
        }
    }

    void EditList()
    {
        // An editable Name serves as the sign that the panel is in edit mode.
        const QWidget* const name = PanelField("Name");
        if (!name || !IsEditable(*name) || !ClickInPanel("KeywordsButton"))
            return;
        const std::string word = "word " + std::to_string(++_serial);
        QWidget& dialog = *Find("_AddPB").window();
        Click("_RemoveAllPB");
        Click("_AddPB");
        int row = 1; // those that were removed keep their numbers
        // If three words were removed, the rows #1 to #3 are gone from the screen and the new one
        // is #4.
        while (row < kMostListRows && !IsOnScreen("#" + std::to_string(row)))
            ++row;
        Type("#" + std::to_string(row), word);

        const bool validated = Roll(3) > 0;
        _journal += validated ? " OK " + word : " Cancel";
        Click(FindField(validated ? "OK" : "Cancel", &dialog));
        // Only OK makes this an edit of the panel; after Cancel the draft stays as it was. The
        // field shows the list with a semicolon after the word.
        if (validated)
            Note({"Keywords", "KeywordsEditor", word + ";", ZYNDatumList{word.c_str()}}, _panel);
    }

    // The sheet

    void OpenSheet()
    {
        // The sheet is opened for an object chosen from the results only.
        if (_inTree)
            return;
        _journal += "open the sheet";
        _sheet = {};
        Click("OpenProperty");
    }

    void TypeInSheet()
    {
        const Edit edit = Invent(_older ? Pick(kTypedInOlderFrames) : Pick(kTyped));
        if (QWidget& field = SheetField(Classic(edit.field)); IsEditable(field))
            TypeInto(field, edit, _sheet);
    }

    /// Unless it is cancelled, the sheet has stored its edits or said why not.
    void PressSheetButton()
    {
        const std::string button = Pick(std::array{"OK", "Apply", "Cancel"});
        _journal += button + " in the sheet";
        PressInSheet(button);

        // Taken here, these messages no longer reach FollowPanel, which would otherwise apply them
        // to the panel's draft.
        const std::vector<std::string> messages = TakeMessages();
        if (button == "Cancel")
            return;
        // Silence means that everything was stored. Record then empties the draft, so the loop
        // below has work only after a refusal, when the sheet must still be open with the typed
        // texts.
        if (messages.empty() && !_sheet.edits.empty())
            Record(_sheet);
        for (const auto& [attribute, edit] : _sheet.edits)
            EXPECT_EQ(TextOf(SheetField(Classic(edit.field))), edit.text);
    }

    // The rest

    void Create()
    {
        if (Roll(4) > 0)
            return;
        Click("New");
        Choose("NewType", "Part");
        QWidget& dialog = Find("NewObjectDialog");
        const std::string name = "New " + std::to_string(++_serial);
        Type(FindField(Classic("Name"), &dialog), name);

        const bool validated = Roll(2) == 0;
        _journal += (validated ? "create " : "give up ") + name;
        Click(FindField(validated ? "OK" : "Cancel", &dialog));
        if (validated) {
            // The expected count rises here, so the check at the end of the step already includes
            // the new object. Its values are not added to _record.
            ASSERT_EQ(StoredIds().Size(), ++_objectCount);
            // The list counts from 1, so the index equal to the count is the last entry, where the
            // new object is expected.
            EXPECT_EQ(World::Stored(StoredIds()[_objectCount], "Name"), name.c_str());
            // Puts the selection back on a known result, so that _selected and the screen agree
            // again.
            _selected = "pawl";
            _inTree = false;
            Application::SelectResult(_selected);
        }
    }

    void Interfere()
    {
        // Half of the time the selected object is the target, since that is where the two users
        // get in each other's way.
        const std::string id = Roll(2) == 0 ? _selected : Pick(kResults);
        const ZYNUnicodeString holder = World::Record(id).reservedBy;
        // What the user has reserved, the other one cannot touch, so the turn passes.
        if (!holder.IsEmpty() && holder != World::kOtherUser)
            return;

        // An object that the other user holds is released. A free one is reserved in one case out
        // of three and written otherwise.
        if (!holder.IsEmpty() || Roll(3) == 0) {
            _journal += (holder.IsEmpty() ? "bob reserves " : "bob releases ") + id;
            World::ReserveAsOther(id, holder.IsEmpty());
        } else {
            _journal += "bob writes " + id;
            // The record is changed along with the store, so a foreign write is expected and must
            // survive the user's later commits of other attributes.
            _record[id]["BatchSize"] = ++_serial;
            World::WriteAsOther(id, {{"BatchSize", _serial}});
        }
    }

    // Hands and dice

    /// A value that no attribute has had yet or, now and then, one that the rules refuse.
    Edit Invent(Typed iAttribute)
    {
        const std::string number = std::to_string(++_serial);
        switch (iAttribute) {
        case Typed::Name:
            // An empty name is the one value that is refused. The accented letter checks that text
            // keeps its encoding on the way to the store.
            return Roll(6) == 0 ? Edit{"Name", "Name", "", "", false}
                                : Edit{"Name", "Name", "Pièce " + number, ("Pièce " + number).c_str()};
        case Typed::BatchSize: return {"BatchSize", "BatchSize", number, _serial};
        case Typed::SafetyFactor: return {"SafetyFactor", "SafetyFactor", number + ".25", _serial + 0.25};
        // The user types cubic centimetres and the store holds cubic metres: "1001.5 cm3" is
        // expected as 0.0010015.
        default: return {"Volume", "Volume", number + ".5 cm3", (_serial + 0.5) / kCubicCentimetresPerCubicMetre};
        }
    }

    /// Half of the edits are left unfinished.
    void TypeInto(QWidget& ioField, const Edit& iEdit, Draft& ioDraft)
    {
        // An unfinished edit still has the cursor in its field, so whatever action comes next has
        // to cope with it.
        const bool finished = Roll(2) == 0;
        _journal += (finished ? "enter " : "type ") + iEdit.attribute + " = " + iEdit.text;
        finished ? Enter(ioField, iEdit.text) : Type(ioField, iEdit.text);
        Note(iEdit, ioDraft);
    }

    void Note(const Edit& iEdit, Draft& ioDraft) const
    {
        ioDraft.id = _selected;
        ioDraft.edits[iEdit.attribute] = iEdit;
    }

    static void FinishTyping(QWidget& ioField)
    {
        // The focus is set first because clearFocus has no effect on a widget that does not have
        // it.
        Focus(ioField);
        ioField.clearFocus();
        RunUntilIdle();
    }

    // Gives null if the panel is closed or has no such widget, so that an action can pass. It
    // serves for buttons as well as for fields.
    static QWidget* PanelField(const std::string& iName)
    {
        const QWidget* const panel = TryFind(kPanel);
        return panel && TryFind(iName, panel) ? &FindField(iName, panel) : nullptr;
    }

    static QLabel& PanelLabel(std::string_view iText)
    {
        for (QLabel* const label : Find(kPanel).findChildren<QLabel*>())
            if (label->isVisible() && TextOf(*label) == iText)
                return *label;
        // The exception is caught in Play and fails the step.
        throw std::runtime_error("the panel has no label " + std::string(iText));
    }

    // Returns false without a click if the button is absent or disabled. The journal names it only
    // when it was really pressed.
    bool ClickInPanel(const std::string& iName)
    {
        QWidget* const button = PanelField(iName);
        if (!button || !button->isEnabled())
            return false;
        _journal += iName;
        Click(*button);
        return true;
    }

    /// The field's name in the classic toolkit.
    std::string Classic(const std::string& iField) const
    {
        // With the older frames Name becomes zoneName. Otherwise Volume alone has a special name,
        // and the rest keep theirs.
        return _older ? "zone" + iField : iField == "Volume" ? "ZYNPLMDlgDimensionParamFrameVolumeParamFrame" : iField;
    }

    static ZYNListValZYNString StoredIds() { return World::Session().GetStore().ListObjects().Require(); }

    // Gives 0 to iSides - 1. The remainder is taken from the generator directly, because the
    // standard distributions may differ between libraries and a seed would then not replay the
    // same steps.
    int Roll(int iSides) { return static_cast<int>(_random() % static_cast<unsigned>(iSides)); }
    template <class Choices>
    std::ranges::range_value_t<Choices> Pick(const Choices& iChoices)
    {
        return iChoices[_random() % std::size(iChoices)];
    }

    std::mt19937 _random;
    std::string _journal;
    std::optional<BlockingBoxes> _boxes;
    bool _older = false;
    // Raised before each use, so the first number is 1001 and none comes twice within a run.
    int _serial = 1000;

    std::map<std::string, ZYNPLMValues> _record;
    int _objectCount = 0;
    int _commits = 0;

    // Must match the object that Play selects on the command line.
    std::string _selected = "pawl";
    bool _inTree = false;
    bool _mayCommit = false; // the user asks for it, or works in the session
    std::string _copied;
    Draft _panel;
    Draft _sheet;
};

INSTANTIATE_TEST_SUITE_P(Seeds, Endurance, testing::Values(1, 2, 3));

} // namespace

TEST_P(Endurance, TheStoreHoldsWhatWasCommittedAndNothingElse)
{
    Play(500);
}

TEST_P(Endurance, AlsoWithTheOlderFrames)
{
    // The switches go before Play, which starts the application. The flag passed to Play has to
    // agree with them, as it decides which field names are looked for.
    WITH_SWITCHES("DEACTIVATE_PROPERTIES_ADAPTOR=1", "ForceOldAttributeEdition=1", "CustoLayoutPath=/nonexistent");
    Play(300, /*iOlderFrames=*/true);
}

TEST_P(Endurance, AlsoUnderADecimalComma)
{
    WITH_SWITCHES("LOCPATH=" BRINDLEMARK_LOCALES, "LC_ALL=de_DE.UTF-8");
    Play(200);
    // Confirms that the comma was in force during the run; without the locale the test would only
    // repeat the first one. The numbers are still typed with a point.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}
