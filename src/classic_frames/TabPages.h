#pragma once

#include "platform/dialogs/Frames.h"
#include "platform/system/Status.h"

// The pages of the tab containers that lend their content to other dialogs. They count from 0.

/// Empty when there is no such page.
ZYNUnicodeString TitleOfPage(const ZYNDlgTabContainer& iPages, int iIndex);
/// The page's only child; null when there is no such page, or it has none or several.
ZYNDialog* ContentOfPage(const ZYNDlgTabContainer& iPages, int iIndex);
/// Moves that content under the target. Fails, and changes nothing, without either or when the move is refused.
ZYNStatus MoveContentOfPage(const ZYNDlgTabContainer& iPages, int iIndex, ZYNDialog* ioTarget);
