// QARPrtModifyDressupFeatureCmd: the base of the definition commands of dress-up features built on
// the edges and faces of an existing solid (fillets, chamfer, draft). It reads the command's context
// from its context string, keeps the trim-mode agent of the shape context, sets a fillet's trim
// support with its journal entry, keeps the temporary elements and representations shown in the
// ISO while the command runs, restores the feature's show state at OK, keeps the functional
// modifier's reference in step with the command, checks a functional fillet's element and
// resolves it into the modifier's support, asks before a functional dress-up propagates to
// the shell, drops the fillet limiting elements that no longer resolve, and takes in the local
// inverse a stacked command made.
#pragma once

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/functionalmodifier.h"

class QARDialogAgent;
class QARModelForRep3D;

class QARPrtModifyDressupFeatureCmd : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyDressupFeatureCmd)
 public:
  // context, when given, is "PART", "SHAPE", "Volume" or "Functional" (the fillet commands add
  // "PARTCHORDAL", "SHAPECHORDAL" and "FunctionalCHORDAL"); any other string leaves the default.
  QARPrtModifyDressupFeatureCmd(const QARString& name, int createFlag, const QARString* context,
                                QARString headerName = QARString());
  ~QARPrtModifyDressupFeatureCmd() override;

  // Refreshes the support panel of a fillet command after a stacked inverse operation.
  virtual void UpdateSupportPanel() {}

  void SetFilletTrimSupport(QARISpecObject_var fillet, int mode);
  // 1 when it took temporary elements out of the ISO, 0 when there were none.
  int RemoveElementsFromISO();
  // Removes the fillet's limiting elements whose element no longer resolves; answers how many.
  int RemoveUnresolvedLimitingElements(QARISpecObject_var fillet);
  // Asks the user before a functional dress-up on element propagates to the shell: 0 to go on,
  // E_FAIL when the user did not agree; 0 without a question outside the functional context.
  HRESULT ConfirmShellPropagation(QARBaseUnknown* element);
  // At OK: the feature is shown when it was shown at the start or is being created, else hidden;
  // hidden too when the functional services count it more than once and their "FNV" answer
  // changed since the start.
  void ApplyShowState(QARISpecObject_var feature);
  // Before a derived command's inputs change: the functional modifier's reference (when flag is
  // not 0) and, outside the part context, the feature's shape-body reference are cleared.
  void ResetFeatureSupport(QARISpecObject_var feature, int flag);
  // In the functional context: resolves element, picked for feature, into the support its
  // functional modifier refers to (support), and gives the visible feature of what element
  // designates back to the functional services. E_FAIL outside the functional context or without
  // the functional services; further is what the fillet commands pick with element, which the
  // resolution does not need. Host errors of the services are thrown on.
  HRESULT ResolveFunctionalSupport(QARISpecObject_var feature, QARBaseUnknown_var element, QARBaseUnknown_var further,
                                   QARISpecObject_var& support);
  // In the functional context: throws a QARPrtFunctionalFilletInputError when a functional fillet
  // of feature cannot be put on element (with further), the modifier's reference restored first;
  // E_FAIL, nothing thrown, outside the functional context or without the functional services.
  HRESULT CheckFunctionalFilletInputs(QARISpecObject_var feature, QARBaseUnknown_var element,
                                      QARBaseUnknown_var further);
  // Hands an element of a functional dress-up back to the functional design services (nothing
  // without the services or the element).
  void TakeBackFunctionalElement(QARISpecObject_var element);
  // At OK in the functional context: the functional services update feature, then its show state
  // is applied (ApplyShowState); nothing without the services or outside that context.
  void ValidateFunctionalFeature(QARISpecObject_var feature);
  // When a derived command starts on feature in the functional context: notes whether the
  // functional services answer its "FNV" query and whether it is shown, for ApplyShowState.
  void RecordFunctionalShowState(QARISpecObject_var feature);
  // Callback for QARGuiCommandStackNotification: a local inverse made by a stacked command becomes
  // a child of the command's feature; the notification goes on to the father.
  void ManageStackedInverseFeature(QARCommand* sender, QARNotification* notification, void* data);

  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool CancelAction(void* data) override;

 protected:
  int derivedCommandFlag_ = 0;  // derived commands' own
  int createFlag_ = 0;
  // Derived commands set these when they start: the feature was shown or is being created (1),
  // and the functional services answered its "FNV" query (1).
  int initialShowValue_ = 0;
  int initialFNVAnswer_ = 0;
  // Elements derived commands put into the ISO for the time of the command.
  QARListValQARBaseUnknown_var temporaryElements_;
  QARDialogAgent* trimModeAgent_ = nullptr;  // owned; only in the shape context
  // Representations derived commands put into the ISO; owned, null when absent.
  QARModelForRep3D* firstRep_ = nullptr;
  QARModelForRep3D* secondRep_ = nullptr;

 private:
  void RemoveRepresentations();
  // The functional modifier that holds the command's feature in the functional context, or null.
  QARIPrtFunctionalModifier_var FunctionalModifier();
  // Gives the modifier's reference back to the functional services.
  void GiveBackModifierReference(const QARIPrtFunctionalModifier_var& modifier);
};
