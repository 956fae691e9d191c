/*
 * Keeps one header for each identifier in a service of the runtime, and starts and stops commands
 * through it. A header makes its commands with its creator and remembers them by weak handles
 * only, so it neither owns them nor keeps them alive.
 */
#include "platform/application/CommandHeader.h"

#include "platform/modeler/Module.h"
#include "platform/system/MsgCatalog.h"
#include "platform/system/Runtime.h"

#include <algorithm>
#include <map>

namespace {

class HeaderList final : public ZYNService
{
public:
    HeaderList() : ZYNService(ZYNLayer::Application) {}

    // A map leaves its elements in place when others are added, so the pointers and references
    // given out stay valid.
    std::map<ZYNString, ZYNCommandHeader, std::less<>> headers;
};

bool IsRunning(const ZYNWeakHandle<ZYNCommand>& iCommand)
{
    return iCommand && !iCommand->IsDestructionRequested();
}

} // namespace

ZYNCommandHeader::ZYNCommandHeader(ZYNString iIdentifier, Creator iCreate, ZYNString iCatalog)
    : _identifier(std::move(iIdentifier)), _create(std::move(iCreate)), _catalog(std::move(iCatalog))
{}

ZYNCommandHeader* ZYNCommandHeader::GetHeaderFromList(std::string_view iIdentifier)
{
    auto& headers = ZYNRuntime::Get<HeaderList>().headers;
    const auto found = headers.find(iIdentifier);
    return found == headers.end() ? nullptr : &found->second;
}

ZYNCommandHeader& ZYNCommandHeader::CreateHeader(const ZYNString& iIdentifier, const ZYNString& iLibrary,
                                                 const ZYNString& iClassName, const ZYNString& iCatalog)
{
    // Captures copies, since the header calls this long after the parameters are gone.
    const auto create = [=](void* iArgument) { return ZYNDictionary::CreateCommand(iLibrary, iClassName, iArgument); };
    return CreateHeader(iIdentifier, create, iCatalog);
}

ZYNCommandHeader& ZYNCommandHeader::CreateHeader(const ZYNString& iIdentifier, Creator iCreate,
                                                 const ZYNString& iCatalog)
{
    auto& headers = ZYNRuntime::Get<HeaderList>().headers;
    return headers.try_emplace(iIdentifier, ZYNCommandHeader(iIdentifier, std::move(iCreate), iCatalog)).first->second;
}

ZYNUnicodeString ZYNCommandHeader::GetTitle() const
{
    return ZYNMsgCatalog::BuildMessage(_catalog, _identifier + ".Title", {}, _identifier);
}

ZYNUnicodeString ZYNCommandHeader::GetShortHelp() const
{
    return ZYNMsgCatalog::BuildMessage(_catalog, _identifier + ".ShortHelp");
}

bool ZYNCommandHeader::StartCommand()
{
    ZYNCommand* const command = _create(_argument);
    _started.Append(command);
    // Drops the commands that have ended, so that the list does not grow with every start, and
    // also the null that a failed creation has just appended.
    _started.RemoveIf(std::not_fn(IsRunning));
    return command != nullptr;
}

void ZYNCommandHeader::StopCommand()
{
    // The list is emptied before the first request, so the loop walks its own copy, and a second
    // stop finds nothing to ask.
    for (const ZYNWeakHandle<ZYNCommand>& command : std::exchange(_started, {}))
        if (command)
            command->RequestDelayedDestruction();
}

bool ZYNCommandHeader::IsCommandRunning() const
{
    return std::ranges::any_of(_started, IsRunning);
}
