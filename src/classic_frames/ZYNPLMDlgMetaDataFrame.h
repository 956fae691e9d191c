#pragma once

#include "classic_frames/FrameType.h"
#include "core/ZYNPLMMetaDataFrameModel.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/dialogs/Frames.h"

/// Shows the attributes of one object, or of one to create, in the editors of the attribute-edition service.
/// It stays hidden itself: the editors are built under its parent, unless they are asked for inside it.
class ZYN_EXPORT ZYNPLMDlgMetaDataFrame : public ZYNDlgTabContainer
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgMetaDataFrame, ZYNDlgTabContainer);
    ZYN_DECLARE_RESOURCE(ZYNPLMDlgMetaDataFrame, ZYNDlgTabContainer);

    /// Of an existing object, in "Edition". It shows nothing until it is given a model.
    ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNBaseUnknown* iObject, ZYNDlgStyle iStyle,
                           bool iComboValueAsText);
    /// An empty frame.
    ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNIAdpType* iType, ZYNDlgStyle iStyle);
    /// Of an object of a knowledge type. One to create is initialised and shown at once.
    ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode,
                           const ZYNIType_var& iType, ZYNDlgStyle iStyle);
    /// The same for the PLM type of those two names. The object to create is coupled to that of the previous frame.
    ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode,
                           const ZYNString& iTypeName, const ZYNString& iCustoTypeName, ZYNDlgStyle iStyle,
                           ZYNDlgMetaDataFrame* iPrevious = nullptr, const ZYNString& iUserType = {});

    /// Shows the model, and when asked its extension types, in place of what was shown. One without a proxy, or in
    /// a mode other than creation and edition, gets no editor. A null model changes nothing.
    virtual ZYNStatus SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iInside, bool iWithExtensions);
    /// Hands out a reference to the model, which is built if the frame has none yet.
    virtual ZYNStatus GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel);
    /// Hands out a reference to the environment that the type is read in.
    virtual ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment);

    /// The model's proxy; empty, and a failure, when there is none.
    ZYNStatus GetInstance(ZYNIInstance_var& oInstance) const;
    ZYNStatus GetUserType(ZYNString& oUserType) const;
    /// Initialises the proxy again, from that of the previous frame, unless the user has edited this one.
    ZYNStatus RefreshInit();

    // The rows hear of changes themselves, and the next frame follows through its coupled proxy.
    ZYNStatus SetNextFrame(ZYNDlgMetaDataFrame* /*iNext*/) { return S_OK; }
    void OnModify(const ZYNParmNotification& /*iChange*/) {}

    // The pages that were built inside the frame, from 0. The content of a page is its only child.

    int GetNumberOfPage() const { return GetPageCount(); }
    /// Empty when there is no such page.
    ZYNUnicodeString GetPageName(int iIndex) const;
    /// The page's content.
    ZYNStatus GetPage(int iIndex, ZYNDialog*& oContent) const;
    /// Moves the page's content under the target.
    ZYNStatus ReparentFrame(ZYNDialog* ioTarget, int iIndex);
    /// Moves each page's content into a frame of its own, one below the other, up to the first that fails.
    ZYNStatus ReparentAll(ZYNDialog* ioTarget);

private:
    ZYNPLMDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode);

    ZYNIInstance_var GetProxy() const;
    void SetPreviousFrame(ZYNDlgMetaDataFrame* iPrevious);
    ZYNIInstance_var GetPreviousInstance() const;
    ZYNStatus InitAttrValues(const ZYNListValZYNBaseUnknown_var& iValues, const ZYNListValZYNString& iNames);
    ZYNPLMMetaDataFrameModel_var BuildModel(const ZYNString& iEnvironment) const;
    void StartCreation(ZYNPLMMetaDataFrameModel_var iModel);
    void FollowModelType();

    void ShowEditors(bool iInside, bool iWithExtensions);
    ZYNDialog* ReplaceAttrZone(const char* iMode);
    void ShowExtensions(const char* iMode, bool iInside);
    /// The service's editor, if it is the frame's to place. What else it builds there joins the further editors.
    ZYNDialog* BuildUnderParent(const char* iMode, const ZYNIType_var& iType, ZYNEditObjectStyle iStyle);
    void ClearAttrZone();
    void ClearFurtherEditors();

    ZYNWeakHandle<ZYNDialog> _parent; // as it was given: the frame may have been taken out of it since
    ZYNUnicodeString _mode;
    ZYNString _userType;
    FrameType _type;
    ZYNListValZYNBaseUnknown_var _values; // for a model that the frame builds itself
    ZYNPLMMetaDataFrameModel_var _model;
    ZYNWeakHandle<ZYNDlgMetaDataFrame> _previousFrame;
    ZYNWeakHandle<ZYNDialog> _attrZone;                // the object's editor under the parent
    ZYNList<ZYNWeakHandle<ZYNDialog>> _furtherEditors; // those of extension types, and a layout's other pages
};
