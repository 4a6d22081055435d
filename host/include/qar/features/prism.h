// Pads and pockets as the feature modeler presents them: the prism with its profile, its direction
// and its two limits (sub-objects under the prism, each publishing its own change events), the
// profile tests a prism makes of a sketch or a planar element, and the part's feature factory that
// creates pads and pockets from a profile and the drafts and edge fillets of a drafted-filleted group.
#pragma once

#include "qar/features/events.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/mathematics.h"
#include "qar/profileservices.h"  // QARPrtModifyProfileNotification, dispatched on a prism's profile

// ---------------------------------------------------------------------------------------------
// Late types and attributes
// ---------------------------------------------------------------------------------------------
// "Prism" (under "ShapeFeature"), "Pad" and "Pocket" (under "Prism"), "PadDF" and "PocketDF" (the
// drafted-filleted kinds, under "Pad" and "Pocket"); "Limit" and "PrismDirection" (sub-objects of a
// prism); "Draft" and "ConstRadEdgeFillet" (the dress-ups of a drafted-filleted group). A prism made
// by the factory holds, as attributes and children: "Profile" (a "Profile"), "Direction", "FirstLimit"
// and "SecondLimit"; its options are the integers "Symmetric", "Side" (1 or -1), "OuterSide", "Thin",
// "NeutralFiber", "MergeEnd" and the parameters "ThinThickness1", "ThinThickness2".

// The limit kinds.
enum QARPrtLimitType : int {
  PrtLimitDimension = 0,
  PrtLimitUpToNext = 1,
  PrtLimitUpToLast = 2,
  PrtLimitUpToPlane = 3,
  PrtLimitUpToSurface = 4,
  PrtLimitUpToNextPocket = 5,  // up to next as a pocket writes it
};

// ---------------------------------------------------------------------------------------------
// Model notifications, dispatched on the implementation object of the prism or of the sub-object
// that changed (through its QARIModelEvents), about that object.
// ---------------------------------------------------------------------------------------------
#define QAR_PRISM_MODEL_NOTIFICATIONS(X)                                                        \
  X(QARPrtModifyDirectionNotification)    /* direction sub-object: element or vector changed */ \
  X(QARPrtModifyRevNotification)          /* direction sub-object: reversed */                  \
  X(QARPrtModifyTypeNotification)         /* limit: kind changed */                             \
  X(QARPrtModifyInitNotification)         /* limit: limiting element changed */                 \
  X(QARPrtModifySymNotification)          /* prism: symmetric flag changed */                   \
  X(QARPrtModifySideNotification)         /* prism: material side reversed */                   \
  X(QARPrtModifyOuterNotification)        /* prism: outer-side flag changed */                  \
  X(QARPrtModifyAxisNotification)         /* revolution: axis element or sense changed */       \
  X(QARPrtModifyUpgradeRevolNotification) /* revolution: brought up to the current data */

#define QAR_DECLARE_PRISM_MODEL_NOTIFICATION(Name)   \
  class Name : public QARModelEntityNotification {   \
    QAR_DECLARE_CLASS(Name)                          \
   public:                                           \
    explicit Name(QARBaseUnknown* object = nullptr); \
  };
QAR_PRISM_MODEL_NOTIFICATIONS(QAR_DECLARE_PRISM_MODEL_NOTIFICATION)
#undef QAR_DECLARE_PRISM_MODEL_NOTIFICATION

// ---------------------------------------------------------------------------------------------
// Kind tests
// ---------------------------------------------------------------------------------------------
#define QARIPad_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIPad, QARIPad_MEMBERS)
#define QARIPocket_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIPocket, QARIPocket_MEMBERS)

// ---------------------------------------------------------------------------------------------
// The sub-objects
// ---------------------------------------------------------------------------------------------

// A limit of a prism ("Limit"). Changing the kind dispatches QARPrtModifyTypeNotification and
// changing the limiting element QARPrtModifyInitNotification on the limit.
class QARIPrtLimit : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtLimit)
 public:
  virtual int GetLimitType() = 0;
  virtual HRESULT SetLimitType(int kind) = 0;
  // The length parameter ("Length") and the offset parameter ("Offset") from the limiting element.
  virtual QARIQvoParm_var GetLength() = 0;
  virtual QARIQvoParm_var GetOffset() = 0;
  virtual double GetLengthValue() = 0;
  virtual HRESULT SetLengthValue(double length) = 0;
  // The plane or surface a kind 3 or 4 limit stops at (null: none).
  virtual QARISpecObject_var GetLimitingElement() = 0;
  virtual HRESULT SetLimitingElement(const QARISpecObject_var& element) = 0;
};
using QARIPrtLimit_var = QARHandle<QARIPrtLimit>;

