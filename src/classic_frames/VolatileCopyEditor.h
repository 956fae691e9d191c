#pragma once

#include "core/editing/EditedAttribute.h"

#include "platform/application/ParameterEditor.h"

/// The application's parameter editor on a volatile copy of a real or a dimension. The copy keeps the editor from
/// writing the attribute itself, which would not count as an edit of its row.
class VolatileCopyEditor final : public ZYNEventSubscriber
{
public:
    struct Settings
    {
        ZYNUnicodeString parameterName;
        ZYNParameterEditorOptions options;
        bool writable = true;
        /// The only values on offer, in base units.
        ZYNRawColldouble authorized;
        ZYNIQynUnit_var unit;
        /// What is done with a typed text that is no value.
        ZYNDlgRefusal::Callback refusal;
    };

    /// Fills the frame's one cell; without an application frame, with nothing. The attribute is the frame's.
    VolatileCopyEditor(ZYNDialog& ioFrame, const EditedAttribute& iAttribute, const Settings& iSettings);

    /// Shows the attribute's value.
    void Show();

private:
    void OnModifyCB();

    const EditedAttribute& _attribute;
    ZYNIQynParm_var _copy;
    bool _showing = false;
};
