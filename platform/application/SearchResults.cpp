#include "platform/application/SearchResults.h"

#include "platform/dialogs/List.h"
#include "platform/modeler/Module.h"

ZYNUnicodeString ZYNShowInCell(const ZYNIInstance& iObject, std::string_view iAttribute)
{
    const ZYNIQynParm_var value = iObject.GetValue(iAttribute);
    if (!value)
        return {};
    const ZYNListValZYNUnicodeString labels = iObject.FindAttribute(iAttribute)->TranslateValues({value->AsString()});
    const ZYNUnicodeString text = labels.IsEmpty() ? value->Show() : labels[1];
    return std::string_view(text).substr(0, std::string_view(text).find('\n'));
}

namespace {

class ZYNImmQELSearchFrameResults final : public ZYNIImmQELSearchFrameResults, public ZYNEventSubscriber
{
    ZYN_DECLARE_CLASS(ZYNImmQELSearchFrameResults, ZYNBaseUnknown);

    ZYNDialog& BuildListFrame(ZYNDialog* iParent, int iOptions, ZYNSize iSize) override
    {
        const bool multiple = (iOptions & kMultipleSelection) != 0;
        _list = new ZYNDlgList(iParent, "Results", multiple ? ZYNDlgStyle::MultipleSelection : ZYNDlgStyle::None);
        _list->SetPreferredSize(iSize.width, iSize.height);
        AddCallback(_list->GetCallbackManager(), ZYNDlgList::kSelected, [this] { _onSelection(); });
        return *_list;
    }

    void SetSelectionCallback(std::function<void()> iCallback) override { _onSelection = std::move(iCallback); }

    void SetColumns(const ZYNListValZYNString& iAttributes, const ZYNListValZYNUnicodeString& iTitles) override
    {
        _attributes = iAttributes;
        _list->SetColumnTitles(iTitles);
    }

    void SetContent(const ZYNListValZYNBaseUnknown_var& iObjects) override
    {
        _objects = iObjects;
        _list->ClearLines();
        for (const ZYNBaseUnknown_var& object : _objects) {
            const auto instance = As<ZYNIInstance>(object);
            ZYNListValZYNUnicodeString cells;
            for (const ZYNString& attribute : _attributes)
                cells.Append(instance ? ZYNShowInCell(*instance, attribute) : ZYNUnicodeString());
            _list->AddLine(cells, instance ? instance->Type()->GetIcon() : ZYNUnicodeString());
        }
    }

    void SelectObjects(const ZYNListValZYNBaseUnknown_var& iObjects, ZYNDlgAnnounce iAnnounce) override
    {
        ZYNRawCollint lines;
        for (const ZYNBaseUnknown_var& object : iObjects)
            if (const int position = _objects.Locate(object))
                lines.Append(position - 1);
        _list->SetSelectedLines(lines, iAnnounce);
    }

    ZYNListValZYNBaseUnknown_var GetSelectedObjects() const override
    {
        ZYNListValZYNBaseUnknown_var selected;
        for (const int line : _list->GetSelectedLines())
            selected.Append(_objects[line + 1]);
        return selected;
    }

private:
    ZYNHandle<ZYNDlgList> _list;
    ZYNListValZYNString _attributes;
    ZYNListValZYNBaseUnknown_var _objects;
    std::function<void()> _onSelection = [] {};
};

constexpr ZYNRegistrationEntry kTable[] = {
    ZYNEntry::Component{ZYNIImmQELSearchFrameResults::kComponentName, &ZYNEntry::New<ZYNImmQELSearchFrameResults>},
};

const ZYNModule kModule("ZYNImmQELSearch", kTable);

} // namespace
