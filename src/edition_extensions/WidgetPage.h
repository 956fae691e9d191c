#pragma once

#include "edition_extensions/ListedAttributes.h"
#include "edition_extensions/PageRequest.h"

#include "platform/widgets/Layouts.h"

/// The pieces that the pages of the widget toolkit are built from.
namespace WidgetPage {

/// The name of the grid that holds all of one page.
inline constexpr const char* kGridName = "PropertiesAttributesGrid";
/// The cell spacing between rows.
inline constexpr int kRowSpacing = 2;

/// A grid of labels in column 0, and of editors that take the spare width in column 1.
ZYNVidLayGrid* CreateRowsGrid(ZYNVidWidget* iFather, const ZYNString& iName);

/// Builds an attribute's label in that column, and its editor in the next. Gives the label; null when the attribute
/// gets no editor.
ZYNVidWidget* AddAttribute(const PageRequest& iRequest, const ListedAttributes& iListed,
                           const ZYNAttributeInfos& iAttribute, const ZYNString& iLabelName, ZYNVidLayGrid& ioGrid,
                           int iColumn, int iRow);

} // namespace WidgetPage
