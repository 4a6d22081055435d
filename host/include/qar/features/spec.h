// Specification objects: the nodes of the feature model. Every spec object has a late type (one
// of the host's feature families or a type derived from one), a name, a father and children, and
// named, typed attributes; its other interfaces are facades over those attributes, found by the
// dictionary along its late-type chain. Every change to an object of an open part records its
// undo in the host undo log.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "qar/lists.h"
#include "qar/objectmodeler.h"
#include "qar/strings.h"

class QARSpecObject;
class QARMfErrUpdate;
class QARNotification;

// ---------------------------------------------------------------------------------------------
// Attribute values
// ---------------------------------------------------------------------------------------------

// The kinds of attribute value, in the order of QARSpecAttrValue's alternatives (0: no attribute).
enum QARSpecAttrKind : int {
  QARAttrKindNone = 0,
  QARAttrKindInteger = 1,
  QARAttrKindDouble = 2,
  QARAttrKindString = 3,
  QARAttrKindObject = 4,      // one object (a feature, a parameter, a B-rep body...)
  QARAttrKindObjectList = 5,  // an ordered list of objects
  QARAttrKindDoubleList = 6,  // numbers that belong together (a plane, a position)
};

using QARSpecObjectList = std::vector<QARBaseUnknown_var>;
using QARSpecAttrValue =
    std::variant<int, double, QARUnicodeString, QARBaseUnknown_var, QARSpecObjectList, std::vector<double>>;
// By name, found without making a string of the name asked for.
using QARSpecAttributes = std::map<std::string, QARSpecAttrValue, std::less<>>;

inline QARSpecAttrKind QARKindOf(const QARSpecAttrValue& value) {
  return static_cast<QARSpecAttrKind>(value.index() + 1);
}

// Attributes are reached by key. A key is the attribute's name; a null key stands for "none".
using QARSpecAttrKey = QARString;

// ---------------------------------------------------------------------------------------------
// QARISpecObject: what every spec object answers
// ---------------------------------------------------------------------------------------------
class QARISpecObject : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISpecObject)
 public:
  virtual QARUnicodeString GetName() = 0;
  virtual HRESULT SetName(const QARUnicodeString& name) = 0;
  // The display name: the alias when one is set, else the name.
  virtual QARUnicodeString GetDisplayName() = 0;
  // The father in the feature tree (null for a root or a free object).
  virtual QARHandle<QARISpecObject> GetFather() = 0;
  // The container of the object's features: its part (null for an object outside a part).
  virtual QARBaseUnknown_var GetFeatContainer() = 0;
  // The late type, and whether it is type or derives from it ("HybridBody", "Solid"...).
  virtual QARString GetType() = 0;
  virtual int IsSubTypeOf(const char* type) = 0;
  // Look-up by name of an attribute the object holds itself ("DatumMode"); 1 when it does.
  virtual int HasAttribute(const char* name) = 0;
  virtual HRESULT RemoveAttribute(const char* name) = 0;
  // Runs the update of the object (and, first, of what it contains and builds on). A failed
  // update leaves the error on the feature that failed and raises it as a QARMfErrUpdate.
  virtual void Update() = 0;
  // 1 when the object, what it contains and what it builds on were built since they changed.
  virtual int IsUpToDate() = 0;
  // 0 marks the object out of date, to be built again by the next update; 1 marks it built.
  virtual HRESULT SetUpToDate(int upToDate) = 0;
};
using QARISpecObject_var = QARHandle<QARISpecObject>;
using QARListValQARISpecObject_var = QARListVal<QARISpecObject_var>;

// ---------------------------------------------------------------------------------------------
// Feature families: the late types the host knows, with default attribute values
// ---------------------------------------------------------------------------------------------

// Declares a late type under its parent (see QARDeclareLateType) with the stem of its automation
// variables in the macro journal ("part" gives part1, part2...) and the attribute values its
// objects read until they set their own. The host declares its families when it is loaded.
QARMetaClass* QARDeclareFeatureFamily(const char* lateType, const char* parentLateType, const char* automationStem,
                                      std::initializer_list<std::pair<const char*, QARSpecAttrValue>> defaults = {});
