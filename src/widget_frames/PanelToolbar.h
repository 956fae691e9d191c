#pragma once

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Layouts.h"

/// A text of the properties panel, by its key without the panel's name, with its parameters filled in.
ZYNUnicodeString PanelMessage(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters = {});

/// The four buttons of the properties panel. While objects are shown, the commit button is their status light.
class PanelToolbar final : public ZYNVidLayGrid
{
public:
    explicit PanelToolbar(ZYNCommand* iFather);

    ZYNVidCtlButton* RefreshButton() const { return _pRefreshButton; }
    ZYNVidCtlButton* FilterButton() const { return _pFilterButton; }
    ZYNVidCtlButton* SwitchButton() const { return _pSwitchButton; }
    ZYNVidCtlButton* CommitButton() const { return _pCommitButton; }

    /// As for a new display: nothing is stale and nothing is to commit. Without objects no button shows.
    void Reset(bool iWithObjects);
    /// Offers the other mode. In "Browse" there is no commit button.
    void ShowMode(bool iEdition);
    /// What is shown has changed elsewhere: asks for a refresh, and refuses to commit until then.
    void MarkStale();

    bool IsCommitRefused() const;

private:
    ZYNVidCtlButton* AddButton(const char* iName, int iColumn);

    ZYNVidCtlButton* _pRefreshButton;
    ZYNVidCtlButton* _pFilterButton;
    ZYNVidCtlButton* _pSwitchButton;
    ZYNVidCtlButton* _pCommitButton;
};
