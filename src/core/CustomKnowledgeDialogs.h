#pragma once

#include "platform/knowledge/Instance.h"

/// The knowledge dialogs that take the place of the object's attribute pages in a `DialogContext`. There are none
/// unless "QYN_CUSTOM_PLMEDITOR" is set and at least two are declared.
ZYNListValZYNBaseUnknown_var ListCustomKnowledgeDialogs(const ZYNIInstance_var& iObject, std::string_view iContext);

/// The title of one of them; empty when its catalog has none.
ZYNUnicodeString TitleOfKnowledgeDialog(const ZYNBaseUnknown_var& iDialog);
