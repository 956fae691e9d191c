#pragma once

#include "platform/system/String.h"

class HostWindow;

/// Gives the window a button for each of the host's commands.
void AddCommands(HostWindow& ioWindow);

/// Throws `std::runtime_error`, with the message for the user, unless that is something that --open can open.
/// The types must be defined.
void CheckOpenable(const ZYNUnicodeString& iWhat);
/// Starts the command that --open names.
void OpenAtStart(HostWindow& ioWindow, const ZYNUnicodeString& iWhat);
