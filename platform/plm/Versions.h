#pragma once

#include "platform/plm/NavigatorServices.h"

// The history of an object, and what it takes to list it.

/// Collects the errors of the last request that it was given to.
class ZYNIAdpErrorMonitor : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNIAdpErrorMonitor, ZYNBaseUnknown);

    const ZYNListPtrZYNError& GetErrors() const { return _errors; }
    void SetErrors(ZYNListPtrZYNError iErrors) { _errors = std::move(iErrors); }

private:
    ZYNListPtrZYNError _errors;
};

using ZYNIAdpErrorMonitor_var = ZYNHandle<ZYNIAdpErrorMonitor>;

class ZYNAdpErrorMonitorFactory
{
public:
    static ZYNIAdpErrorMonitor_var CreateErrorMonitor() { return Make<ZYNIAdpErrorMonitor>(); }
};

class ZYNAdpVersioningInfo;
using ZYNListValZYNAdpVersioningInfo = ZYNList<ZYNAdpVersioningInfo>;

/// One version in a history as it was read. Here a family is the minor versions of one major version.
class ZYNAdpVersioningInfo
{
public:
    const ZYNPLMID& GetIdentificator() const { return _history[_position].id; }
    /// One version of each family, oldest first.
    ZYNListValZYNAdpVersioningInfo GetAssociatedMajor() const;
    /// Its family, oldest first.
    ZYNListValZYNAdpVersioningInfo GetAssociatedMinor() const;
    /// Whether it is the latest of its family.
    bool IsCurrentMinor() const;
    bool CheckFamily(const ZYNAdpVersioningInfo& iOther) const { return GetMajor() == iOther.GetMajor(); }

private:
    friend class ZYNAdpProtectedVersioningServices;

    struct Version
    {
        ZYNPLMID id;
        ZYNUnicodeString major;
    };

    ZYNAdpVersioningInfo(ZYNList<Version> iHistory, int iPosition) : _history(std::move(iHistory)), _position(iPosition)
    {}

    const ZYNUnicodeString& GetMajor() const { return _history[_position].major; }

    ZYNList<Version> _history;
    int _position;
};

class ZYNAdpProtectedVersioningServices
{
public:
    /// The object with all its major and minor versions. Nothing when they cannot be read: the monitor says why.
    static std::optional<ZYNAdpVersioningInfo> GetVersioningInfo(const ZYNPLMID& iId, ZYNIAdpErrorMonitor& ioMonitor);
};

class ZYNQELNavProviderFeatureServices
{
public:
    /// Whether the provider keeps histories of major and minor versions.
    static bool IsNewVersionSupported();
};

class ZYNPLMUIUtilities
{
public:
    /// Whether lists show the revisions and the maturity right after what names an object.
    static bool GetShowRevisionAndMaturityFirstPolicy();
};

class ZYNPLMCustomizationServices
{
public:
    /// The attributes that the customer has added to the type.
    static ZYNListValZYNAttributeInfos GetAttributesForType(const ZYNPLMType& iType);
};

/// A record that was read is its reader, and a query is described by its mask.
using ZYNListPtrZYNIPLMRecordRead = ZYNListPtrZYNIQELNavObjAttrRead;
using ZYNQELNavQueryObjDesc = ZYNQELNavInfoAttrMask;

class ZYNQELNavQueryServices
{
public:
    /// Nothing when the type lacks one of the attributes.
    static std::optional<ZYNQELNavQueryObjDesc> BuildQueryObjDesc(const ZYNPLMType& iType,
                                                                  const ZYNListValZYNString& iAttributes);
    /// The navigator object of a record; empty when the record is not of the query's type.
    static ZYNQELNavPLMObj_var CreateQueryObj(const ZYNIQELNavObjAttrRead_var& iRecord,
                                              const ZYNQELNavQueryObjDesc& iQuery);
};
