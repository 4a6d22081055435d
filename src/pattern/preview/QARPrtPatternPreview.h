// QARPrtPatternPreview: where the copies of a pattern will be while it is defined. Every instance
// is the item's edges moved by the instance's transformation; a deactivated instance is left out
// and, in mode 1, an instance active as built is dashed.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/pattern.h"

class QARPrtPatternPreview : public QARPrtObjectAgent {
  QAR_DECLARE_CLASS(QARPrtPatternPreview)
 public:
  QARPrtPatternPreview();
  ~QARPrtPatternPreview() override;

  void SetPattern(QARIPrtPattern_var pattern) { pattern_ = pattern; }
  void SetMode(int mode) { mode_ = mode; }
  void SetIfEditionInPreview(bool edition) { edition_ = edition; }
  QAR3DRep* BuildSpec3DRep() override;

  // What the last build drew: the instances and the item's edges each one repeats.
  int GetInstanceCount() const { return instances_; }
  int GetDashedCount() const { return dashed_; }
  int GetItemEdgeCount() const { return itemEdges_; }

 protected:
  QARIPrtPattern_var GetPattern() const { return pattern_; }
  int GetMode() const { return mode_; }

 private:
  // The bag of the item's edges (one reference for the caller), null without an item body.
  QAR3DBagRep* BuildItemRep();

  QARIPrtPattern_var pattern_;
  int mode_ = 0;
  bool edition_ = false;
  int instances_ = 0;
  int dashed_ = 0;
  int itemEdges_ = 0;
};
