#pragma once

#include "host/HostWindow.h"
#include "host/Options.h"

/// The application: a runtime with the user's preferences and store, and its window on the screen.
class Host
{
public:
    /// Throws `std::runtime_error` with the message for the user when it cannot start.
    explicit Host(const Options& iOptions);

    HostWindow& GetWindow() { return _window; }

    /// Serves the user until the window is closed, and gives the exit code.
    int Run();

private:
    ZYNRuntime _runtime;
    HostWindow _window;
};
