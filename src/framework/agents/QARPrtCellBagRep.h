// QARPrtCellBagRep: a visualisation class that the library declares for other libraries; its
// visualisation is entirely the host base's.
#pragma once

#include "qar/visualization.h"

class QARPrtCellBagRep : public QARExtIVisu {
  QAR_DECLARE_CLASS(QARPrtCellBagRep)
};

// QARI3DGeoVisu of a QARPrtCellBagRep, forwarded to the host base.
class TIEQARI3DGeoVisuQARPrtCellBagRep : public QARTieI3DGeoVisu<QARPrtCellBagRep> {
  QAR_DECLARE_CLASS(TIEQARI3DGeoVisuQARPrtCellBagRep)
 public:
  using QARTieI3DGeoVisu::QARTieI3DGeoVisu;
};
