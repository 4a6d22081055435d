// The part and its tools: the part with its main body, bodies, hybrid bodies and geometrical sets,
// its current feature and in-work object; mechanical features and their place in the tree; the
// products that position a part; the services that scan and classify the tree.
//
// The current feature is the feature after which the host inserts the next one. The in-work object
// is derived from it: the current feature when it is a tool, else the tool that holds it.
#pragma once

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/mathematics.h"

// Opens a new part document named name: the part with its main body "PartBody" (a "Body"), which
// is its current feature. The session holds the part until it is reset; no reference is added.
QARSpecObject* QARCreatePart(const char* name);

class QARIPrtPart : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtPart)
 public:
  virtual QARISpecObject_var GetCurrentFeature() = 0;
  // E_INVALIDARG when the feature does not lie in this part.
  virtual HRESULT SetCurrentFeature(const QARISpecObject_var& feature) = 0;
  // The tool that holds the current feature, or the current feature when it is a tool.
  virtual QARISpecObject_var GetCurrentTool() = 0;
  virtual QARISpecObject_var GetInWorkObject() = 0;
  // Makes a tool of the part the in-work object (its current feature); E_INVALIDARG otherwise.
  virtual HRESULT SetInWorkObject(const QARISpecObject_var& tool) = 0;
  // The main tool: the main body.
  virtual QARISpecObject_var GetMainTool() = 0;
  // Every tool of the part, depth first.
  virtual void GetTools(QARListValQARISpecObject_var& tools) = 0;
  // The object whose attributes are the part's defaults (outside the tree; made with the part).
  virtual QARISpecObject_var GetDefaultAttributesHolder() = 0;
};
using QARIPrtPart_var = QARHandle<QARIPrtPart>;

// The container of a part's features: the part itself answers it.
class QARIPrtContainer : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtContainer)
 public:
  virtual QARISpecObject_var GetPart() = 0;
  virtual QARGeoFactory_var GetGeoFactory() = 0;
};
using QARIPrtContainer_var = QARHandle<QARIPrtContainer>;

// A body (solid or hybrid); geometrical sets do not answer it.
class QARIMechanicalTool : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMechanicalTool)
 public:
  // The nearest tool above this one, or null.
  virtual QARISpecObject_var GetMechanicalFatherTool() = 0;
  // The last mechanical feature of the tool, or null when it holds none.
  virtual QARISpecObject_var GetResultFeature() = 0;
  // The boolean operation of the part that inserts this body into another ("OperatedBody"), or
  // null when none does.
  virtual QARISpecObject_var GetBooleanOperationOfSolidTool() = 0;
};
using QARIMechanicalTool_var = QARHandle<QARIMechanicalTool>;

// Answered by every tool: bodies and geometrical sets.
class QARIBasicTool : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIBasicTool)
};
using QARIBasicTool_var = QARHandle<QARIBasicTool>;

// Shape-design tools: hybrid bodies and geometrical sets. Kind 0: non-ordered set; 1: ordered
// (ordered geometrical sets and hybrid bodies); other kinds are the host's.
#define QARIZVNTool_MEMBERS(X) X(Int, GetType, SetType, "ToolKind")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNTool, QARIZVNTool_MEMBERS)

// The part's factory of tools (the part answers it): a geometrical set under father (the part or
// one of its tools) at the 1-based position among its children (-1: last), named name, or
// "Geometrical Set.<n>" after the part's sets when name is empty; one reference for the caller.
// Null without father.
class QARIMechanicalRootFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMechanicalRootFactory)
 public:
  virtual QARISpecObject_var CreateGeometricalSet(const char* name, const QARISpecObject_var& father, int position) = 0;
  // A set named name placed beside reference, in reference's father: right after it for position
  // -1, else at the 1-based position among the father's children. The first form makes a
  // geometrical set, the second an ordered one (for a reference in an ordered set or a hybrid
  // body). One reference for the caller; null without reference or father.
  virtual QARISpecObject_var CreateGeometricalSetAfter(const char* name, const QARISpecObject_var& reference,
                                                       int position) = 0;
  virtual QARISpecObject_var CreateOrderedGeometricalSetAfter(const char* name, const QARISpecObject_var& reference,
                                                              int position) = 0;
};
using QARIMechanicalRootFactory_var = QARHandle<QARIMechanicalRootFactory>;

class QARIMechanicalFeature : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMechanicalFeature)
 public:
  // The mechanical parent: the father in the tree.
  virtual QARISpecObject_var GetMechanicalFather() = 0;
  virtual QARISpecObject_var GetPart() = 0;
  // The tool that holds the feature: the nearest tool above it; the part for an object that no
  // tool holds (a body standing in the part). Bodies answer this interface too.
  virtual QARISpecObject_var GetOwningTool() = 0;
  // Puts the feature in tool (a tool or the feature's part), after what tool holds; nothing
  // changes when tool already holds it. E_INVALIDARG for anything else, or a tool the feature
  // itself holds.
  virtual HRESULT SetOwningTool(const QARISpecObject_var& tool) = 0;
  // The object a selected sketch is compared with when the feature is aggregated in context
  // (attribute "ContextualReference"), and the object the feature is told to work in when it is
  // edited in context (attribute "InWorkCandidate").
  virtual QARISpecObject_var GetContextualReference() = 0;
  virtual HRESULT SetInWorkCandidate(const QARISpecObject_var& candidate) = 0;
};
using QARIMechanicalFeature_var = QARHandle<QARIMechanicalFeature>;

