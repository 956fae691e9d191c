#pragma once

#include "platform/application/PropertyEditor.h"

// The factory of each of the library's editors has an interface of its own, which adds nothing but its identifier.

class ZYNIImmInstancePropertiesEditorFactory : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_INTERFACE(ZYNIImmInstancePropertiesEditorFactory);
    static constexpr const char* kIdentifier = "{850417A0-75E2-4EBB-A08F-82D42EF857B1}";
};

class ZYNIImmReferencePropertiesEditorFactory : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_INTERFACE(ZYNIImmReferencePropertiesEditorFactory);
    static constexpr const char* kIdentifier = "{B4BFA004-36E7-4300-8026-1D50E278CBD4}";
};

class ZYNIImmQELInstancePropFac : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_INTERFACE(ZYNIImmQELInstancePropFac);
    static constexpr const char* kIdentifier = "{F8268A93-9D5A-4FD5-967D-E4189F8AB1E4}";
};

class ZYNIImmQELPreviewPropFac : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_INTERFACE(ZYNIImmQELPreviewPropFac);
    static constexpr const char* kIdentifier = "{DAB14CF5-5991-4AC1-8263-FF6003DC0048}";
};

class ZYNIImmQELVersionPropFac : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_INTERFACE(ZYNIImmQELVersionPropFac);
    static constexpr const char* kIdentifier = "{18DFBF4E-0AA6-4E33-AD5F-8AE0D76A88C9}";
};

class ZYNIQELNavPropertiesEditorFactory : public virtual ZYNIGenericFactory
{
    ZYN_DECLARE_INTERFACE(ZYNIQELNavPropertiesEditorFactory);
    static constexpr const char* kIdentifier = "{8C401338-DBA5-43E3-81F0-33B1F0F26B52}";
};
