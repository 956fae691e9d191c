#pragma once

#include "core/LayoutFiles.h"
#include "edition_extensions/LayoutElement.h"

#include "platform/knowledge/Instance.h"

/// Answers the platform's requests for attribute editors, in either toolkit. Each topic has its own source file.
class ZYNEPLMEditAttribute
{
public:
    // Layout files. They are read anew on every request; one that cannot be used is passed over in silence.

    /// The root of the type's own layout or, when the name of a custom dialog is given, of that file in its place.
    /// Empty when there is none to use.
    static ZYNIDOMElement_var ReadOwnLayout(const ZYNIType_var& iType, LayoutFiles::Variant iVariant,
                                            const ZYNUnicodeString& iCustoDialog);
    /// The root of the maker-delivered layout that the type falls back on; empty when there is none to use.
    static ZYNIDOMElement_var ReadMakerLayout(const ZYNIType_var& iType, LayoutFiles::Variant iVariant);

    /// Finds, reads and parses a file. It succeeds exactly when it hands out a root.
    static ZYNStatus ParseLayoutText(const ZYNUnicodeString& iName, ZYNIDOMElement_var& oRoot, bool iIsFullPath);
    /// The bytes of the first candidate file that can be read.
    static ZYNStatus ReadLayoutFile(const ZYNString& iName, std::string& oBytes, bool iIsFullPath);
    /// As `ZYNPLMFrameServices::ParsePath`.
    static ZYNStatus SplitPathList(const ZYNUnicodeString& iPathList, ZYNListValZYNUnicodeString& oDirectories);

    /// Where an element lies in its parent's grid.
    struct GridPlace
    {
        int row = 0;
        int column = 0;
        int firstSpan = 1;
        int secondSpan = 1;
        bool operator==(const GridPlace&) const = default;
    };

    /// Reads "row,column,span,span", each cut to 16 bits. With another count of numbers, or a negative one, it
    /// fails and leaves the place as it is.
    static ZYNStatus ParseGridLayout(const ZYNUnicodeString& iText, GridPlace& ioPlace);
    /// The place that the element states, or else the row of its position in column 0.
    static GridPlace PlaceOf(const LayoutElement& iElement);

    /// The names of the tab pages that have none of the listed attributes to claim. A page claims its first one.
    static ZYNStatus ListSkippedTabPages(const ZYNIDOMElement_var& iRoot, const ZYNListValZYNAttributeInfos& iListed,
                                         ZYNListValZYNUnicodeString& oNames);

    // Display preferences

    /// The key is the expander's widget name followed by its label.
    static bool IsExpanderCollapsed(const ZYNUnicodeString& iKey);
    /// Appends the names that the user has hidden for the object's type and extension types.
    static ZYNStatus GetHiddenAttributes(const ZYNIInstance_var& iObject, ZYNListValZYNUnicodeString& ioNames);
};
