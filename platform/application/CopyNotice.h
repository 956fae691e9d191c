#pragma once

enum class ZYNCopyOperation { CopyAll = 1, PasteAll = 2, PasteOne = 3 };

class ZYNPLMUIManagementServices
{
public:
    /// Tells the user how copying or pasting attributes went: a success in the main window's status bar, a failure
    /// in a blocking box.
    static void DisplayWarningCopyAttribues(ZYNCopyOperation iOperation, bool iSucceeded);
};
