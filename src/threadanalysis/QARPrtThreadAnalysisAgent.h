// QARPrtThreadAnalysisAgent: what the two 3D agents of the thread and tap analysis share: the items
// the command retained (features, pattern instances with their transformations and patterns,
// technological results, propagated technological results) and the instances of the functional
// molding holes, which they are given again before each display and own none of, and the panel
// whose progress bar they advance as they work.
#pragma once

#include <vector>

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/mathematics.h"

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
  void SetPatterns(const QARListValQARISpecObject_var& instances,
                   const std::vector<const QARMathTransformation*>& transformations,
                   const QARListValQARBaseUnknown_var& references);
  void SetTechResults(const QARListValQARISpecObject_var& results) { techResults_ = results; }
  // The instances of the functional molding holes, hole after hole, and per feature rank its
  // number of instances (-1: drawn once).
  void SetInstances(const std::vector<const QARMathTransformation*>& transformations, const std::vector<int>& counts);
  // The panel of either generation whose choices the agent reads and whose progress bar it moves.
  void SetPanel(ThreadAnalysisChoices* panel) { panel_ = panel; }

 protected:
  const QARListValQARISpecObject_var& Features() const { return features_; }
  const QARListValQARBaseUnknown_var& Propagated() const { return propagated_; }
  const QARListValQARISpecObject_var& PatternInstances() const { return patternInstances_; }
  const std::vector<const QARMathTransformation*>& PatternTransformations() const { return patternTransformations_; }
  const QARListValQARBaseUnknown_var& PatternReferences() const { return patternReferences_; }
  const QARListValQARISpecObject_var& TechResults() const { return techResults_; }
  // The instances of the feature at rank i (from 1), first and last ranks (from 1) among the
  // instance transformations; false for a feature that is no repeated molding hole.
  bool InstanceRange(int i, int& first, int& last) const;
  const QARMathTransformation* Instance(int rank) const { return instanceTransformations_[rank - 1]; }
  ThreadAnalysisChoices* Panel() const { return panel_; }
  void ReportProgress(int position) const;

 private:
  QARListValQARISpecObject_var features_;
  QARListValQARBaseUnknown_var propagated_;
  QARListValQARISpecObject_var patternInstances_;
  std::vector<const QARMathTransformation*> patternTransformations_;  // the command's
  QARListValQARBaseUnknown_var patternReferences_;
  QARListValQARISpecObject_var techResults_;
  std::vector<const QARMathTransformation*> instanceTransformations_;  // the command's
  std::vector<int> instanceCounts_;
  std::vector<int> instancesBefore_{0};     // per feature rank, the instances of the holes before it
  ThreadAnalysisChoices* panel_ = nullptr;  // the command's panel, not owned
};
