// QARPrtFilletPanelVid: the base dialog of the fillet widget panels. It reads the context the
// command was started with and hands it to the widget that each derived dialog makes, once, on the
// first request (ProvideWidget from its GiveMyVidPanelWidget).
#pragma once

#include "fillet/vid/QARPrtFilletPanelVidWidget.h"
#include "framework/commands/QARPrtPanelCmd.h"
#include "qar/kst.h"
#include "qar/strings.h"

class QARPrtFilletPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtFilletPanelVid)
 public:
  // context: "PART", "SHAPE", "Volume" or "Functional", each also ending in "CHORDAL"; any other
  // string, or none, is the part context.
  QARPrtFilletPanelVid(QARCommand* father, const QARString& name, const QARString* context);
  ~QARPrtFilletPanelVid() override;
  QARPrtFilletPanelVid(const QARPrtFilletPanelVid&) = delete;
  QARPrtFilletPanelVid& operator=(const QARPrtFilletPanelVid&) = delete;

  int GetContextType() const { return contextType_; }
  // The window shows the icon of the dialog's feature (none when the feature has no icon).
  void UpdateIconTitlePanelVid();

 protected:
  // The widget of class Widget named after its class, made on the first call, given the context
  // on every call.
  template <class Widget>
  Widget* ProvideWidget(const char* className) {
    if (!panelWidget_) panelWidget_ = new Widget(this, className);
    panelWidget_->SetContextType(contextType_);
    return static_cast<Widget*>(panelWidget_);
  }

 private:
  QARPrtFilletPanelVidWidget* panelWidget_ = nullptr;  // held by the window once shown, not owned
  int contextType_ = QARPrtPanelCmd::PartContext;
};
