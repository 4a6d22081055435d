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

  // The user starts editing object (the agent holds it until the edition ends), then leaves the
  // edition: the agent is valued (Accept). Ending answers false when no edition runs.
  void StartEdition(QARBaseUnknown* object) { edited_ = object; }
  bool IsEditing() const { return !edited_.IsNull(); }
  QARBaseUnknown* GetEditedObject() const { return edited_.get(); }
  bool EndEdition();

 private:
  QARHandle<QARStackableCommandSet> commandSet_;
  QARBaseUnknown_var edited_;
};
