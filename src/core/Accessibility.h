#pragma once

#include "platform/plm/Component.h"

/// The value of `Internal::kAccessibility` for the proxy of a component: empty when the object may be edited.
/// The reasons that lie in the object's place are all given; of the others, only the first that applies.
ZYNUnicodeString ReasonsNotToEdit(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& iProxy,
                                  bool iNotInSession);

/// Whether that is the name of a user other than the current one, whatever its case. An empty name is nobody's.
bool IsAnotherUser(const ZYNUnicodeString& iUser);
/// Whether the proxy says that a user other than the current one has reserved the component.
bool IsReservedByAnotherUser(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& iProxy);
