// QARPrtCreatePrismCom: the creation command of pads and pockets. It takes a profile from the
// current selection or a pick, creates the prism at once through the part's feature factory,
// journals the creation and runs the prism's definition command, embedded, in "ModifState"; a
// cancel there undoes the creation. Subclasses choose the prism's kind, the graph and the
// resource names.
#pragma once

#include "framework/sketchbased/SketchBasedCreationCommand.h"

class QARPrtModifyPrismCom;

class QARPrtCreatePrismCom : public SketchBasedCreationCommand {
  QAR_DECLARE_CLASS(QARPrtCreatePrismCom)
 public:
  // name "PrismInStackedContext" starts the command over the stacked context: the part's current
  // feature is kept aside from the start of the graph until the command ends.
  QARPrtCreatePrismCom(int draftedFilleted, QARString* name, QARCommandMode mode,
                       QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  explicit QARPrtCreatePrismCom(int draftedFilleted = 0, QARCommandMode mode = QARCommandModeExclusive,
                                QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARPrtCreatePrismCom() override = default;

  // The command's resource files along its class chain; the host's answer, past the names of the
  // classes, is empty.
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

  // The definition command's style masks (see QARPrtModifyPrismCom::SetStyle).
  virtual void SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                        unsigned long secondLimitMask, unsigned long thinMask);
  // The action of every transition out of "CSOState": takes the profile, creates the prism and
  // hands it to the definition command. Answers true.
  virtual bool ActCreate(void* data);
  // The new prism of the subclass's kind on profile (null: none), journaled.
  virtual QARISpecObject_var CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) = 0;

  void SetWorkingPath(QARPathElement* path);
  void SetActiveObjectPath(QARPathElement* path);

  QARPrtModifyPrismCom* GetDefinitionCommand() const;

 protected:
  // Plain graph: waits in "CSOState" for a sketch (or, unless drafted-filleted, a planar element).
  void BuildGraph1();
  // Part-context graph: leaves "CSOState" at once, with whatever profile the selection offers.
  void BuildGraph2();

  // A face picked for the surface reference must belong to the current body.
  bool CondSelRsurOnBodyEnCo(void* data);
  void CheckSketchProfile(QARFeatureImportAgent* agent) override { CheckProfileValidity(agent, false); }
  void CheckPlanarProfile(QARFeatureImportAgent* agent) override { CheckProfileValidity(agent, true); }

  // Creates a pad (pocket 0) or a pocket (1) on profile with the part's feature factory and journals
  // it on the part's shape factory ("AddNewPad", "AddNewPadFromRef"...). A plain prism is then
  // initialized (profile, direction, limits) and a first limit that is no dimension journaled; a
  // drafted-filleted one gets its up-to-surface second limit and only its profile initialized.
  // Raises the factory's errors, and a null-handle error when no prism results (its entry dropped).
  QARISpecObject_var CreateJournaledPrism(QARISpecObject_var& part, QARISpecObject_var& profile, int pocket);
  // Takes over the definition command the subclass built; a stacked start flags it as stacked too.
  void AdoptDefinitionCommand(QARPrtModifyPrismCom* definition);

  int IsDraftedFilleted() const { return draftedFilleted_; }

 private:
  // The agents as clients of the current selection, in the order a prism tries them.
  void CommonCodeForConstructor();
  // The sketch or planar test of an element the agent took; throws the sketch input error of the
  // code the prism's test gave.
  void CheckProfileValidity(QARFeatureImportAgent* agent, bool planar);
  // The creation entry (see FillCreationEntry); an entry it cannot fill (a drafted-filleted prism
  // of another profile than a sketch) is handed back unfilled, and the answer is null.
  static QARHandle<QARICallTrac2> OpenCreationEntry(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                    const char* method, const char* fromReference);
  // Its second argument, the prism's first length, and its result, the prism as resultInterface;
  // then the entry is inserted.
  static void CloseCreationEntry(QARICallTrac2* entry, const QARISpecObject_var& prism, const IID& resultInterface);

  int draftedFilleted_;
};
