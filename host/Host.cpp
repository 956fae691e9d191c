/*
 * Starts the application: the runtime comes up, the workspace is opened and shown in the window,
 * then the commands and the start options are applied.
 */
#include "host/Host.h"

#include "host/Commands.h"

#include "platform/screen/Conversions.h"
#include "platform/system/Files.h"

#include <QApplication>
#include <QMainWindow>
#include <QStandardPaths>

#include <cstdlib>
#include <stdexcept>

namespace {

ZYNRuntime::Settings GetUserSettings()
{
    return {.preferenceFolder =
                FromQt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + "/Brindlemark"};
}

} // namespace

// The runtime is declared before the window, so it exists when the workspace opens and is
// destroyed after the window.
Host::Host(const Options& iOptions) : _runtime(GetUserSettings()), _window(Workspace::Open(iOptions))
{
    // The sample's layout files lie among Brindlemark's own resources.
    setenv("ZYNInstallPath", ZYNGetInstallationFolder().CStr(), /*overwrite=*/0);
    AddCommands(_window);

    // Selecting precedes showing, so a failure here throws before this constructor shows the
    // window.
    if (!iOptions.select.IsEmpty())
        if (const ZYNError_var error = _window.Select(iOptions.select))
            throw std::runtime_error(("--select: " + error->GetNLSMessage()).CStr());
    _window.GetNative().show();
    if (!iOptions.open.IsEmpty())
        OpenAtStart(_window, iOptions.open);
}

int Host::Run()
{
    return QApplication::exec();
}
