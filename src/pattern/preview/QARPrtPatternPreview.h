// QARPrtPatternPreview: where the copies of a pattern or a mirror will be while it is defined.
// Every instance is the item's edges moved by the instance's transformation; a deactivated
// instance is left out and, in mode 1, an instance active as built is dashed. A reflection, or a
// pattern of a pattern whose pattern object asks for it, is drawn as one copy; a mirror that keeps
// its copies is computed again before it is drawn, unless the edition flag is set; a user pattern
// placed by an axis system is drawn inside the mark of that axis system.
#pragma once

#include "framework/agents/QARPrtObjectAgent.h"
#include "qar/features/pattern.h"

class PreviewItemEdges;

class QARPrtPatternPreview : public QARPrtObjectAgent {
  QAR_DECLARE_CLASS(QARPrtPatternPreview)
 public:
  QARPrtPatternPreview();
  ~QARPrtPatternPreview() override;

  void SetPattern(QARIPrtPattern_var pattern) { pattern_ = pattern; }
  void SetMode(int mode) { mode_ = mode; }
  void SetIfEditionInPreview(bool edition) { edition_ = edition; }
  // Shown (1) or hidden (0). Shown, the preview is drawn at once: its owners show it last, after
  // the pattern is set, and look for no other signal.
  void SetVisibility(int visible);
  QAR3DRep* BuildSpec3DRep() override;
  // The axis-system mark of a user pattern placed by an axis system: bag receives a new bag
  // holding it (one reference for the caller); bag is left as it is otherwise.
  void AdoptTo3DUserPattern(QARIUserPatt_var& pattern, QAR3DBagRep*& bag);

  // What the last build drew: the instances and the item's edges each one repeats.
  int GetInstanceCount() const { return instances_; }
  int GetDashedCount() const { return dashed_; }
  int GetItemEdgeCount() const { return itemEdges_; }

 protected:
  QARIPrtPattern_var GetPattern() const { return pattern_; }
  int GetMode() const { return mode_; }

 private:
  // Has a mirror that keeps its copies compute them again; false when that failed (the error is
  // shown in the current command's error panel).
  bool RecomputeMirror();
  // The bag of the item's edges (one reference for the caller).
  QAR3DBagRep* BuildItemRep(const PreviewItemEdges& item);
  // One bag per instance that is drawn, each holding item; false without a grid.
  bool AddInstances(QAR3DBagRep& result, QAR3DBagRep& item);
  // The one copy of a reflection or of a pattern of a pattern.
  void AddSingleCopy(QAR3DBagRep& result, QAR3DBagRep& item, const QARMathTransformation& global);
  // A new bag holding item, placed by t, with the look of a copy; dashed when asked.
  QAR3DBagRep* PlacedCopy(QAR3DBagRep& item, const QARMathTransformation& t, bool dashed);

  QARIPrtPattern_var pattern_;
  int mode_ = 0;
  bool edition_ = false;
  int instances_ = 0;
  int dashed_ = 0;
  int itemEdges_ = 0;
};
