// QARPrtPrismDFPanelVid: the widget dialog of the drafted-filleted pad and pocket. It frames itself
// (icon of the kind, title with the feature's name, OK, Cancel and Preview), makes its widget once
// and hands it the prism, the group's four dress-ups and its command.
#pragma once

#include "qar/kst.h"

class QARPrtPrismDFPanelVidWidget;

class QARPrtPrismDFPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtPrismDFPanelVid)
 public:
  // kind: 0 pad, 1 pocket.
  QARPrtPrismDFPanelVid(QARCommand* father, const int& kind);
  ~QARPrtPrismDFPanelVid() override;
  QARPrtPrismDFPanelVid(const QARPrtPrismDFPanelVid&) = delete;
  QARPrtPrismDFPanelVid& operator=(const QARPrtPrismDFPanelVid&) = delete;

  // Before Initialize, which hands them to the widget.
  void SetDraftFilletFeatures(const QARISpecObject_var& draft, const QARISpecObject_var& lateralFillet,
                              const QARISpecObject_var& topFillet, const QARISpecObject_var& bottomFillet);
  // In place of the master panel's initialisations: the frame, then the widget.
  void Initialize();
  // The widget, made on the first call (null when it cannot be made).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

 private:
  int kind_;
  QARPrtPrismDFPanelVidWidget* widget_ = nullptr;  // not owned: the window holds it
  QARISpecObject_var dressUps_[4];                 // draft, lateral, top, bottom fillet
};