// A feature or tool of the mechanical model; its owner is its father.
class QARIMmiMechanicalFeature : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiMechanicalFeature)
 public:
  virtual QARHandle<QARIMmiMechanicalFeature> GetOwner() = 0;
};
using QARIMmiMechanicalFeature_var = QARHandle<QARIMmiMechanicalFeature>;
using QARListValQARIMmiMechanicalFeature_var = QARListVal<QARIMmiMechanicalFeature_var>;

// The name the user sees for an object (QARISpecObject::GetDisplayName): the alias given to it,
// else its name. SetAlias gives it the alias the tree shows from then on.
class QARIAlias : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIAlias)
 public:
  virtual QARUnicodeString GetAlias() = 0;
  virtual HRESULT SetAlias(const QARUnicodeString& alias) = 0;
};
using QARIAlias_var = QARHandle<QARIAlias>;

// Whether the part's last update left warnings (a test sets them; the update does not).
#define QARIZVNWarningDiagnosisMng_MEMBERS(X) X(Int, HasWarnings, SetWarnings, "_Warnings")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNWarningDiagnosisMng, QARIZVNWarningDiagnosisMng_MEMBERS)

// The contextual edition mode of a feature: 1 available, 2 engaged; others are the host's.
#define QARIMmiContextualManager_MEMBERS(X) X(Int, GetContextualMode, SetContextualMode, "ContextualMode")
QAR_DECLARE_FACADE_INTERFACE(QARIMmiContextualManager, QARIMmiContextualManager_MEMBERS)

// A product: a part placed in an assembly.
class QARIProduct : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIProduct)
};
using QARIProduct_var = QARHandle<QARIProduct>;

// The position of a product (attribute "Position": the twelve coefficients of the transformation).
class QARIMovable : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMovable)
 public:
  virtual HRESULT GetPosition(QARMathTransformation& position) = 0;
  virtual HRESULT SetPosition(const QARMathTransformation& position) = 0;
};
using QARIMovable_var = QARHandle<QARIMovable>;

// The features around a feature, in the order of the tree: every descendant of the tool that holds
// it, depth first (sets included, the tool itself excluded).
class QARMfModelScanner {
 public:
  explicit QARMfModelScanner(QARBaseUnknown* feature);
  // E_FAIL when the feature lies in no tool.
  HRESULT GetList(QARListValQARISpecObject_var& list) const;
  // The 1-based position of object in that list, 0 when it is not there or there is no list;
  // found through the tree's index, without making the list.
  int Locate(QARBaseUnknown* object) const;
  // The element of that list just before (step -1) or just after (step +1) object; null at either
  // end or when object is not in the list.
  QARSpecObject* GetNeighbour(QARBaseUnknown* object, int step) const;

 private:
  QARSpecObject* feature_;
};

// Tolerances of a part, scaled by its model scale (attribute "ModelScale", 1 by default).
class QARToleranceServices {
 public:
  QARToleranceServices() = default;
  // The part of partOrFeature gives the scale; the services keep no reference to it.
  void SetContext(QARBaseUnknown* partOrFeature);
  double GetTolerance() const;
  // Two angles closer than this (degrees) are the same angle, whatever the part's scale.
  static double GetAngleTolerance();

 private:
  double scale_ = 1.0;
};

class QARMfGraphServices {
 public:
  // The nearest tool above object that is not private, or null.
  static QARISpecObject_var GetFirstPublicToolFather(QARBaseUnknown* object);
};

class QARPrtFeatureServices {
 public:
  // Records that the feature's dimensions changed, so that their display follows (the host
  // counts the calls per feature: HostState::dimensionUpdates).
  static HRESULT UpdateFeatDim(QARBaseUnknown* feature);
  // The feature's constraints: the dimensions that show its parameters in the 3D view, made by
  // the first UpdateFeatDim and kept following it until RemoveFeatConstraint takes them away.
  static HRESULT RemoveFeatConstraint(QARBaseUnknown* feature);
  static int HasFeatConstraint(QARBaseUnknown* feature);
};

class QARMecModServices {
 public:
  // A private tool (integer attribute "PrivateTool" not 0) counts as no tool for the user.
  static int IsPrivateZVNTool(QARBaseUnknown* object);
  // True for a tool that holds solids: a body that is not hybrid.
  static bool IsASolidTool(QARBaseUnknown* tool);
  // True for a geometrical set.
  static bool IsAGS(QARBaseUnknown* object);
  // True for a hybrid body (a body of the shape design).
  static bool IsAnHybridTool(QARBaseUnknown* object);
  // True for an ordered geometrical set.
  static bool IsAnOGS(QARBaseUnknown* object);
  // The mechanical modeler's check that feature may be inserted in the shape body after input (or,
  // with features, that those features may).
  static HRESULT ValidateInsertInShapeBody(QARBaseUnknown* feature, QARBaseUnknown* input,
                                           QARListValQARISpecObject_var* features = nullptr);
};
