// QARPrtModifyBaseFilletCommand: the base of the fillet definition commands (constant and variable
// radius edge fillets, face-face and tritangent fillets) as the fillet launchers and edit commands
// drive them: built by class name with a creation flag and a context string, then handed the
// fillet to define.
#pragma once

#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"

class QARPrtModifyBaseFilletCommand : public QARPrtModifyDressupFeatureCmd {
 public:
  using QARPrtModifyDressupFeatureCmd::QARPrtModifyDressupFeatureCmd;

  // Takes the fillet to define; a null fillet lets go of the one held.
  virtual void SetFillet(QARISpecObject_var fillet) = 0;

  // The limiting elements of the fillet as its panel edits them: the highlight of the handles
  // that show those given (none: no handle highlighted), their removal from the fillet (nothing
  // without a fillet), and the element the next selection replaces.
  virtual void ManagePartingHighlight(const QARListValQARISpecObject_var& elements) = 0;
  virtual void RemovePartingElements(const QARListValQARISpecObject_var& elements) = 0;
  virtual void ReplacePartingElement(const QARISpecObject_var& element) = 0;
  // Forgets the limiting element that the next selection was to replace.
  virtual void CloseSelectorPartingElement() = 0;
  // The edges to keep: removed from the fillet, or the one the next selection replaces; closing
  // their list panel forgets it.
  virtual void RemoveKeepElts(const QARListValQARISpecObject_var& edges) = 0;
  virtual void ReplaceKeepElt(const QARISpecObject_var& edge) = 0;
  virtual void CloseSelectorKeepElt() = 0;
  // The faces of a face-face or tritangent fillet: those given (none without a list) removed from
  // the fillet, answering 1 when the fillet took the removal, else 0; or the one the next
  // selection replaces.
  virtual int RemoveFace(const QARListValQARISpecObject_var* faces) = 0;
  virtual void ReplaceFace(const QARISpecObject_var& face) = 0;
};

// What a fillet definition command is built from when made by its class name.
struct QARPrtFilletDefinitionRequest {
  int createFlag;       // 1 when a creation command builds it, 0 for an edition
  const char* context;  // "PART", "SHAPE", "Volume", "Functional" (and the chordal forms), or null
};

// The definition command registered under className, or null when none is registered (or what is
// registered is not a fillet definition command). One reference for the caller.
QARPrtModifyBaseFilletCommand* QARPrtMakeFilletDefinition(const char* className, int createFlag, const char* context);
