#pragma once

#include "core/LayoutFiles.h"
#include "edition_extensions/LayoutElement.h"
#include "edition_extensions/PageRequest.h"

#include "platform/application/EditAttributeServices.h"

#include <vector>

/// Answers the platform's requests for attribute editors, in either toolkit. Each topic has its own source file.
class ZYNEPLMEditAttribute final : public ZYNIPLMEditAttribute
{
    ZYN_DECLARE_CLASS(ZYNEPLMEditAttribute, ZYNBaseUnknown);

    ZYNStatus EditPLMAttribute(ZYNDialog* iParent, const ZYNIInstance_var& iObject, const ZYNUnicodeString& iAttribute,
                               const ZYNString& iMode, ZYNDlgFrame*& oFrame, ZYNUnicodeString& oDisplayName,
                               ZYNDlgStyle iStyle, const ZYNIType_var& iType, const ZYNAttributeInfos* iDescription,
                               bool iMandatoryColumn, const ZYNIInstance_var& iValuesSource,
                               const ZYNUnicodeString* iSourceName) override;
    /// Shows the first of these that there is: the error of a failed initialisation, the knowledge dialogs, the
    /// type's own layout, the maker-delivered one, the default page. Layouts need a tab container for a parent.
    ZYNStatus EditPLMObject(ZYNDialog* iParent, const ZYNIInstance_var& iObject, const ZYNString& iMode,
                            ZYNDialog*& oFrame, const ZYNIType_var& iType, ZYNEditObjectStyle iStyle) override;
    /// Where the first object has a custom layout, it alone is shown.
    ZYNStatus EditVidPLMObject(ZYNVidLayGrid* iParent, const ZYNListValZYNIInstance_var& iObjects,
                               const ZYNString& iMode, int iColumnGroups, ZYNVidWidget*& oFrame,
                               const ZYNIType_var& iType, bool iWithExtensions) override;
    ZYNStatus EditVidPLMAttribute(ZYNVidWidget* iParent, const ZYNIInstance_var& iObject,
                                  const ZYNUnicodeString& iAttribute, const ZYNString& iMode, ZYNVidWidget*& oWidget,
                                  ZYNUnicodeString& oDisplayName) override;
    ZYNStatus FindObjectDialogFrames(const ZYNIInstance_var& iObject, const ZYNString& iContext,
                                     ZYNUnicodeString& oName, const ZYNIType_var& iType) override;
    ZYNStatus GetSubEditors(const ZYNIInstance_var& iObject, ZYNListValZYNUnicodeString& ioTitles,
                            const ZYNIType_var& iType, bool iWithExtensions) override;

    /// The long-help icon name by which callers know the default page.
    static constexpr const char* kWithoutCusto = "EditPLMObjectWithoutCusto";

    /// Makes the widget one of the object's status lights. Fails when the object has no event for that.
    static ZYNStatus RunUpdateStatusUI(ZYNDialog* iWidget, const ZYNIInstance_var& iObject);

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
        int rowSpan = 1;
        int columnSpan = 1;
        bool operator==(const GridPlace&) const = default;
    };

    /// Reads "row,column,rows,columns", each cut to 16 bits. With another count of numbers, or a negative one, it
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

private:
    /// The layout that the type has of its own, or through the custom dialog that is declared for `iDialogType`.
    ZYNIDOMElement_var FindOwnLayout(const ZYNIInstance_var& iObject, const ZYNIType_var& iType,
                                     LayoutFiles::Variant iVariant, const ZYNIType_var& iDialogType);

    // Classic pages. Each hands out the widget that stands for what it built, or null.

    /// Fails unless the object is being created and its initialisation logic has failed.
    static ZYNStatus BuildInitFailedPage(const PageRequest& iRequest, ZYNDialog* iParent, ZYNDialog*& oFrame);
    static ZYNDialog* BuildKnowledgeDialogTabs(const PageRequest& iRequest, ZYNDialog* iParent,
                                               const ZYNListValZYNBaseUnknown_var& iDialogs);
    static ZYNDialog* BuildCustoLayoutFrame(const PageRequest& iRequest, ZYNDialog* iParent,
                                            const ZYNIDOMElement_var& iRoot, ZYNEditObjectStyle iStyle, bool iTypeLine);
    static ZYNDialog* BuildDefaultLayoutFrame(const PageRequest& iRequest, ZYNDialog* iParent,
                                              ZYNEditObjectStyle iStyle);

    // Pages of the widget toolkit

    /// One type's expanders, in that row of the parent. Without a root, its attributes join the main expander that
    /// is there already. Appends the labels that it builds.
    static ZYNVidWidget* BuildVidCustoLayout(const PageRequest& iRequest, ZYNVidLayGrid& ioParent, int iRow,
                                             const ZYNIDOMElement_var& iRoot, std::vector<ZYNVidWidget*>& ioLabels);
    ZYNStatus BuildVidDefaultLayout(ZYNVidLayGrid* iParent, const ZYNListValZYNIInstance_var& iObjects,
                                    const ZYNString& iMode, int iColumnGroups, ZYNVidWidget*& oFrame,
                                    const ZYNIType_var& iType, bool iWithExtensions);
};
