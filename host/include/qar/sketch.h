// Sketcher and profile services: the sketch factory of a part, the profile of a profile-based
// feature (its elements in order), the constraints of a sketch with the diagnostic of each, and the
// edit agent with the stackable command set under which the user edits a sketch from inside a
// command. Sketches themselves (QARISketch, on their plane) are in qar/brep.h.
#pragma once

#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/lists.h"

// A sketch is active until it is made inactive: it answers QARIMechanicalProperties
// (qar/features/draftfillet.h) like a shape feature, and an inactive sketch fails the prism's
// profile test with PrtProfileInvalid (qar/features/prism.h).

// Made by the part (its feature container): a new sketch in the part's current body (else its main
// body), on the plane of origin and the two directions.
class QARISketchFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISketchFactory)
 public:
  // Null when the part has no body to hold the sketch.
  virtual QARISketch_var CreateSketch(const double origin[3], const double firstDirection[3],
                                      const double secondDirection[3], int reserved = 0) = 0;
};
using QARISketchFactory_var = QARHandle<QARISketchFactory>;

// The late type of a profile ("Profile").
inline constexpr const char* QARProfileType = "Profile";

// A profile (late type "Profile"): the elements a feature is built on (sketches, edges), 1-based,
// kept in its object list "Elements".
class QARIPrtProfile : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtProfile)
 public:
  virtual int GetElementCount() = 0;
  // Null out of range.
  virtual QARISpecObject_var GetElement(int index) = 0;
  virtual HRESULT AddElement(const QARISpecObject_var& element) = 0;
  virtual HRESULT RemoveElement(int index) = 0;
  // The plane of the first element (a sketch's or a planar face's); E_FAIL without one.
  virtual HRESULT GetPlane(QARMathPlane& plane) = 0;
  // The components of the profile: the edges of its elements' wires (the results of its sketches),
  // 1-based, element after element.
  virtual int GetComponentCount() = 0;
  // Component index: point, the middle of its edge; vector, the unit vector across the edge in the
  // profile's plane, to its left as seen from the plane's normal; side, the side of the wire that
  // vector points to: 1 out of a closed wire (and for an open one), -1 into it. E_FAIL out of range,
  // without a plane, or for an edge of no length.
  virtual HRESULT GetComponent(int index, QARMathPoint& point, QARMathVector& vector, int& side) = 0;
  // Moves point along direction onto a surface profile: to the nearest point where the line
  // through point along direction meets the surface of a face of the first element (the faces a
  // featurized element designates, else the faces of the element's result; planes, cylinders and
  // cones). E_FAIL, the point left as it was, when the line meets none of them or the direction is
  // null.
  virtual HRESULT MoveAlongDirectionOnto(const QARMathVector& direction, QARMathPoint& point) = 0;
};
using QARIPrtProfile_var = QARHandle<QARIPrtProfile>;

// Constraints of a sketch are its children of late type "DimCst" (a dimensional constraint), each
// answering the four interfaces below. Status values of the diagnostic.
enum QARCstStatus : int { QARCstNotSolved = 0, QARCstWellConstrained = 1, QARCstOverConstrained = 2 };
#define QARIDimCst_MEMBERS(X) X(Spec, GetConstrainedParameter, SetConstrainedParameter, "Parameter")
QAR_DECLARE_FACADE_INTERFACE(QARIDimCst, QARIDimCst_MEMBERS)
#define QARICst_MEMBERS(X) X(Text, GetCstType, SetCstType, "CstType")
QAR_DECLARE_FACADE_INTERFACE(QARICst, QARICst_MEMBERS)
#define QARI2DConstraint_MEMBERS(X) X(List, GetConstrainedElements, SetConstrainedElements, "Elements")
QAR_DECLARE_FACADE_INTERFACE(QARI2DConstraint, QARI2DConstraint_MEMBERS)
// The solver's diagnostic; a test sets the status it wants a constraint to show.
#define QARI2DCstDiagnostic_MEMBERS(X) X(Int, GetStatus, SetStatus, "Status")
QAR_DECLARE_FACADE_INTERFACE(QARI2DCstDiagnostic, QARI2DCstDiagnostic_MEMBERS)

