// QARPrtModifySketchBasedFeatureCmd: the base of the definition commands whose feature rests on a
// profile. It creates a new sketch on a picked plane, starts the sketcher on a sketch, hides and
// restores the profile's sketches, shows the feature's constraints while its agents are active,
// asks whether to keep a sketch after a sketch error, and makes its preview an Apply.
#pragma once

#include <functional>
#include <initializer_list>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/creationorder.h"
#include "qar/features/prism.h"
#include "qar/mathematics.h"
#include "qar/sketch.h"

class QARISketchBasedFeature;
class QARPrtWarningPanel;

class QARPrtModifySketchBasedFeatureCmd : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifySketchBasedFeatureCmd)
 public:
  // createFlag is 1 when the command runs inside a creation command.
  QARPrtModifySketchBasedFeatureCmd(const QARString& name, int createFlag,
                                    QARCommandMode mode = QARCommandModeExclusive,
                                    QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr,
                                    QARString headerName = QARString());
  ~QARPrtModifySketchBasedFeatureCmd() override;

  const char* GetResourceFilename(int index) const override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  bool UpdateKOAction(void* data) override;
  // The OK path: true without an update while the run-sketcher request is set.
  bool UpdateOK(void* data) override;
  // A preview of a sketch-based feature is an apply of the current values.
  bool InternalPreviewAction(void* data) override;

  // Asks the user whether to keep the sketch the error is about (when the style allows keeping
  // it); takes the error over.
  virtual void ManageSketchError(QARError* error);
  // Whether the style lets the user keep a sketch an error is about: always, unless a style
  // manager of sketch-based features leaves that option out of its profile item.
  bool IsKeepSketchOffered();
  // Takes a sketch made since the command was made (by the command on a plane, or by the user in a
  // sketch command stacked over it) out of the tree after a sketch error that the user did not
  // choose to keep; answers false in every case.
  virtual bool TestSketchAcqValidity(QARFeatureImportAgent* agent, void* data);
  virtual bool TestPlanarAcqValidity(QARFeatureImportAgent*, void*) { return false; }
  // A new sketch on the plane the plane agent took, handed to AppendSketch; answers true.
  virtual bool ActCreateSketch(void* data);
  // Starts the sketcher on sketch, element becoming the command's active object; answers true.
  virtual bool RunSketcher(const QARISpecObject_var& sketch, const QARISpecObject_var& element);
  // The path of element for the sketcher on sketch (the caller releases it), or null when either
  // is null or element cannot be made UI-active.
  virtual QARPathElement* GetSketchPath(const QARISpecObject_var& sketch, const QARISpecObject_var& element);
  // Shows the feature's constraints (ActivateAgents) or hides them with the sketches.
  virtual void ActivateAgents();
  virtual void DesactivateAgents();
  virtual void RefreshAgents() {}
  // Derived commands make the sketch the feature's profile.
  virtual void ModifyFeatureProfile(const QARISpecObject_var&) {}
  virtual void AppendSketch(const QARISpecObject_var& sketch, void* data);
  // Asks whether to go on despite the profile warning (taken over): 1 go on, 0 stop.
  virtual int ManageProfileError(QARError* error);
  virtual void RemoveConstraints(QARISpecObject_var& element);
  // result receives the face the agent took, featurized for a limit of feature (the edited
  // feature), or null. Raises a QARPrtLimitInputError for a face of feature itself (PrtLimitInp7)
  // and for a face of another body than feature's unless it is the main body (PrtLimitInp8).
  virtual void _DecodeRsurSel(QARFeatureImportAgent* agent, QARISpecObject_var& result, QARISpecObject_var& feature,
                              int mode);
  // Builds the preview when PreUpdateShapeCondition allows it.
  virtual void UpdateShape(int registerParameters, int showError);
  virtual bool PreUpdateShapeCondition() { return true; }
  // failed is what BuildPreviewVisu answered (true when the preview failed).
  virtual void PostUpdateShape(const bool& failed);

  // Transition condition of derived graphs: the user chose to keep the sketch.
  bool CondKeepSketch(void*) { return (keepSketch_ & 0xff) != 0; }
  int KeepSketch() const { return keepSketch_; }
  void ResetKeepSketch() { keepSketch_ = 0; }
  // The plane of a new sketch on element: its directions follow the editor's local axis system.
  QARMathPlane GetSketchData(const QARBaseUnknown_var& element);
  // mode 0 records the sketches' hidden state, 1 restores it, 2 hides (hide not 0) or shows them.
  void ManageSketchShowStatus(int mode, unsigned char hide);
  void ManageSketchVisu(unsigned char hide) { ManageSketchShowStatus(2, hide); }
  // The filter of the agents that pick limiting surfaces: refuses a plane and a plane feature.
  bool IsNotAnOutputPlane(QARDialogAgent* agent, void* data);
  // Adds to count the B-rep elements of profile that can no longer be resolved, showing each in
  // the ISO.
  void ResolveProfile(QARIPrtProfile_var& profile, int& count);
  // An input element that designates B-rep cells which can no longer be resolved adds one to
  // count and is shown in the ISO; answers whether it was such an element.
  bool MarkIfUnresolved(const QARISpecObject_var& element, int& count);
  // Each refusal (0) needs one permission (1) to be undone; the counter never exceeds 1. The 3D
  // handles hold the updates back while they are dragged.
  void ManageUpdate(int allow);
  unsigned char GetStackedStatus() const { return stackedStatus_; }
  void SetStackedStatus(const unsigned char& status) { stackedStatus_ = status; }

 protected:
  // A kind's resource files: its own first, then this command's chain. Below the first index a
  // kind either answers its own file or passes the index on to the host panel command's chain.
  enum class IndexBelowFirst { kOwnFile, kHostChain };
  const char* KindResourceFilename(const char* own, int index, IndexBelowFirst below) const;

  // Whether the aggregation services let the changes of the edited feature be journaled.
  bool IsFeatureJournaled();

  // The whole graph of a command given no feature: its nul state, initial, holds no agent, so that
  // its unconditional transition ends the command cancelled as soon as it starts.
  QARDialogState* BuildCancelledAtOnceGraph(const char* nulStateName);

  // A limit state waits for the up-to element of one limit (1 first, 2 second). Each pick there
  // goes back to the nul state through its action, given the limit as its data; the panel's kinds
  // without an element go back to the nul state; an up-to kind enters the state again.
  struct LimitPick {
    QARDialogAgent* agent;
    QARActionMethod action;
  };
  struct LimitKindAgents {
    QARDialogAgent *dimension, *last, *next, *plane, *surface;
  };
  void AddLimitStateTransitions(QARDialogState* state, QARDialogState* nul, int limit,
                                std::initializer_list<LimitPick> picks, const LimitKindAgents& kinds,
                                QARActionMethod enter);

  // ---- What the derived commands' graph actions share ----
  // The work of a graph action inside the error guard: an error is shown and the action answers
  // false, so that a refused pick leaves the command in the state that waits for it. The firing
  // agent is re-armed in every case.
  bool GuardedAction(QARDialogAgent* firing, const std::function<void()>& work);
  // The classic panel's OK and Apply sensitive when the inputs are complete, insensitive
  // otherwise; nothing without the panel.
  static void SetOKAndApplySensitivity(QARDlgDialog* panel, bool complete);
  // Those, the widget dialog's OK (nothing without either dialog) and the Preview, as complete.
  void EnableValidation(QARDlgDialog* panel, QARVidFraDialog* vidPanel, bool complete);
  // The condition of a transition taken whatever happens.
  bool AlwaysTrue(void*) { return true; }
  // The highlighted set: highlight becomes a copy of the agent's pick (which leaves the set), or
  // is taken out of the set and released.
  void ReplaceHighlight(QARPathElement*& highlight, QARFeatureImportAgent* agent);
  void RemoveHighlight(QARPathElement*& highlight);
  // The last spec object on the agent's picked path, or null.
  static QARISpecObject_var SpecOnPath(QARFeatureImportAgent* agent);
  // A skin or surface pick: the surface feature on the agent's path, else null.
  static QARISpecObject_var DecodeSurfaceFeature(QARFeatureImportAgent* agent);
  // A pick of a line or a plane of the model (lines, planes: the kinds wanted), as the feature
  // keeps it: a geometric line or plane on the pick's path is taken itself; a line or plane
  // feature gives the first cell of its geometry of that kind, featurized (null when it has
  // none). False when the pick is neither: a cell of a result, which the caller featurizes.
  static bool DecodeModelGeometry(QARFeatureImportAgent* agent, bool lines, bool planes, QARISpecObject_var& element);
  // A limit-plane pick as the limit keeps it: a geometric plane or a plane feature as
  // DecodeModelGeometry takes them; any other pick featurized, else featurized through the
  // feature that first made its support. Null when the pick cannot be featurized; raises a
  // QARPrtPrismInputError (PrtLimitInp1) when neither gives a planar result.
  static QARISpecObject_var DecodeLimitPlane(QARFeatureImportAgent* agent);
  // The plane of a limiting element: a geometric plane's or a planar result's; false for another.
  static bool PlaneOfLimitingElement(const QARISpecObject_var& element, QARMathPlane& plane);
  // The input elements' show values are the host's: 1 hides (QARNoShow), 0 shows. The commands
  // write 1 while the feature is edited: a planar or surface profile gives way to the preview.
  static int ShowValue(QARBaseUnknown* element);
  static void SetShowValue(QARBaseUnknown* element, int value);
  // The first planar element of the feature's profile gets value, kept receiving what it had;
  // false without a feature or without such an element.
  static bool SetPlanarElementShow(QARISketchBasedFeature* feature, int value, int* kept);
  // The same on a profile object (a solid combine's profiles).
  static bool SetPlanarProfileElementShow(const QARISpecObject_var& profile, int value, int* kept);
  // A refused sketch pick: the error is shown with the keep-sketch question; a sketch the user does
  // not keep leaves the highlighted set, goes when this command made it for a stacked sketcher
  // (stackedSketch is then reset), and its agent is re-armed. A kept one stays the agent's value,
  // which the keep-sketch transition takes.
  void RefuseSketchPick(QARFeatureImportAgent* agent, void* data, QARError* error, int& stackedSketch);
  // A refused planar pick: the agent is cleared and re-armed, the error shown.
  void RefusePlanarPick(QARFeatureImportAgent* agent, QARError* error);
  // A kind's test of a picked sketch or planar profile: false without a pick; otherwise whether
  // takes answers that it takes the pick, run in the host's error block. The error of a refused pick
  // goes to RefuseSketchPick (stackedSketch as there) or RefusePlanarPick, and the answer is false.
  bool CheckSketchPick(QARFeatureImportAgent* agent, void* data, int& stackedSketch,
                       const std::function<bool()>& takes);
  bool CheckPlanarPick(QARFeatureImportAgent* agent, const std::function<bool()>& takes);
  // For an up-to-plane limit the surface agents give way to the plane agents; for an up-to-surface
  // limit every agent but the plane feature one is armed. Other kinds leave the agents.
  static void ArmLimitAgents(int kind, std::initializer_list<QARFeatureImportAgent*> surfaces,
                             QARFeatureImportAgent* plane, QARFeatureImportAgent* planeFeature);

  // ---- Completeness of the limits and the update counter ----
  struct LimitFlags {
    int required = 0;  // the limit's kind needs an element (up to plane, up to surface)
    int given = 0;     // an element was picked since the kind last changed
  };
  LimitFlags& FlagsOf(int limit) { return limit == 1 ? endFlags_ : startFlags_; }
  void SetLimitElementFlags(int limit, int required, int given) { FlagsOf(limit) = LimitFlags{required, given}; }
  // Gives limit of feature element, which the limit's flags then count as given; nothing without
  // either, answering false. With checkCycle, an element that would make the edited feature
  // depend on itself is refused first, before anything changes, by the kind's Error "PrtInp7".
  template <class Error>
  bool GiveLimitingElement(QARISketchBasedFeature* feature, int limit, const QARISpecObject_var& element,
                           bool checkCycle) {
    if (!element || !feature) return false;
    if (checkCycle && QARUpdateFindCycle(GiveMyFeature().get(), element.get()))
      throw new Error(0x20007, "PrtInp7", "QARPrtErrorMsg");
    feature->SetLimitingElement(limit, element);
    FlagsOf(limit) = LimitFlags{0, 1};
    return true;
  }
  // A limit of kind 3 or 4 still waits for its element.
  bool IsLimitElementMissing() const {
    return (endFlags_.required && !endFlags_.given) || (startFlags_.required && !startFlags_.given);
  }
  int GetUpdateCounter() const { return updateCounter_; }
  // The profile edition holds the updates back while it lasts (one refusal); its end (request is
  // the agent of its request, re-armed) gives the permission back and updates the shape.
  bool ActInEditProf(void*);
  void EndProfileEdition(QARDialogAgent* request);

  QARFeatureImportAgent* GetPlaneAgent() const { return planeAgent_; }
  QARDialogAgent* GetSketchCreationAgent() const { return sketchCreationAgent_; }
  // Derived commands that let the user ask for the sketcher set it before the update.
  void SetRunSketcherRequest(int request) { runSketcherRequest_ = request; }
  int GetRunSketcherRequest() const { return runSketcherRequest_; }

  // A change of the profile undone (another sketch picked, then taken back) sends no profile
  // event: while profile (the feature's profile object) is followed, ProfileRestored is called
  // after each undo of a change of it. Null follows none.
  void FollowProfileUndo(QARBaseUnknown* profile);
  virtual void ProfileRestored() {}

 private:
  // The sketches of the feature's profile, in order.
  void FavoriteSketches(QARListValQARISpecObject_var& sketches);
  // The tolerance under which the local third axis counts as normal to a sketch plane.
  double SketchTolerance();

  LimitFlags endFlags_;
  LimitFlags startFlags_;
  int updateCounter_ = 1;
  int runSketcherRequest_ = 0;
  int keepSketch_ = 0;
  int createFlag_;
  QARPrtErrorPanel* sketchErrorPanel_ = nullptr;
  QARDialogAgent* sketchCreationAgent_ = nullptr;
  QARFeatureImportAgent* planeAgent_ = nullptr;
  QARPrtWarningPanel* warningPanel_ = nullptr;
  unsigned char firstSketchHidden_ = 0;
  unsigned char otherSketchesHidden_ = 0;
  unsigned char stackedStatus_ = 0;
  // The rank of the first object made after the command: what ranks lower the part held before,
  // the user's, which a rejected acquisition never removes.
  QARCreationOrder::Rank firstRankOfItsOwn_;
  ModelCallbackSet profileUndo_{1};
};

// A dimensional constraint of one of the profile's sketches is over-constrained.
bool IsSketchOverConstrained(QARISpecObject_var element);
// Gives the edit agent the commands the user may run, stacked, while a sketch is edited from
// inside a command: the sketcher's own, then the document and clipboard commands.
void InitializeSketchListCommand(QAREditAgent* agent);
