#pragma once

#include "classic_frames/ZYNPLMDlgAttributeFrame.h"
#include "tests/support/Application.h"

#include <gmock/gmock.h>

/// A window for attribute rows, and a journal of what happens to the objects that they edit.
class RowTest : public ApplicationTest
{
protected:
    RowTest();

    /// An object of a type of its own, whose one attribute is "Value" unless it has another name.
    ZYNIInstance_var NewObject(ZYNAttributeDefinition iAttribute, const ZYNDatum& iValue = {});
    /// Declares the events of a proxy on the object, and has the journal follow it.
    ZYNIInstance_var Watch(const ZYNIInstance_var& iObject);

    /// Adds the row of an attribute of `_object` to the window.
    ZYNPLMDlgAttributeFrame& AddRow(const char* iAttribute = "Value", const char* iMode = EditMode::kEdition,
                                    ZYNDlgStyle iStyle = ZYNDlgStyle::None);
    /// Makes a new object the `_object`, and its row the only one.
    ZYNPLMDlgAttributeFrame& Show(const ZYNAttributeDefinition& iAttribute, const ZYNDatum& iValue = {},
                                  ZYNDlgStyle iStyle = ZYNDlgStyle::None);
    void RemoveRows();

    ZYNIQynParm& Parameter(std::string_view iAttribute = "Value") const { return *_object->GetValue(iAttribute); }
    ZYNDatum Value(std::string_view iAttribute = "Value") const { return Parameter(iAttribute).Content(); }
    /// As business logic would.
    void SetElsewhere(const ZYNDatum& iValue, std::string_view iAttribute = "Value");

    /// Since the last call: "Value=3" for each write of an attribute that is not internal, and the name of each event.
    std::vector<std::string> TakeJournal();
    /// The writes alone.
    std::vector<std::string> TakeWrites();

    ZYNDlgDialog* _window;
    ZYNDlgFrame* _page;
    ZYNIInstance_var _object;

private:
    class Journal;
    ZYNHandle<ZYNIInstanceListener> _journal;
    std::vector<std::string> _entries;
};
