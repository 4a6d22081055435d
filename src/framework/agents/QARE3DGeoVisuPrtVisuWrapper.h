// QARE3DGeoVisuPrtVisuWrapper: the visualisation extension of QARPrtVisuWrapper. It draws the
// current representation of the wrapped object and turns a pick on it into the wrapped object's
// path, so that picking a previewed element selects the real one.
#pragma once

#include "qar/visualization.h"

class QARE3DGeoVisuPrtVisuWrapper : public QARExtIVisu {
  QAR_DECLARE_CLASS(QARE3DGeoVisuPrtVisuWrapper)
 public:
  QARE3DGeoVisuPrtVisuWrapper() = default;

  // A new bag holding the wrapped object's current representation, empty when it has none.
  QARRep* BuildRep() override;
  // out receives a clone of the wrapper's path (null without one); answers 0 in every case.
  HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) override;
};

// QARI3DGeoVisu of a QARPrtVisuWrapper, forwarded to its extension.
class TIEQARI3DGeoVisuQARE3DGeoVisuPrtVisuWrapper : public QARTieI3DGeoVisu<QARE3DGeoVisuPrtVisuWrapper> {
  QAR_DECLARE_CLASS(TIEQARI3DGeoVisuQARE3DGeoVisuPrtVisuWrapper)
 public:
  using QARTieI3DGeoVisu::QARTieI3DGeoVisu;
};
