// QARPrtHoleGUIExt: the view a hole gives its definition panel for its type page: the editors of the
// type's own values (taper angle; counterbore diameter and depth; countersink depth, angle and
// diameter; counterdrill diameter, depth, angle and countersunk diameter) in the panel's frame.
#pragma once

#include <vector>

#include "qar/features/hole.h"

class QARDialog;

class QARPrtHoleGUIExt : public QARIHoleGUI {
  QAR_DECLARE_CLASS(QARPrtHoleGUIExt)
 public:
  HRESULT BuildParameterFrame(QARDlgFrame* frame) override;
  HRESULT ClearParameterFrame() override;

 private:
  std::vector<QARDialog*> widgets_;  // owned by the frame; deleted when cleared
};