// The plain view of a limit, for those that only read or write it without events.
#define QARIPrtSimpleLimit_MEMBERS(X)             \
  X(Int, GetLimitType, SetLimitType, "LimitType") \
  X(Spec, GetLimitingElement, SetLimitingElement, "LimitingElement")
QAR_DECLARE_FACADE_INTERFACE(QARIPrtSimpleLimit, QARIPrtSimpleLimit_MEMBERS)

// The direction of a prism ("PrismDirection"): an element (a line or a plane feature, a
// featurized edge or face) or, without one, a vector of its own. Changes dispatch
// QARPrtModifyDirectionNotification, a reversal QARPrtModifyRevNotification, on it.
class QARIPrtAxis1 : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAxis1)
 public:
  // The vector: the element's (reversed when the direction is), else the stored one. Raises a
  // QARPrtPrismInputError ("PrtPrismInp11") when it has neither element nor vector.
  virtual QARMathVector GetDirection() = 0;
  virtual HRESULT SetDirection(const QARMathVector& vector) = 0;
  virtual QARISpecObject_var GetElement() = 0;
  virtual HRESULT SetElement(const QARISpecObject_var& element) = 0;
  virtual HRESULT Reverse() = 0;
};
using QARIPrtAxis1_var = QARHandle<QARIPrtAxis1>;

// ---------------------------------------------------------------------------------------------
// The prism
// ---------------------------------------------------------------------------------------------
// What a prism and a revolution (QARIRevol, qar/features/revol.h) present alike: the profile, two
// limits as sub-objects (QARIPrtLimit: 1 the first, "End"; 2 the second, "Start"), the thin options
// and the outer side of an open profile. No one asks for it by itself: it answers through them.
class QARISketchBasedFeature : public QARBaseUnknown {
 public:
  // The profile object ("Profile", answers QARIPrtProfile) and its sketch (its first element when
  // that is a sketch, else null).
  virtual QARISpecObject_var GetProfile() = 0;
  virtual QARISpecObject_var GetSketch() = 0;
  // Makes element the profile's only element (null empties it); the profile dispatches
  // QARPrtModifyProfileNotification.
  virtual HRESULT SetProfileElement(const QARISpecObject_var& element) = 0;

  // The limits; null for another number.
  virtual QARISpecObject_var GetFirstLimit() = 0;
  virtual QARISpecObject_var GetSecondLimit() = 0;
  virtual int GetLimitType(int limit) = 0;
  virtual HRESULT SetLimitType(int limit, int kind) = 0;
  virtual QARISpecObject_var GetLimitingElement(int limit) = 0;
  virtual HRESULT SetLimitingElement(int limit, const QARISpecObject_var& element) = 0;

  virtual int IsOuterSide() = 0;
  virtual HRESULT SetOuterSide(int outer) = 0;
  virtual int IsThin() = 0;
  virtual HRESULT SetThin(int thin) = 0;
  virtual int IsNeutralFiber() = 0;
  virtual HRESULT SetNeutralFiber(int neutral) = 0;
  virtual int IsMergeEnd() = 0;
  virtual HRESULT SetMergeEnd(int merge) = 0;
  // The thin thickness parameters: 1 the first, 2 the second.
  virtual QARIQvoParm_var GetThinThickness(int index) = 0;
};

class QARIPrism : public QARISketchBasedFeature {
  QAR_DECLARE_INTERFACE(QARIPrism)
 public:
  // The direction sub-object (QARIPrtAxis1) and shortcuts to it.
  virtual QARISpecObject_var GetDirection() = 0;
  virtual QARISpecObject_var GetDirectionElement() = 0;
  virtual HRESULT SetDirectionElement(const QARISpecObject_var& element) = 0;
  virtual QARMathVector GetDirectionVector() = 0;
  virtual HRESULT SetDirectionVector(const QARMathVector& vector) = 0;
  virtual HRESULT ReverseDirection() = 0;

  // The lengths of the limits.
  virtual double GetLength(int limit) = 0;
  virtual HRESULT SetLength(int limit, double length) = 0;

