// QARPrtCreateRevolCom: the creation command of shafts and grooves. It leaves its selection state
// at once with whatever profile the selection offers (none: the user picks it in the definition
// command), creates the revolution through the part's feature factory, journals the creation and
// runs the revolution's definition command, embedded, in "ModifState"; a cancel there undoes the
// creation. Subclasses choose the kind of revolution, the first-feature check and the resources.
#pragma once

#include "framework/sketchbased/SketchBasedCreationCommand.h"

class QARIPrtFactory;
class QARPrtModifyRevolCom;

class QARPrtCreateRevolCom : public SketchBasedCreationCommand {
  QAR_DECLARE_CLASS(QARPrtCreateRevolCom)
 public:
  // context "RevolInStackedContext" starts the command over the stacked context: the part's
  // current feature is kept aside from the start of the graph until the command ends.
  QARPrtCreateRevolCom(QARString* context, QARCommandMode mode);
  QARPrtCreateRevolCom();
  ~QARPrtCreateRevolCom() override = default;

  // The command's resource files along its class chain; the host's answer, past the names of the
  // classes, is empty.
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

  // The definition command's style masks, items 1 to 4 of its style manager.
  virtual void SetStyle(unsigned int profileMask, unsigned int item2Mask, unsigned int firstLimitMask,
                        unsigned int secondLimitMask);
  // The action of every transition out of "CSOState": takes the profile, creates the revolution
  // and hands it to the definition command. Answers true.
  virtual bool ActCreate(void* data);
  // The new revolution of the subclass's kind on profile (null: none), journaled.
  virtual QARISpecObject_var CreateRevol(QARISpecObject_var& part, QARISpecObject_var& profile) = 0;

  QARPrtModifyRevolCom* GetDefinitionCommand() const;

 protected:
  // The graph every revolution command ends with, after StartGraph.
  void BuildCommonGraph();

  void CheckSketchProfile(QARFeatureImportAgent* agent) override;
  void CheckPlanarProfile(QARFeatureImportAgent* agent) override;

  // Builds the embedded definition command of a revolution of revolType (QARPrtModifyRevolCom's
  // kShaft or kGroove) and takes it over.
  void AdoptRevolDefinition(int revolType);

  // What a shaft and a groove creation differ by: the entry's methods, the factory's creation and
  // the automation interface of the result.
  struct RevolKind {
    const char* method;
    const char* fromReference;
    QARISpecObject_var (*create)(QARIPrtFactory* factory, const QARISpecObject_var& profile);
    const IID& (*resultInterface)();
  };
  static const RevolKind kShaftKind;
  static const RevolKind kGrooveKind;
  // Creates the revolution on profile with the part's feature factory and journals it on the
  // part's shape factory; without a factory nothing is created nor journaled.
  static QARISpecObject_var CreateJournaledRevol(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                 const RevolKind& kind);

 private:
  void AddSelectionClients();
};
