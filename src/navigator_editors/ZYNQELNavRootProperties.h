#pragma once

#include "platform/application/RootProperties.h"

/// Tells the property sheet which editors a navigator object has.
class ZYNQELNavRootProperties final : public ZYNIRootProperties, public ZYNIQELProperty
{
    ZYN_DECLARE_CLASS(ZYNQELNavRootProperties, ZYNBaseUnknown);

    /// The kinds of objects that it extends.
    static constexpr std::string_view kKinds[] = {
        "BRYInstance",       "BRYReference",        "ZYNQELNavIGObj",     "ZYNQELNavPLMObj",
        "ZYNQELNavQueryObj", "DAXPPRNavRelatedObj", "ZYNImmPathNode",     "ZYNImmParentNode",
        "ZYNImmLinkNode",    "ZYNImmConnection",    "ZYNWYNNavMRUObject", "PLMChgAffectedItemsFamilyInstance",
        "ZYNImmInstance"};

    /// Those that the application describes for the object; else none for a protected representation, and the
    /// usual ones for any other object. Most of those belong to other libraries.
    ZYNListValZYNString ListEditors() override;
    void EditorsClosed() override {}
    bool IsProtectedRepresentation() override;
};