  // Symmetric extent: the second length mirrors the first.
  virtual int IsSymmetric() = 0;
  virtual HRESULT SetSymmetric(int symmetric) = 0;
  // The material side (1 or -1) of a thin or open profile; 0 while it is undecided (the side
  // arrow decides it from the prism's input shape when it first places itself).
  virtual int GetSide() = 0;
  virtual HRESULT ReverseSide() = 0;
  // Decides the side (1, -1, or 0 to leave it undecided). A decision is no reversal: no event.
  virtual HRESULT SetSide(int side) = 0;
  // How the profile is used ("ProfileMode"): 0 when the prism works on the whole profile, so that
  // a pocket may keep its inner or its outer side; another value when the modeler fixed the side.
  virtual int GetProfileMode() = 0;
  // The shortest extent the modeler builds: the prism's "MinimumLength" when it has one, else the
  // tolerance of its part.
  virtual double GetMinimumLength() = 0;
};
using QARIPrism_var = QARHandle<QARIPrism>;

// What the modeler computes of a prism: the kind of its profile, its direction relative to the
// profile, the tests a new direction or limit plane must pass, and the bookkeeping operations that
// surround a creation and an edition (the host records each in the prism's edition events:
// "InitProfile", "InitDirection", "InitLimits", "PrepareEdition", "EndProfileEdition",
// "EndDirectionEdition", "EndLimitsEdition").
class QARIPrtPrism : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrism)
 public:
  // 1 when the profile is a surface (neither a sketch nor a planar element); 0 without profile.
  virtual int IsNonPlanarProfile() = 0;
  // The surface of a non-planar profile, else null.
  virtual QARISpecObject_var GetSurfaceElement() = 0;
  // The normal of the planar profile's plane (S_OK), or E_FAIL without a planar profile.
  virtual HRESULT GetProfileNormal(QARMathVector& normal) = 0;
  // 1 when the direction has no element: it follows the profile's normal.
  virtual int IsNormalToProfile() = 0;
  // Drops the direction element; the direction becomes the profile's normal (kept on its side).
  virtual HRESULT SetNormalToProfile() = 0;
  // The profile's direction test: E_FAIL for a direction in the profile's plane; otherwise S_OK
  // and reverse is 1 when the direction points against the current one.
  virtual HRESULT TestDirection(const QARMathVector& direction, int& reverse) = 0;
  // The profile's test of a limiting plane: E_FAIL for a plane that contains the extrusion
  // direction (it would never stop the prism).
  virtual HRESULT TestLimitPlane(const QARMathPlane& plane) = 0;
  // Asked before each preview build: 0 when there is nothing to preview (the profile holds no
  // element), else 1.
  virtual int CanBePreviewed() = 0;

  // After creation, in this order.
  virtual HRESULT InitProfile() = 0;
  virtual HRESULT InitDirection() = 0;
  virtual HRESULT InitLimits() = 0;
  // At the start of the edition of an existing prism.
  virtual HRESULT PrepareEdition() = 0;
  // At the end of an edition (OK), in this order.
  virtual HRESULT EndProfileEdition() = 0;
  virtual HRESULT EndDirectionEdition() = 0;
  virtual HRESULT EndLimitsEdition() = 0;
};
using QARIPrtPrism_var = QARHandle<QARIPrtPrism>;

// ---------------------------------------------------------------------------------------------
// Profiles a prism can take
// ---------------------------------------------------------------------------------------------

// Validity codes of the profile tests.
enum QARPrtProfileValidity : int {
  PrtProfileValid = 0,
  PrtProfileOpen = 0x20002,          // an open contour: only a thin prism takes it
  PrtProfileIntersecting = 0x20004,  // contours that cross each other: only a thin prism takes it
  PrtProfileEmpty = 0x20006,         // no geometry
  PrtProfileInvalid = 0x20001,       // refused for another reason
};

// A sketch tested as a prism's profile. The code is the sketch's integer attribute
// "ProfileValidity" when it has one (what a test injects), else PrtProfileInvalid for an inactive
// sketch, PrtProfileValid for a closed wire, PrtProfileOpen for an open one and PrtProfileEmpty for
// a sketch without geometry.
class QARIPrtPrismSketch : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrismSketch)
 public:
  // S_OK when the sketch is valid; E_FAIL with code otherwise. profileUse is the prism's thin flag.
  virtual HRESULT CheckValidity(int profileUse, int& code) = 0;
};
using QARIPrtPrismSketch_var = QARHandle<QARIPrtPrismSketch>;