// The family default of key for a late type, walking the chain; null when none declares one.
const QARSpecAttrValue* QARFindFamilyDefault(const QARMetaClass* lateType, std::string_view key);
// The automation stem of the nearest family of the chain ("object" when none declares one).
const char* QARFindAutomationStem(const QARMetaClass* lateType);
// Makes sure the host's families are declared (they are from load time; harmless to repeat).
void QAREnsureFeatureFamilies();

// ---------------------------------------------------------------------------------------------
// QARSpecObject: the one implementation of every spec object
// ---------------------------------------------------------------------------------------------
class QARSpecObject : public QARISpecObject {
 public:
  // A new free object of a late type (declared, or declared now with no parent), with one
  // reference for the caller. Changes to a free object are not recorded: attaching it to an
  // object of an open part is, and undoing that detaches it again.
  static QARSpecObject* Create(const char* lateType, const char* name);
  // The spec object behind an interface pointer (a facade, a handle's pointer), or null. No
  // reference is added.
  static QARSpecObject* From(QARBaseUnknown* object);

  // Meta-class: the class "QARSpecObject"; IsA answers the late type and IsAKindOf accepts the
  // late type chain as well as the class chain.
  static QARMetaClass* MetaObject();
  static const char* ClassName() { return "QARSpecObject"; }
  static const IID& ClassId();
  QARMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* name) const override;
  const QARMetaClass* GetExtensionLookupMeta() const override { return lateType_; }

  // An interface a test switched off is not answered, whatever the dictionary holds.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QARBaseUnknown::QueryInterface;

  // QARISpecObject
  QARUnicodeString GetName() override { return name_; }
  HRESULT SetName(const QARUnicodeString& name) override;
  QARUnicodeString GetDisplayName() override;
  QARISpecObject_var GetFather() override { return father_; }
  QARBaseUnknown_var GetFeatContainer() override;
  QARString GetType() override { return QARString(lateType_->GetName()); }
  int IsSubTypeOf(const char* type) override { return lateType_->IsAKindOf(type); }
  int HasAttribute(const char* name) override { return name && attributes_.count(name) ? 1 : 0; }
  HRESULT RemoveAttribute(const char* name) override;
  void Update() override;
  int IsUpToDate() override;
  HRESULT SetUpToDate(int upToDate) override;

  // Late type.
  const QARMetaClass* GetLateTypeMeta() const { return lateType_; }

  // Attributes. Find answers the object's own value or, when it has none, its family's default.
  // Setting (to another value) or removing a key that does not start with "_" makes the object
  // need an update and raises a change event (keys that start with "_" are the host's
  // bookkeeping: current feature, main tool...). Objects are stored as their implementation
  // (GetImpl), so that identity holds whatever interface was given.
  const QARSpecAttrValue* FindAttribute(std::string_view key) const;
  const QARSpecAttributes& GetOwnAttributes() const { return attributes_; }
  void SetAttribute(const std::string& key, QARSpecAttrValue value);
  // Answers whether the object held the attribute.
  bool EraseAttribute(const std::string& key);
  // A list changed by one entry: the entry appended at the end of the list held by key (made when
  // there is none), or the entry at index (from 0) taken out of it. Each records only the entry it
  // changed, so that neither costs more with the length of the list; a list emptied stays.
  void AppendToObjectList(const std::string& key, QARBaseUnknown* object);
  bool EraseFromObjectList(const std::string& key, size_t index);
  // The list held by key as the object holds it (no copy); empty when there is none.
  const QARSpecObjectList& ViewObjectList(std::string_view key) const;
  int GetInteger(std::string_view key, int otherwise = 0) const;
  double GetDouble(std::string_view key, double otherwise = 0.0) const;
  QARUnicodeString GetString(std::string_view key) const;
  // The object held by key (no reference added), or null.
  QARBaseUnknown* GetObject(std::string_view key) const;
  // The list held by key; empty when there is none.
  QARSpecObjectList GetObjectList(std::string_view key) const;
  std::vector<double> GetDoubleList(std::string_view key) const;

  // The tree. Children are held; the father is not. InsertChild takes the child out of its old
  // father first; position 0 (or past the end) appends, 1 puts it first.
  QARSpecObject* GetFatherObject() const { return father_; }
  const std::vector<QARHandle<QARSpecObject>>& GetChildren() const { return children_; }
  HRESULT InsertChild(QARSpecObject* child, int position = 0);
  HRESULT RemoveChild(QARSpecObject* child);
  // 1-based position among the father's children, 0 when it is not a child.
  int GetChildPosition(const QARSpecObject* child) const;
  bool IsDescendantOf(const QARSpecObject* ancestor) const;
  // The tree is indexed as it changes, so that these cost the same whatever the size of the tree.
  // The 1-based position of this object among ancestor's descendants depth first (ancestor
  // excluded), 0 when it is not one of them.
  long GetPositionBelow(const QARSpecObject* ancestor) const;
  // The descendant of root just before (step -1) or just after (step +1) this one depth first,
  // null at either end or when this object is no descendant of root.
  QARSpecObject* GetNeighbourBelow(const QARSpecObject* root, int step) const;
  // How many descendants have a late type that is a kind of lateType.
  long CountDescendantsOfType(const char* lateType) const;
  // How many children have a late type that is a kind of lateType, and how often such a child
  // came or left since the object was made: a caller that indexed those children at one count of
  // changes knows its index whole while the count stays the same.
  long CountChildrenOfType(const char* lateType) const;
  long CountChildChangesOfType(const char* lateType) const;
  // The root of the tree when it is a part, else null.
  QARSpecObject* GetPartObject() const;
  // The first descendant, depth first, whose name is name (the object itself included).
  QARSpecObject* FindByName(const char* name);
  // Keeps this object open as a document (the session holds it until it is reset): from now on
  // every change to it and to what lies below it is recorded.
  void OpenAsDocument();
  // Whether changes to this object are recorded: it lies in an open document.
  bool IsInOpenPart() const;

  // Update state, kept by the update (see qar/features/update.h). An object is up to date when
  // it was built since its last change and so are its content and what it builds on.
  bool IsSelfUpToDate() const { return upToDate_; }
  // The spec objects it builds on: its input shape ("ResultIN") and its inputs ("Inputs").
  std::vector<QARSpecObject*> GetBuildInputs() const;
  QARMfErrUpdate* GetUpdateError() const;
  void SetUpdateState(bool upToDate, QARMfErrUpdate* error);
  // Takes feature out of the sick features of its update error, as a change of the object: an
  // edit that is cancelled gives it back.
  void RemoveSickFeature(QARBaseUnknown* feature);
  // Marks the object as needing an update and raises a change event on it and its fathers.
  void NotifyModified();
  // Raises a change event (QARModify about this object) on it and on each of its fathers.
  void RaiseChangeEvent();

  // Switches an interface of this object off or on again (by interface name), for tests.
  void SwitchInterface(const char* interfaceName, bool on);
  bool IsInterfaceSwitchedOff(const IID& iid) const;

  // What the host keeps on an object outside the model: not recorded, not undone, not part of
  // its fingerprint.
  struct HostState {
    std::vector<IID> switchedOff;
    QARBaseUnknown_var dispatcher;    // its QARNotificationDispatcher, made on first use
    QARBaseUnknown_var progressTask;  // the progress task given to it through QARIInterrupt
    bool constraintsShown = false;    // between an append- and a remove-constraint event
    int showAttribute = 0;            // of the last show-attribute event about it: 0 shown, 1 hidden
    bool openDocument = false;        // see OpenAsDocument
    int dimensionUpdates = 0;         // QARPrtFeatureServices::UpdateFeatDim calls
    bool featConstraint = false;      // its dimension constraints, see QARPrtFeatureServices
    // The update's test controls and counters (qar/features/update.h).
    int updateCount = 0;
    int failuresLeft = 0;  // updates still to fail; -1: every one
    QARUnicodeString failureDiagnostic;
    bool interruptNext = false;
    QARBaseUnknown_var failureError;      // the QARError the next failing build raises, else an update error
    QARBaseUnknown_var failedBuildReach;  // what the last build reached before it failed
    std::vector<std::string> editionEvents;
    bool needsExtraction = false;        // a draft's, see QARPrtDraftUpdateControl (qar/features/draft.h)
    QARBaseUnknown_var operatorManager;  // QARPrtOperatorManager, see qar/features/featbuild.h
    bool startUpsLoaded = false;         // a part's, see qar/features/privatefactory.h
    // A feature's dimension constraints by the parameter each shows, as its dimension provider
    // found or made them: the provider checks an entry is still its child before it trusts it.
    std::map<const QARBaseUnknown*, QARBaseUnknown_var> dimensionsByParameter;
    // The count of changes of its dimension children (CountChildChangesOfType) at which every one
    // of them was entered above; -1 while none was indexed.
    long dimensionsIndexedAt = -1;
    // The attributes an input check found in error (QARISpecAttrAccess::SetAttributeInError): a
    // new value of the attribute takes its mark away.
    std::vector<std::string> attributesInError;
  };
  HostState& Host() { return host_; }

  // Empties the object without recording anything: children, attributes, update error. The
  // session reset calls it on every live object so that references between objects cannot keep
  // each other alive.
  void Dispose();

 private:
  QARSpecObject(const QARMetaClass* lateType, const char* name);
  ~QARSpecObject() override;

  void RecordUndo(std::function<void()> undo);
  // The same for a change subscribers were told of: once the roll-back has ended, the object raises
  // a QARRestored event, so that what followers kept of it is not drawn out of date. The undo is
  // called on the object and kept in the one step that announces it.
  template <class Undo>
  void RecordUndoOfChange(Undo undo);
  template <class Undo>
  void RecordAttributeUndo(const std::string& key, Undo undo);
  void AnnounceRestored();
  void RestoreAttribute(const std::string& key, const std::optional<QARSpecAttrValue>& value);
  void AttachChild(QARSpecObject* child, size_t index);
  void DetachChild(QARSpecObject* child);
  // Dispatches an event made only when some object on the way has a dispatcher.
  void DispatchOnSelfAndFathers(const std::function<QARNotification*()>& makeEvent);
  bool IsUpToDate(std::vector<const QARSpecObject*>& visited) const;

  static QARMetaClass* meta_object;
  const QARMetaClass* lateType_;
  QARUnicodeString name_;
  // Keeps the index of the tree of every object from this one up: the descendants of child (and
  // child itself) are counted in (sign +1) or out (sign -1).
  void IndexSubtree(const QARSpecObject* child, long sign);
  void RenumberChildrenFrom(size_t index);
  // Where the descendants of the child at index begin, counted from this object's first child.
  long OffsetOfChild(size_t index) const;
  QARSpecObject* LastDescendant() const;

  QARSpecObject* father_ = nullptr;
  std::vector<QARHandle<QARSpecObject>> children_;
  size_t indexInFather_ = 0;
  long descendantCount_ = 0;
  std::vector<std::pair<const QARMetaClass*, long>> descendantTypes_;
  // The children by late type: how many there are and how often one came or left. An entry stays
  // when its count falls to 0, so that its changes never count again from 0.
  struct ChildTypeCount {
    const QARMetaClass* type;
    long count;
    long changes;
  };
  std::vector<ChildTypeCount> childTypes_;
  void CountChild(const QARSpecObject* child, long sign);
  mutable std::vector<long> childOffsets_;
  mutable size_t childOffsetsKnown_ = 0;  // how many of the first children have their offset right
  QARSpecAttributes attributes_;
  bool upToDate_ = false;
  QARBaseUnknown_var updateError_;
  HostState host_;
};
using QARSpecObject_var = QARHandle<QARSpecObject>;

