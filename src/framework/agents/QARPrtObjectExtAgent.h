// QARPrtObjectExtAgent: the visualisation extension of the 3D object agents, through which the
// viewer asks an agent for its representation: the agent's placed bag.
#pragma once

#include "qar/visualization.h"

class QARPrtObjectExtAgent : public QARExtIVisu {
  QAR_DECLARE_CLASS(QARPrtObjectExtAgent)
 public:
  QARPrtObjectExtAgent() = default;

  // A new bag of the extended agent (one reference for the caller), or null without one.
  QARRep* BuildRep() override;
};

// QARI3DGeoVisu of a 3D object agent, forwarded to its extension.
class TIEQARI3DGeoVisuQARPrtObjectExtAgent : public QARTieI3DGeoVisu<QARPrtObjectExtAgent> {
  QAR_DECLARE_CLASS(TIEQARI3DGeoVisuQARPrtObjectExtAgent)
 public:
  using QARTieI3DGeoVisu::QARTieI3DGeoVisu;
};