// What a pick of a cell answers when the cell can give a prism its direction: a straight edge
// designates a line, a planar face a plane (the B-rep access of the pick answers them).
#define QARIMfLine_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIMfLine, QARIMfLine_MEMBERS)
#define QARIMfPlane_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIMfPlane, QARIMfPlane_MEMBERS)

// Geometry drawn in a sketch: what a profile pick of a sketch answers (every "Sketch").
#define QARI3DSketchedGeometry_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARI3DSketchedGeometry, QARI3DSketchedGeometry_MEMBERS)

// A planar element usable as a profile: a featurized face ("MfRSur") of a planar face.
class QARIPrtMonoDimPlanarResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtMonoDimPlanarResult)
 public:
  virtual HRESULT GetPlane(QARMathPlane& plane) = 0;
};
using QARIPrtMonoDimPlanarResult_var = QARHandle<QARIPrtMonoDimPlanarResult>;

// The same element tested as a prism's profile; the code as for sketches (the element's integer
// attribute "ProfileValidity" when it has one, else valid). noBody is 1 when the element's body
// gives no shape.
class QARIPrtPrismMonoDimPlanarResult : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPrismMonoDimPlanarResult)
 public:
  virtual HRESULT Check(int noBody, int& code) = 0;
};
using QARIPrtPrismMonoDimPlanarResult_var = QARHandle<QARIPrtPrismMonoDimPlanarResult>;

// ---------------------------------------------------------------------------------------------
// The part's feature factory (answered by the part, its feature container)
// ---------------------------------------------------------------------------------------------
// A new pad or pocket is inserted after the part's current feature in its tool and becomes the
// current feature; it has a profile holding the profile given (none for null), a direction normal
// to it, a first limit of 20 mm and a second of 0 mm, both dimensions. Null when the part has no
// tool to hold it, or when a test made the factory refuse (QARPrtFactoryControl).
class QARIPrtFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFactory)
 public:
  virtual QARISpecObject_var CreatePad(const QARISpecObject_var& profile) = 0;
  virtual QARISpecObject_var CreatePocket(const QARISpecObject_var& profile) = 0;
  // Shafts and grooves (qar/features/revol.h), inserted like the prisms: a profile holding the
  // profile given, no axis element, a first angle of 360 degrees and a second of 0, both angles.
  virtual QARISpecObject_var CreateShaft(const QARISpecObject_var& profile) = 0;
  virtual QARISpecObject_var CreateGroove(const QARISpecObject_var& profile) = 0;
  // The dress-ups of a drafted-filleted group, inserted like the prisms: a draft ("Draft", with a
  // context code or without, code 0) and a constant-radius edge fillet ("ConstRadEdgeFillet").
  virtual QARISpecObject_var CreateDraft() = 0;
  virtual QARISpecObject_var CreateDraft(int contextCode) = 0;
  virtual QARISpecObject_var CreateEdgeFillet(int shapeKind) = 0;
  // A chamfer ("Chamfer", qar/features/chamfer.h), inserted like the prisms, with its context type
  // (0 part, 1 shape: a surface chamfer) and its five value parameters: lengths of 1 mm, an angle
  // of 45 degrees.
  virtual QARISpecObject_var CreateChamfer(int contextCode) = 0;
  // A shell ("Shell", qar/features/shell.h) of the part's current feature, inserted like the
  // prisms, with its faces to remove and its default inside and outside thickness; the volume
  // shell ("Volume" context) on its support volume (none for null). A thickness ("Thickness") of
  // the current feature with its faces to thicken and default thickness; the volume thickness.
  virtual QARISpecObject_var CreateShell(const QARListValQARISpecObject_var& faces, double inside, double outside) = 0;
  virtual QARISpecObject_var CreateVolumeShell(const QARISpecObject_var& volume,
                                               const QARListValQARISpecObject_var& faces, double inside,
                                               double outside) = 0;
  virtual QARISpecObject_var CreateThickness(const QARListValQARISpecObject_var& faces, double thickness) = 0;
  virtual QARISpecObject_var CreateVolumeThickness(const QARListValQARISpecObject_var& faces, double thickness,
                                                   const QARISpecObject_var& volume) = 0;
  // A thread ("Thread", qar/features/thread.h), inserted like the prisms, without faces.
  virtual QARISpecObject_var CreateThread() = 0;
  // A remove-face feature ("RemoveFace", qar/features/removeface.h) of the part's current feature,
  // inserted like the prisms, with its faces to remove and to keep, its support (none for null)
  // and its context (0 part, 1 shape, 4 volume; another code is taken as the part's).
  virtual QARISpecObject_var CreateRemoveFace(const QARListValQARISpecObject_var& facesToRemove,
                                              const QARListValQARISpecObject_var& facesToKeep,
                                              const QARISpecObject_var& support, int context) = 0;
  // A scaling ("Scaling", qar/features/scaling.h) of the current feature about reference by
  // ratio, inserted like the prisms; null for a ratio QARIsValidScalingRatio refuses.
  virtual QARISpecObject_var CreateScaling(const QARISpecObject_var& reference, double ratio) = 0;
  // A split ("Split", qar/features/split.h) of the current feature, inserted like the prisms, with
  // its splitting element (none for null) and side; the volume split. flag is the modeler's
  // creation flag, true for a split made by its command.
  virtual QARISpecObject_var CreateSplit(const QARISpecObject_var& element, int side, bool flag) = 0;
  virtual QARISpecObject_var CreateVolumeSplit(const QARISpecObject_var& element, int side, bool flag) = 0;
  // A thick surface ("ThickSurface", qar/features/thicksurface.h) of object, inserted like the
  // prisms, with its two offsets; option is the modeler's (0); context 4 makes a volume.
  virtual QARISpecObject_var CreateThickSurface(const QARISpecObject_var& object, int option, double first,
                                                double second, int context) = 0;
  // A replace face ("Align", qar/features/replaceface.h) of the current feature, inserted like the
  // prisms, with its replacing surface (none for null) and splitting side; the volume replace face
  // with its object to align (none for null).
  virtual QARISpecObject_var CreateReplaceFace(const QARISpecObject_var& surface, int side) = 0;
  virtual QARISpecObject_var CreateVolumeReplaceFace(const QARISpecObject_var& object, int side) = 0;
  // A sew surface ("SewSurface", qar/features/sewing.h) with its surface to sew (none for null) and
  // option; the volume variant on its support volume and the surfacic variant holding its support
  // surface, both given the support kind (4, 1) by reference.
  virtual QARISpecObject_var CreateSewSurface(const QARISpecObject_var& surface, int option) = 0;
  virtual QARISpecObject_var CreateVolumeSewSurface(int& kind, const QARISpecObject_var& support,
                                                    const QARISpecObject_var& surface, int option) = 0;
  virtual QARISpecObject_var CreateSurfacicSewSurface(int& kind, const QARISpecObject_var& support,
                                                      const QARISpecObject_var& surface, int option) = 0;
  // A close surface ("CloseSurface", qar/features/closesurface.h) with its object to close (none
  // for null); the volume close surface, given the context code 4.
  virtual QARISpecObject_var CreateCloseSurface(const QARISpecObject_var& surface) = 0;
  virtual QARISpecObject_var CreateVolumeCloseSurface(const QARISpecObject_var& surface, int context) = 0;
  // A pattern's generation tool ("PatternGenerTool", qar/features/pattern.h), held by no one yet:
  // the pattern that is given it holds it (QARIPrtPatternObj::SetGenerTool).
  virtual QARISpecObject_var CreatePatternGenerTool() = 0;
};
using QARIPrtFactory_var = QARHandle<QARIPrtFactory>;

