/*
 * Passes the calls on the classic frame to one behaviour object that its constructor chooses: a
 * Shell around a ZYNPLMDlgMetaDataFrame in the new attribute edition, or else an OlderBehaviour.
 * The forwarding methods use `_behaviour` without a test, so every constructor has to set it. The
 * Shell also decides which dialog becomes the inner frame's parent, and whether the inner frame is
 * later detached from it. The last function ties a model to the notification of a frame.
 */
#include "classic_frames/ZYNDlgMetaDataFrame.h"

#include "classic_frames/OlderBehaviour.h"
#include "classic_frames/ZYNPLMDlgMetaDataFrame.h"
#include "core/ZYNPLMFrameServices.h"

namespace {

// Added to the caller's style for the outer frame only; the behaviours that take a style get it as
// the caller gave it.
constexpr ZYNDlgStyle kFrameStyle = ZYNDlgStyle::Grid | ZYNDlgStyle::NoBorder | ZYNDlgStyle::WideGaps;

/// The behaviour of the new attribute edition: an inner frame does the work.
class Shell final : public MetaDataFrameBehaviour
{
public:
    /// Whether the inner frame is taken out of a tab container, in which it leaves its pages.
    enum class InTabs { Stays, Detached };

    /// The arguments are those of the inner frame after its name and parent.
    template <class... Arguments>
    Shell(ZYNDlgMetaDataFrame& ioFrame, InTabs iInTabs, const Arguments&... iArguments)
        : _newFrame(new ZYNPLMDlgMetaDataFrame(ioFrame.GetName(), PrepareParent(ioFrame), iArguments...)),
          _newFrameDetached(iInTabs == InTabs::Detached && As<ZYNDlgTabContainer>(ioFrame.GetParent()))
    {
        // Done only after the inner frame was constructed with the tab container as its parent.
        // From here on it has no parent, which is why the destructor has to ask for its end.
        if (_newFrameDetached)
            _newFrame->Reparent(nullptr);
    }

    ~Shell() override
    {
        // An inner frame that kept its parent gets no such request from the shell.
        if (_newFrameDetached)
            _newFrame->RequestDelayedDestruction();
    }

    ZYNStatus SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iWithExtensions) override
    {
        // The inner method takes one more flag between these two, and the shell passes false for
        // it. Both flags are passed as bool, so swapping them would still compile.
        return _newFrame->SetCurrentPLMModel(iModel, false, iWithExtensions);
    }
    ZYNStatus GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel) override
    {
        return _newFrame->GetCurrentPLMModel(oModel);
    }
    ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) override
    {
        return _newFrame->GetLocalEnvironment(oEnvironment);
    }
    ZYNStatus GetInstance(ZYNIInstance_var& oInstance) const override { return _newFrame->GetInstance(oInstance); }
    ZYNStatus GetUserType(ZYNString& oUserType) const override { return _newFrame->GetUserType(oUserType); }
    ZYNStatus RefreshInit() override { return _newFrame->RefreshInit(); }
    ZYNStatus SetNextFrame(ZYNDlgMetaDataFrame* iNext) override { return _newFrame->SetNextFrame(iNext); }
    void OnModify(const ZYNParmNotification& iChange) override { _newFrame->OnModify(iChange); }

private:
    /// The attributes appear under the inner frame's parent: in the shell, unless they are to be pages.
    static ZYNDialog* PrepareParent(ZYNDlgMetaDataFrame& ioFrame)
    {
        // Runs while the arguments of the inner frame are evaluated, so the outer frame is already
        // hidden or made resizable when the inner one is constructed. With no parent the inner
        // frame gets null, under a tab container it gets that container, and anywhere else it gets
        // the outer frame itself.
        ZYNDialog* const parent = ioFrame.GetParent();
        if (!parent || As<ZYNDlgTabContainer>(parent)) {
            ioFrame.SetVisibility(ZYNDlgVisibility::Hidden);
            return parent;
        }
        ioFrame.SetGridColumnResizable(0);
        ioFrame.SetGridRowResizable(0);
        return &ioFrame;
    }

    ZYNHandle<ZYNPLMDlgMetaDataFrame> _newFrame;
    // Settled at construction, so the destructor goes by what was done then and not by the outer
    // frame's parent at that time. It is false under a tab container too when the caller asked for
    // `Stays`.
    bool _newFrameDetached;
};

} // namespace

