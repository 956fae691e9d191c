#pragma once

#include "classic_frames/FrameType.h"
#include "classic_frames/MetaDataFrameBehaviour.h"
#include "classic_frames/ZYNDlgMetaDataFrame.h"

#include <unordered_set>

class ZYNDlgCombo;

/// What a `ZYNDlgMetaDataFrame` does outside the new attribute edition. It shows the environment and the type, lays
/// out a row for each attribute, whose editor is bound straight to a parameter, and runs business logic on an
/// instance that is made of those parameters.
class OlderBehaviour final : public MetaDataFrameBehaviour
{
public:
    /// It has no widget until one of the two starts, which may call back into the frame.
    explicit OlderBehaviour(ZYNDlgMetaDataFrame& ioFrame) : _frame(ioFrame) {}

    /// For an existing object, whose rows come with a model.
    void StartForObject(ZYNDlgStyle iStyle, bool iComboValueAsText);
    /// For the PLM type of those two names. An object to create has its rows at once.
    void StartForType(const ZYNUnicodeString& iMode, const ZYNString& iTypeName, const ZYNString& iCustoTypeName,
                      ZYNDlgStyle iStyle, ZYNDlgMetaDataFrame* iPrevious, const ZYNString& iUserType);

    ZYNStatus SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iWithExtensions) override;
    ZYNStatus GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel) override;
    ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) override;
    ZYNStatus GetInstance(ZYNIInstance_var& oInstance) const override;
    ZYNStatus GetUserType(ZYNString& oUserType) const override;
    ZYNStatus RefreshInit() override;
    ZYNStatus SetNextFrame(ZYNDlgMetaDataFrame* iNext) override;
    void OnModify(const ZYNParmNotification& iChange) override;

private:
    /// What the frame is busy with. A value that changes while it is idle is the user's edit.
    enum class Activity { Idle, Propagating, Initializing, LayingOut };
    /// The first layout gives every row the platform's editor, and knows fewer rules than the second.
    enum class RowLayout { First, Second };
    struct Row;

    // The widgets around the rows
    void BuildFrame();
    void BuildDomainTypeZone();
    void FrameDimensions(bool iMayBeWide);
    void BuildAttrZone();
    void ClearAttrZone();
    void ShowInitialisationFailure(const ZYNError_var& iError);
    void DisplayEnvirsCombo(const ZYNString& iEnvironment);
    void DisplayTypeEditor(const ZYNString& iEnvironment);
    void FollowDomainCombo();
    void OnUpdateAttr();

    // The model, the values and the instance
    void SetPreviousFrame(ZYNDlgMetaDataFrame* iPrevious) { _previousFrame = iPrevious; }
    void HoldModel(ZYNPLMMetaDataFrameModel_var iModel);
    ZYNStatus CheckModelValues();
    void CreateFrameFromModelData();
    ZYNListValZYNString GetAttrIDs() const;
    ZYNListValZYNBaseUnknown_var GetDefaultValues();
    ZYNStatus InitAttrValues(const ZYNListValZYNBaseUnknown_var& iValues, const ZYNListValZYNString& iIds);
    void ReplaceValues(const ZYNListValZYNBaseUnknown_var& iValues);
    void ResetFlags();
    /// Takes the type's attribute ids and, for an object to create, their default values. Gives whether it took any.
    bool FillFromType();
    ZYNStatus Initialize();
    /// Lays out the rows of an object to create, after its initialisation. Fails when that fails, and the frame
    /// then shows why in place of the rows.
    bool ShowObjectToCreate(bool iInitializes, bool iAnnouncesDefaults);
    void HandInitialValuesToModel();
    void UpdateNotification();

    // Changes
    void ListenTo(const ZYNIQynParm_var& iParameter);
    void ListenToAllValues();
    void RunBusinessLogic(const ZYNString& iAttribute);
    void Check();
    ZYNUnicodeString NameOf(const ZYNString& iAttribute) const;
    void UpdateLight(int iPosition);
    void MarkEditorPage();

    // The rows. Without display names, the type gives them.
    ZYNStatus LayOutRows(const ZYNListValZYNUnicodeString& iNames = {});
    ZYNStatus DisplayAttrList2(const ZYNListValZYNUnicodeString& iNames);
    ZYNStatus DisplayAttrList(const ZYNListValZYNUnicodeString& iNames);
    ZYNStatus DisplayRows(RowLayout iLayout, ZYNListValZYNUnicodeString iNames);
    ZYNListValZYNUnicodeString DeriveNames(RowLayout iLayout);
    Row DescribeRow(RowLayout iLayout, int iPosition, const ZYNUnicodeString& iName) const;
    void AddField(const Row& iRow);
    ZYNDialog* CreateEditor(const Row& iRow);
    void AddMandatoryLight(const Row& iRow);
    void AddIcon(const ZYNString& iName, const char* iIcon, int iRow, int iColumn);

    ZYNDlgMetaDataFrame& _frame;
    ZYNDlgStyle _style = ZYNDlgStyle::None;
    ZYNUnicodeString _editMode; // as it was asked for; a model only changes the code
    ModeCode _editModeCode = ModeCode::None;
    ZYNString _userType;
    bool _comboValueAsText = true;
    FrameType _type;

    ZYNDlgCombo* _domainCombo = nullptr;
    ZYNListValZYNString _domainLines; // the environment of each of its lines
    ZYNDlgEditor* _typeEditor = nullptr;
    ZYNDlgContainer* _frameTab = nullptr;
    ZYNDlgFrame* _attrZone = nullptr;

    // One entry for each attribute, by position.
    ZYNListValZYNString _listOfAttrIDs;
    ZYNListValZYNBaseUnknown_var _listOfAttrValues;
    ZYNRawCollint _listOfModifiedFlags;
    ZYNRawCollint _listOfMandatoryFlags; // as the rows found when they were first laid out
    ZYNRawCollint _listOfMultiValuedFlags;
    ZYNListValZYNUnicodeString _givenNames;       // of the rows, which a rebuild keeps
    std::unordered_set<ZYNIQynParm*> _listenedTo; // among the values

    ZYNPLMMetaDataFrameModel_var _model;
    ZYNIInstance_var _instance;
    ZYNWeakHandle<ZYNDlgMetaDataFrame> _previousFrame;
    ZYNWeakHandle<ZYNDlgMetaDataFrame> _nextFrame;

    Activity _activity = Activity::Idle;
    bool _rowsLaidOut = false;
    bool _rebuildingRows = false; // for the sake of a mandatory light
    bool _userModified = false;
    bool _pageModificationSent = false;
};
