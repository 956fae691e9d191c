#pragma once

#include "classic_frames/FieldHelp.h"
#include "core/EditMode.h"
#include "core/editing/EditedAttribute.h"
#include "core/editing/NotStored.h"

#include "platform/dialogs/Editors.h"
#include "platform/dialogs/Frames.h"

class ZYNPLMDlgAttributeFrame;

/// The value part of an attribute row. What every typed editor frame does alike is here: its name, its writability,
/// where its authorized values come from, and how it keeps in step with the attribute. A frame says how it builds its
/// widgets, shows the value in them and reads the user's edit from them.
///
/// Whatever becomes of an edit, the frame then shows what is stored.
class TypedFrame : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(TypedFrame, ZYNDlgFrame);

    /// What the row tells its editor.
    struct Setup
    {
        ZYNPLMDlgAttributeFrame& row;
        ZYNIInstance_var object;
        ZYNAttributeInfos infos;
        /// `ReadOnly` and `Compact` count.
        ZYNDlgStyle style = ZYNDlgStyle::None;
        ModeCode mode = ModeCode::None;
        /// The type that declares the attribute; empty for the object's own.
        ZYNIType_var type;
        /// For a list's element, the attribute whose values it offers.
        ZYNIInstance_var valuesSource;
        std::optional<ZYNUnicodeString> sourceName;
    };

protected:
    TypedFrame(const char* iClassName, const Setup& iSetup);

    /// Ends a frame's constructor: builds, shows the value and follows it. Without an object the frame stays empty.
    void Start();
    /// Replaces the widgets. An unfinished edit goes with the old ones.
    void Rebuild();

    virtual void BuildWidgets() = 0;
    /// Puts the stored value into the widgets. It never writes.
    virtual void Show() = 0;
    /// `Show`, unless there is no value to show.
    ZYNStatus Refresh();
    virtual void OnValueChangeCB();

    /// Creates a widget in the frame's one cell.
    template <class Widget, class... Arguments>
    Widget* Add(const ZYNString& iName, Arguments&&... iArguments)
    {
        auto* const widget = new Widget(this, iName, std::forward<Arguments>(iArguments)...);
        widget->PlaceAt(0, 0);
        return widget;
    }
    /// A combo of these lines, which its short help lists after the first line and the heading of that key.
    ZYNDlgCombo* AddListingCombo(ZYNDlgStyle iStyle, const ZYNListValZYNUnicodeString& iLines,
                                 const ZYNUnicodeString& iFirstLine, std::string_view iHeadingKey);

    /// What a field does with a typed text that it refused: it tells the user that the text, meant as that kind
    /// of value, was not stored.
    ZYNDlgRefusal::Callback RefusalNotice(Typed iMeant);

    /// Has each such event of the widget handled as a finished edit.
    template <class Frame>
    void OnEdit(ZYNDialog* iWidget, ZYNEvent iEvent, void (Frame::*iWrite)())
    {
        AddAnalyseNotificationCB(iWidget, iEvent, [this, iWrite] {
            (static_cast<Frame*>(this)->*iWrite)();
            Refresh();
        });
    }

    ZYNPLMDlgAttributeFrame& Row() const { return _setup.row; }
    EditedAttribute& Attribute() { return _attribute; }
    const EditedAttribute& Attribute() const { return _attribute; }
    const ZYNUnicodeString& Name() const { return _attribute.Name(); }
    ModeCode Mode() const { return _setup.mode; }

    bool IsCompact() const { return Has(_setup.style, ZYNDlgStyle::Compact); }
    bool IsReadOnlyStyle() const { return Has(_setup.style, ZYNDlgStyle::ReadOnly); }
    bool IsWritable() const;

    /// False for an attribute that is shown as an empty field. An element of a list always counts as valuated.
    bool IsValuated() const { return HasSourceName() || _attribute.IsValuated(); }
    /// Writes a typed number. An emptied field stands for zero, but gives no value to an attribute that has none.
    void WriteNumber(const ZYNUnicodeString& iText) const;

    bool HasSourceName() const { return _setup.sourceName.has_value(); }
    /// The description of the values source's attribute, or else of this one.
    std::optional<ZYNAttributeInfos> FindSourceInfos() const;
    ZYNAuthorizedValues<ZYNUnicodeString> AuthorizedTexts() const;
    ZYNAuthorizedValues<double> AuthorizedNumbers() const;
    /// Gives a list's new element its first value, as no user's edit.
    void FillNewElement(const ZYNDatum& iValue) const;

private:
    const ZYNIInstance_var& Source() const { return _setup.valuesSource ? _setup.valuesSource : _setup.object; }
    ZYNUnicodeString SourceName() const;
    ZYNMask Mask() const { return MaskOf(_setup.mode); }

    Setup _setup;
    EditedAttribute _attribute;
};
