// QARPrtThicknessPanelVid: the widget dialog of the thickness definition command. When the window
// first asks for its widget it chooses the generation by the thickness's modification level (the
// newer widget from 110 on, when the record level allows it) and keeps each generation it built.
#pragma once

#include "qar/kst.h"

class QARPrtThicknessPanelVidNewWidget;
class QARPrtThicknessPanelVidWidget;

class QARPrtThicknessPanelVid : public QARKstMasterPanelVid {
  QAR_DECLARE_CLASS(QARPrtThicknessPanelVid)
 public:
  // context: 0 part, 1 shape, 4 volume, 5 functional.
  QARPrtThicknessPanelVid(QARCommand* father, const int& context);
  ~QARPrtThicknessPanelVid() override;
  QARPrtThicknessPanelVid(const QARPrtThicknessPanelVid&) = delete;
  QARPrtThicknessPanelVid& operator=(const QARPrtThicknessPanelVid&) = delete;

  // The widget of the generation the level and the record level choose (null when it cannot be
  // made, and then not remembered).
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override;

  // Written by the command before the widget is asked for.
  short thicknessLevel = 0;

 private:
  QARPrtThicknessPanelVidWidget* olderWidget_ = nullptr;  // held by the window once shown
  QARPrtThicknessPanelVidNewWidget* newerWidget_ = nullptr;
  int context_ = 0;
};
