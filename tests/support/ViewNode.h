#pragma once

#include "tests/support/World.h"

#include "platform/plm/Selectables.h"

/// A node of one of the application's other views, which presents an instance and its reference:
/// `Make<ViewNode>("bolt", "bolt.1")`. It gives the same navigator objects each time.
class ViewNode final : public ZYNIImmQELPLMObjectUI
{
public:
    ViewNode(std::string_view iReference, std::string_view iInstance)
        : _reference(World::Navigate(iReference)), _instance(World::Navigate(iInstance))
    {}

    ZYNBaseUnknown_var GetReferenceObject() override { return _reference; }
    ZYNBaseUnknown_var GetInstanceObject() override { return _instance; }

private:
    ZYNBaseUnknown_var _reference;
    ZYNBaseUnknown_var _instance;
};
