#pragma once

#include "classic_frames/ZYNPLMEnvirModifiedNotification.h"
#include "core/ZYNPLMAttrModifiedNotification.h"
#include "core/ZYNPLMMetaDataFrameModel.h"

#include "platform/dialogs/Frames.h"

class MetaDataFrameBehaviour;
class OlderBehaviour;

/// The classic frame that other commands embed to show the attributes of an object, or of one to create.
/// In the new attribute edition it is a shell around a `ZYNPLMDlgMetaDataFrame`; under a tab container it then stays
/// hidden, and the attributes come as pages of that container. Outside that edition it lays out rows of its own.
/// Linked frames do not keep each other alive.
class ZYN_EXPORT ZYNDlgMetaDataFrame : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNDlgMetaDataFrame, ZYNDlgFrame);
    ZYN_DECLARE_RESOURCE(ZYNDlgMetaDataFrame, ZYNDlgFrame);

    /// Of an existing object, in "Edition". It shows nothing until it is given a model.
    ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNBaseUnknown* iObject, ZYNDlgStyle iStyle,
                        bool iComboValueAsText);
    /// An empty frame.
    ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNIAdpType* iType, ZYNDlgStyle iStyle);
    /// Of an object of a knowledge type; a shell whatever the edition. One to create is shown at once.
    ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode,
                        const ZYNIType_var& iType, ZYNDlgStyle iStyle);
    /// Of an object of the PLM type of those two names. One to create is shown at once, and is initialised from
    /// that of the previous frame, if there is one, until the user edits it.
    ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode,
                        const ZYNString& iTypeName, const ZYNString& iCustoTypeName, ZYNDlgStyle iStyle,
                        ZYNDlgMetaDataFrame* iPrevious = nullptr, const ZYNString& iUserType = {});
    ~ZYNDlgMetaDataFrame() override;

    /// Shows the model's attributes and, when asked, those of its extension types. The frame holds the model.
    virtual ZYNStatus SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iWithExtensions);
    /// Hands out a reference to the model, which is built if the frame has none yet.
    virtual ZYNStatus GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel);
    /// Hands out a reference to the environment that the type is read in.
    virtual ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment);

    /// The instance with the edited values; empty, and a failure, when there is none.
    ZYNStatus GetInstance(ZYNIInstance_var& oInstance) const;
    ZYNStatus GetUserType(ZYNString& oUserType) const;
    /// Initialises the instance again from that of the previous frame, unless the user has edited this one.
    ZYNStatus RefreshInit();
    /// The frame that follows this one's changes; null for none.
    ZYNStatus SetNextFrame(ZYNDlgMetaDataFrame* iNext);
    /// Hears that the value of an attribute changed.
    void OnModify(const ZYNParmNotification& iChange);

    /// What the older behaviour sends to the frame's father.
    ZYNPLMAttrModifiedNotification* GetModifiedAttributesNotification() { return &_modifiedAttributesNotification; }
    ZYNPLMEnvirModifiedNotification* GetModifiedEnvirNotification() { return &_modifiedEnvirNotification; }

private:
    OlderBehaviour& TakeOlderBehaviour();

    ZYNPLMAttrModifiedNotification _modifiedAttributesNotification;
    ZYNPLMEnvirModifiedNotification _modifiedEnvirNotification;
    std::unique_ptr<MetaDataFrameBehaviour> _behaviour;
};
