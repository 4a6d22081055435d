// Boolean operations between bodies and between volumes as the feature modeler presents them: the
// part's factory of the seven operations, the operands of an operation and their swap, its
// no-simplification mode, the feature library's services around them (aggregation, linearity,
// mixed operations, the replacement of an operation by another), the delete-in-context service
// and the automation objects the macro journal names.
//
// Late types, under "BooleanOperation": "Add", "Remove", "Intersect" and "Assemble". An
// operation made by the factory stands in the body of its first operand, right after it, and is
// made the part's current feature. It holds:
//   "FirstOperand"   the feature (or body) it operates on, also its "ResultIN";
//   "OperatedBody"   its second operand, the body (or volume) that operates, which stays where it
//                    lies in the tree;
//   "Linear"         1 when the operands were in linear order when given, 0 when accepted anyway;
//   "NoSimplification" the no-simplification mode (0 simplify, 1 keep the result as it is).
// A volume operation ("ContextType" 4) is a volume itself and aggregates nothing.
#pragma once

#include "qar/features/facades.h"
#include "qar/features/spec.h"
#include "qar/features/trim.h"
#include "qar/objectmodeler.h"

// The operations of the feature library's replacement ("RemoveOperation"...): the late type each
// name turns a boolean into; the trim kinds answer QARITrim (qar/features/trim.h).
inline constexpr char strAddOperation[] = "AddOperation";
inline constexpr char strRemoveOperation[] = "RemoveOperation";
inline constexpr char strIntersectOperation[] = "IntersectOperation";
inline constexpr char strAssembleOperation[] = "AssembleOperation";
inline constexpr char strUnionTrimOperation[] = "UnionTrimOperation";
inline constexpr char strRemoveLumpOperation[] = "RemoveLumpOperation";

// The part's factory of boolean operations (the part answers it). Each creation takes the first
// operand, the second operand and the linearity flag, and answers the new operation (null when
// an operand is missing or a test made the factories refuse, QARPrtFactoryControl).
class QARIPrtBooleanFactory : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtBooleanFactory)
 public:
  virtual QARISpecObject_var CreateAdd(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                       int linear) = 0;
  virtual QARISpecObject_var CreateRemove(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                          int linear) = 0;
  virtual QARISpecObject_var CreateIntersect(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                             int linear) = 0;
  virtual QARISpecObject_var CreateAssemble(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                            int linear) = 0;
  virtual QARISpecObject_var CreateVolumeAdd(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                             int linear) = 0;
  virtual QARISpecObject_var CreateVolumeRemove(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                int linear) = 0;
  virtual QARISpecObject_var CreateVolumeIntersect(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                   int linear) = 0;
};
using QARIPrtBooleanFactory_var = QARHandle<QARIPrtBooleanFactory>;

// The operands of a boolean operation. SetSecondOperand answers E_INVALIDARG (and changes
// nothing) for a null operand, for the operation itself, or for a volume given to a solid
// operation and a body to a volume one.
class QARIBooleanOperation : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIBooleanOperation)
 public:
  virtual QARISpecObject_var GetFirstOperand() = 0;
  virtual QARISpecObject_var GetSecondOperand() = 0;
  virtual HRESULT SetSecondOperand(const QARISpecObject_var& operand, int linear) = 0;
};
using QARIBooleanOperation_var = QARHandle<QARIBooleanOperation>;

// The no-simplification mode of a boolean operation: 0 the result is simplified, 1 it is not.
#define QARIBooleanSimplification_MEMBERS(X) \
  X(Int, GetNoSimplificationMode, SetNoSimplificationMode, "NoSimplification")
QAR_DECLARE_FACADE_INTERFACE(QARIBooleanSimplification, QARIBooleanSimplification_MEMBERS)

// The feature library's services around the boolean operations.
// True when object lies below container in the tree.
bool IsAggregatedBy(const QARISpecObject_var& object, const QARISpecObject_var& container);
// S_OK (not negative) when the operation mixes a solid body with a shape-design one (integer
// attribute "Mixed" not 0, what an older release left); E_FAIL otherwise.
HRESULT IsBooleanOperationMixed(const QARISpecObject_var& operation);
// Clears the mix of an older operation; E_FAIL when it was not mixed.
HRESULT UpgradeMixedBooleanOperation(const QARISpecObject_var& operation);
// Shows (state 0) or hides (1) a feature, or the body a body's feature stands for.
HRESULT SetShowNoShowForFeature(const QARISpecObject_var& feature, int state);
// The operation replaced by one of the named kind (strRemoveOperation...): a new feature of that
// kind in its place, holding its operands; the old operation leaves the tree. Null when the
// operation is no boolean, the name is unknown, or it already is of that kind. Throws
// QARPrtBooleanReplaceError (a QARError) when a test asked the next replacement to fail.
QARISpecObject_var ReplaceOperation(const QARISpecObject_var& operation, const QARString& name);
// Checks that the new operation still stands in linear order with its operand body at its place
// below father (the body's father and position before the replacement); S_OK when it does.
HRESULT CheckIfLinearityIsOk(const QARISpecObject_var& operation, const QARISpecObject_var& father, int position);

// What a test makes the boolean services do.
class QARBooleanServicesControl {
 public:
  // The next replacement fails with a host error of that message key.
  static void FailNextReplacement(const char* key);
};

// The deletion of a boolean operation in its ordered geometrical set: the operation leaves the
// set and its operand body takes its place (the operand body, the set, the operation and the
// branch's position in the set). The fallback deletes the operation in its plain context (the
// operation's own element, its father, the operand body and the operation's position).
class QARIPrtDeleteBooleanInContext : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtDeleteBooleanInContext)
 public:
  virtual HRESULT DeleteInContext(const QARISpecObject_var& operandBody, const QARISpecObject_var& set,
                                  const QARISpecObject_var& operation, int branchPosition) = 0;
  virtual HRESULT DeleteInPlainContext(const QARISpecObject_var& element, const QARISpecObject_var& father,
                                       const QARISpecObject_var& operandBody, int position) = 0;
};
using QARIPrtDeleteBooleanInContext_var = QARHandle<QARIPrtDeleteBooleanInContext>;
// A new delete-in-context object (one reference for the caller); E_FAIL and null once after
// QARDeleteBooleanInContextControl::FailNextCreation.
HRESULT QARCreateQARIPrtDeleteBooleanInContext(QARIPrtDeleteBooleanInContext** out);

class QARDeleteBooleanInContextControl {
 public:
  static void FailNextCreation();
  // The next deletion in context refuses (E_FAIL), leaving the model as it was.
  static void RefuseNextDeletion();
};

// The automation objects of the boolean operations (what "AddNewAdd"... return, and the receivers
// of "SetOperatedObject" and "SetOperatingVolume").
class OrvekAdd : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekAdd)
};
using OrvekAdd_var = QARHandle<OrvekAdd>;
class OrvekRemove : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekRemove)
};
using OrvekRemove_var = QARHandle<OrvekRemove>;
class OrvekIntersect : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekIntersect)
};
using OrvekIntersect_var = QARHandle<OrvekIntersect>;
class OrvekAssemble : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekAssemble)
};
using OrvekAssemble_var = QARHandle<OrvekAssemble>;
