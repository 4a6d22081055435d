// QARPrtChamferMultiAxis: one arrow per element to chamfer, in one multi-arrow handle, each on its
// edge pointing towards the face the element's orientation chooses as the reference face (on a
// face, on its last sharp limiting edge). A click only reports: the definition command flips the
// chamfer and has the arrows computed again.
#pragma once

#include "qar/features/chamfer.h"
#include "qar/manipulators.h"

class QARPrtChamferMultiAxis : public QARAuiMultiInvertor {
 public:
  explicit QARPrtChamferMultiAxis(QARCommand* father);
  ~QARPrtChamferMultiAxis() override = default;
  QARPrtChamferMultiAxis(const QARPrtChamferMultiAxis&) = delete;
  QARPrtChamferMultiAxis& operator=(const QARPrtChamferMultiAxis&) = delete;

  void SetChamfer(const QARIChamfer_var& chamfer) { chamfer_ = chamfer; }
  // While set, a computation leaves the arrows hidden.
  void SetHidden(int hidden) { hidden_ = hidden; }
  // Computes the arrows; a QARError leaves no arrow and is raised again.
  void Initialize() override;
  void SetConfiguration();
  // Places arrow index (0-based) on edge with the reference face of orientation.
  void SetArrowOnEdge(const QARISpecObject_var& edge, int orientation, int index);

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void PressMultiInvertorCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  // The arrow of a face to chamfer: on the last limiting edge that is sharp in the face's body.
  void SetArrowOnFace(const QARFace& face, int orientation, int index);
  void Place(int index, const QARMathPoint& position, const QARMathDirection& direction);

  QARIChamfer_var chamfer_;
  int hidden_ = 0;
};
