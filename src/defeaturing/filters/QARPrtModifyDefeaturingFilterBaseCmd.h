// QARPrtModifyDefeaturingFilterBaseCmd: the base of the commands that edit one defeaturing filter.
// It shows the filter's dialog (classic, or the widget dialog when the host asks for widgets),
// ends by OK or Cancel, and tells its caller which it was. A value typed or switched is written to
// the filter at once; Cancel takes back every change the edit made, so the filter is left as it
// was before the edit.
#pragma once

#include "qar/features/defeaturing.h"
#include "qar/statecommand.h"
#include "qar/strings.h"
#include "qar/sypevents.h"

class QARDialogAgent;
class QARDialogState;
class QARPrtDefeaturingFilterBaseDlg;
class QARPrtDefeaturingFilterBasePanelVid;
class QARPrtDefeaturingFilterBasePanelVidWidget;

class QARPrtModifyDefeaturingFilterBaseCmd : public QARStateCommand {
  QAR_DECLARE_CLASS(QARPrtModifyDefeaturingFilterBaseCmd)
 public:
  QARPrtModifyDefeaturingFilterBaseCmd(const char* name, const QARIPrtDefeaturingFilter_var& filter);
  ~QARPrtModifyDefeaturingFilterBaseCmd() override;
  QARPrtModifyDefeaturingFilterBaseCmd(const QARPrtModifyDefeaturingFilterBaseCmd&) = delete;
  QARPrtModifyDefeaturingFilterBaseCmd& operator=(const QARPrtModifyDefeaturingFilterBaseCmd&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  bool ExitedWithOK() const { return exitedWithOK_; }
  bool ExitedWithCancel() const { return !exitedWithOK_; }

  const QARIPrtDefeaturingFilter_var& GetFilter() const { return filter_; }
  QARPrtDefeaturingFilterBaseDlg* GetDialog() const { return dialog_; }
  QARPrtDefeaturingFilterBasePanelVid* GetVidDialog() const { return vidDialog_; }
  QARPrtDefeaturingFilterBasePanelVidWidget* GetWidget() const { return widget_; }
  bool IsWidgetMode() const { return widgetMode_; }

  virtual void Clean();
  virtual bool OkAction(void* data);
  virtual bool CancelAction(void* data);
  virtual HRESULT CheckFilter();
  virtual QARPrtDefeaturingFilterBaseDlg* CreateFilterDialog() { return nullptr; }
  virtual HRESULT InitializeDialog();
  virtual HRESULT UpdateDialog() { return S_OK; }
  virtual void HideDialog();
  virtual void ShowDialog();
  virtual bool HasDialog() { return true; }
  virtual QARPrtDefeaturingFilterBasePanelVid* CreateFilterVidPanel() { return nullptr; }

  // The level of ModifDefeaturing of the defeaturing that holds the filter, 0 without configuration.
  int GetDefeaturingLevel() const;

 protected:
  // Declares the initial state of that name with its dialog and its OK and Cancel agents; null
  // when the filter does not suit the command.
  virtual QARDialogState* GetInitialState(const char* name);
  // The OK and Cancel agents of state, with their transitions.
  void AddOkCancelAgents(QARDialogState* state);
  HRESULT InitializeSingleValueInDialog(const QARUnicodeString& name);
  void UpdateSingleValueInDialog(const QARUnicodeString& name);
  QARDialogAgent* GetOkAgent() const { return okAgent_; }
  QARDialogAgent* GetCancelAgent() const { return cancelAgent_; }
  // The generation's dialog exists.
  bool HasCurrentDialog() const;

 private:
  void OnVidAccept(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnVidReject(QARBaseUnknown* sender, QARSYPEventArgs* args);

  QARIPrtDefeaturingFilter_var filter_;
  QARPrtDefeaturingFilterBaseDlg* dialog_ = nullptr;
  bool widgetMode_ = false;
  QARPrtDefeaturingFilterBasePanelVid* vidDialog_ = nullptr;
  QARPrtDefeaturingFilterBasePanelVidWidget* widget_ = nullptr;
  QARDialogAgent* okAgent_ = nullptr;
  QARDialogAgent* cancelAgent_ = nullptr;
  bool exitedWithOK_ = false;
};
