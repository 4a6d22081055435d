// What the small commands around bodies ask of the feature modeler: the colour mode of boolean
// operations and of generative copies, the semantic painters of features, technological results
// and their output in a body, and the feature library's insertion of features into a new body.
#pragma once

#include <string>
#include <vector>

#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/strings.h"

// ---------------------------------------------------------------------------------------------
// Colour modes
// ---------------------------------------------------------------------------------------------
// A boolean operation's own colour mode (attribute "ColorMode": 0 the operated body's colours, 1
// the operating body's). Every boolean operation answers.
class QARIPrtBooleanOperationGraphicProperties : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtBooleanOperationGraphicProperties)
 public:
  // E_FAIL, mode untouched, while the operation has no colour mode of its own.
  virtual HRESULT GetColorMode(int& mode) = 0;
  virtual HRESULT SetColorMode(int mode) = 0;
};
using QARIPrtBooleanOperationGraphicProperties_var = QARHandle<QARIPrtBooleanOperationGraphicProperties>;

// The display of an object whose visual properties come from its operation: applying them again
// shows the colour mode it holds now ("_ShownColorMode"). Boolean operations answer.
class QARIMmiVisPropertiesDelegation : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiVisPropertiesDelegation)
 public:
  virtual HRESULT ApplyVisProperties() = 0;
};
using QARIMmiVisPropertiesDelegation_var = QARHandle<QARIMmiVisPropertiesDelegation>;

// A shape made by a generative copy (late type "GenerativeCopy"): the colour mode its copy
// behaviour was given ("CopyColorMode"), and the display of the colours its integer attribute
// "ColorMode" asks for ("_ShownColorMode", set when applied).
class QARIMmiGenerCopyBehavior : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIMmiGenerCopyBehavior)
 public:
  // E_FAIL, mode untouched, while the copy behaviour was given no colour mode.
  virtual HRESULT GetColorMode(int& mode) = 0;
  virtual HRESULT SetColorMode(int mode) = 0;
  virtual HRESULT ApplyColorMode() = 0;
};
using QARIMmiGenerCopyBehavior_var = QARHandle<QARIMmiGenerCopyBehavior>;

// ---------------------------------------------------------------------------------------------
// Semantic painters
// ---------------------------------------------------------------------------------------------
// The semantic painter of a feature: a feature has one once given (QARSemanticPainterControl),
// of a kind ("QARIPrtHole" for a hole), offering a list of its attributes for copying.
class QARISemanticPainter : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISemanticPainter)
 public:
  // The names of the attributes the painter offers for copying, in the order given.
  virtual HRESULT GetAttributesToCopy(std::vector<QARString>& names) = 0;
  // Copies the named attributes of source onto this feature (a recorded change of it); an
  // attribute source does not hold is taken away. E_INVALIDARG without a source.
  virtual HRESULT Paste(const QARISpecObject_var& source, const std::vector<QARString>& names) = 0;
  virtual HRESULT GetPainterKind(QARString& kind) = 0;
  // Whether the candidate can take this feature's attributes: unless this painter refuses it.
  virtual HRESULT IsCompatible(const QARISpecObject_var& candidate, bool& compatible) = 0;
  // Whether this feature's attributes may be copied: unless its painter refuses copying.
  virtual HRESULT CanBeCopied(bool& copiable) = 0;
};
using QARISemanticPainter_var = QARHandle<QARISemanticPainter>;

// A dimension constraint shown on a feature (late type "DimCst"); it has no operation of its own.
#define QARIDimConstraint_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIDimConstraint, QARIDimConstraint_MEMBERS)

// Test controls of the painters (kept in the features' own attributes "_SemanticPainter...").
class QARSemanticPainterControl {
 public:
  // feature gets a painter of kind offering attributes.
  static void GivePainter(QARSpecObject* feature, const char* kind, const std::vector<std::string>& attributes);
  // The painter of source refuses copying, or refuses candidate as a target.
  static void RefuseCopy(QARSpecObject* source);
  static void RefuseCompatibility(QARSpecObject* source, QARSpecObject* candidate);
};

// ---------------------------------------------------------------------------------------------
// Technological results
// ---------------------------------------------------------------------------------------------
// A body's technological-result output ("TechResOutput"): it holds the results the body
// publishes (children of late types "QARTRHole", "QARTRThread" and "QARTRUserFeature"); results
// deleted from it wait in its object list "DeletedResults" until they are reset.
class QARITerTechResResults : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARITerTechResResults)
 public:
  // Puts every deleted result back into the output, in the order deleted (a recorded change).
  virtual HRESULT ResetDeletedResults() = 0;
  // Takes a result out of the output into the deleted ones; E_INVALIDARG for another object.
  virtual HRESULT DeleteResult(const QARISpecObject_var& result) = 0;
};
using QARITerTechResResults_var = QARHandle<QARITerTechResResults>;

// Test controls of the technological results: how often a body's deleted results were reset, and
// an on-demand display of a result's tooltip, which records the arguments it is given.
class QARTechResultControl {
 public:
  static int GetResetCount(QARBaseUnknown* body);
  static void GiveOnDemandDisplay(QARSpecObject* result);
  static const std::vector<void*>& GetDisplayedArguments();
};

// The technological-result output of body: the one it holds (its child "TechResOutput"), made
// (a recorded change) when create is true and it has none; null otherwise or without a body.
QARISpecObject_var QARTechResOutputOf(QARBaseUnknown* body, bool create);

