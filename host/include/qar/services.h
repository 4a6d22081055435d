// Design services the user interface asks for by creator function: the functional design services
// (functional element of a feature, the set that holds it, upgrade of older functional features;
// QARIPrtFunctionalShape, which functional features answer, is the feature model's),
// the aggregation services, the display of a feature's parents only, and the set services. Only
// the aggregation and functional test services have a component of the host's own; every other creator answers E_FAIL
// with a null pointer until a test installs a component for its interface (QARInstallService),
// which also replaces the host's own; installations last for the session.
#pragma once

#include "qar/features/shape.h"
#include "qar/features/spec.h"
#include "qar/objectmodeler.h"

class QARIPrtFunctionalFactory;
class QARIPrtFunctionalFilletMaker;
class QARPathElement;

// The functional design services.
class QARIPrtFunctionalServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalServices)
 public:
  // The functional element of a feature (one reference for the caller); E_FAIL when it has none.
  virtual HRESULT GetFunctionalElement(QARBaseUnknown* feature, QARBaseUnknown** element) = 0;
  // S_OK when the element is a functional element the design can work on.
  virtual HRESULT CheckFunctionalElement(QARBaseUnknown* element) = 0;
  // Shows the functional context of a feature (the panel's Context button).
  virtual HRESULT DisplayContext(QARBaseUnknown* feature) = 0;
  // Updates a functional feature.
  virtual HRESULT UpdateFunctionalFeature(QARBaseUnknown* feature) = 0;
  // The maker of the functional fillets of a functional body (one reference for the caller): the
  // body on path, or, with no path, the current tool of the part of container when it is a
  // functional body. E_FAIL and null when there is none (qar/features/functionalfillet.h).
  virtual HRESULT GetFilletMaker(QARBaseUnknown* container, QARPathElement* path, QARIPrtFunctionalFilletMaker** maker);
  // The functional factory of holes of a functional body, found as GetFilletMaker finds the body
  // (qar/features/hole.h).
  virtual HRESULT GetHoleFactory(QARBaseUnknown* container, QARPathElement* path, QARIPrtFunctionalFactory** factory);
  // Whether face (a face a functional hole is put on) lies in part's functional design: S_OK when
  // it does, a negative code when it does not. Every face does unless a component says otherwise.
  virtual HRESULT CheckSupportFace(QARBaseUnknown* face, QARBaseUnknown* part);
  // Whether element (a face or plane picked for a feature) lies in the same functional body as
  // father (the feature's father): S_OK when it does, a negative code when it does not. Every
  // element does unless a component says otherwise.
  virtual HRESULT CheckSameFunctionalBody(QARBaseUnknown* father, QARBaseUnknown* element);
  // The element a panel shows for the support element a functional fillet gives (its
  // GetSupportElement): the support itself unless a component says otherwise. E_FAIL and shown
  // null for no support.
  virtual HRESULT TranslateSupportElement(QARBaseUnknown* support, QARISpecObject_var& shown);
};
using QARIPrtFunctionalServices_var = QARHandle<QARIPrtFunctionalServices>;

// The functional services of the product context.
class QARIPrtFunctionalRVQServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtFunctionalRVQServices)
 public:
  // The element that holds object (a functional set or body), one reference for the caller.
  virtual HRESULT GetHolder(QARBaseUnknown* object, QARBaseUnknown** holder) = 0;
  // Whether feature must be upgraded before it is edited (needed 1), and the features that keep
  // it from being upgraded (blocking, emptied first).
  virtual HRESULT CheckUpgrade(QARBaseUnknown* feature, QARListValQARISpecObject_var& blocking, int& needed) = 0;
  virtual HRESULT Upgrade(QARBaseUnknown* feature) = 0;
  // isBody 1 when path leads to a functional body of the product context, else 0.
  virtual HRESULT IsFunctionalBody(QARPathElement* path, int& isBody);
  // The part's functional molding holes, the tapped holes made inside its functional holes
  // ("FunctionalHole", holding its hole as its child), depth first, appended to holes. The mold
  // repeats a functional hole at the offsets of its double list "InstanceOffsets" (three
  // coordinates for each instance past its own place); one without is made once. Every component
  // answers so unless it says otherwise.
  virtual HRESULT GetFunctionalMoldingHoles(QARBaseUnknown* part, QARListValQARISpecObject_var& holes);
};
using QARIPrtFunctionalRVQServices_var = QARHandle<QARIPrtFunctionalRVQServices>;

// The tests of the functional modeler on an element. The host's own component knows the test
// 12, whether the element is a surface with a body that a surfacic feature can be put on; a test
// may install another component.
class QARIFunctionalServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIFunctionalServices)
 public:
  // answer 0 when element passes the test of that code, 1 when it does not; E_INVALIDARG, answer
  // unchanged, for a code the component does not know.
  virtual HRESULT TestElement(QARBaseUnknown* element, int code, int& answer) = 0;
  // The feature that realizes a functional feature (its "RealizingFeature"); E_FAIL and feature
  // null when functional is none or nothing realizes it yet.
  virtual HRESULT GetRealizingFeature(QARBaseUnknown* functional, QARISpecObject_var& feature);
};
using QARIFunctionalServices_var = QARHandle<QARIFunctionalServices>;

// The aggregation of features edited in context. The host's own component has nothing to undo and
// journals the changes of every feature but one whose integer attribute "_AggregationRefused" is
// not 0 (what a test sets); a test may also install another component.
class QARIPrtAggregationServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAggregationServices)
 public:
  // The edition of feature was cancelled: what was aggregated for it is undone.
  virtual HRESULT EditionCancelled(QARBaseUnknown* feature) = 0;
  // S_OK when the changes made to feature are to be journaled.
  virtual HRESULT TestFeature(QARBaseUnknown*) { return S_OK; }
};
using QARIPrtAggregationServices_var = QARHandle<QARIPrtAggregationServices>;

