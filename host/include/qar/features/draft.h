// The draft as its definition command sees it: the part-draft view with its sides (domains), the
// stored defaults of the next draft, the pulling direction's placement, the topology services the
// draft's highlights and checks use, and the record services that version the draft's UI.
#pragma once

#include <vector>

#include "qar/brep.h"
#include "qar/engine.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/lists.h"
#include "qar/mathematics.h"

class QARPathElement;

// ---------------------------------------------------------------------------------------------
// The part-draft view ("Draft")
// ---------------------------------------------------------------------------------------------
// A draft has two sides (domains), 1 and 2; every operation that takes a side refuses another one
// (E_INVALIDARG, or the zero value). Side 1 shares its attributes with QARIDraft: its mode
// "Mode1", its neutral element "NeutralElement" (the first of its neutral list "Neutrals1"), its
// propagation "NeutralPropagation", its pulling direction "PullingDirection" and element
// "PullingDirectionElement". Side 2 keeps the same names ending in 2 ("Mode2" is negative while
// the side is not defined, as in a new draft).
// A pulling-direction element gives the side's direction (QARGetElementDirection); the side's
// orientation is how its direction stands to the element's: 1 along, -1 reversed, 0 without
// element.
// Limiting elements ("LimitingElements") each carry an orientation ("LimitingOrientations", 1
// or -1).
class QARIPrtDraft : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDraft)
 public:
  // The defaults a new draft starts from: the last validated draft's angle, pulling-direction
  // element with its orientation, and direction. They belong to the session (5 degrees, no
  // element, (0, 0, 1) after a reset), whichever draft is asked.
  virtual double GetDefaultAngle() = 0;
  virtual HRESULT SetDefaultAngle(double angle) = 0;
  virtual QARISpecObject_var GetDefaultPullDirElement(int& orientation) = 0;
  virtual HRESULT SetDefaultPullDirElement(const QARISpecObject_var& element, int orientation) = 0;
  virtual QARMathVector GetDefaultDirection() = 0;
  virtual HRESULT SetDefaultDirection(const QARMathVector& direction) = 0;

  // Side modes: 0 standard, 1 reflect line, 3 standard in the second form, 4 add and 5 remove
  // material.
  virtual int GetMode(int side) = 0;
  virtual HRESULT SetMode(int mode, int side) = 0;
  // 1 for a variable angle ("AngleMode").
  virtual int GetAngleMode() = 0;
  virtual HRESULT SetAngleMode(int mode) = 0;
  // Faces found from the neutral element rather than picked ("SelectionByNeutral").
  virtual int GetSelectionByNeutral() = 0;
  virtual HRESULT SetSelectionByNeutral(int on) = 0;
  // How the two sides of a draft on both sides stand to each other ("BothSidesMode"): 0 not on
  // both sides (a new draft), 1 driving and driven, 2 independent, 3 fitted.
  virtual int GetBothSidesMode() = 0;
  virtual HRESULT SetBothSidesMode(int mode) = 0;
  // The side whose angle and pulling direction drive the other one ("DrivingSide", 1 or 2; 1 in
  // a new draft).
  virtual int GetDrivingSide() = 0;
  virtual HRESULT SetDrivingSide(int side) = 0;
  // Whether the parting element splits the draft into its two sides ("BothSidesOption"): 0 not
  // asked, 1 off, 2 on.
  virtual int GetBothSidesOption() = 0;
  virtual HRESULT SetBothSidesOption(int option) = 0;
  // The parameter of the fitted mode ("FittedParameter", a real, 0 in a new draft); null for a
  // draft that was not made by the part's factory.
  virtual QARIQvoParm_var GetFittedParameter() = 0;
  // The parting element serves as neutral ("PartingAsNeutral", shared with QARIDraft).
  virtual int GetPartingOption() = 0;
  virtual HRESULT SetPartingOption(int option) = 0;

  virtual QARListValQARISpecObject_var GetNeutralElements(int side) = 0;
  // Makes element (null: none) the side's only neutral element.
  virtual HRESULT SetNeutralElement(const QARISpecObject_var& element, int side) = 0;
  virtual HRESULT AddNeutralElements(const QARListValQARISpecObject_var& elements, int side) = 0;
  virtual HRESULT RemoveNeutralElements(const QARListValQARISpecObject_var& elements, int side) = 0;
  virtual int GetNeutralPropagation(int side) = 0;
  virtual HRESULT SetNeutralPropagation(int propagation, int side) = 0;
  // The faces the neutral elements of side 1 reach (the smooth propagation of their faces) other
  // than the neutral faces themselves, featurized for the draft's selection by neutral.
  virtual HRESULT GetFacesFromNeutral(QARListValQARISpecObject_var& faces) = 0;

  virtual QARISpecObject_var GetPullingDirectionElement(int side) = 0;
  // Sets the element (null: none) and, for an element, the side's direction from it.
  virtual HRESULT SetPullingDirectionElement(const QARISpecObject_var& element, int side) = 0;
  // 1 when the element can give the side a direction (a line, a plane, a straight edge or a
  // planar face).
  virtual int IsValidPullingDirectionElement(const QARISpecObject_var& element, int side) = 0;
  // (0, 0, 1) while the side has none; E_INVALIDARG for another side.
  virtual HRESULT GetPullingDirection(int side, QARMathVector& direction) = 0;
  virtual HRESULT SetPullingDirection(const QARMathVector& direction, int side) = 0;
  virtual int GetPullingDirectionOrientation(int side) = 0;
  // The element's direction (1) or its reverse (-1); E_FAIL without element.
  virtual HRESULT SetPullingDirectionOrientation(int orientation, int side) = 0;
  virtual HRESULT ReversePullingDirection(int side) = 0;

  virtual HRESULT GetLimitingElements(QARListValQARISpecObject_var& elements, std::vector<int>& orientations) = 0;
  virtual HRESULT AddLimitingElement(const QARISpecObject_var& element, int orientation) = 0;
  // By 1-based position.
  virtual HRESULT RemoveLimitingElement(int index) = 0;
  virtual HRESULT SetLimitingOrientation(int index, int orientation) = 0;

  // The variable-angle points: point features, each with its angle parameter "Angle<n>" in the
  // order of the list ("VariablePoints"). Adding a point already there answers its parameter.
  // A point that the draft owns (its child) also keeps its angle parameter ("Angle"). Removing
  // faces to draft (QARIDraft) removes the points on edges that no face to draft is bounded by
  // any more; leaving side 1 without neutral element removes every point.
  virtual QARListValQARISpecObject_var GetVariablePoints() = 0;
  virtual QARIQvoParm_var AddVariablePoint(const QARISpecObject_var& point, double angle) = 0;
  virtual QARIQvoParm_var GetPointAngleParameter(const QARISpecObject_var& point) = 0;
  virtual HRESULT RemoveVariablePoints(const QARListValQARISpecObject_var& points) = 0;
  // The neutral curve of side 1, where the points of a variable draft lie: the edges that a
  // neutral face of side 1 shares with a face to draft, each once, as accesses made by the
  // feature of the faces (QARIBRepAccess, featurizable).
  virtual HRESULT GetNeutralCurveEdges(QARListValQARBaseUnknown_var& edges) = 0;

  // The draft's own check of its faces: false when a face to draft is planar and normal to the
  // pulling direction of side 1 (a face that no angle can tilt about the neutral element).
  virtual bool GetInputStatus() = 0;
  // Extract state ("ExtractState"): 0 not asked, 1 extraction needed, 2 extraction accepted. A
  // draft whose update cannot build its faces in place needs their geometry extracted: its update
  // then leaves the state at 1, unless the extraction was accepted (2); the draft is up to date
  // either way (see QARPrtDraftUpdateControl).
  virtual int GetExtractState() = 0;
  virtual HRESULT SetExtractState(int state) = 0;

  // A draft on both sides: the tolerance its parting faces are fitted with ("Tolerance", a length
  // parameter) and the adjustment of its fitted method ("Adjustment"); null while the draft has
  // none (a draft made by the part's factory rather than its private factory).
  virtual QARIQvoParm_var GetToleranceParameter() = 0;
  virtual QARIQvoParm_var GetAdjustmentParameter() = 0;
  // Values the tolerance, made on the first call.
  virtual HRESULT SetTolerance(double tolerance) = 0;
  // Whether the draft takes the face picked in path: 1 for a face of a body that can be made a
  // reference (the path holds a featurizable B-rep access), 0 otherwise.
  virtual int FilterFace(QARPathElement* path) = 0;

  // Line building: while it is on, the draft's build (QARIDraft::Build) makes the draft's line
  // instead of its body. The draft can keep the line body built last (null: none); neither is part
  // of the model.
  virtual int IsLineBuilding() = 0;
  virtual HRESULT SetLineBuilding(int on) = 0;
  virtual QARBody_var GetLineBody() = 0;
  virtual HRESULT SetLineBody(QARBody* body) = 0;
};
using QARIPrtDraft_var = QARHandle<QARIPrtDraft>;