// ---------------------------------------------------------------------------------------------
// The shape-design features a new body takes along
// ---------------------------------------------------------------------------------------------
// Markers of the transformations ("Symmetry", "ZVNScaling", "Rotate", "AxisToAxis", "Affinity",
// "Translate"), of lofts ("Loft") and of user-feature instances ("UdfFeatureInstance"): the shape
// design's features of those late types answer them. The transformations are solids, lofts and
// user features surfaces, unless their "Behavior" says otherwise.
#define QARIZVNMarker_MEMBERS(X)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNSymmetry, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNScaling, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNRotate, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNAxisToAxis, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNAffinity, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNTranslate, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIZVNLoft, QARIZVNMarker_MEMBERS)
QAR_DECLARE_FACADE_INTERFACE(QARIUdfFeatureInstancePrivate, QARIZVNMarker_MEMBERS)

// ---------------------------------------------------------------------------------------------
// A feature moved into a new body, and its own test
// ---------------------------------------------------------------------------------------------
// Why a feature cannot be first in a new body (the error type of QARIPrtAssembleInNewBody).
enum QARAssembleInNewBodyError : int {
  QARAssembleErrorNone = 0,
  QARAssembleErrorOpenProfile = 1,
  QARAssembleErrorUpTo = 2,
  QARAssembleErrorContextual = 3,
  QARAssembleErrorUpToBrep = 4,
  QARAssembleErrorTransformation = 5,
  QARAssembleErrorBoolean = 6,
};

// Answered by the shape features. The feature refuses (E_FAIL) once a test refused it
// (QARPrtAssembleInNewBodyControl::Refuse), with the error type given.
class QARIPrtAssembleInNewBody : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtAssembleInNewBody)
 public:
  // mode 1: the feature would be the first of the new body; 2: a later one.
  virtual HRESULT CanBeAssembledInNewBody(int mode, int& errorType) = 0;
};
using QARIPrtAssembleInNewBody_var = QARHandle<QARIPrtAssembleInNewBody>;

// The feature library's services of the insertion of features into a new body.
class QARPrtInsertInNewBodyServices {
 public:
  // Whether object may be selected: a feature of a body (mode 1, insert), or a solid feature of
  // one or a volume of any tool (mode 4, volume insert).
  static bool CheckElement(QARBaseUnknown* object, int mode);
  // Whether a selected object may be inserted into a new assembled body: a feature whose father
  // is a body.
  static bool CheckPartFeature(QARBaseUnknown* object);
  // Whether a selected object may be put into a new body as a volume: a solid feature of a body,
  // or a volume (late type "Volume") of any tool.
  static bool CheckVolumeFeature(QARBaseUnknown* object);
  // The features, in the order of the list, each built only on what comes before it or stays
  // (none takes a later one of the list as its input shape "ResultIN" or among its "Inputs"): 0,
  // else -1.
  static int CheckChainingList(const QARListValQARISpecObject_var& features);
  // A sketch may go along when the features that take it as an input ("Inputs") all are in list:
  // 0, else -1.
  static int CheckSketchReferences(const QARListValQARISpecObject_var& list, const QARISpecObject_var& sketch);
  // toMove gets the features of list that no feature left behind takes as an input ("Inputs");
  // offending the first one kept back. 0 when none is, else -1.
  static int CheckReferenceOfFeatures(const QARListValQARISpecObject_var& list, QARListValQARISpecObject_var& toMove,
                                      QARISpecObject_var& offending);
  // finalList gets the features of list that do not hold features left out of it (the children
  // of a geometrical set, at any depth, go with it); offending the first one kept back. 0 when none
  // is, else -1.
  static int CheckChildrenOfFeatures(const QARListValQARISpecObject_var& list, QARListValQARISpecObject_var& finalList,
                                     QARISpecObject_var& offending);
  // A new body of part ("Body.<n>") holding the features of list, moved there in order, each
  // built on the one before it, and an "Assemble" of it at the end of the body they left (recorded
  // changes). A feature left there that was built on a moved one is built on what that one was
  // built on. report 0 done; 1 done, but the shape of the body left changes (a feature left there
  // came after a moved one); 2 stopped short, the features lie in a part that is not active (see
  // FailNextCreationInNonActivePart). Answers whether it made the body.
  static bool CreateAssemble(const QARListValQARISpecObject_var& list, const QARISpecObject_var& part,
                             QARISpecObject_var& newBody, int& report);
  // A new body of part holding feature, moved there, added as a volume ("VolumeAdd") at the end
  // of the body it left (recorded changes). Answers whether it made the body.
  static bool CreateVolumeInNewBody(const QARISpecObject_var& feature, const QARISpecObject_var& part,
                                    QARISpecObject_var& newBody);
  // Test control: the next CreateAssemble makes the new body and moves the first feature into it,
  // then stops with report 2 (a part that is not active), answering false.
  static void FailNextCreationInNonActivePart();
};

// Test controls of the feature library's insertion.
class QARPrtAssembleInNewBodyControl {
 public:
  // feature's assemble test fails with errorType (mode 1 gives it, mode 2 refuses).
  static void Refuse(QARSpecObject* feature, int errorType);
  // The next CreateAssemble gives report and makes the body or not (report 2 not made: as
  // FailNextCreationInNonActivePart).
  static void NextCreation(int report, bool made);
  // The reference and children checks leave feature out of what they give and name it offending.
  static void LeaveOut(QARSpecObject* feature);
  // The next reference check raises an update cycle (QARMfErrInOutCycle).
  static void RaiseCycleInChecks();
};