ZYNDlgMetaDataFrame::ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNBaseUnknown* iObject,
                                         ZYNDlgStyle iStyle, bool iComboValueAsText)
    : ZYNDlgFrame(iParent, iName, iStyle | kFrameStyle)
{
    // The one constructor that asks for `Stays`: under a tab container the inner frame keeps that
    // container as its parent. `iObject` goes to the inner frame only.
    if (ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        _behaviour = std::make_unique<Shell>(*this, Shell::InTabs::Stays, iObject, iStyle, iComboValueAsText);
    else
        TakeOlderBehaviour().StartForObject(iStyle, iComboValueAsText);
}

ZYNDlgMetaDataFrame::ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, ZYNIAdpType* iType,
                                         ZYNDlgStyle iStyle)
    : ZYNDlgFrame(iParent, iName, iStyle | kFrameStyle)
{
    // The type and style reach the inner frame only; the older behaviour is created without a
    // start call.
    if (ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        _behaviour = std::make_unique<Shell>(*this, Shell::InTabs::Detached, iType, iStyle);
    else
        TakeOlderBehaviour();
}

ZYNDlgMetaDataFrame::ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode,
                                         const ZYNIType_var& iType, ZYNDlgStyle iStyle)
    : ZYNDlgFrame(iParent, iName, iStyle | kFrameStyle)
{
    _behaviour = std::make_unique<Shell>(*this, Shell::InTabs::Detached, iMode, iType, iStyle);
}

ZYNDlgMetaDataFrame::ZYNDlgMetaDataFrame(const ZYNString& iName, ZYNDialog* iParent, const ZYNUnicodeString& iMode,
                                         const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                                         ZYNDlgStyle iStyle, ZYNDlgMetaDataFrame* iPrevious, const ZYNString& iUserType)
    : ZYNDlgFrame(iParent, iName, iStyle | kFrameStyle)
{
    // The inner frame is constructed before `_behaviour` is assigned, so nothing that runs in its
    // constructor may call the forwarding methods of this frame.
    if (ZYNPLMFrameServices::GetNewAttributeEditionActivation())
        _behaviour = std::make_unique<Shell>(*this, Shell::InTabs::Detached, iMode, iTypeName, iCustoTypeName, iStyle,
                                             iPrevious, iUserType);
    else
        TakeOlderBehaviour().StartForType(iMode, iTypeName, iCustoTypeName, iStyle, iPrevious, iUserType);
}

// Defined here because the header only declares MetaDataFrameBehaviour, and the unique_ptr needs
// the full type to delete it. As a member, the behaviour goes before the ZYNDlgFrame base does.
ZYNDlgMetaDataFrame::~ZYNDlgMetaDataFrame() = default;

OlderBehaviour& ZYNDlgMetaDataFrame::TakeOlderBehaviour()
{
    // Stored before the caller can start it, so that whatever the start calls reach through this
    // frame already finds a behaviour. The cast below holds because this line has just stored that
    // very type.
    _behaviour = std::make_unique<OlderBehaviour>(*this);
    return static_cast<OlderBehaviour&>(*_behaviour);
}

ZYNStatus ZYNDlgMetaDataFrame::SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iWithExtensions)
{
    return _behaviour->SetCurrentPLMModel(iModel, iWithExtensions);
}

ZYNStatus ZYNDlgMetaDataFrame::GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel)
{
    return _behaviour->GetCurrentPLMModel(oModel);
}

ZYNStatus ZYNDlgMetaDataFrame::GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment)
{
    return _behaviour->GetLocalEnvironment(oEnvironment);
}

ZYNStatus ZYNDlgMetaDataFrame::GetInstance(ZYNIInstance_var& oInstance) const
{
    return _behaviour->GetInstance(oInstance);
}

ZYNStatus ZYNDlgMetaDataFrame::GetUserType(ZYNString& oUserType) const
{
    return _behaviour->GetUserType(oUserType);
}

ZYNStatus ZYNDlgMetaDataFrame::RefreshInit()
{
    return _behaviour->RefreshInit();
}

ZYNStatus ZYNDlgMetaDataFrame::SetNextFrame(ZYNDlgMetaDataFrame* iNext)
{
    return _behaviour->SetNextFrame(iNext);
}

void ZYNDlgMetaDataFrame::OnModify(const ZYNParmNotification& iChange)
{
    _behaviour->OnModify(iChange);
}

// The one member of the model that needs to know the frame.
ZYNStatus ZYNPLMMetaDataFrameModel::SetNotificationOnMetaDataFrame(ZYNDlgMetaDataFrame* iFrame)
{
    // Null counts as success and changes nothing: callbacks set earlier on another frame remain.
    if (!iFrame)
        return S_OK;

    const ZYNEvent event = iFrame->GetModifiedAttributesNotification()->GetEvent();
    // Removing comes before adding, so that a second call with the same frame does not leave
    // GetChanges2 registered twice and one change handled two times.
    RemoveCallbacksOn(iFrame->GetCallbackManager(), event);
    AddAnalyseNotificationCB(iFrame, event, &ZYNPLMMetaDataFrameModel::GetChanges2);
    return S_OK;
}
