// QARPrtCreateHoleCom: the creation command of a hole. The user picks a support (a plane, a face, a
// surface; a pick in the view also gives the picked point) and, before it, optionally a point, a
// line that carries the hole's axis, or one or two positioning edges. The support pick positions
// the hole and creates it through the part's hole factory, journals the creation with the hole's
// main settings and runs the hole definition command, embedded, in "ModifState"; a cancel there
// undoes the creation.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/services.h"

class QARDialogAgent;
class QARError;
class QARFeatureImportAgent;
class QARICallTrac2;
class QARPrtModifyHoleCom;

class QARPrtCreateHoleCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateHoleCom)
 public:
  // context: none (part), "Functional" (code 5), "HoleInStackedContext" (the part's current feature
  // kept aside while the command runs) or "Velmor" (the picked face is handed to the factory too).
  explicit QARPrtCreateHoleCom(const QARString* context, QARCommandMode mode = QARCommandModeExclusive,
                               QARPathElement* path1 = nullptr, QARPathElement* path2 = nullptr,
                               const QARPrtModifyHoleCom* definition = nullptr);
  QARPrtCreateHoleCom(QARCommandMode mode = QARCommandModeExclusive, QARPathElement* path1 = nullptr,
                      QARPathElement* path2 = nullptr);
  ~QARPrtCreateHoleCom() override;

  QARStatusChangeRC Activate(QARCommand*, QARNotification*) override { return QARStatusChangeRC(0); }
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;

  virtual void SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                        unsigned int item5);
  // A derived command may refuse a support.
  virtual bool SurfSelectionCorrect(void*) { return true; }

  QARPrtModifyHoleCom* GetDefinitionCommand() const { return definition_; }
  int GetContextCode() const { return contextCode_; }
  // The command works in an assembly's context.
  void SetZwAssemblyContext() { assemblyContext_ = 1; }
  // The path model objects are placed in, also the definition command's; the selection agents take
  // picks only inside the object it leads to.
  void SetWorkingPath(QARPathElement* path);
  void SetActiveObjectPath(QARPathElement* path);

 private:
  void CommonCodeForConstructor();
  bool CreateHole(void*);
  // What the user picked, as the factory's branches take it.
  struct Picks {
    QARISpecObject_var support, point, line, edge1, edge2;
    bool onSupport = false;  // a point picked on the support itself
    QARMathPoint reference;
    QARISpecObject_var face;  // the face under the pick, when the context makes holes on it
  };
  Picks GatherPicks();
  bool CurrentBodyAddsMaterial();
  // The hole the branch of the picks makes, its creation entry started on entry when journaling;
  // depthPosition: the entry's argument that takes the depth.
  // The factory that makes the hole: the part's in the part context, the functional body's in the
  // functional one; none in another context.
  struct HoleFactories {
    QARIPrtHoleFactory_var part;
    QARIPrtFunctionalFactory_var functional;
  };
  HoleFactories FactoriesOf(const QARIPrtContainer_var& container);
  static QARIPrtFunctionalServices_var FunctionalServices();
  void WarnOfSupportOutsideDesign(const QARISpecObject_var& support);
  QARINewHole_var HoleOfFunctional(const QARISpecObject_var& functionalHole) const;
  QARISpecObject_var CreateForPicks(const Picks& picks, const HoleFactories& factories, QARICallTrac2* entry,
                                    int& depthPosition);
  bool ErrorTest(void*) { return retry_ != 0; }
  bool EndCondition(void* endType);
  // The picked point in the part's frame, in double precision.
  QARMathPoint HolePositionInContext(const QARMathPoint& picked);
  // The crossing of the line with the support nearest to reference; "PrtHoleInp14" when the line
  // does not meet it.
  QARMathPoint PointOnSupport(const QARISpecObject_var& support, const QARISpecObject_var& line,
                              const QARMathPoint& reference);
  // The element of an agent as a feature: a feature as it is, else featurized; "PrtInt3" otherwise.
  QARISpecObject_var AsFeature(QARFeatureImportAgent* agent, bool withMode, unsigned mode);
  // The creation entry's method, arguments and result, and the hole's settings entries.
  void JournalCreation(QARICallTrac2* entry, const QARISpecObject_var& hole, int resultPosition);
  void ShowError(QARError* error);

  QARFeatureImportAgent* supportAgent_ = nullptr;
  QARFeatureImportAgent* pointAgent_ = nullptr;
  QARFeatureImportAgent* lineAgent_ = nullptr;
  QARFeatureImportAgent* edge1Agent_ = nullptr;
  QARFeatureImportAgent* edge2Agent_ = nullptr;
  QARINewHole_var hole_;
  QARDialogAgent* errorAgent_ = nullptr;
  QARPrtModifyHoleCom* definition_ = nullptr;
  int contextCode_ = 0;
  int assemblyContext_ = 0;
  unsigned char retry_ = 0;
  unsigned char stacked_ = 0;
  unsigned char velmorContext_ = 0;
};
