// What the host offers for placing shape-design features: the keep mode a feature takes, the
// grouping of a new feature's inputs, the procedural view that turns a feature into a datum, the
// input a modification modifies, and the replace services that make every user of one object use
// another. Each records what it was asked in the session, for tests.
#pragma once

#include <string>
#include <vector>

#include "qar/features/facades.h"
#include "qar/features/spec.h"

class QARPathElement;

// The keep mode a shape-design feature was created with (attribute "KeepMode").
#define QARIZVNFeatureType_MEMBERS(X) X(Int, GetKeepMode, SetKeepMode, "KeepMode")
QAR_DECLARE_FACADE_INTERFACE(QARIZVNFeatureType, QARIZVNFeatureType_MEMBERS)

// A container of a multi-selection of features. No object of this host answers it yet.
class QARIZVNMultiSel : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIZVNMultiSel)
};
using QARIZVNMultiSel_var = QARHandle<QARIZVNMultiSel>;

// The feature management of a part: which datum a conversion made first. No object of this host
// answers it yet.
class QARIPrtManagement : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtManagement)
 public:
  virtual HRESULT SetFirstDatum(QARISpecObject* datum) = 0;
};
using QARIPrtManagement_var = QARHandle<QARIPrtManagement>;

// A shape-design feature (a "GSMFeature") seen as a datum: ConvertToDatum puts, right after the
// feature in its father, a datum of the same late type and name holding the feature's result
// (attribute "Body") and no inputs; the feature itself is left where it is. E_FAIL for a feature
// without result or father. A test can switch it off like any interface.
class QARIPrtProceduralView : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPrtProceduralView)
 public:
  virtual HRESULT ConvertToDatum() = 0;
};
using QARIPrtProceduralView_var = QARHandle<QARIPrtProceduralView>;

// The input a modification feature modifies: the first of its inputs (QARIInputDescription) when
// its input kind is a modification; E_FAIL, input emptied, otherwise.
HRESULT QARGetModifiedInput(QARBaseUnknown* feature, QARISpecObject_var& input);

class QARGuiBasicUtilitiesServices {
 public:
  // Groups the inputs of a new feature under it where the user's setting asks for it. This host
  // groups nothing; it records the name of each feature given.
  static HRESULT ManageAsGroupInput(QARBaseUnknown* feature);
  static const std::vector<std::string>& GetGroupInputRecords();
};

// Identifiers of the interfaces a replacement names for the inverse links and the aggregation of
// what it replaces; this host's replacement handles both itself.
class QARIPartReplaceInverse : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPartReplaceInverse)
};
class QARIPartReplaceAggregate : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIPartReplaceAggregate)
};

// Replaces one object of a part by another wherever the part's objects point at it (their object
// attributes and object lists), but for the new object's own.
class QARMcoReplaceObject : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARMcoReplaceObject)
 public:
  QARMcoReplaceObject(QARBaseUnknown* oldObject, const IID& inverse, const IID& aggregate,
                      QARPathElement* oldPath = nullptr);
  // Names the children of the old object, so that pointers to them can follow too.
  HRESULT NameChildren();
  // The new object: the leaf of path. flag is the host's.
  HRESULT SetForReplacePath(QARPathElement* path, int flag);
  // How many objects of the part point at the old object. flag is the host's.
  int NumberOfReplacePointingElements(int flag);
  // How many children of the old object the new one has no child of the same name for: pointers
  // to those cannot follow a direct replacement. flag is the host's.
  int NumberNotReplacedChildren(int flag);
  // Makes every pointer at the old object point at the new one; E_FAIL without a new object.
  HRESULT DoReplace(int flag);

  QARBaseUnknown* GetOldObject() const { return old_.get(); }

 private:
  QARBaseUnknown_var old_;
  QARBaseUnknown_var new_;
};

// Runs a replacement that a direct replace cannot do (children without counterparts): pointers
// at the old object follow as DoReplace's do; those at its unmatched children stay.
class QARMcoReplaceValuator {
 public:
  QARMcoReplaceValuator(QARMcoReplaceObject* replace, int option);
  HRESULT Run();

 private:
  QARMcoReplaceObject* replace_;
  int option_;
};

// The replacements run in the session, in order.
struct QARReplaceRecord {
  std::string oldObject;
  std::string newObject;
  std::string how;  // "DoReplace" or "Valuator"
};
const std::vector<QARReplaceRecord>& QARGetReplaceRecords();