// Shows only the parents of a feature, until it is reset.
class QARIPrtDisplayOnlyParentsManager : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDisplayOnlyParentsManager)
 public:
  // Shows everything again.
  virtual HRESULT Reset() = 0;
  // option 0 is the only one the host defines.
  virtual HRESULT DisplayOnlyParents(QARBaseUnknown* feature, int option = 0) = 0;
};
using QARIPrtDisplayOnlyParentsManager_var = QARHandle<QARIPrtDisplayOnlyParentsManager>;

// The services of sets.
class QARIMmiSetServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiSetServices)
 public:
  // S_OK when object is a set (option 0 is the only one the host defines).
  virtual HRESULT IsASet(QARBaseUnknown* object, int option = 0) = 0;
  // The questions the boolean operations ask of a feature, answered from the tree unless a
  // component says otherwise (each S_OK for yes, E_FAIL for no): a feature held by a body rather
  // than a tool; a hybrid body or geometrical set, or an element inside one; a non-ordered
  // geometrical set or an element inside one.
  virtual HRESULT IsInsideATool(QARBaseUnknown* object);
  virtual HRESULT IsShapeDesignElement(QARBaseUnknown* object);
  virtual HRESULT IsNonOrderedElement(QARBaseUnknown* object);
  // 1 for a geometrical set (ordered or not), 0 otherwise; 0 for an ordered geometrical set, 1
  // otherwise (option 0 is the only one the host defines).
  virtual int IsAGeometricalSet(QARBaseUnknown* object, int option = 0);
  virtual int IsNotAnOrderedSet(QARBaseUnknown* object, int option = 0);
};
using QARIMmiSetServices_var = QARHandle<QARIMmiSetServices>;

// The order of the features of a part: Compare answers 1 when first and second lie in the same
// tool and first stands after second there (the pair is not in linear order), else 0. The mode
// and the strict flag are the host's (2 and false, 0 for the second form), third is not read.
// CheckLinearity answers of one element, a feature or a tool: 1 when an operation it is (or, for
// a tool, one it holds at any depth) has an operand ("FirstOperand", "OperatedBody") standing
// after it in the same tool, else 0; mode 1 and option 0 are the only ones the host defines.
// Answered from the tree unless a component says otherwise.
class QARIMmiOrderingServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiOrderingServices)
 public:
  virtual int CheckLinearity(QARBaseUnknown* element, int mode, int option);
  virtual int Compare(QARBaseUnknown* first, QARBaseUnknown* second, int mode, bool strict, QARBaseUnknown* third) = 0;
  virtual int Compare(QARBaseUnknown* first, QARBaseUnknown* second, int mode, QARBaseUnknown* third) = 0;
};
using QARIMmiOrderingServices_var = QARHandle<QARIMmiOrderingServices>;

// The creators: *out receives a new service (one reference for the caller), or null with E_FAIL
// when no component is installed for the interface.
HRESULT QARCreateQARIPrtFunctionalServices(QARIPrtFunctionalServices** out);
HRESULT QARCreateQARIPrtFunctionalRVQServices(QARIPrtFunctionalRVQServices** out);
HRESULT QARCreateQARIPrtAggregationServices(QARIPrtAggregationServices** out);
HRESULT QARCreateQARIFunctionalServices(QARIFunctionalServices** out);
HRESULT QARCreateQARIPrtDisplayOnlyParentsManager(QARIPrtDisplayOnlyParentsManager** out);

class QARMmiImplementServicesAccess {
 public:
  static HRESULT CreateMmiSetServices(QARIMmiSetServices** out);
  // The installed set services, else (orTheTrees) the ones the tree answers.
  static HRESULT CreateMmiSetServices(QARIMmiSetServices** out, bool orTheTrees);
  // The host's ordering services unless a test installs a component for them.
  static HRESULT CreateMmiOrderingServices(QARIMmiOrderingServices** out);
};

class QARDialog;
class QARDlgFrame;
class QARVidWidget;

// The mechanical-interface frame factory of another application: the frame it adds to a feature's
// widget panel, the kind of interface the feature is (a hole: "Hole", "HoleThread", "Tapered", ...)
// and the commit of what its frame holds when the feature's command ends with OK.
class QARI3DMMIFrmFactoryServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARI3DMMIFrmFactoryServices)
 public:
  // The factory's frame under parent for feature (context names the feature kind), or null.
  virtual QARVidWidget* GetFrame(QARVidWidget* parent, QARBaseUnknown* feature, const QARUnicodeString& context) = 0;
  // The same frame in a classic panel's page, or null.
  virtual QARDlgFrame* GetDialogFrame(QARDialog* parent, QARBaseUnknown* feature, const QARUnicodeString& context) = 0;
  virtual HRESULT SetMIType(const QARUnicodeString& kind) = 0;
  virtual HRESULT Finish() = 0;
};
using QARI3DMMIFrmFactoryServices_var = QARHandle<QARI3DMMIFrmFactoryServices>;

// Gives the mechanical-interface factory (null while no application installed one).
class QARMIUIServiceFactory {
 public:
  static HRESULT GetMIFrmFactoryServices(QARBaseUnknown_var& factory);
};

// Installs, for the session, the component that the creator of interfaceName (for instance
// "QARIPrtFunctionalServices") makes; creator answers a new object (one reference) that answers
// the interface, or null. A null creator uninstalls.
void QARInstallService(const char* interfaceName, QARNamedCreationFunction creator);