// ---------------------------------------------------------------------------------------------
// Which drafts need their geometry extracted
// ---------------------------------------------------------------------------------------------
// The modeler's finding, as a test arranges it: from now on every update that builds draft (a
// draft feature) needs the extraction, or no longer does. Kept outside the model: not recorded,
// not undone.
class QARPrtDraftUpdateControl {
 public:
  static void NeedExtraction(QARBaseUnknown* draft, bool needed = true);
};

// ---------------------------------------------------------------------------------------------
// Where the pulling direction is shown
// ---------------------------------------------------------------------------------------------
class QARPrtDraftPullDirServices {
 public:
  // The centre of the side's first neutral face, else of the first face to draft; negative when
  // the side has neither (or the object is not a draft), 0 otherwise. The last argument is the
  // host's (0).
  static int GetPullDirPosition(QARBaseUnknown* draft, QARMathPoint& point, int side, int reserved);
};

// ---------------------------------------------------------------------------------------------
// Topology the draft reads
// ---------------------------------------------------------------------------------------------
class QARPrtHybridTopoServices {
 public:
  // The faces reached from the faces of the accesses given by smooth edges (propagation value 1;
  // 0 keeps the faces given), the given faces first; each an access on body.
  static HRESULT GetDraftPropagation(QARBaseUnknown* container, const QARListValQARBaseUnknown_var& accesses,
                                     int propagation, QARBody* body, QARListValQARBaseUnknown_var& cells);
  // The faces that share an edge with one of the faces given and are not among them, as accesses
  // on the faces' body made by the reference feature.
  static HRESULT GetRSurNeighbours(QARBaseUnknown* container, const QARListValQARBaseUnknown_var& faces,
                                   QARBaseUnknown* referenceFeature, QARListValQARBaseUnknown_var& neighbours);
  // Where an element stands for a placement: a plane's origin, a line's start, or a point of a
  // face; E_FAIL for another element. The container is the host's (the draft).
  static HRESULT GetGenericOrigin(QARBaseUnknown* container, QARBaseUnknown* element, QARMathPoint& origin);
  // The centre of a surface element: a plane's origin, or a point of a face; E_FAIL for another
  // element. The last argument is the host's (1).
  static HRESULT GetCenterMfSur(QARBaseUnknown* container, QARBaseUnknown* surface, QARMathPoint& centre, int);
  // The end points of the chain of edges given (vertices used by one edge of the chain only).
  static HRESULT GetEdgesLimits(const QARListPtrQARCell& edges, int, int, std::vector<QARMathPoint>& limits);
  // The same end points with, in their order, the edge of the chain that carries each one. The
  // container is the part's; the other arguments are the host's (1, 0, 0).
  static HRESULT GetEdgesLimits(const QARListPtrQARCell& edges, int, QARBaseUnknown* container, int, int,
                                std::vector<QARMathPoint>& limits, QARListPtrQARCell& limitEdges);
};

