// SketchBasedCreationCommand: what the creation commands of the sketch-based solids (pads and
// pockets, shafts and grooves) share: the profile selection agents, the embedded definition
// command run in "ModifState", the feature created on the way, the stacked start that keeps the
// part's current feature aside, the profile tests' refusals, the creation's journal entry and the
// cancel that ends the DPX protocol and undoes the creation.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "framework/sketchbased/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/brep.h"
#include "qar/features/prism.h"

class QARDialogAgent;
class QARDialogState;
class QARError;
class QARFeatureImportAgent;
class QARICallTrac2;
class QARPrtModifySketchBasedFeatureCmd;

class SketchBasedCreationCommand : public QARPrtCreateCom {
 public:
  ~SketchBasedCreationCommand() override;
  SketchBasedCreationCommand(const SketchBasedCreationCommand&) = delete;
  SketchBasedCreationCommand& operator=(const SketchBasedCreationCommand&) = delete;

  // Ends the DPX protocol, gives the part its kept current feature back after a stacked start and
  // undoes the creation when the user cancelled.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;

  const QARISpecObject_var& GetCreatedFeature() const { return created_; }

 protected:
  // context equal to stackedContext starts the command over the stacked context.
  SketchBasedCreationCommand(const char* commandName, const char* forcingAgentName, const QARString* context,
                             const char* stackedContext, QARCommandMode mode, QARPathElement* activeObjectPath,
                             QARPathElement* workingPath);
  // The default form of the host command, which a plain start never puts over the stacked context.
  SketchBasedCreationCommand(const char* forcingAgentName, QARCommandMode mode);

  // Takes over the definition command the subclass built; a stacked start flags it as stacked too.
  void AdoptDefinition(QARPrtModifySketchBasedFeatureCmd* definition);
  QARPrtModifySketchBasedFeatureCmd* GetDefinition() const { return definition_; }

  // What every graph starts with: the in-work object's check and, for a stacked start, the part's
  // current feature kept aside. Done here rather than at construction so that the undo of a
  // cancelled creation, which goes back to the start of the graph, gives the kept feature back.
  void StartGraph();
  // "ModifState" running the definition command, left to the cancel state when the definition
  // command was cancelled and to the end of the command when its output is set.
  QARDialogState* AddModifState();
  void AddModifTransitions(QARDialogState* modif);
  // The first-feature check of the part-context commands of features that remove material, after
  // StartGraph: on a main body without any feature yet "PrtInp9" is shown and the command goes
  // straight to its cancel state; answers whether the graph was refused.
  bool RefuseFirstFeatureOfMainBody();

  // The profile tests of the subclass's feature: each throws the input error of a profile the
  // feature refuses.
  virtual void CheckSketchProfile(QARFeatureImportAgent* agent) = 0;
  virtual void CheckPlanarProfile(QARFeatureImportAgent* agent) = 0;

  // Conditions of the graphs.
  bool CondSketch(void* data);
  bool CondPlanar(void* data);
  bool CondNonPlanarProfile(void* data);
  bool CondNoProf(void*) { return true; }
  bool CondCancel(void* data);
  // The filter of the surface agents: the definition command's test that the picked element is
  // not another feature's output plane.
  bool IsNotAnOutputPlane(QARDialogAgent* agent, void* data);

  // The profile the selection gave: the first valued of the sketch, planar and skin agents, else
  // the surface agent's; a face of the surface reference agent gives none and sets
  // surfaceReference, for the definition command to build the profile from the face.
  QARISpecObject_var SelectedProfile(bool& surfaceReference) const;

  // 1 when the body that would receive a feature built on element holds nothing yet.
  static int FirstFeatureValue(const QARISpecObject_var& element);

  // The creation entry on the part's shape factory with count parameters: the profile as first
  // argument, a sketch as it is under method, any other profile (or none) by its reference under
  // fromReference when given. Answers false, leaving entry unfilled, without fromReference.
  static bool FillCreationEntry(QARICallTrac2* entry, QARISpecObject_var& part, QARISpecObject_var& profile,
                                const char* method, const char* fromReference, int count);
  // The entry's result, feature as resultInterface at position; then the entry is inserted.
  static void InsertCreationEntry(QARICallTrac2* entry, const QARISpecObject_var& feature, const IID& resultInterface,
                                  int position);

  // The profile the surface reference agent's face gives: the definition command builds it for
  // created, which takes it as its profile (feature is created as a sketch-based feature); as the
  // creation's entry names no profile, created's automation interface Journal journals it, as a
  // profile picked in the definition command is, for the macro to make the same feature.
  template <class Journal>
  void TakeSurfaceReferenceProfile(QARISketchBasedFeature& feature, QARISpecObject_var& profile,
                                   QARISpecObject_var& created) {
    GetDefinition()->_DecodeRsurSel(GetSurfaceReferenceAgent(), profile, created, MfPermanentBody);
    if (QARHandle<Journal> journal(created); SUCCEEDED(feature.SetProfileElement(profile)) && journal)
      journal->JournalProfileElement(profile);
  }

  // Shows error through the definition command (which takes it over), or releases it.
  void ShowError(QARError* error);
  // Forgets the agent's pick: out of the highlighted set, the agent re-armed.
  void ClearAgent(QARFeatureImportAgent* agent);

  void SetCreatedFeature(const QARISpecObject_var& feature) { created_ = feature; }
  int IsStacked() const { return stacked_; }

  QARFeatureImportAgent* GetSketchAgent() const { return sketchAgent_; }
  QARFeatureImportAgent* GetPlanarAgent() const { return planarAgent_; }
  QARDialogAgent* GetForcingAgent() const { return forcingAgent_; }
  QARFeatureImportAgent* GetSurfaceReferenceAgent() const { return surfaceReferenceAgent_; }
  QARFeatureImportAgent* GetSkinAgent() const { return skinAgent_; }
  QARFeatureImportAgent* GetSurfaceAgent() const { return surfaceAgent_; }

 private:
  // The agents, the forcing one valued at once so that a graph may leave its first state as soon
  // as it is entered; the subclass adds them as clients of the current selection in its order.
  void MakeAgents(const char* forcingAgentName);

  QARPrtModifySketchBasedFeatureCmd* definition_ = nullptr;
  QARISpecObject_var created_;
  QARFeatureImportAgent* sketchAgent_ = nullptr;
  QARFeatureImportAgent* planarAgent_ = nullptr;
  QARDialogAgent* forcingAgent_ = nullptr;
  QARFeatureImportAgent* surfaceReferenceAgent_ = nullptr;
  QARFeatureImportAgent* skinAgent_ = nullptr;
  QARFeatureImportAgent* surfaceAgent_ = nullptr;
  unsigned char stacked_ = 0;
};
