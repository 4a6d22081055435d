// QARPrtThreadAnalysisAgent: what the two 3D agents of the thread and tap analysis share: the items
// the command retained (features, propagated technological results), which they are given again
// before each display and own none of, and the panel whose progress bar they advance as they work.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/spec.h"
#include "qar/lists.h"

class ThreadAnalysisChoices;

class QARPrtThreadAnalysisAgent : public QARPrtObjectAgent {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisAgent)
 public:
  explicit QARPrtThreadAnalysisAgent(const QARString& name);
  ~QARPrtThreadAnalysisAgent() override;
  QARPrtThreadAnalysisAgent(const QARPrtThreadAnalysisAgent&) = delete;
  QARPrtThreadAnalysisAgent& operator=(const QARPrtThreadAnalysisAgent&) = delete;

  void SetFeatures(const QARListValQARISpecObject_var& features) { features_ = features; }
  void SetPropagatedResults(const QARListValQARBaseUnknown_var& results) { propagated_ = results; }
  // The panel of either generation whose choices the agent reads and whose progress bar it moves.
  void SetPanel(ThreadAnalysisChoices* panel) { panel_ = panel; }

 protected:
  const QARListValQARISpecObject_var& Features() const { return features_; }
  const QARListValQARBaseUnknown_var& Propagated() const { return propagated_; }
  ThreadAnalysisChoices* Panel() const { return panel_; }
  void ReportProgress(int position) const;

 private:
  QARListValQARISpecObject_var features_;
  QARListValQARBaseUnknown_var propagated_;
  ThreadAnalysisChoices* panel_ = nullptr;  // the command's panel, not owned
};
