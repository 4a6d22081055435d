// QARPrtChamferSingleAxis: the arrow of one ribbon of a chamfer, on the ribbon's first element
// pointing towards the face the ribbon's orientation chooses. A click reports to the definition
// command and marks the arrow as the one pressed, so that the command flips that ribbon only.
#pragma once

#include "qar/features/chamfer.h"
#include "qar/manipulators.h"

class QARPrtChamferSingleAxis : public QARAuiInvertor {
  QAR_DECLARE_CLASS(QARPrtChamferSingleAxis)
 public:
  explicit QARPrtChamferSingleAxis(QARCommand* father);
  ~QARPrtChamferSingleAxis() override = default;
  QARPrtChamferSingleAxis(const QARPrtChamferSingleAxis&) = delete;
  QARPrtChamferSingleAxis& operator=(const QARPrtChamferSingleAxis&) = delete;

  void SetRibbon(const QARIPrtChamferRibbon_var& ribbon) { ribbon_ = ribbon; }
  void GetRibbon(QARIPrtChamferRibbon_var& ribbon) const { ribbon = ribbon_; }
  void SetChamfer(const QARIChamfer_var& chamfer) { chamfer_ = chamfer; }
  void SetHidden(int hidden) { hidden_ = hidden; }
  // 1 once clicked, until the command takes the press.
  int IsClicked() const { return clicked_; }
  void ResetClicked() { clicked_ = 0; }

  // Computes the arrow and shows it while its ribbon has an element.
  void SetConfiguration();
  void SetArrowOnEdge(const QARISpecObject_var& edge);

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  void Report();

  QARIPrtChamferRibbon_var ribbon_;
  QARIChamfer_var chamfer_;
  int hidden_ = 0;
  int clicked_ = 0;
};
