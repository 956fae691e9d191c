#pragma once

#include "platform/modeler/Command.h"

#include <functional>

/// A command that the frame starts and that leads the user through its states.
class ZYNStateCommand : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNStateCommand, ZYNCommand);
    ZYN_DECLARE_RESOURCE(ZYNStateCommand, ZYNCommand);

    explicit ZYNStateCommand(ZYNString iName) : ZYNCommand(nullptr, std::move(iName)) {}
};

/// Stands for a command, so that a button or another command can start and stop it by an identifier.
/// Headers last as long as the runtime.
class ZYNCommandHeader
{
public:
    /// Makes the command, which the command tree owns; null when it cannot be had.
    using Creator = std::function<ZYNCommand*(void* iArgument)>;

    /// Null when the frame knows no such header.
    static ZYNCommandHeader* GetHeaderFromList(std::string_view iIdentifier);

    /// Lists a header for the command that a library registers under a class name. One that has the identifier
    /// already is kept, and is the answer.
    static ZYNCommandHeader& CreateHeader(const ZYNString& iIdentifier, const ZYNString& iLibrary,
                                          const ZYNString& iClassName, const ZYNString& iCatalog);
    /// The same for a command of the application itself.
    static ZYNCommandHeader& CreateHeader(const ZYNString& iIdentifier, Creator iCreate, const ZYNString& iCatalog);

    const ZYNString& GetIdentifier() const { return _identifier; }
    /// The messages "<identifier>.Title" and "<identifier>.ShortHelp" of the header's catalog.
    ZYNUnicodeString GetTitle() const;
    ZYNUnicodeString GetShortHelp() const;

    /// What the commands that are started from now on are created with.
    void SetArgument(void* iArgument) { _argument = iArgument; }

    /// Creates the command, whether or not an earlier one is still running. False when it cannot be had.
    bool StartCommand();
    /// Asks for the delayed destruction of every running command that was started here.
    void StopCommand();
    /// A command has stopped running as soon as its destruction is requested.
    bool IsCommandRunning() const;

private:
    ZYNCommandHeader(ZYNString iIdentifier, Creator iCreate, ZYNString iCatalog);

    ZYNString _identifier;
    Creator _create;
    ZYNString _catalog;
    void* _argument = nullptr;
    ZYNList<ZYNWeakHandle<ZYNCommand>> _started;
};
