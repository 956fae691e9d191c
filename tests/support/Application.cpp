#include "tests/support/Application.h"

#include "platform/screen/Screen.h"

#include <QMainWindow>

Application::Application(ZYNRuntime::Settings iSettings) : World(std::move(iSettings))
{
    ZYNApplicationFrame::Create();
    QMainWindow& window = ZYNScreen::Get().GetMainWindow();
    window.resize(1000, 700);
    window.show();
    RunUntilIdle();
}

void Application::SelectAll(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    ZYNListPtrZYNPathElement paths;
    for (const ZYNBaseUnknown_var& object : iObjects)
        paths.Append(Make<ZYNPathElement>(object));
    Selection().SetElements(paths);
    RunUntilIdle();
}

std::vector<std::string> ShownErrors()
{
    std::vector<std::string> texts;
    for (const QWidget* list : FindAll("ErrorRows")) {
        const auto& panel = dynamic_cast<ZYNPLMManagementErrorDlg&>(*ZYNScreenWidget::FromNative(list)->GetFather());
        for (const auto& [object, message, diagnostic, warning] : panel.GetRows()) {
            const ZYNUnicodeString text = (warning ? "Warning: " : "") + (object.IsEmpty() ? object : object + ": ");
            texts.emplace_back((text + message + " " + diagnostic).Strip());
        }
    }
    return texts;
}
