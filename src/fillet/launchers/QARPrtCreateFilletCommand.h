// QARPrtCreateFilletCommand: the creation command of a constant-radius edge fillet. In the part
// context the fillet is made without edges; in the shape and volume contexts the sharp edges of
// one feature that the user selected first are featurized and given to it; in the functional
// context the fillet is the one a functional fillet of the active functional body holds.
#pragma once

#include "fillet/launchers/FilletCreationLauncher.h"

class QARPrtCreateFilletCommand : public FilletCreationLauncher {
  QAR_DECLARE_CLASS(QARPrtCreateFilletCommand)
 public:
  explicit QARPrtCreateFilletCommand(const char* context = nullptr);

  // Takes definition in place of the definition command held, which is destroyed (delayed).
  virtual void SetModifyFilletCommand(QARPrtModifyBaseFilletCommand* definition) { SetDefinition(definition); }

 protected:
  bool ActCreateFillet(void* data) override;

 private:
  // The edge fillet of a new functional fillet of the active functional body, when one is made.
  void ActCreateFilletInFunctionalContext();
  // The shape and volume contexts' reading of the selection: the fillet made on the first
  // selected cell's feature, the featurized sharp edges of that feature in edges, the last one in
  // last. A cell that is not sharp throws at once, or sets notSharp under f_sharp_cso.
  void TakeSelection(QARListValQARISpecObject_var& edges, QARISpecObject_var& last, bool& notSharp);
  QARISpecObject_var FeaturizeSharpEdge(const QARIBRepAccess_var& access);
  // Whether the "USMHGeometry" selection mode (single sub-elements of the geometry) is on.
  static bool SingleSubElementSelection();
};
