// QARPrtAutoDraftPanel: the classic panel of the automatic draft definition command. It shows the
// mode, the draft angle and the three fields (main pulling direction, functional faces, parting
// element), tells the command which field the user makes current, keeps the fields in step with
// the draft, enables OK and Preview once the inputs suffice, and shows a help picture in its More
// part.
#pragma once

#include "framework/panels/KeptParameterRange.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/autodraft.h"

class QARDlgCombo;
class QARDlgLabel;
class QARDlgSeparator;
class QARPrtAutoDraftMoreFrame;
class QARPrtModifyAutoDraftCommand;
class QARQvoParamFrame;

class QARPrtAutoDraftPanel : public QARPrtDialog {
 public:
  explicit QARPrtAutoDraftPanel(const QARString& name);
  ~QARPrtAutoDraftPanel() override;

  // E_FAIL for null; otherwise the panel holds draft in place of the one it held.
  HRESULT SetAutoDraft(QARIPrtAutoDraft* draft);
  // Builds the controls and shows the draft's mode and the More part as the user left it.
  HRESULT Initialize();
  // Refills the three fields from the draft and makes field current (none outside 0 to 2).
  HRESULT UpdatePanel(int field);
  HRESULT UpdateMoreFrame();
  void UpdateOKSensitivity();
  // Whether the More part was shown, kept for the next panel.
  void SaveMorePreference();
  void SetPullDirSelection(QARBaseUnknown* element);

  QARDlgCombo* GetModeCombo() const { return modeCombo_; }
  QARQvoParamFrame* GetAngleEditor() const { return angleEditor_; }
  QARZVNUISelector* GetPullDirSelector() const { return pullDirSelector_; }
  QARZVNUISelectorMulti* GetFuncSurfSelector() const { return funcSurfSelector_; }
  QARZVNUISelector* GetPartElemSelector() const { return partElemSelector_; }
  QARPrtAutoDraftMoreFrame* GetAutoDraftMoreFrame() const { return autoDraftMore_; }

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

 private:
  void Build();
  void BuildAngleEditor();
  void BuildSelectors();
  void LayOut();
  void Set3DLabelTexts();
  HRESULT AddCallbacks();
  void RemoveAngleCallback();
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  QARPrtModifyAutoDraftCommand* DraftCommand() const;
  int Mode() const;

  void OnModeComboSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnFuncSurfListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPullDirListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPartElemListSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnFuncSurfRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnFuncSurfReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnAngleChanged();

  QARIPrtAutoDraft* feature_ = nullptr;  // one reference
  QARIQvoParm_var angle_;
  KeptParameterRange angleRange_;  // the panel's range goes with it
  unsigned angleCallback_ = 0;
  // Controls: owned by the dialog tree.
  QARDlgFrame* frame_ = nullptr;
  QARDlgCombo* modeCombo_ = nullptr;
  QARDlgLabel* modeLabel_ = nullptr;
  QARQvoParamFrame* angleEditor_ = nullptr;
  QARDlgLabel* angleLabel_ = nullptr;
  QARZVNUISelector* pullDirSelector_ = nullptr;
  QARDlgLabel* pullDirLabel_ = nullptr;
  QARZVNUISelectorMulti* funcSurfSelector_ = nullptr;
  QARDlgLabel* funcSurfLabel_ = nullptr;
  QARZVNUISelector* partElemSelector_ = nullptr;
  QARDlgLabel* partElemLabel_ = nullptr;
  QARDlgSeparator* separators_[3] = {};
  QARPrtAutoDraftMoreFrame* autoDraftMore_ = nullptr;
};
