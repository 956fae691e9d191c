#pragma once

#include "core/InternalAttributes.h"

#include "platform/knowledge/Instance.h"
#include "platform/plm/Identity.h"

#include <initializer_list>
#include <optional>

// A proxy is a volatile instance that stands for a PLM object, or for one being created, while its attributes are
// shown and edited. Here is what all its users do with it. Each function takes an empty handle as a proxy that has
// no attribute and no event.

/// The business-logic events that are run on a proxy and answered by its listener.
enum class Event {
    CheckAttributesModification,
    AttributesFinalize,
    DisplayAttributesErrors,
    InitializeProxy, ///< Takes the proxy that this one is being created from.
    UpdateStatusUI,  ///< Takes the dialog that becomes a status light.
    CommitProxy,     ///< Takes the components to write into.
    GetErrors,       ///< Takes the collector to fill.
    CommitSuccessFul,
};

/// The event that a function of that name is, if any.
std::optional<Event> EventNamed(std::string_view iName);

/// Declares on the proxy's type those of the events that it lacks; every later proxy of that type finds them.
void DeclareEvents(const ZYNIInstance_var& iProxy, std::initializer_list<Event> iEvents);
/// The function that the event is for the proxy's type; empty when it was never declared.
ZYNIQynSignature_var FindEvent(const ZYNIInstance_var& iProxy, Event iEvent);

/// Gives the listener's answer. An event that was never declared is skipped, and gives nothing.
std::optional<ZYNStatus> RunEvent(const ZYNIInstance_var& iProxy, Event iEvent,
                                  const ZYNListValZYNBaseUnknown_var& iArguments = {});

/// Has `iCoupled` initialise itself from the proxy that it is being created from: runs the "InitializeProxy" that
/// the source's type declares on `iCoupled`, with the source as argument. Nothing runs where the source has none.
void InitializeFrom(const ZYNIInstance_var& iSource, const ZYNIInstance_var& iCoupled);

/// The text of an attribute; empty when the proxy lacks it.
ZYNUnicodeString TextOf(const ZYNIInstance_var& iProxy, std::string_view iAttribute);

/// The stamp that the proxy's values were read under, which its writes go under; invalid where it keeps none.
ZYNPLMCEStamp StampOf(const ZYNIInstance_var& iProxy);
/// Keeps that stamp on the proxy; an invalid one is not kept.
void KeepStamp(const ZYNIInstance_var& ioProxy, const ZYNPLMCEStamp& iStamp);

/// Whether the proxy gives a reason why its object may not be edited.
inline bool IsInaccessible(const ZYNIInstance_var& iProxy)
{
    return !TextOf(iProxy, Internal::kAccessibility).IsEmpty();
}
