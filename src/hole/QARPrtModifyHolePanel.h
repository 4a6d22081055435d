// QARPrtModifyHolePanel: the classic tabbed panel of the hole definition command. The extension page
// holds the limit, the depth, the diameter, the direction and the bottom; the type page the hole
// type, its own values (built by the hole's QARIHoleGUI), the anchor and the geometric standard;
// the thread page the threading, the thread limit, the thread standard, the thread values and the
// side. Limit, direction, preview and annotation requests go to the command as notifications; the
// other choices are written to the hole here. A refused value is put back with its error.
#pragma once

#include <map>
#include <optional>

#include "framework/panels/QARPrtDialog.h"
#include "hole/HoleValueWatch.h"
#include "qar/features/hole.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgLabel;
class QARDlgPushButton;
class QARDlgRadioButton;
class QARDlgSelectorList;
class QARDlgTabContainer;
class QARDlgTabPage;
class QARQvoParamFrame;

class QARPrtModifyHolePanel : public QARPrtDialog {
 public:
  explicit QARPrtModifyHolePanel(const QARString& name);
  ~QARPrtModifyHolePanel() override;

  QARString GetResourceFilename(int index) const override;

  // Binds and fills the panel (null clears it); context is the command's context code.
  void SetHole(QARINewHole* hole, int context);
  // The command's refreshes after it changed the hole.
  void RefreshLimit(int kind, const QARISpecObject_var& element);
  void RefreshDirection();
  void SetThreadLimitSelector(const QARISpecObject_var& element);
  // A standard the hole follows that the session no longer lists: shown, selected, among the others.
  void SetGeometricStandardLastLine(const QARUnicodeString& name);
  void SetThreadStandardLastLine(const QARUnicodeString& name);
  // Selects the type's line and rebuilds the type page.
  void SetHoleType(int type);
  // The annotation button of a diameter (1 the main diameter, 2 and 3 the type frame's) shows
  // whether the diameter carries an annotation (used 1).
  void RefreshKVDIcons(short used, short button);
  // The mechanical-interface frame factory of the part hole's page; empty when the page was not built.
  void GetMIFactory(QARBaseUnknown_var& factory) const { factory = miFactory_; }
  // OK, Apply and Preview follow whether an element the limit needs is still missing.
  void UpdateOKButtons();
  // The limit mode of the selected "ComboExt" line (through the command's style manager).
  int GetLimitType() const;
  // The warning that the hole depth cannot follow the thread while the thread follows the depth.
  static void ShowThreadDepthWarning();
  // The warning that a limiting plane or surface trims the hole's flat or V bottom.
  static void ShowBottomWarning();

 private:
  void BuildExtensionPage();
  void BuildTypePage();
  void BuildThreadPage();
  void BuildSketcherFrame();
  // Under the modification switch the selectors built so far show their labels.
  void TitleSelectors();
  // Every control was made: a panel short of one fills nothing and sends nothing.
  bool IsComplete() const;
  void BindParameters();
  void LayOutEditorRows();
  void FillTypeFrame();
  void FillExtension();
  void FillThread();
  void AnnounceThreadInitialisation();
  void RefreshAngleSensitivity(int kind);
  void AwaitLimitElement(int kind);
  void SensitiveThreadLimitSelector(bool on);
  void RefreshThreadDiameterLabel();
  // What the hole's geometric standard fixes is disabled (16), or every field follows the panel's
  // own rules again (8).
  void ApplyStandardSensitivity(int value);
  void ApplyThreadSensitivity();
  void AttachControlCallbacks();
  // The mode combo and the annotation button of the type frame, listened to while it lasts.
  void ListenToTypeFrame();
  // The annotation buttons' sensitivity for type, and the main diameter's icon.
  void RefreshKVDButton(int type);
  // The pictures of the three pages, from the hole's settings as the panel shows them.
  void RefreshPictures();
  // The page of the part hole's mechanical interface, built once when the host offers its frame.
  void BuildMIPage();
  // The frame is told the kind of hole it describes.
  void RefreshMIType();
  // The resource text of key, or fallback when the resource has none.
  QARUnicodeString Text(const char* key, const char* fallback) const;
  void Send(QARNotification* notification);
  void Preview();
  static void InsertSelectedLine(QARDlgCombo* combo, const QARUnicodeString& name, bool first);

  // ---- Control callbacks ----
  void OnLimitTypeChange(QARCommand*, QARNotification*, void*);
  void OnBottomTypeChange(QARCommand*, QARNotification*, void*);
  void OnDirectionModeChange(QARCommand*, QARNotification*, void*);
  void OnReverseDirection(QARCommand*, QARNotification*, void*);
  void OnHoleTypeChange(QARCommand*, QARNotification*, void*);
  void OnAnchorChange(QARCommand*, QARNotification*, void*);
  void OnThreadCheck(QARCommand*, QARNotification*, void*);
  void OnThreadLimitTypeChange(QARCommand*, QARNotification*, void*);
  void OnThreadStandardSelect(QARCommand*, QARNotification*, void*);
  void OnThreadSide(QARCommand*, QARNotification*, void*);
  // The thread standard the hole follows and the row it takes, by name.
  void SetThreadStandard(const QARUnicodeString& name, const QARUnicodeString& row);
  void OnGeometricStandardSelect(QARCommand*, QARNotification*, void*);
  void OnStandardDescriptionSelect(QARCommand*, QARNotification*, void*);
  void OnLimitSelectorSelect(QARCommand*, QARNotification*, void*);
  void OnThreadLimitSelectorSelect(QARCommand*, QARNotification*, void*);
  void OnMainDiameterKVDClick(QARCommand*, QARNotification*, void*);
  void OnCBDiameterKVDClick(QARCommand*, QARNotification*, void*);
  void OnCDDiameterKVDClick(QARCommand*, QARNotification*, void*);
  void OnModeChange(QARCommand*, QARNotification*, void*);
  void OnEditSketch(QARCommand*, QARNotification*, void*);
  // The user changed the thread's pitch: the command is told.
  void OnPitchChange();