// A new dimensional constraint under sketch with status, one reference kept by the sketch.
QARSpecObject* QARAddSketchConstraint(QARSpecObject* sketch, const char* name, int status);

// Commands by name that stay available, stacked, while the edit agent's edition runs.
class QARStackableCommandSet : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARStackableCommandSet)
 public:
  void AddCommand(const QARString& name) { commands_.Append(name); }
  const QARListValQARString& GetCommands() const { return commands_; }

 private:
  QARListValQARString commands_;
};

// The sketcher's own commands, in the order the sketcher lists them.
class QARSketcherCommands {
 public:
  // Appends the names to names.
  static void GetListOfCommands(QARListValQARString& names);
};

class QARDlgDialog;
class QARStateCommand;

// The operation of a command that gives an edit agent the element to edit: its path (one reference
// for the caller), or null when there is nothing to edit. It is asked with the agent's name.
using QAREditElementProvider = QARPathElement* (QARCommand::*)(const char* name);

// An agent valued when the user ends the edition of an object (a sketch) started from the command
// it serves. While the edition runs, only the commands of its command set may be started stacked.
class QAREditAgent : public QARDialogAgent {
  QAR_DECLARE_CLASS(QAREditAgent)
 public:
  explicit QAREditAgent(const char* name, QARAgentBehavior behavior = QARAgentBhvNone)
      : QARDialogAgent(name, behavior) {}
  // Holds its own reference on set (null: none).
  void SetCommandSet(QARStackableCommandSet* set) { commandSet_ = set; }
  QARStackableCommandSet* GetCommandSet() const { return commandSet_.get(); }
  // The panel of the command the edition comes from (identity only; null: none).
  void SetPanel(QARDlgDialog* panel) { panel_ = panel; }
  QARDlgDialog* GetPanel() const { return panel_; }
  // The command and its operation that give the element to edit (null provider: none).
  void SetElementProvider(QARCommand* provider, QAREditElementProvider method) {
    provider_ = provider;
    method_ = method;
  }
  QARCommand* GetElementProvider() const { return provider_; }

  // The user starts editing object (the agent holds it until the edition ends), then leaves the
  // edition: the agent is valued (Accept). Ending answers false when no edition runs.
  void StartEdition(QARBaseUnknown* object) { edited_ = object; }
  // The sketcher takes the element the provider gives: the edition runs on the leaf of its path,
  // which becomes the agent's value, and the running commands are deactivated until the edition
  // ends, when they are activated again before the agent is valued. False, nothing started, without
  // a provider or when it gives no element.
  bool StartEditionFromProvider();
  bool IsEditing() const { return !edited_.IsNull(); }
  QARBaseUnknown* GetEditedObject() const { return edited_.get(); }
  bool EndEdition();
  // The path of the last edition started from the provider, until the agent is re-armed; or null.
  QARPathElement* GetValue() const { return value_.get(); }
  void InitializeAcquisition() override;

 private:
  QARHandle<QARStackableCommandSet> commandSet_;
  QARBaseUnknown_var edited_;
  QARDlgDialog* panel_ = nullptr;
  QARCommand* provider_ = nullptr;
  QAREditElementProvider method_ = nullptr;
  QARHandle<QARPathElement> value_;
  // The command the edition deactivated, activated again when the edition ends while it still runs
  // (identity only: the selector holds it).
  QARStateCommand* deactivated_ = nullptr;
};

// How a sketch shows its grid in the 3D view while a command runs on it.
class QARISketchUI3DVisu : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISketchUI3DVisu)
 public:
  // Shows (show not 0) or hides the grid; option 0 is the only one the host defines. position
  // places the grid (a part placed in an assembly); null: where the sketch lies in its part.
  virtual HRESULT SetGridDisplay(int show, int option, const QARMathTransformation* position) = 0;
  // Whether the grid is shown, and where (placed 0: no position was given).
  virtual int IsGridDisplayed() = 0;
  virtual HRESULT GetGridPosition(QARMathTransformation& position, int& placed) = 0;
};
using QARISketchUI3DVisu_var = QARHandle<QARISketchUI3DVisu>;