// Switches an interface of a spec object off (QueryInterface then fails for it) or on again.
void QARSwitchInterfaceOff(QARBaseUnknown* object, const char* interfaceName);
void QARSwitchInterfaceOn(QARBaseUnknown* object, const char* interfaceName);

// ---------------------------------------------------------------------------------------------
// Attribute access by key, and the tree by position
// ---------------------------------------------------------------------------------------------
class QARISpecAttrAccess : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARISpecAttrAccess)
 public:
  // The key of an attribute the object holds or inherits from its family; a null key otherwise.
  virtual QARSpecAttrKey GetAttrKey(const char* name) = 0;
  virtual QARSpecAttrKind GetAttrKind(const QARSpecAttrKey& key) = 0;
  // Makes an attribute of a kind with its zero value (an empty list...) and answers its key.
  virtual QARSpecAttrKey CreateAttribute(const char* name, QARSpecAttrKind kind) = 0;

  virtual int GetInteger(const QARSpecAttrKey& key) = 0;
  virtual HRESULT SetInteger(const QARSpecAttrKey& key, int value) = 0;
  virtual double GetDouble(const QARSpecAttrKey& key) = 0;
  virtual HRESULT SetDouble(const QARSpecAttrKey& key, double value) = 0;
  virtual QARUnicodeString GetString(const QARSpecAttrKey& key) = 0;
  virtual HRESULT SetString(const QARSpecAttrKey& key, const QARUnicodeString& value) = 0;
  // The object of an object attribute as a spec object (null when it is not one), or as it is.
  virtual QARISpecObject_var GetSpecObject(const QARSpecAttrKey& key) = 0;
  virtual QARBaseUnknown_var GetObject(const QARSpecAttrKey& key) = 0;
  virtual HRESULT SetSpecObject(const QARSpecAttrKey& key, QARBaseUnknown* value, int reserved1 = 0,
                                int reserved2 = 0) = 0;

  // Object lists, 1-based.
  virtual int GetListSize(const QARSpecAttrKey& key) = 0;
  virtual QARISpecObject_var GetSpecObjectFromList(const QARSpecAttrKey& key, int position) = 0;
  virtual HRESULT AppendSpecObject(const QARSpecAttrKey& key, QARBaseUnknown* value, int reserved1 = 0,
                                   int reserved2 = 0) = 0;
  virtual HRESULT RemoveFromList(const QARSpecAttrKey& key, int position) = 0;
  // Empties the list (the attribute stays).
  virtual HRESULT ResetList(const QARSpecAttrKey& key) = 0;
  // Marks the attribute in error, as a command that found its value unusable shows it (a
  // reference whose cells are gone): the mark is the host's, outside the model, and goes with the
  // attribute's next value.
  virtual HRESULT SetAttributeInError(const QARSpecAttrKey& key) = 0;
  virtual bool IsAttributeInError(const QARSpecAttrKey& key) = 0;
};
using QARISpecAttrAccess_var = QARHandle<QARISpecAttrAccess>;

