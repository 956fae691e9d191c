/*
 * Puts attribute rows on a page in a window and records what the object behind them reports. Show
 * clears the old rows, has NewObject make an object of a newly defined type, and adds one row for
 * it. The journal attached by Watch fills a list of strings, which tests take and thereby empty.
 */
#include "tests/classic_frames/RowFixture.h"

#include "core/Proxy.h"

// Holds a reference to the fixture's list, which must outlive it. Values are entered as
// "Name=value" and events by name alone, which is how TakeWrites tells them apart.
class RowTest::Journal final : public ZYNIInstanceListener
{
public:
    explicit Journal(std::vector<std::string>& oEntries) : _entries(oEntries) {}

private:
    ZYNStatus AttributeChanged(const ZYNIInstance_var&, const ZYNUnicodeString& iName,
                               const ZYNIValue_var& iValue) override
    {
        if (!Internal::IsInternal(iName))
            _entries.emplace_back((iName + "=" + iValue->AsString()).View());
        return S_OK;
    }

    ZYNStatus SpecificEvent(const ZYNIInstance_var&, const ZYNBaseUnknown_var& iEvent,
                            const ZYNListValZYNBaseUnknown_var&) override
    {
        _entries.emplace_back(As<ZYNIQynSignature>(iEvent)->Name().View());
        return S_OK;
    }

    std::vector<std::string>& _entries;
};

RowTest::RowTest()
    : _window(new ZYNDlgDialog(ZYNGetMainWindow(), "Rows", ZYNDlgStyle::None)),
      _page(new ZYNDlgFrame(_window, "Page", ZYNDlgStyle::PlainFrame)),
      _journal(Make<Journal>(_entries))
{
    _window->SetRectDimensions({0, 0, 480, 480});
    _window->SetShown(true);
}

ZYNIInstance_var RowTest::NewObject(ZYNAttributeDefinition iAttribute, const ZYNDatum& iValue)
{
    if (iAttribute.name.IsEmpty())
        iAttribute.name = "Value";
    // The number of known types serves as a suffix, so each call defines a new name: with 12 types
    // the name is Type12, then Type13.
    const int typeCount = ZYNGlobalFunctions::GetTypeDictionary().ListTypes().Size();
    const auto object = Make<ZYNIInstance>(
        Define({.name = "Type" + ZYNUnicodeString::BuildFromNum(typeCount), .attributes = {iAttribute}}));
    // Set before Watch, so the starting value does not enter the journal.
    EXPECT_EQ(object->SetContent(iAttribute.name, iValue), S_OK);
    return Watch(object);
}

ZYNIInstance_var RowTest::Watch(const ZYNIInstance_var& iObject)
{
    DeclareEvents(iObject,
                  {Event::CheckAttributesModification, Event::DisplayAttributesErrors, Event::InitializeProxy});
    iObject->AddListener(_journal);
    return iObject;
}

ZYNPLMDlgAttributeFrame& RowTest::AddRow(const char* iAttribute, const char* iMode, ZYNDlgStyle iStyle)
{
    auto* const row = new ZYNPLMDlgAttributeFrame(_page, _object, iAttribute, iMode, iStyle);
    ZYNUnicodeString displayName;
    EXPECT_EQ(row->BuildFromAttributeName(displayName), S_OK);
    RunUntilIdle();
    return *row;
}

ZYNPLMDlgAttributeFrame& RowTest::Show(const ZYNAttributeDefinition& iAttribute, const ZYNDatum& iValue,
                                       ZYNDlgStyle iStyle)
{
    RemoveRows();
    _object = NewObject(iAttribute, iValue);
    return AddRow(iAttribute.name.IsEmpty() ? "Value" : iAttribute.name.CStr(), EditMode::kEdition, iStyle);
}

void RowTest::RemoveRows()
{
    for (ZYNDialog* const row : _page->GetChildWidgets())
        row->Destroy();
    // Cleared last, so that anything reported while the rows are destroyed is dropped too.
    _entries.clear();
}

void RowTest::SetElsewhere(const ZYNDatum& iValue, std::string_view iAttribute)
{
    // Writes to the object directly, past the row, then waits for the row to catch up.
    EXPECT_EQ(_object->SetContent(iAttribute, iValue), S_OK);
    RunUntilIdle();
}

std::vector<std::string> RowTest::TakeJournal()
{
    return std::exchange(_entries, {});
}

std::vector<std::string> RowTest::TakeWrites()
{
    std::vector<std::string> writes = TakeJournal();
    // Events have no equals sign and are dropped; as the journal is already emptied, they cannot
    // be read afterwards.
    std::erase_if(writes, [](const std::string& iEntry) { return iEntry.find('=') == iEntry.npos; });
    return writes;
}
