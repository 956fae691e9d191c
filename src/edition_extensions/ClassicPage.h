#pragma once

#include "edition_extensions/ListedAttributes.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"

#include "platform/dialogs/Frames.h"

/// The pieces that all pages of the classic toolkit are built from.
namespace ClassicPage {

using Place = ZYNEPLMEditAttribute::GridPlace;

/// The attributes of the request's type that its mode shows.
ZYNListValZYNAttributeInfos ListAttributes(const PageRequest& iRequest);

// Tab pages

/// The parent itself, or else a new tab container in it.
ZYNDlgTabContainer& TabContainerIn(ZYNDialog* iParent);
/// The page of that name, emptied for building it again; null when there is none.
ZYNDlgTabPage* ReusePage(ZYNDlgTabContainer& ioTabs, std::string_view iName);
ZYNDlgTabPage& ReuseOrCreatePage(ZYNDlgTabContainer& ioTabs, const ZYNString& iName, ZYNDlgStyle iStyle);

/// The names of the pages of a customised type.
ZYNString MainPageName(const ZYNIType& iType);
ZYNString PageName(const ZYNIType& iType, int iPosition);

/// What users call the object's user type; empty without one, and for a type that the caller chose.
ZYNUnicodeString AliasOfUserType(const PageRequest& iRequest);

/// In these modes the rows of a page lie in a container, which scrolls them.
inline bool Scrolls(const PageRequest& iRequest)
{
    return iRequest.IsCreation() || iRequest.IsLive();
}
/// A container that fills the page, of its content's size.
ZYNDlgContainer& AddContainer(ZYNDlgTabPage& ioPage, const ZYNString& iName);
/// Gives the container a fixed size when that many rows make a long page.
void SizeContainer(ZYNDlgContainer& ioContainer, int iRows, int iRowsPerPage);

// What lies in a frame: labels in one column, and their values in the next

/// A frame whose values take the spare width. It fills a page or a container that it is built in.
ZYNDlgFrame& AddRowsFrame(ZYNDialog* iParent, const ZYNString& iName, ZYNDlgStyle iStyle);

/// The row of an attribute, with its label; null when it cannot be built.
ZYNDlgFrame* AddAttribute(const PageRequest& iRequest, const ListedAttributes& iListed,
                          const ZYNAttributeInfos& iAttribute, ZYNDlgFrame& ioFrame, const Place& iPlace,
                          ZYNDlgJustify iJustify);
void AddTypeLine(const ZYNUnicodeString& iTypeName, ZYNDlgFrame& ioFrame, const Place& iPlace, ZYNDlgJustify iJustify);

/// The object's status light, in the frame's first row.
void AddStatusLight(const ZYNIInstance_var& iObject, ZYNDlgFrame& ioFrame);
/// Takes up the room of one.
void AddBlankLight(ZYNDlgFrame& ioFrame);

} // namespace ClassicPage