// A knowledge parameter (the host's QARQvoParm) given to AddChild becomes a child held by a
// "KnowledgeParameter" object named as the parameter, which answers the parameter for
// QARIQvoParm: the parameters are listed among the children that answer "QARIQvoParm", and
// RemoveChild takes either the parameter or its holder away. A parameter is held once.
class QARIDescendants : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDescendants)
 public:
  virtual int GetNumberOfChildren() = 0;
  // 1-based; null out of range.
  virtual QARISpecObject_var GetChildAtPosition(int position) = 0;
  // 1-based position of a child, 0 when it is not one.
  virtual int GetPosition(QARBaseUnknown* child) = 0;
  virtual HRESULT AddChild(QARBaseUnknown* child) = 0;
  // At position (1 first); past the end appends.
  virtual HRESULT AddChild(QARBaseUnknown* child, int position) = 0;
  virtual HRESULT RemoveChild(QARBaseUnknown* child) = 0;
  // Children (direct, or all descendants depth first) that answer the interface or are of the
  // late type named; all of them for a null name.
  virtual void GetDirectChildren(const char* interfaceOrType, QARListValQARISpecObject_var& children) = 0;
  virtual void GetAllChildren(const char* interfaceOrType, QARListValQARISpecObject_var& children) = 0;
};
using QARIDescendants_var = QARHandle<QARIDescendants>;
