// QARPrtDraftBSPanel: the classic panel of the both-sides draft definition command. Its use-case
// frame chooses the mode (reflect line on both sides, or neutral elements on both sides) and the
// method (fitted, driving/driven, independent); its Main tab, rebuilt for each mode and method,
// holds the fields and options of the two sides; its More tab the limiting elements and the
// adjustments; its More part a help picture. The panel never changes the draft's elements itself:
// each user action goes to the command as a notification, and the command asks the panel to show
// the draft again.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgLabel;
class QARDlgSeparator;
class QARDlgTabContainer;
class QARDlgTabPage;
class QARPrtDraftBSMoreFrame;
class QARQvoParamFrame;

class QARPrtDraftBSPanel : public QARPrtDialog {
 public:
  explicit QARPrtDraftBSPanel(const QARString& name);
  ~QARPrtDraftBSPanel() override;
  QARPrtDraftBSPanel(const QARPrtDraftBSPanel&) = delete;
  QARPrtDraftBSPanel& operator=(const QARPrtDraftBSPanel&) = delete;

  // E_INVALIDARG for null (the former draft is kept).
  HRESULT SetDraft(QARIDraft* draft);
  // Lays the panel out for the draft's mode and method; E_FAIL without a draft or a parameter
  // publisher.
  HRESULT Build();
  // Shows the draft again and makes field's selector current (none outside 0 to 5).
  HRESULT UpdateSelectors(int field);
  // Whether the More part is shown, kept for the next panel.
  void SaveMorePreference();
  // 0 fitted, 1 driving/driven, 2 independent, from the combos.
  int GetMethodCode() const;
  bool IsNeutralMode() const;

  QARDlgCombo* GetModeCombo() const { return modeCombo_; }
  QARDlgCombo* GetMethodCombo() const { return methodCombo_; }
  QARDlgTabContainer* GetTabContainer() const { return tabContainer_; }
  QARPrtDraftBSMoreFrame* GetMoreFrameHelp() const { return helpFrame_; }

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

 private:
  // ---- The panel (QARPrtDraftBSPanel.cpp) ------------------------------------------------------
  HRESULT GetParmPublisher(QARBaseUnknown_var& publisher);
  void BuildFrames();
  void BuildToleranceEditor();
  void LayoutFrames();
  HRESULT SubscribeFrames();
  void OnTabSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnToleranceChanged();
  void OnAngleChanged();
  void UpdateOKSensitivity();
  void RemoveFromField(QARNotification* notification, int field);
  void ReplaceInField(QARNotification* notification, QARZVNUISelectorMulti* selector, int field);
  void FillList(QARZVNUISelectorMulti* list, const QARListValQARISpecObject_var& elements);
  // Sends notification to the command, except while the panel shows the draft it was given: the
  // selections made then are the draft's own, and must not be written back to it.
  void Notify(QARNotification* notification);
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  QARQvoParamFrame* Editor(QARDialog* parent, const char* name, const QARIQvoParm_var& parameter);

  // ---- The Main tab (QARPrtDraftBSPanelMainTab.cpp) ---------------------------------------------
  void OnModeSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnMethodSelect(QARCommand* sender, QARNotification* notification, void* data);
  HRESULT FillMethodCombo(int neutral);
  void BuildMainTab(int neutral, int code);
  void BuildNeutralSide(int side, int neutral, int code, int draftType);
  void DestroyMainTab();
  void LayoutMainTab(int neutral, int code);
  void SubscribeMainTab();
  void Set3DLabelTexts();
  // The plane menu, or the remove entry alone.
  static void SetListMenu(QARZVNUISelector* selector, bool planes);
  void OnFirstSideCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnSecondSideCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnDrivingCheck(QARDlgCheckButton* changed, QARDlgCheckButton* other, bool firstSide);
  void OnPropagation1Check(QARCommand* sender, QARNotification* notification, void* data);
  void OnPropagation2Check(QARCommand* sender, QARNotification* notification, void* data);
  void OnByRefCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnByNeutralCheck(QARCommand* sender, QARNotification* notification, void* data);
  void OnPartingSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPullDirSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnNeutrals1Select(QARCommand* sender, QARNotification* notification, void* data);
  void OnNeutrals2Select(QARCommand* sender, QARNotification* notification, void* data);
  void OnFacesSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnListRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnListReplace(QARCommand* sender, QARNotification* notification, void* data);

  // ---- The help picture (QARPrtDraftBSPanelPicture.cpp) -----------------------------------------
  void RefreshPicture(int neutral, int code);
  void UpdatePictureColors();

  QARIDraft* draft_ = nullptr;  // one reference
  // Controls: owned by the dialog tree.
  QARDlgFrame* useCaseFrame_ = nullptr;
  QARDlgCombo* modeCombo_ = nullptr;
  QARDlgLabel* modeLabel_ = nullptr;
  QARDlgCombo* methodCombo_ = nullptr;
  QARDlgLabel* methodLabel_ = nullptr;
  QARDlgTabContainer* tabContainer_ = nullptr;
  QARDlgTabPage* mainTabPage_ = nullptr;
  QARDlgFrame* mainTabFrame_ = nullptr;
  QARQvoParamFrame* basicAngleEditor_ = nullptr;
  QARDlgLabel* basicAngleLabel_ = nullptr;
  unsigned angleCallback_ = 0;
  QARIQvoParm_var angle_;  // the parameter the angle callback is on
  QARZVNUISelector* partingField_ = nullptr;
  QARDlgLabel* partingLabel_ = nullptr;
  QARDlgSeparator* separator1_ = nullptr;
  QARZVNUISelector* pullDirField_ = nullptr;
  QARDlgLabel* pullDirLabel_ = nullptr;
  QARDlgCheckButton* byRefCheck_ = nullptr;
  // The two sides' controls, index 0 for side 1.
  struct Side {
    QARDlgSeparator* separator = nullptr;
    QARZVNUISelectorMulti* neutrals = nullptr;
    QARDlgLabel* neutralsLabel = nullptr;
    QARDlgCheckButton* propagation = nullptr;
    QARQvoParamFrame* angleEditor = nullptr;
    QARDlgLabel* angleLabel = nullptr;
    QARDlgCheckButton* driving = nullptr;
  };
  Side sides_[2];
  QARDlgSeparator* separator4_ = nullptr;
  QARZVNUISelectorMulti* facesList_ = nullptr;
  QARDlgLabel* facesLabel_ = nullptr;
  QARDlgCheckButton* byNeutralCheck_ = nullptr;
  QARDlgLabel* spacers_[9] = {};
  QARDlgTabPage* moreTabPage_ = nullptr;
  QARZVNUISelectorMulti* limitingList_ = nullptr;
  QARDlgLabel* limitingLabel_ = nullptr;
  QARDlgSeparator* moreSeparator_ = nullptr;
  QARQvoParamFrame* adjustmentEditor_ = nullptr;
  QARDlgLabel* adjustmentLabel_ = nullptr;
  QARDlgLabel* partingAdjustmentLabel_ = nullptr;
  QARQvoParamFrame* partingAdjustmentEditor_ = nullptr;
  QARIQvoParm_var toleranceLiteral_;
  QARPrtDraftBSMoreFrame* helpFrame_ = nullptr;
  unsigned toleranceCallback_ = 0;
  bool building_ = false;
};
