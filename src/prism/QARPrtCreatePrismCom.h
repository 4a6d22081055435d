// QARPrtCreatePrismCom: the creation command of pads and pockets. It takes a profile from the
// current selection or a pick, creates the prism at once through the part's feature factory,
// journals the creation and runs the prism's definition command, embedded, in "ModifState"; a
// cancel there undoes the creation. Subclasses choose the prism's kind, the graph and the
// resource names.
#pragma once

#include "framework/QARPrtCreateCom.h"

class QARDialogAgent;
class QARError;
class QARFeatureImportAgent;
class QARICallTrac2;
class QARPrtModifyPrismCom;

class QARPrtCreatePrismCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreatePrismCom)
 public:
  // name "PrismInStackedContext" starts the command over the stacked context: the part's current
  // feature is kept aside from the start of the graph until the command ends.
  QARPrtCreatePrismCom(int draftedFilleted, QARString* name, QARCommandMode mode,
                       QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  explicit QARPrtCreatePrismCom(int draftedFilleted = 0, QARCommandMode mode = QARCommandModeExclusive,
                                QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARPrtCreatePrismCom() override;
  QARPrtCreatePrismCom(const QARPrtCreatePrismCom&) = delete;
  QARPrtCreatePrismCom& operator=(const QARPrtCreatePrismCom&) = delete;

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // The command's resource files along its class chain; the host's answer, past the names of the
  // classes, is empty.
  virtual const char* GetResourceFilename(int level) const;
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

  QARPrtModifyPrismCom* GetDefinitionCommand() const { return definition_; }
  const QARISpecObject_var& GetCreatedFeature() const { return created_; }

 protected:
  // What every graph starts with: the in-work object's check and, for a stacked start, the part's
  // current feature kept aside. Done here rather than at construction so that the undo of a
  // cancelled creation, which goes back to the start of the graph, gives the kept feature back.
  void StartGraph();
  // Plain graph: waits in "CSOState" for a sketch (or, unless drafted-filleted, a planar element).
  void BuildGraph1();
  // Part-context graph: leaves "CSOState" at once, with whatever profile the selection offers.
  void BuildGraph2();
  // The first-feature check of the part-context pocket commands, after StartGraph: on a main body
  // without any feature yet "PrtInp9" is shown and the command goes straight to its cancel state;
  // answers whether the graph was refused.
  bool RefuseFirstFeatureOfMainBody();

  // Conditions of the graphs.
  bool CondSketch(void* data);
  bool CondPlanar(void* data);
  bool CondSelRsurOnBodyEnCo(void* data);
  bool CondNonPlanarProfile(void* data);
  bool CondNoProf(void*) { return true; }
  bool CondCancel(void* data);
  // The filter of the surface agents: the definition command's test that the picked element is
  // not another feature's output plane.
  bool IsNotAnOutputPlane(QARDialogAgent* agent, void* data);

  // Creates a pad (pocket 0) or a pocket (1) on profile with the part's feature factory and journals
  // it on the part's shape factory ("AddNewPad", "AddNewPadFromRef"...). A plain prism is then
  // initialized (profile, direction, limits) and a first limit that is no dimension journaled; a
  // drafted-filleted one gets its up-to-surface second limit and only its profile initialized.
  // Raises the factory's errors, and a null-handle error when no prism results (its entry dropped).
  QARISpecObject_var CreateJournaledPrism(QARISpecObject_var& part, QARISpecObject_var& profile, int pocket);
  // Takes over the definition command the subclass built; a stacked start (name
  // "PrismInStackedContext") flags it as stacked too.
  void AdoptDefinitionCommand(QARPrtModifyPrismCom* definition, const QARString* name);

  int IsDraftedFilleted() const { return draftedFilleted_; }
  int IsStacked() const { return stacked_; }
  QARFeatureImportAgent* GetSketchAgent() const { return sketchAgent_; }
  void SetCreatedFeature(const QARISpecObject_var& feature) { created_ = feature; }
  // Shows error through the definition command (which takes it over), or releases it.
  void ShowError(QARError* error);

 private:
  void CommonCodeForConstructor();
  // The sketch or planar test of an element the agent took; throws the sketch input error of the
  // code the prism's test gave.
  void CheckProfileValidity(QARFeatureImportAgent* agent, bool planar);
  // Forgets the agent's pick: out of the highlighted set, the agent re-armed.
  void ClearAgent(QARFeatureImportAgent* agent);
  // The creation entry: method on the part's shape factory with the profile as first argument, a
  // sketch as it is, a planar element (or no profile) by its reference when fromReference names
  // the method for it. Another profile hands the item back unfilled and answers null.
  static QARHandle<QARICallTrac2> OpenCreationEntry(QARISpecObject_var& part, QARISpecObject_var& profile,
                                                    const char* method, const char* fromReference);
  // Its second argument, the prism's first length, and its result, the prism as resultInterface;
  // then the entry is inserted.
  static void CloseCreationEntry(QARICallTrac2* entry, const QARISpecObject_var& prism, const IID& resultInterface);

  int draftedFilleted_;
  QARISpecObject_var created_;
  QARPrtModifyPrismCom* definition_ = nullptr;
  QARFeatureImportAgent* sketchAgent_ = nullptr;
  QARFeatureImportAgent* surfaceReferenceAgent_ = nullptr;
  QARFeatureImportAgent* skinAgent_ = nullptr;
  QARFeatureImportAgent* surfaceAgent_ = nullptr;
  QARFeatureImportAgent* planarAgent_ = nullptr;
  QARDialogAgent* forcingAgent_ = nullptr;
  unsigned char stacked_ = 0;
};
