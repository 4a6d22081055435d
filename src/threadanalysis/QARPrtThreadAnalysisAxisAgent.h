// QARPrtThreadAnalysisAxisAgent: the labels of the thread and tap analysis, one text with its
// leader at each retained thread and tap, placed and worded by the feature library. While show
// geometry is off it moves the progress bar; otherwise the geometry agent does.
#pragma once

#include "threadanalysis/QARPrtThreadAnalysisAgent.h"

class QARPrtThreadAnalysisAxisAgent : public QARPrtThreadAnalysisAgent {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisAxisAgent)
 public:
  QARPrtThreadAnalysisAxisAgent();
  ~QARPrtThreadAnalysisAxisAgent() override;
  QARPrtThreadAnalysisAxisAgent(const QARPrtThreadAnalysisAxisAgent&) = delete;
  QARPrtThreadAnalysisAxisAgent& operator=(const QARPrtThreadAnalysisAxisAgent&) = delete;

  QAR3DRep* BuildSpec3DRep() override;
};
