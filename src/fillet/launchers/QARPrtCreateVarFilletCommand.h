// QARPrtCreateVarFilletCommand: the creation command of a variable-radius (or, with a chordal
// context string, a chordal) edge fillet. In the shape and volume contexts the first selected
// edge must be sharp; the further sharp edges of its feature are taken, the others dropped. In
// the functional context the fillet is the one a functional fillet of the active functional body
// holds.
#pragma once

#include "fillet/launchers/FilletCreationLauncher.h"

class QARPrtCreateVarFilletCommand : public FilletCreationLauncher {
  QAR_DECLARE_CLASS(QARPrtCreateVarFilletCommand)
 public:
  explicit QARPrtCreateVarFilletCommand(const char* context = nullptr);

  // 1 for the chordal context strings.
  int GetChordalFlag() const { return chordal_; }

 protected:
  bool ActCreateFillet(void* data) override;
  // In a geometrical set the support of a surface fillet is shown while the fillet trims it and
  // hidden otherwise; then the fillet takes its place in the set of its support, and a fillet made
  // in datum mode leaves its datum there instead of itself.
  void FinishFillet() override;

 private:
  // The edge fillet of a new functional fillet of the active functional body, when one is made,
  // with the chordal flag and its own radius.
  void ActCreateVarFilletInFunctionalContext();
  // The chordal flag handed to the fillet, and the radius its defaults give made its own.
  void TakeChordalAndRadius();
  void TakeSelection(QARListValQARISpecObject_var& edges, QARISpecObject_var& last);
  QARISpecObject_var Featurize(const QARIBRepAccess_var& access, bool first) const;
  void ShowSupportByTrim() const;
  // A fillet made in datum mode was only the means of building its result: the result is kept as
  // a datum and the fillet removed. A fillet whose datum could not be made stays, with the error
  // shown, rather than lose the user's result.
  void DatumMode();

  int chordal_ = 0;
};
