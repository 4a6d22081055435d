// QARPrtModifyEdgeFilletCommand: what the edge fillet definition commands (constant and variable
// radius) offer the classic edge fillet panel that they father. The panel turns the user's list
// edits, closed list panels, blend actions and options into these calls; each command reports its
// own errors in the error panel.
#pragma once

#include "framework/fillet/QARPrtModifyBaseFilletCommand.h"

class QARPrtModifyEdgeFilletCommand : public QARPrtModifyBaseFilletCommand {
 public:
  using QARPrtModifyBaseFilletCommand::QARPrtModifyBaseFilletCommand;

  // The objects to fillet (edges or features): removed from the fillet, or the one the next
  // selection replaces; closing their list panel forgets it.
  virtual void RemoveFilletElts(const QARListValQARISpecObject_var& objects) = 0;
  virtual void ReplaceFilletElt(const QARISpecObject_var& object) = 0;
  virtual void CloseSelectorFilletElt() = 0;
  // The features an intersection fillet works against.
  virtual void RemoveIntersectedFeatures(const QARListValQARISpecObject_var& features) = 0;
  virtual void ReplaceIntersectedFeature(const QARISpecObject_var& feature) = 0;
  // The points of a variable radius, and the highlight of the handles that show those given.
  virtual void RemovePoints(const QARListValQARISpecObject_var& points) = 0;
  virtual void ReplacePoint(const QARISpecObject_var& point) = 0;
  virtual void CloseSelectorPoint() = 0;
  virtual void ManagePointHighlight(const QARListValQARISpecObject_var& points) = 0;
  // The blends (corner setbacks): edited in the setback command, removed (answering a status),
  // or the next one made from a vertex.
  virtual void EditBlend(const QARListValQARISpecObject_var& blends) = 0;
  virtual int RemoveBlendSpec(const QARListValQARISpecObject_var& blends) = 0;
  virtual void CreateBlendFromVertex() = 0;
  // Brings a fillet of an older release up to date before its sharp-edge option changes;
  // contextCode is the panel's.
  virtual void UpgradeOldFillet(int contextCode) = 0;
};