// The faces GetDraftPropagation reaches from the accesses given, without the given faces
// themselves: what a draft of those faces drafts besides them.
HRESULT GetOnlyPropagation(QARBaseUnknown* container, const QARListValQARBaseUnknown_var& accesses, int propagation,
                           QARBody* body, QARListValQARBaseUnknown_var& cells);

// ---------------------------------------------------------------------------------------------
// Record services
// ---------------------------------------------------------------------------------------------
// While the host records (or replays) a session, the UI behaviours that changed between versions
// are granted by name up to a level; outside the record mode everything is granted. A test puts
// the host in record mode and says which level a name is granted.
class QARPrtRecordServices {
 public:
  static bool IsInRecordMode();
  // The level the caller's behaviour needs; recorded with the session.
  static void SetRecordLevel(const char* name, int level);
  static int GetRecordLevel(const char* name);
  // Outside the record mode, true; in it, true when the session grants name at least level.
  static bool IsLevelGranted(const char* name, int level);

  // The test's side.
  static void SetRecordMode(bool on);
  static void GrantLevel(const char* name, int level);
};

// A functional draft ("FunctionalDraft"): the draft feature it carries ("Draft"), which its edit
// works on in the functional context, and its functional element ("FunctionalElement").
#define QARIPrtFunctionalDraft_MEMBERS(X)            \
  X(Spec, GetDraftFeature, SetDraftFeature, "Draft") \
  X(Spec, GetFunctionalElement, SetFunctionalElement, "FunctionalElement")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtFunctionalDraft, QARIPrtFunctionalDraft_MEMBERS)
