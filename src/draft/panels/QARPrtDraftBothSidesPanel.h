// QARPrtDraftBothSidesPanel: the classic panel of the draft on both sides, and the base of the
// classic draft panel. Its fields (faces to draft, neutral elements, pulling direction, parting
// and limiting elements) each list what the draft holds; a click in a field tells the command
// which element the next pick is for, and its options (selection by neutral, neutral
// propagation, parting equals neutral, pulling direction associativity) are passed on as the
// command's notifications. For a draft on both sides the four type buttons choose standard or
// reflect for each side, the mode combo how the sides stand to each other, the driving buttons
// which side drives, and the tabs hold side 1, the parting and limiting elements, and side 2.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/draftfillet.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgFrame;
class QARDlgLabel;
class QARDlgMultiList;
class QARDlgPushButton;
class QARDlgSelectorList;
class QARQvoParamFrame;
class QARZVNUISelectorMulti;

class QARPrtDraftBothSidesPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtDraftBothSidesPanel)
 public:
  explicit QARPrtDraftBothSidesPanel(const QARString& name);
  // unused is the host's; contextCode 5 is the functional context.
  QARPrtDraftBothSidesPanel(const QARString& name, int unused, QARDlgStyle style, int withMore, int contextCode);
  ~QARPrtDraftBothSidesPanel() override;

  QARString GetResourceFilename(int index) const override;

  // ---- The operations the command and the derived panel work the panel with, in their order ----
  // Help goes to OnHelp, Cancel and the window's close to OnCancel.
  virtual void InitializePanel();
  // Makes the controls that a derived panel did not make first, and connects them.
  virtual void Build();
  // Hands notification to the transaction-end cleaner and sends it to the father command; nothing
  // is sent without a father.
  virtual void Send(QARNotification* notification);
  // A click in a field lights that field alone, then asks the command for it.
  virtual void OnFaceListSelect(QARCommand* sender, QARNotification* notification, void* data);
  // As OnFaceListSelect; no control of this panel is connected to it.
  virtual void OnElementListSelect(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnPullDirSelect(QARCommand* sender, QARNotification* notification, void* data);
  // The associativity of side 1 checked or not, as the command reads it from the button.
  virtual void OnPullDirAssociativityChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnSelectionByNeutralChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnLimitingSelect(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnPartingEqNeutral2Change(QARCommand*, QARNotification*, void*) {}
  virtual void OnBothSidesOption(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnPartingSelect(QARCommand* sender, QARNotification* notification, void* data);
  // A click in side 1's neutral field passes on the parting option, then asks for the field.
  virtual void OnNeutralSelect(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnNeutral2Select(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnNeutralPropagationChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModeSelect(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnFirstSideStandardChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnSecondSideStandardChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnFirstSideReflectChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnSecondSideReflectChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void SetSidePageSensitivity(int side, int sensitivity);
  virtual void ReservedPanelHook1() {}
  virtual void EnableOK();
  virtual void SetNeutralPropagation(int value, int side);
  // Side types: 0 standard, 1 reflect; GetSideType answers -1 when neither button is checked.
  virtual void SetSideType(int type, int side);
  virtual void SetFaceList(const QARListValQARISpecObject_var& faces);
  virtual void ClearFaceList();
  virtual void SelectFaceLine(QARISpecObject_var element);
  // The neutral list emptied; nothing on this panel, whose callers refresh the side.
  virtual void ClearPointList() {}
  virtual void SelectNeutralLine(QARISpecObject_var element, int side);
  // The neutral elements of side 1 as the draft holds them.
  virtual void RefillNeutralList();
  virtual void SetPullDirAssociativity(int value, int side);
  // On, the button shows side 1's neutral elements and the parting element first; the button's
  // change is told as the user's is.
  virtual void SetPartingEqualsNeutral(int value);
  // 1: both sides standard.
  virtual void SetDefaultSideTypes(int value);
  virtual void SetPartingFromDraft();
  virtual void SetNeutralListFromDraft(int side);
  virtual void ReservedPanelHook2() {}
  virtual void ClearParting();
  virtual void AddLimitingElement(QARISpecObject_var element);
  // Index -1 chooses the element's line, another the line index from the end; the list is filled
  // again from the draft.
  virtual void SelectLimitingLine(QARISpecObject_var element, int index);
  // The dialog's Help, passed on to the command.
  virtual void OnHelp(QARCommand* sender, QARNotification* notification, void* data);
  // Cancel and the window's close hide the panel and end the command as Cancel does.
  virtual void OnCancel(QARCommand* sender, QARNotification* notification, void* data);
  // Side 1's variable table shows under its button.
  virtual void OnShowVariable(QARCommand* sender, QARNotification* notification, void* data);
  virtual double GetAngleValue(int side);
  virtual void SetAngleValue(double value, int side);
  virtual int GetSideType(int side);
  // 2 while "Side2Page" is shown, 1 for the other pages, 0 without a tab container.
  virtual int GetSelectedPage();
  virtual int GetNeutralPropagation(int side);
  virtual int GetPullDirAssociativity(int side);
  virtual int GetSelectionByNeutral();
  virtual int GetPartingEqualsNeutral();
  // The both-sides check of the derived panel; none here.
  virtual int GetOptionState() { return 0; }
  // Mode values: the mode combo's line plus one (1 driving and driven, 2 independent, 3 fitted,
  // 4 none). GetModeValue answers 0 without combo, GetMode 1.
  virtual int GetModeValue();
  virtual void SetDraft(QARIDraft_var draft);
  virtual void SetFaceSelectorSensitivity(int sensitivity);
  virtual void UpdateVariableState() {}
  // Made insensitive, the side's associativity leaves its pulling-direction field empty.
  virtual void SetPullDirAssociativitySensitivity(int sensitivity, int side);
  virtual void SetPartingSensitivity(int sensitivity);
  virtual void SetPartingEqNeutralFrameSensitivity(int) {}
  virtual void SetBothSidesCheckSensitivity(int) {}
  // The button's change is told as the user's is.
  virtual void SetSelectionByNeutral(int on);
  virtual void SetSelectionByNeutralSensitivity(int sensitivity);
  // The warning beside the side's neutral field.
  virtual void HideNeutralIcon(int side);
  virtual void ShowNeutralIcon(int side);
  // At most one field is lit (both pulling-direction fields together), and the next pick goes there.
  virtual void ClearSelectorHighlights();
  virtual void HighlightFaceSelector();
  virtual void HighlightPartingSelector();
  virtual void HighlightNeutralSelector();
  virtual void HighlightNeutral2Selector();
  // Both pulling-direction fields together.
  virtual void HighlightPullDirSelectors();
  virtual void HighlightLimitingSelector();
  // The points field and the angle types of the derived panel; none here.
  virtual void OnPointListSelect(QARCommand*, QARNotification*, void*) {}
  virtual void AddPointLine(QARISpecObject_var) {}
  virtual void ClearPointLines() {}
  virtual void HighlightPointSelector() {}
  virtual void UnhighlightPointSelector() {}
  virtual void OnAngleTypeButtonChange(QARCommand*, QARNotification*, void*) {}
  virtual void ShowConstantAngleFrame() {}
  virtual void ShowVariableAngleFrame() {}
  // 1 the constant type, 2 the variable one; notify is the toolkit's.
  virtual void SetAngleTypeButtons(int, int) {}
  // Side 1's angle for side 1, side 2's for any other side.
  virtual QARIQvoParm_var GetAngleParameter(int side);
  virtual void SetAngleParameter(QARIQvoParm_var parameter, int side);
  virtual void SetDraftAngleParameter(QARIQvoParm_var parameter);
  // The draft's form of the derived panel, none here: 0 cone, 1 square; reopen shows the More part
  // again.
  virtual int GetDraftForm() { return 0; }
  virtual void OnDraftFormChange(QARCommand*, QARNotification*, void*) {}
  virtual void SetDraftForm(int, int) {}
  virtual void SetDraftFormSensitivity(bool) {}
  // notify 0 selects from code without telling the command.
  virtual void SelectMode(int value, int notify = 1);
  virtual int GetMode();
  virtual void SetModeComboSensitivity(int sensitivity);
  virtual void OnFirstSideDrivingChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnSecondSideDrivingChange(QARCommand* sender, QARNotification* notification, void* data);
  virtual void SetDrivingSide(int side);
  virtual void SetDrivingButtonsSensitivity(int sensitivity);
  virtual int GetDrivingSide();
  virtual void RemoveNoneMode();
  // The fitted mode offered on the mode combo's second line; fittedOnly leaves it the only choice.
  virtual void AddFittedMode(bool fittedOnly);
  virtual void RestoreNoneMode();
  virtual void SetFaceFrameVisibility(int side, int visibility);
  virtual void UpdateDrivingFromMode();
  // Kind 1 the second side's standard button, 2 its reflect button.
  virtual void SetSecondSideButtonSensitivity(int kind, int sensitivity);
  // The side's pulling direction is taken from the other side, whose fields become the active ones.
  virtual void ShareSidePullingDirection(int side);
  virtual void ClearPullDirSelectors();
  virtual void SetPullDirFeature(QARISpecObject_var element, int side);
  // The list panel of the faces field: the entries removed go from the draft (the last first), the
  // one entry chosen for replacement is the one the next pick replaces, and closing the panel
  // forgets it.
  virtual void OnFaceRemove(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnFaceReplace(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnFaceListClose(QARCommand* sender, QARNotification* notification, void* data);
  // The angle types, the reference element and the material of the derived panel, none here: the
  // material is 0 neutral, 1 add, 2 remove.
  virtual void SetConstantButtonSensitivity(int) {}
  virtual void SetVariableButtonSensitivity(int) {}
  virtual void SetReferenceElement(QARISpecObject_var) {}
  virtual int GetAddRemoveOption() { return 0; }
  virtual void SetAddRemoveOption(int) {}
  virtual void SetAddRemoveSensitivity(int) {}

  // ---- Further handlers of the fields --------------------------------------------------------------
  // The parting field is shut while the parting element is the neutral one.
  void OnPartingEqualNeutralChange(QARCommand* sender, QARNotification* notification, void* data);
  // The pulling-direction arrow follows the side whose page is shown.
  void OnTabSelect(QARCommand* sender, QARNotification* notification, void* data);
  // The list panels of the neutral and limiting fields, as those of the faces field.
  void OnNeutralRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnNeutralReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnNeutralListClose(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingListClose(QARCommand* sender, QARNotification* notification, void* data);

 protected:
  // A field: its selector frame and the list of what it holds.
  struct Field {
    QARZVNUISelectorMulti* selector = nullptr;
    QARDlgSelectorList* list = nullptr;
  };
  // The fields of a side; side 2 only where the panel has a second side.
  struct SideFields {
    Field faces, neutral, pullDir;
    QARDlgFrame* facesFrame = nullptr;
    QARDlgFrame* angleFrame = nullptr;
    QARDlgFrame* pullDirFrame = nullptr;
    QARQvoParamFrame* angleEditor = nullptr;
    QARDlgCheckButton* selectionByNeutral = nullptr;
    QARDlgCheckButton* neutralPropagation = nullptr;
    QARDlgCheckButton* pullDirAssociativity = nullptr;
    QARDlgCheckButton* driving = nullptr;
    QARDlgLabel* neutralIcon = nullptr;
    // The variable angle of the side: its combo, the button that shows its table, the table.
    QARDlgCombo* angleVariable = nullptr;
    QARDlgPushButton* showVariable = nullptr;
    QARDlgMultiList* variableTable = nullptr;
  };
  static void ShowElements(Field& field, const QARListValQARISpecObject_var& elements);
  // The entries a list panel's remove button took out, empty for another notification.
  static QARListValQARISpecObject_var Removed(QARNotification* notification);
  // The one entry selected in the sender's list panel, null unless exactly one is.
  static QARISpecObject_var OnlySelected(QARCommand* sender);
  // The contextual menus of the fields: the planes (and the operations) of the parting field, the
  // same with the removal for the fields of planes, the removal alone, the lines and planes of a
  // pulling direction, the surfaces and planes that can be made on the spot (with the removal), the
  // points (with the removal), or none.
  enum class Menu { Parting, Planes, Removal, PullingDirection, Surfaces, Points, None };
  static void SetMenu(const Field& field, Menu menu);
  // The side's variable-angle controls on its page (the combo in its angle frame), shut until the
  // draft offers variable angles on both sides; names end with suffix.
  static void BuildVariableControls(SideFields& side, QARDialog* page, const char* suffix);
  void SetMenus();
  Field MakeField(QARDialog* parent, const char* name);
  // A field with its label (and warning icon) before it.
  Field MakeSideField(QARDialog* frame, const char* label, const char* icon, const char* name);
  static bool IsChecked(QARDlgCheckButton* button);
  static void Check(QARDlgCheckButton* button, bool on, int notify = 0);
  // OK off, the panel shown with its title; the main frame (null when there is none).
  QARDlgFrame* StartBuild();
  // The fields of side 1 in sidePage, the parting and limiting elements in partingPage.
  void BuildSideOneFields(QARDialog* sidePage, QARDialog* partingPage);
  // The connections of every control made, and those of the options only the both-sides layout
  // connects itself (the derived panel connects its own).
  void Connect();
  void ConnectSideOptions();
  // Side 1's fields, or side 2's (nullptr for another side, or side 2 on a panel without it).
  SideFields* FieldsOf(int side);

  QARIDraft_var draft_;
  QARIQvoParm_var angle1_;
  QARIQvoParm_var angle2_;
  SideFields side1_;
  SideFields side2_;
  bool hasSecondSide_ = false;
  Field parting_, limiting_;
  QARDlgCheckButton* partingEqualNeutral_ = nullptr;
  QARDlgFrame* partingFrame_ = nullptr;
  QARDlgFrame* frameFitted_ = nullptr;
  QARQvoParamFrame* fittedEditor_ = nullptr;
  // The type buttons: up is side 1, down side 2.
  QARDlgCheckButton* upStandard_ = nullptr;
  QARDlgCheckButton* upReflect_ = nullptr;
  QARDlgCheckButton* downStandard_ = nullptr;
  QARDlgCheckButton* downReflect_ = nullptr;
  QARDlgCombo* modeCombo_ = nullptr;
  QARDlgTabContainer* tabs_ = nullptr;
  QARDlgTabPage* side1Page_ = nullptr;
  QARDlgTabPage* partingPage_ = nullptr;
  QARDlgTabPage* side2Page_ = nullptr;

 private:
  void BuildTypeChoice(QARDialog* main);
  void BuildTabs(QARDialog* main);
  void BuildSideTwoFields();
  QARIQvoParm_var AttachSecondAngle();
  void BuildFittedFrame();
  void FillModeCombo();
  // Side 1's standard or reflect button changed; standard tells which one.
  void FirstSideTypeChanged(bool standard);
  void DrivingChanged(int side);
};
