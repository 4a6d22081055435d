// QARPrtDraftPanel: the classic draft panel of the drafts that are not on both sides. It keeps the
// panel base's operations on side 1's fields, but lays them out itself: the angle, the faces and
// the neutral elements with the pulling direction in the main part, the parting and limiting
// elements, the options and the figure of the draft's mode in the More part, which opens by itself
// for a draft that already uses one of them.
#pragma once

#include <initializer_list>
#include <utility>

#include "draft/panels/QARPrtDraftBothSidesPanel.h"

class QARDlgRadioButton;
class QARZVNUISelector;

class QARPrtDraftPanel : public QARPrtDraftBothSidesPanel {
  QAR_DECLARE_CLASS(QARPrtDraftPanel)
 public:
  QARPrtDraftPanel(const QARString& name, int draftType, int contextCode);
  ~QARPrtDraftPanel() override;

  QARString GetResourceFilename(int index) const override;
  void ClearPointList() override;
  // The frames, fields and options of the draft's type and context, laid out on the frames' grids.
  void Build() override;

  int GetDraftType() const { return draftType_; }

  // The layouts of the constant and the variable angle: the points row, made on the first switch to
  // the variable angle, takes the place of the selection-by-neutral row, and the options leave the
  // More part while the angle is variable.
  void ShowConstantAngleFrame() override;
  void ShowVariableAngleFrame() override;
  // 1 checks the constant radio, 2 the variable one; notify is the toolkit's.
  void SetAngleTypeButtons(int value, int notify) override;
  void AddPointLine(QARISpecObject_var element) override;
  void ClearPointLines() override;
  // A radio clicked: the command is told the type, the layout follows.
  void OnAngleTypeButtonChange(QARCommand* sender, QARNotification* notification, void* data) override;
  // A click in the points field asks for the points, takes the focus and shows the handles.
  void OnPointListSelect(QARCommand* sender, QARNotification* notification, void* data) override;
  // The list panel of the points field: the points removed go from the draft, the one point chosen
  // is the one the next pick replaces, and closing the panel forgets it. While the panel was opened
  // by its bag button, the handles of the points selected in it are marked.
  void OnPointsRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnPointsReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnPointsListClose(QARCommand* sender, QARNotification* notification, void* data);
  void OnPointsBagButton(QARCommand* sender, QARNotification* notification, void* data);
  void UpdatePointHandles(QARCommand* sender, QARNotification* notification, void* data);

