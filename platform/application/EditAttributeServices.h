#pragma once

#include "platform/dialogs/Style.h"
#include "platform/knowledge/Instance.h"

class ZYNDialog;
class ZYNDlgFrame;
class ZYNVidLayGrid;
class ZYNVidWidget;

/// What the classic editor of a whole object is asked to be. Combine with `|`, test with `Has`.
enum class ZYNEditObjectStyle : std::uint64_t {
    None = 0,
    ExtensionType = 0x8000,  ///< The editor of an extension type, which gets no status light.
    StatusLight = 0x4000000, ///< A status light on the object's own page.
};

template <>
inline constexpr bool kIsDlgFlags<ZYNEditObjectStyle> = true;

/// Builds attribute editors in both toolkits. An empty type stands for the object's own. What is built belongs to
/// the parent's widget tree.
class ZYNIPLMEditAttribute : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIPLMEditAttribute);

    /// The classic row of one attribute. Without `iDescription` the attribute is looked up by its name. The row of
    /// a list's element takes the values that it offers from the attribute `iSourceName` of `iValuesSource`.
    virtual ZYNStatus EditPLMAttribute(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                       const ZYNUnicodeString& iAttribute, const ZYNString& iMode, ZYNDlgFrame*& oFrame,
                                       ZYNUnicodeString& oDisplayName, ZYNDlgStyle iStyle, const ZYNIType_var& iType,
                                       const ZYNAttributeInfos* iDescription, bool iMandatoryColumn,
                                       const ZYNIInstance_var& iValuesSource, const ZYNUnicodeString* iSourceName) = 0;
    /// The classic editor of a whole object.
    virtual ZYNStatus EditPLMObject(ZYNDialog* iParent, const ZYNIInstance_var& iObject, const ZYNString& iMode,
                                    ZYNDialog*& oFrame, const ZYNIType_var& iType, ZYNEditObjectStyle iStyle) = 0;

    /// The widget-toolkit editor of whole objects, in that many groups of a label and an editor side by side.
    virtual ZYNStatus EditVidPLMObject(ZYNVidLayGrid* iParent, const ZYNListValZYNIInstance_var& iObjects,
                                       const ZYNString& iMode, int iColumnGroups, ZYNVidWidget*& oFrame,
                                       const ZYNIType_var& iType, bool iWithExtensions) = 0;
    /// The widget-toolkit row of one attribute.
    virtual ZYNStatus EditVidPLMAttribute(ZYNVidWidget* iParent, const ZYNIInstance_var& iObject,
                                          const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                          ZYNVidWidget*& oWidget, ZYNUnicodeString& oDisplayName) = 0;

    /// The custom dialog or layout file that is declared for the type, or for one above it, in that context.
    virtual ZYNStatus FindObjectDialogFrames(const ZYNIInstance_var& iObject, const ZYNString& iContext,
                                             ZYNUnicodeString& oName, const ZYNIType_var& iType) = 0;
    /// Appends the title of each page that the object's layout splits its attributes into.
    virtual ZYNStatus GetSubEditors(const ZYNIInstance_var& iObject, ZYNListValZYNUnicodeString& ioTitles,
                                    const ZYNIType_var& iType, bool iWithExtensions) = 0;
};

/// The way to the `ZYNIPLMEditAttribute` that a loaded library registers as "ZYNEPLMEditAttribute". Without one,
/// each operation gives `E_FAIL` or null, and builds nothing.
class ZYNPLMEditAttributeServices
{
public:
    static ZYNStatus EditPLMAttribute(ZYNDialog* iParent, const ZYNIInstance_var& iObject,
                                      const ZYNUnicodeString& iAttribute, const ZYNString& iMode, ZYNDlgFrame*& oFrame,
                                      ZYNUnicodeString& oDisplayName, ZYNDlgStyle iStyle = ZYNDlgStyle::None,
                                      const ZYNIType_var& iType = {}, const ZYNAttributeInfos* iDescription = nullptr,
                                      bool iMandatoryColumn = false, const ZYNIInstance_var& iValuesSource = {},
                                      const ZYNUnicodeString* iSourceName = nullptr);
    /// Null when nothing was built.
    static ZYNDialog* EditPLMObject(ZYNDialog* iParent, const ZYNIInstance_var& iObject, const ZYNString& iMode,
                                    const ZYNIType_var& iType = {},
                                    ZYNEditObjectStyle iStyle = ZYNEditObjectStyle::None);

    /// Null when nothing was built.
    static ZYNVidWidget* EditVidPLMObject(ZYNVidLayGrid* iParent, const ZYNListValZYNIInstance_var& iObjects,
                                          const ZYNString& iMode, int iColumnGroups, const ZYNIType_var& iType,
                                          bool iWithExtensions);
    static ZYNStatus EditVidPLMAttribute(ZYNVidWidget* iParent, const ZYNIInstance_var& iObject,
                                         const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                         ZYNVidWidget*& oWidget, ZYNUnicodeString& oDisplayName);

    static ZYNStatus FindObjectDialogFrames(const ZYNIInstance_var& iObject, const ZYNString& iContext,
                                            ZYNUnicodeString& oName, const ZYNIType_var& iType = {});
    static ZYNStatus GetSubEditors(const ZYNIInstance_var& iObject, ZYNListValZYNUnicodeString& ioTitles,
                                   const ZYNIType_var& iType, bool iWithExtensions);

    /// The custom dialog that the `ZYNITypeEditAttributes` of a loaded library holds under the key.
    static ZYNStatus GetEditorsForCustoType(const ZYNUnicodeString& iKey, ZYNUnicodeString& oDialog);
};
