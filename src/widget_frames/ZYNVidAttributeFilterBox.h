#pragma once

#include "core/Export.h"
#include "widget_frames/FilterSide.h"

#include "platform/widgets/Windows.h"

/// A window in which the user chooses which attributes of some references and instances are hidden and, when that is
/// enabled, in which order they come. OK stores the choice for their types; either button ends the box.
class ZYN_EXPORT ZYNVidAttributeFilterBox : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNVidAttributeFilterBox, ZYNCommand);

    ZYNVidAttributeFilterBox();

    // Options, to be set before the box is built

    /// Another repository for the choice; a kind of preference; and entries that come before the attributes of each
    /// object, by their names and display names. A null list stays as it is.
    ZYNStatus SetPreference(const ZYNString& iRepository, const ZYNString& iKind,
                            const ZYNListValZYNUnicodeString* iReferenceNames,
                            const ZYNListValZYNUnicodeString* iReferenceDisplayNames,
                            const ZYNListValZYNUnicodeString* iInstanceNames,
                            const ZYNListValZYNUnicodeString* iInstanceDisplayNames);
    ZYNStatus EnableReordering();

    /// Builds the window and shows it. It does nothing without references, without a viewer, or a second time.
    void BuildBox(const ZYNListValZYNIInstance_var& iReferences, const ZYNListValZYNIInstance_var& iInstances,
                  bool iWithExtensions);

    /// Fails without a window.
    ZYNStatus SetExtractedFlag(bool iExtracted);
    /// What the window announces its closing with; nothing without a window.
    std::optional<ZYNEvent> GetCloseNotification() const;
    /// Announced by the box as it ends: the time to build pages again.
    static ZYNStatus GetEventToRefresh(ZYNEvent& oEvent);

    /// The names that are stored as hidden for the object's type alone.
    ZYNStatus GetHiddenAttributes(const ZYNIInstance_var& iObject, ZYNListValZYNString& oNames) const;
    /// Appends, in stored form, what is hidden until the user has chosen: for the kind "IdentificationAttributes"
    /// all but the object's alias and description, else nothing.
    ZYNStatus GetDefaultPreference(const ZYNIInstance_var& iObject, ZYNUnicodeString& ioDefault,
                                   bool iInstanceSide) const;

private:
    struct Side
    {
        FilterSide rows;
        ZYNListValZYNUnicodeString extraNames;
        ZYNListValZYNUnicodeString extraDisplayNames;
        ZYNUnicodeString key;
    };

    static FilterSide::Entries GetListOfAttributes(const ZYNIInstance_var& iObject, const Side& iSide,
                                                   bool iWithExtensions);
    void BuildTopFrame(ZYNVidLayGrid& ioGlobalFrame);
    static ZYNVidLayGrid& BuildListFrame(ZYNVidLayGrid& ioGlobalFrame);
    /// Gives the number of its rows.
    int BuildSide(Side& ioSide, const ZYNListValZYNIInstance_var& iObjects, bool iWithExtensions, ZYNVidLayGrid& ioList,
                  int iFirstRow);
    void BuildWindow(ZYNVidLayGrid& ioContent);

    ZYNStatus Move(const ZYNVidCtlButton* iButton, bool iUp);
    void OnUP(const ZYNVidCtlButton* iButton) { Move(iButton, true); }
    void OnDown(const ZYNVidCtlButton* iButton) { Move(iButton, false); }
    void OnResetOrder();
    void OnApplyToAll();
    void OKButtonClickedCB() { OnCloseCB(); }
    void CancelButtonClickedCB() { OnCancelCB(); }
    void OnCloseCB();
    void OnCancelCB();
    void OnEnd();

    void ReadDialogBoxPreference();
    void WriteDialogBoxPreference();

    ZYNString _repository = DisplayPreferences::kHiddenAttributes;
    ZYNString _kind;
    bool _reordering = false;
    Side _references{{"", "DisplayName"}};
    Side _instances{{"##_", "SecondDisplayName"}};
    ZYNVidFraDialog* _window = nullptr;
    ZYNVidCtlCheckBox* _applyToAll = nullptr;
};

extern "C" ZYN_EXPORT ZYNCommand* fctCreateZYNVidAttributeFilterBox();
