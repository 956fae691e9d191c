#pragma once

#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/WidgetWindow.h"

#include "platform/application/EditAttributeServices.h"

#include <gmock/gmock.h>

/// The widget-toolkit page of one proxy at a time, and what was written to that proxy while it was shown.
class RowsFixture : public ApplicationTest
{
protected:
    /// The proxy of a stored object, with its extensions, as the properties panel has it.
    ZYNIInstance_var ProxyOf(std::string_view iId)
    {
        ZYNIInstance_var proxy;
        EXPECT_EQ(ZYNPLMFrameServices::GenerateProxyFromComponent(Navigate(iId), ModeCode::Edition, proxy,
                                                                  InOut(_listener), nullptr, true, true, true, true),
                  S_OK);
        return proxy;
    }

    /// The proxy of an object of a new type with these attributes.
    ZYNIInstance_var Sample(ZYNList<ZYNAttributeDefinition> iAttributes, ZYNPLMValues iValues = {})
    {
        const ZYNString name = "Sample" + ZYNUnicodeString::BuildFromNum(++_samples);
        Define({.name = name, .attributes = std::move(iAttributes)});
        return ProxyOf(Create({.id = name, .type = name, .values = std::move(iValues)}));
    }

    /// Replaces the page.
    void Show(const ZYNIInstance_var& iProxy, const char* iMode = EditMode::kEdition)
    {
        if (_page)
            _page->Destroy();
        _proxy = iProxy;
        _writes = Make<WriteRecorder>();
        _proxy->AddListener(_writes);
        _page = ZYNPLMEditAttributeServices::EditVidPLMObject(_grid, {_proxy}, iMode, 1, {}, /*iWithExtensions=*/true);
        ASSERT_NE(_page, nullptr);
        _grid->SetConstraints(_page, {});
        RunUntilIdle();
    }

    ZYNIQynParm& Parameter(std::string_view iAttribute) const { return *_proxy->GetValue(iAttribute); }
    ZYNDatum Value(std::string_view iAttribute) const { return Parameter(iAttribute).Content(); }

    /// As business logic would, behind the row's back.
    void ChangeElsewhere(std::string_view iAttribute, const ZYNDatum& iValue)
    {
        ASSERT_EQ(_proxy->SetContent(iAttribute, iValue), S_OK);
        TakeWrites();
    }

    /// The attributes written since the last call, even if with the value that they had; no internal ones.
    std::vector<std::string> TakeWrites() { return std::exchange(_writes->names, {}); }

    static void Forbid(const ZYNIInstance_var& ioProxy)
    {
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, ZYNUnicodeString(Reason::kLockUser), ioProxy);
    }

    BlockingBoxes _boxes;
    ZYNHandle<ZYNPLMProxyListener> _listener;
    ZYNIInstance_var _proxy;
    ZYNVidLayGrid* _grid = OpenWidgetWindow();

private:
    struct WriteRecorder final : ZYNIInstanceListener
    {
        ZYNStatus AttributeChanged(const ZYNIInstance_var&, const ZYNUnicodeString& iName,
                                   const ZYNIValue_var&) override
        {
            if (!Internal::IsInternal(iName))
                names.emplace_back(iName.View());
            return S_OK;
        }

        std::vector<std::string> names;
    };

    ZYNVidWidget* _page = nullptr;
    ZYNHandle<WriteRecorder> _writes;
    int _samples = 0;
};
