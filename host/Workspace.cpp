#include "host/Workspace.h"

#include "host/Commands.h"
#include "host/DataFile.h"
#include "host/DataNode.h"

#include "platform/plm/Errors.h"
#include "platform/screen/Conversions.h"
#include "platform/system/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <set>
#include <stdexcept>
#include <unistd.h>

namespace {

using Ids = std::set<ZYNString, std::less<>>;

[[noreturn]] void Refuse(const ZYNUnicodeString& iMessage)
{
    throw std::runtime_error(iMessage.CStr());
}

/// The value of an operation on that file.
template <class T>
T Require(ZYNResult<T> iResult, const ZYNUnicodeString& iFile)
{
    if (!iResult)
        Refuse(iFile + ": " + iResult.error->GetNLSMessage());
    return std::move(iResult.value);
}

ZYNUnicodeString GetLoginName()
{
    const passwd* const account = getpwuid(getuid());
    return account ? account->pw_name : std::to_string(getuid());
}

/// Each data file has a store of its own, since a store only makes sense with its types.
ZYNUnicodeString GetDefaultStore(const ZYNUnicodeString& iName)
{
    return FromQt(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + "/Brindlemark/" + iName +
           ".db";
}

/// Opens the store in the session, and gives the ids of the objects that it holds.
ZYNResult<ZYNListValZYNString> OpenStore(const ZYNUnicodeString& iFile, bool iMakeFolder)
{
    if (iMakeFolder)
        QDir().mkpath(QFileInfo(ToQt(iFile)).absolutePath());
    ZYNPLMSession& session = ZYNPLMSession::Get();
    if (const ZYNError_var error = session.OpenStore(iFile))
        return {.error = error};
    return session.GetStore().ListObjects();
}

/// The ids of the objects that the store holds. Its errors name it.
ZYNListValZYNString Held(ZYNResult<ZYNListValZYNString> iStored)
{
    if (!iStored)
        Refuse(iStored.error->GetNLSMessage());
    return std::move(iStored.value);
}

/// Whether the store can be read, and holds objects.
bool HoldsObjects()
{
    const ZYNResult<ZYNListValZYNString> stored = ZYNPLMSession::Get().GetStore().ListObjects();
    return stored && !stored.value.IsEmpty();
}

/// Whether a later start may find the store able to do what it cannot do now: it is in use, or cannot keep a write.
bool IsPassing(const ZYNError& iFailure)
{
    const ZYNString& key = iFailure.GetKey();
    return key == ZYNPLMErrorKey::kBusy || key == ZYNPLMErrorKey::kCannotWrite || key == ZYNPLMErrorKey::kStoreFailed;
}

/// Refuses a start that cannot store the objects of the data file of that name now. The store stays without them.
[[noreturn]] void RefuseUnstored(const ZYNUnicodeString& iDataName, const ZYNError& iFailure)
{
    Refuse("the objects of " + iDataName +
           " cannot be stored now, and a later start stores them: " + iFailure.GetNLSMessage());
}

/// Fills an empty store with the objects of the data file of that name.
void FillNewStore(const DataFile& iData, const ZYNUnicodeString& iDataName, const ZYNUnicodeString& iFile)
{
    ZYNPLMSession& session = ZYNPLMSession::Get();
    ZYNResult<ZYNListValZYNString> created = session.CreateAll(iData.objects);
    // Committed before anything is shown, or the window would show objects that the store may yet fail to keep.
    // Undone, they leave the store empty, and a later start fills it.
    const ZYNError_var unkept = session.GetStore().CommitTurn();
    // Another host that is starting may have come first, which is just as good, whatever kept this one from it.
    if ((unkept || !created) && HoldsObjects())
        return;
    if (unkept)
        RefuseUnstored(iDataName, *unkept);
    Require(std::move(created), iFile);
}

/// Opens the store and fills it when it is empty. A new one that cannot even be laid out or read now is told as one
/// that cannot keep the objects: it stays without them, for a later start to fill.
void OpenAndFill(const DataFile& iData, const ZYNUnicodeString& iDataName, const ZYNUnicodeString& iFile,
                 bool iMakeFolder)
{
    const bool isNew = QFileInfo(ToQt(iFile)).size() == 0;
    ZYNResult<ZYNListValZYNString> stored = OpenStore(iFile, iMakeFolder);
    if (!stored && isNew && IsPassing(*stored.error))
        RefuseUnstored(iDataName, *stored.error);
    if (Held(std::move(stored)).IsEmpty())
        FillNewStore(iData, iDataName, iFile);
}

/// Refuses an id that neither the data file nor the store has, without creating the store.
void CheckId(const ZYNString& iId, const Ids& iFirstIds, const ZYNUnicodeString& iStoreFile)
{
    if (iFirstIds.contains(iId))
        return;
    if (QFileInfo(ToQt(iStoreFile)).size() > 0 && Held(OpenStore(iStoreFile, /*iMakeFolder=*/false)).Contains(iId))
        return;
    Refuse("--select: unknown object " + Quoted(iId));
}

} // namespace

Workspace Workspace::Open(const Options& iOptions)
{
    const ZYNUnicodeString dataFile = iOptions.dataFile.IsEmpty()
                                          ? ZYNGetInstallationFolder() + "/resources/sample/hand-winch.json"
                                          : iOptions.dataFile;
    const DataFile data = DataFile::Load(dataFile);
    Ids firstIds;
    for (const ZYNPLMRecord& object : data.objects)
        firstIds.insert(object.id);

    // The session is still on its store in memory, where whatever else is wrong with the objects does no harm.
    ZYNPLMSession& session = ZYNPLMSession::Get();
    session.SetUser(iOptions.user.IsEmpty() ? GetLoginName() : iOptions.user);
    Require(session.CreateAll(data.objects), dataFile);
    if (!iOptions.open.IsEmpty())
        CheckOpenable(iOptions.open);

    Workspace workspace{.name = FromQt(QFileInfo(ToQt(dataFile)).completeBaseName())};
    const bool defaultStore = iOptions.storeFile.IsEmpty();
    const ZYNUnicodeString store = workspace.storeFile =
        defaultStore ? GetDefaultStore(workspace.name) : iOptions.storeFile;
    if (!iOptions.select.IsEmpty())
        CheckId(iOptions.select, firstIds, store);
    OpenAndFill(data, FromQt(QFileInfo(ToQt(dataFile)).fileName()), store, defaultStore);

    for (const ZYNString& id : data.productTree)
        if (const auto root = As<ZYNIPLMNavReference>(Require(session.Load(id), store)))
            workspace.productTree.Append(root);
    for (const ZYNString& id : data.searchResults)
        workspace.searchResults.Append(Require(session.Navigate(id), store));
    for (const ZYNString& id : Held(session.GetStore().ListObjects()))
        if (!firstIds.contains(id))
            workspace.searchResults.Append(Require(session.Navigate(id), store));
    return workspace;
}