// The test's side of the factory: the next creations answer null (count -1: all of them until
// the session reset); a part without a factory, which answers no QARIPrtFactory until the
// session reset or until it is given back.
class QARPrtFactoryControl {
 public:
  static void RefuseNextCreations(int count = 1);
  static void SetFactoryAbsent(bool absent = true);
  // The next count features the part's factory makes (-1: all, until the session's reset) carry
  // the attribute "InsertMode": they ask their creation command to place them right after their
  // input when that lies in a shape-design set that does not order its features
  // (QARPrtCreateCom::InsertMode).
  static void AskInsertionOfNextCreations(int count = 1);
};

// The direction an element gives a prism: a geometric line's direction or a geometric plane's
// normal, a straight edge's direction, a face's normal at its point (a planar face's normal);
// E_FAIL for anything else.
HRESULT QARGetElementDirection(QARBaseUnknown* element, QARMathVector& direction);

// 1 when the update would make feature depend on itself: an object it refers to (through its
// attributes, its sub-objects' and a featurized element's support) is the feature or builds on it.
// With a candidate, 1 also when the feature would depend on itself once it refers to the candidate,
// so that a caller can refuse an element without changing the feature first.
int QARUpdateFindCycle(QARBaseUnknown* feature, QARBaseUnknown* candidate = nullptr);
