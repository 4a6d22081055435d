// QARPrtHoleOriginAgent: the handle of a hole's position, in the plane through the hole's origin
// square to its axis. Dragging it moves the hole's position point inside its positioning sketch;
// the end of a drag is published on the hole and asks the command for a preview.
#pragma once

#include "qar/brep.h"
#include "qar/features/hole.h"
#include "qar/manipulators.h"

class QARPrtHoleOriginAgent : public QARAuiPlaneTranslator {
  QAR_DECLARE_CLASS(QARPrtHoleOriginAgent)
 public:
  explicit QARPrtHoleOriginAgent(QARCommand* father);
  ~QARPrtHoleOriginAgent() override = default;

  void SetHole(QARINewHole* hole);
  void SetVisibility(int visible, int refresh) override;

  void ManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndManipulateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void TranslateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  void EndDragCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  void PlaceOnHole();
  void MoveHoleOrigin();
  void EndMove();

  QARINewHole_var hole_;
  QARISketch_var sketch_;
};
