// QARPrtModifyProfileCom: the definition command of a feature's profile, run stacked on the
// feature's own definition command. The user chooses between whole geometries (sketches, planar
// elements) and sub-elements (edges of one sketch grouped into wires), picks, removes elements and
// jumps into the sketcher on an element's sketch; Cancel gives the profile back as it was.
#pragma once

#include "framework/commands/QARPrtModifyInternalFeatureCmd.h"
#include "qar/agents.h"
#include "qar/sketch.h"
#include "qar/undo.h"

class QARPrtProfilePanel;
class QARPrtProfilePanelVid;
class QARPrtProfilePanelVidWidget;
class QARPrtProfilePreviewAgent;
class QARSYPEventArgs;

class QARPrtModifyProfileCom : public QARPrtModifyInternalFeatureCmd {
  QAR_DECLARE_CLASS(QARPrtModifyProfileCom)
 public:
  // Raises the host's null-handle error without a profile.
  QARPrtModifyProfileCom(int createFlag, QARISpecObject_var profile, QARCommandMode mode,
                         QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARPrtModifyProfileCom() override;

  // What the panels call on their father.
  void SetProfile(QARISpecObject_var profile);
  // The class-wide mode: 1 sub-elements (at load), 0 whole geometry; kept from one command to the next.
  static int GetSubElementMode();
  static void SetSubElementMode(int mode);
  // The element chosen in the panel, from 1; 0 for none. Setting it redraws the preview.
  int GetCurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int index);
  void AddRemovedElement(const QARISpecObject_var& element);
  // Takes element out of the profile's element list, telling the profile's subscribers.
  void RemoveFromProfileList(const QARBaseUnknown_var& element);
  // Takes a whole-geometry element out of the profile as the user removes it, recording it.
  void RemoveWholeGeometry(const QARISpecObject_var& element);

  // The element provider of the sketch-edition agent: the path of the current element's sketch
  // (one reference for the caller), or null.
  QARPathElement* GiveSketchPath(const char* unused);
  // The profile's elements changed.
  void OnProfileModified();

  virtual void InitPanels();
  virtual void ManageProfileCallback(int on);
  virtual bool ActSetAddMode(void* data);
  virtual bool ActAddEdge(void* data);
  virtual bool ActAddWholeGeometry(void* data);
  virtual bool ActRunSketcher(void* data);

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return QARISpecObject_var(); }
  bool OkAction(void* data) override;
  bool ApplyAction(void*) override { return true; }
  bool CancelAction(void* data) override;
  bool UpdateOKAction(void*) override { return true; }
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  // The name the command gives the stacked shape-design context.
  const char* GiveMyClassName() const { return "ZVNGoToProfileDef"; }

  // Handlers of the widget's events.
  void OnGotoProfileButtonClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCheckWholeGeometryClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnCheckSubElementClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnListElementClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveElementClick(QARBaseUnknown* sender, QARSYPEventArgs* args);

  // The agents a test or a panel reaches by role.
  QARFeatureImportAgent* GetEdgeSelector() const { return edgeSelector_; }
  QARFeatureImportAgent* GetSketchSelector() const { return sketchSelector_; }
  QARFeatureImportAgent* GetPlanarSelector() const { return planarSelector_; }
  QAREditAgent* GetSketchEditionAgent() const { return sketchEditionAgent_; }
  QARPrtProfilePreviewAgent* GetPreviewAgent() const { return previewAgent_; }

 private:
  // Conditions of the graph.
  bool CondWholeGeometryEmpty(void*);
  bool CondSubElementsEmpty(void*);
  bool CondAllSubElements(void*);
  bool CondCurrentIsSubElement(void*);
  bool CondSketchKept(void*);
  bool CondPlanarValid(void*);
  bool CondSketchValid(void*);
  bool CondEdgeValid(void*);
  // Enter and leave actions.
  bool LeaveNulState(void*);
  bool LeaveSubState(void*);
  bool EnterProfState(void*);
  bool EnterEditSketchState(void*);
  bool LeaveEditSketchState(void*);

  void ToggleEdgeInElement(const QARISpecObject_var& element, QARBaseUnknown* edge);
  // Current element 0, preview shown, the sketch-based command's agents active.
  void ResetCurrentElement();
  // What Cancel gives back: the elements the profile has now, whether it is built, and the place
  // in the undo log past which the edition's changes, with the journal's lines, are taken back.
  void KeepRestorePoint();
  void AddToProfileList(const QARISpecObject_var& element);
  void NotifyProfileModified();
  void SendToMyself(QARNotification* notification);
  void AddEventHandlers();
  // The element count of the profile, 0 without one; the element at index, or null.
  int ElementCount() const;
  QARISpecObject_var ElementAt(int index) const;
  QARBaseUnknown_var ProfileOwner() const;
  void SetOKEnabled(bool enabled);
  // The widget of the widget dialog, or null.
  QARPrtProfilePanelVidWidget* Widget() const;
  void DropFromHighlight(QARPathElementAgent* agent);

  int currentIndex_ = 0;
  int addMode_ = 0;
  int panelsInitialised_ = 0;
  QARBaseUnknown_var profile_;
  QARFeatureImportAgent* edgeSelector_ = nullptr;
  QARFeatureImportAgent* sketchSelector_ = nullptr;
  QARFeatureImportAgent* planarSelector_ = nullptr;
  QARDialogAgent* wholeGeometryAgent_ = nullptr;
  QARDialogAgent* subElementAgent_ = nullptr;
  QARDialogAgent* addAgent_ = nullptr;
  QARDialogAgent* removeAgent_ = nullptr;
  QARDialogAgent* selectAgent_ = nullptr;
  QARDialogAgent* sketchEditAgent_ = nullptr;
  QARDialogAgent* forcingAgent_ = nullptr;
  QAREditAgent* sketchEditionAgent_ = nullptr;
  QARPrtProfilePanel* panel_ = nullptr;
  QARPrtProfilePreviewAgent* previewAgent_ = nullptr;
  unsigned profileCallback_ = 0;
  QARListValQARISpecObject_var initialElements_;
  bool profileWasUpToDate_ = false;
  QARUndoLog::Mark restoreMark_ = 0;
  QARListValQARISpecObject_var addedElements_;
  QARListValQARISpecObject_var removedElements_;
  QARPrtProfilePanelVid* vidDialog_ = nullptr;
};

// The sketch a profile element comes from: the element itself when it is a sketch, else the
// feature that holds a B-rep element; null otherwise.
QARISpecObject_var QARPrtSketchOfProfileElement(const QARISpecObject_var& element);