  // The form combo of standard and variable drafts, the material combo, and the reference
  // element shown (never picked) in the shape, volume and functional contexts.
  int GetDraftForm() override;
  void SetDraftForm(int form, int reopen) override;
  void SetDraftFormSensitivity(bool enabled) override;
  int GetNeutralPropagation(int side) override;
  void SetNeutralPropagation(int value, int side) override;
  int GetAddRemoveOption() override;
  void SetAddRemoveOption(int value) override;
  void SetAddRemoveSensitivity(int sensitivity) override;
  void SetReferenceElement(QARISpecObject_var element) override;
  // The frames of the parting-equals-neutral and selection-by-neutral checks.
  void SetPartingEqNeutralFrameSensitivity(int sensitivity) override;
  void SetSelectionByNeutralSensitivity(int sensitivity) override;
  void SetVariableButtonSensitivity(int sensitivity) override;
  // The both-sides check of the parting frame: the parting element splits the draft in two sides.
  // The both-sides option can be chosen only for a constant angle whose parting is the neutral.
  void SetPartingEqualsNeutral(int value) override;
  int GetOptionState() override;
  void SetBothSidesCheckSensitivity(int sensitivity) override;
  void OnDraftFormChange(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnAddRemoveOptionSelect(QARCommand* sender, QARNotification* notification, void* data);
  // A field lit also holds the selection focus, which the faces, pulling-direction, neutral
  // (standard and variable drafts), points, parting and limiting fields lose when it goes.
  void ClearSelectorHighlights() override;
  void HighlightFaceSelector() override;
  void HighlightNeutralSelector() override;
  void HighlightPartingSelector() override;
  void HighlightPullDirSelectors() override;
  void HighlightLimitingSelector() override;
  // The panel's own handlers: a click in the neutral field asks for it alone; the parting option
  // and the associativity are passed on.
  void OnNeutralListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPartingEqNeutralCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnPullDirAssociativityCheck(QARCommand* sender, QARNotification* notification, void* data);
  // The warning beside the neutral field takes its place in the field's row while side 1 has no
  // neutral element, and leaves the row otherwise; the panel has side 1 only: the side is not read.
  void ShowNeutralIcon(int side) override;
  void HideNeutralIcon(int side) override;
  void HighlightPointSelector() override;
  void UnhighlightPointSelector() override;

 private:
  bool IsStandardOrVariable() const { return draftType_ == 0 || draftType_ == 5; }
  static void Focus(const Field& field);
  // The points row of the main frame, under the faces row.
  int PointsRow() const { return IsInPartContext() ? 3 : 4; }
  void BuildMainPart(QARDlgFrame* main);
  void BuildTypeRadios();
  void BuildAngleEditor();
  void BuildNeutralFrame(QARDlgFrame* main);
  void BuildPullDirFrames(QARDlgFrame* main);
  void BuildPartingFrames(QARDialog* more);
  void BuildOptions(QARDialog* more);
  void LayOutMainPart(QARDlgFrame* main);
  void LayOutMorePart(QARDlgFrame* more);
  // Opens the More part for a draft that has a parting element, a parting option, the square form
  // or beyond, or limiting elements.
  void OpenMoreForUsedOptions();
  void ConnectOwnControls();
  // The 3D labels of the fields, from the panel's catalog.
  void Set3DLabelTexts();
  void ShowModeFigure(bool constant);
  void ConnectPointsField();
  void RefreshPointHandlesFromList();
  // The points field's 3D label goes to the last point of the draft that is not on an edge; when the
  // walk ends on a point on an edge, the label goes away.
  void LabelLastFreePoint();
  // The combo's lines from the panel's texts (the default text before a key that is not found).
  void FillCombo(QARDlgCombo* combo, std::initializer_list<std::pair<const char*, const char*>> lines);

  int draftType_;
  QARDlgFrame* frameMain1_ = nullptr;
  QARDlgFrame* typeFrame_ = nullptr;
  QARDlgFrame* selectionByNeutralFrame_ = nullptr;
  QARDlgFrame* neutralFrame_ = nullptr;
  QARDlgFrame* pullDirFrame1_ = nullptr;
  QARDlgFrame* associativityFrame_ = nullptr;
  QARDlgFrame* partingEqualNeutralFrame_ = nullptr;
  QARDlgFrame* bothSidesFrame_ = nullptr;
  QARDlgFrame* partingFrame1_ = nullptr;
  QARDlgFrame* limitingFrame_ = nullptr;
  QARDlgFrame* optionFrame_ = nullptr;
  QARDlgFrame* formFrame_ = nullptr;
  QARDlgFrame* modeFrame_ = nullptr;
  QARDlgLabel* typeLabel_ = nullptr;
  QARDlgLabel* referenceLabel_ = nullptr;
  QARDlgLabel* angleLabel_ = nullptr;
  QARDlgLabel* facesLabel_ = nullptr;
  QARDlgLabel* neutralLabel_ = nullptr;
  QARDlgLabel* propagationLabel_ = nullptr;
  QARDlgLabel* pullDirLabel_ = nullptr;
  QARDlgLabel* partingLabel_ = nullptr;
  QARDlgLabel* limitingLabel_ = nullptr;
  QARDlgLabel* formLabel_ = nullptr;
  QARDlgLabel* materialLabel_ = nullptr;
  QARDlgLabel* pointLabel_ = nullptr;
  QARDlgLabel* figure_ = nullptr;
  QARDlgCombo* propagationCombo_ = nullptr;
  QARDlgCombo* formCombo_ = nullptr;
  QARDlgFrame* materialFrame_ = nullptr;
  QARDlgCombo* materialCombo_ = nullptr;
  QARZVNUISelector* reference_ = nullptr;
  QARDlgCheckButton* bothSides_ = nullptr;
  QARDlgRadioButton* constantRadio_ = nullptr;
  QARDlgRadioButton* variableRadio_ = nullptr;
  Field points_;
  QARListValQARISpecObject_var shownPoints_;
  bool bagOpened_ = false;
};
