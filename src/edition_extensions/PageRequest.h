#pragma once

#include "core/EditMode.h"

#include "platform/knowledge/Instance.h"

class ZYNIPLMEditAttribute;

/// What the pages of one object are built for.
struct PageRequest
{
    /// Builds the rows.
    ZYNIPLMEditAttribute& extension;
    ZYNIInstance_var object;
    ZYNString mode;
    /// Empty unless the caller chose a type, such as one of the object's extension types.
    ZYNIType_var givenType;

    ZYNIType_var Type() const { return givenType ? givenType : object->Type(); }

    bool IsCreation() const { return mode == EditMode::kCreation; }
    bool IsEdition() const { return mode == EditMode::kEdition; }
    bool IsLive() const { return mode == EditMode::kEditionLive; }
};

/// The text of a title in the type's layout: its translation, or else the key itself.
ZYNUnicodeString TranslateTitle(const ZYNIType_var& iType, const ZYNUnicodeString& iKey);