  // ---- Value checks ----
  enum WatchedSlot { kThreadDiameter = HoleValueWatch::kHoleValues, kThreadDepth, kLimitOffset, kSlots };
  // The thread description is a text the watch cannot compare: the panel listens to it itself.
  static constexpr int kThreadDescription = kSlots;
  QARError* RefusalOf(int slot);
  // A countersunk hole judges its main and countersink values together: empty for other holes and
  // other values, else whether the new value is taken.
  std::optional<bool> JudgeCountersink(int slot);
  // The countersink's checks of the changed value: a refused countersink value takes back the values
  // the mode gives; a refused main value, and the thread description that sized a refused diameter,
  // are put back by the caller as the flags say.
  bool CheckCSValues(HoleValue changed, bool& restoreDiameter, bool& restoreDepth, bool& restoreDescription);
  void FollowThread(int slot, double tolerance, bool thin);
  void TakeStandardDiameter();
  void ReportRefusal(QARError* refusal);
  void AfterValueChange(int slot);
  void PreviewValueChange(int slot);
  void OnThreadDescriptionChange();

  QARINewHole_var hole_;
  int context_ = 0;
  int limitElementRequired_ = 0;
  int limitElementGiven_ = 0;
  unsigned char buttonsLocked_ = 0;
  HoleValueWatch values_;
  QARUnicodeString threadDescription_;  // the last thread description a countersunk hole took
  ModelCallbackSet pitchCallback_{1};
  ModelCallbackSet descriptionCallback_{1};

  QARDlgTabContainer* tabs_ = nullptr;
  QARDlgTabPage* extentPage_ = nullptr;
  QARDlgTabPage* typePage_ = nullptr;
  QARDlgTabPage* threadPage_ = nullptr;
  QARDlgFrame* extensionItems_ = nullptr;
  QARDlgFrame* bottomFrame_ = nullptr;
  QARDlgFrame* sketcherFrame_ = nullptr;
  QARDlgFrame* typeFrame_ = nullptr;
  QARDlgFrame* parameterFrame_ = nullptr;
  QARDlgFrame* threadDefinition_ = nullptr;
  QARDlgCombo* limitCombo_ = nullptr;
  QARDlgCombo* bottomCombo_ = nullptr;
  QARDlgCombo* typeCombo_ = nullptr;
  QARDlgCombo* holeStandardCombo_ = nullptr;
  QARDlgCombo* descriptionCombo_ = nullptr;
  QARDlgCombo* threadLimitCombo_ = nullptr;
  QARDlgCombo* threadStandardCombo_ = nullptr;
  QARDlgCheckButton* normalCheck_ = nullptr;
  QARDlgCheckButton* threadCheck_ = nullptr;
  QARDlgPushButton* reverseButton_ = nullptr;
  QARDlgPushButton* kvdButton_ = nullptr;
  QARDlgPushButton* sketchButton_ = nullptr;
  QARDlgRadioButton* anchorExtreme_ = nullptr;
  QARDlgRadioButton* anchorMiddle_ = nullptr;
  QARDlgRadioButton* side1_ = nullptr;
  QARDlgRadioButton* side2_ = nullptr;
  QARDlgSelectorList* limitSelector_ = nullptr;
  QARDlgSelectorList* directionSelector_ = nullptr;
  QARDlgSelectorList* threadLimitSelector_ = nullptr;
  QARQvoParamFrame* diameterEditor_ = nullptr;
  QARQvoParamFrame* depthEditor_ = nullptr;
  QARQvoParamFrame* offsetEditor_ = nullptr;
  QARQvoParamFrame* angleEditor_ = nullptr;
  QARQvoParamFrame* threadDiameterEditor_ = nullptr;
  QARQvoParamFrame* threadDepthEditor_ = nullptr;
  // The thread page's own editors of the thread's row, the hole's diameter and depth, and the pitch.
  QARQvoParamFrame* threadDescriptionEditor_ = nullptr;
  QARQvoParamFrame* threadMainDiameterEditor_ = nullptr;
  QARQvoParamFrame* threadMainDepthEditor_ = nullptr;
  QARQvoParamFrame* pitchEditor_ = nullptr;
  QARDlgLabel* threadDiameterLabel_ = nullptr;
  QARIHoleGUI_var typeFrameProvider_;
  QARBaseUnknown_var miFactory_;
  QARDlgTabPage* miPage_ = nullptr;
  QARCallbackId modeComboCallback_ = 0;
  QARCallbackId typeKVDCallback_ = 0;
  QARDlgLabel* extensionPicture_ = nullptr;
  QARDlgLabel* typePicture_ = nullptr;
  QARDlgLabel* threadPicture_ = nullptr;
  bool callbacksAttached_ = false;
};
