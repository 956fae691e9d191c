/*
 * Turns a session fact into the signature look, Off when it gives no integer, and takes the
 * panels' answer through the main record.
 */
#include "platform/application/Look.h"

#include "platform/modeler/Record.h"
#include "platform/plm/Session.h"

ZYNSignatureLook ZYNLookServices::GetSignatureLook()
{
    return ZYNSignatureLook{ZYNPLMSession::Get().GetFact(ZYNSessionFact::kSignatureLook).ToInteger().value_or(0)};
}

bool ZYNLookServices::IsZentrovisionMode(bool iSignatureLook, const ZYNString& iRecordKey)
{
    // Kept in the record as an integer, 0 or 1 when written; with no record the caller's choice
    // stands.
    int mode = iSignatureLook;
    if (ZYNRecord* const record = ZYNRecord::GetMain(); record && record->IsReplay())
        record->GetSoftwareRecordLevel(iRecordKey, mode);
    else if (record)
        record->SetSoftwareRecordLevel(iRecordKey, mode);
    return mode > 0;
}
