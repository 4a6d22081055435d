// QARPrtAnalysisCmd: what the analyses share, a definition command without a feature that reads
// the part and changes nothing of it: its OK undoes at its end whatever was changed while it ran.
// An analysis refuses a part that is not up to date: it tells the user, shows no panel, and its
// launcher ends at once, so that no command is left running without a panel. What it highlighted
// for the rows picked goes when it ends.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"

class QARPrtAnalysisCmd : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtAnalysisCmd)
 public:
  // createFlag is 1 inside its launcher.
  QARPrtAnalysisCmd(const QARString& name, int createFlag);
  ~QARPrtAnalysisCmd() override;
  QARPrtAnalysisCmd(const QARPrtAnalysisCmd&) = delete;
  QARPrtAnalysisCmd& operator=(const QARPrtAnalysisCmd&) = delete;

  bool OkAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // The part was not up to date when the command was made.
  bool IsRefused() const { return refused_; }
  // What the analysis selected and highlighted for the rows the user picked: it leaves the
  // selection and the highlight with the analysis.
  void MarkHighlighted() { highlighted_ = true; }

 protected:
  // Tells the user when the part is not up to date ("PrtInt7") and answers whether it refused it.
  bool RefuseOutOfDatePart();
  // Tells the user when the part is not up to date ("PrtInt7"), and answers whether it is not.
  bool TellPartNotUpToDate();
  void ForgetHighlight();
  // The analysis's own resource file first, then those of the modify command and, past them, of the
  // panel state command.
  const char* AnalysisResourceFilename(const char* own, int level) const;
  // The panel that panel stands for as a Dialog (the classic or the widget one), null without it.
  template <class Dialog, class Panel>
  static Dialog* PanelAs(const Panel& panel) {
    return panel ? dynamic_cast<Dialog*>(panel->GetPanel()) : nullptr;
  }

 private:
  bool refused_ = false;
  bool highlighted_ = false;
};
