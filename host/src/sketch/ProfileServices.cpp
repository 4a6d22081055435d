// The profile services: edge accesses of wires, featurized edges grouped into profile elements with
// their propagation, the sketch side of profiles and sketches, the profile-change event and its
// subscribers, the propagation along a wire and the sketcher's path of a sketch.
#include "qar/profileservices.h"

#include <algorithm>

#include "qar/errors.h"
#include "qar/features/facades.h"
#include "qar/sketch.h"

// Adds interfaces to feature objects through facade classes that declare no data members: they
// read and write named attributes of the object they extend, so two facades on one object see the
// same state. A featurized edge answers both as a wire edge and as an element with members, the
// second taking its cells from the first. Profiles and sketches lead back to their sketch, and an
// input check reports elements that have left the part. Outside the facades, callbacks are
// filtered by event class on an object's dispatcher, and the propagation manager must have run
// with success before its result can be fetched.
QAR_IMPLEMENT_INTERFACE(QARIWireREdge, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfWireRedge, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfSuperBRep, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMfPropagFactManager, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtProfileSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIPrtInputObjectCheck, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARPrtModifyProfileNotification, QARModelEntityNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARPrtPropagationManager, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARPrtModifyProfileNotification::QARPrtModifyProfileNotification(QARBaseUnknown* profile)
    : QARModelEntityNotification(profile) {}

namespace {

// Runs during static initialization. The common families are ensured first, then the propagation
// family that CreatePropagation makes its objects from is added.
const bool familiesDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(strEdgeWirePropagation, "SpecObject", "propagation");
  return true;
}();

// The edge an access designates, or null.
QARCell* edgeOf(QARBaseUnknown* access) {
  QARIBRepAccess_var brep(access);
  QARCell* cell = brep ? brep->GetCell() : nullptr;
  // The dimension test keeps out vertices and faces, so a non-null result can be used as an edge
  // without another check.
  return cell && cell->GetDimension() == 1 ? cell : nullptr;
}

// The sketch an element comes from: the element itself, or the support of a featurized one.
QARBaseUnknown_var sketchOfElement(const QARISpecObject_var& element) {
  // The sketch test comes first, so a sketch stands for itself. Otherwise one step is taken to the
  // support, which is returned whatever its type.
  if (QARISketch_var(element)) return QARBaseUnknown_var(element->GetImpl());
  if (QARIMfBRep_var brep = element) {
    QARISpecObject_var support = brep->GetSupport();
    if (support) return QARBaseUnknown_var(support->GetImpl());
  }
  return QARBaseUnknown_var();
}

// Whether element is still in the part: held in the part's tree, or, featurized, on a support that is.
bool isInPart(const QARISpecObject_var& element) {
  // The recursion follows supports until it reaches an element that is not featurized. The father
  // of a featurized element itself is not looked at: an edge counts as present just when its
  // support does.
  if (QARIMfBRep_var brep = element) return isInPart(brep->GetSupport());
  QARSpecObject* spec = element ? QARSpecObject::From(element.get()) : nullptr;
  // Having a father is the whole test, so a null element and an object taken out of the tree both
  // give false.
  return spec && spec->GetFatherObject();
}

}  // namespace

// Facade classes have external linkage: their meta-class accessors are then not "unused".
namespace qar_facades {

// Answers for a plain access to an edge, as opposed to the featurized edge below.
class QARBRepWireREdge : public QARIWireREdge {
  QAR_DECLARE_CLASS(QARBRepWireREdge)
 public:
  // GetCells relies on this condition: it appends the result of edgeOf without testing it for
  // null.
  static bool Accepts(QARBaseUnknown* extended) { return edgeOf(extended) != nullptr; }
  QARISpecObject_var GetOwningFeature() override { return QARIBRepAccess_var(GetImpl())->GetSpecObject(); }
  void GetCells(QARListValQARBaseUnknown_var& cells) override { cells.Append(QARBaseUnknown_var(edgeOf(GetImpl()))); }
};
QAR_IMPLEMENT_CLASS(QARBRepWireREdge, QARIWireREdge, TypeOfClass_CodeExtension, "QARBRepAccess", "QARHost")
const QARFacadeRegistration<QARBRepWireREdge, QARIWireREdge> wireREdgeRegistration;

// Reads a featurized edge from its attributes: "Support" for the feature below it, "Cells" for its
// geometry.
class QARMfWireRedgeFacade : public QARSpecFacade<QARIMfWireRedge> {
  QAR_DECLARE_CLASS(QARMfWireRedgeFacade)
 public:
  QARISpecObject_var GetUnderlyingFeature() override { return QARISpecObject_var(Spec().GetObject("Support")); }
  // Entries of "Cells" that are not cells are skipped. The caller's list is appended to, not
  // emptied first, and the second argument is ignored.
  void GetCells(QARListPtrQARCell& cells, QARISpecObject*) override {
    for (const auto& object : Spec().GetObjectList("Cells"))
      if (auto* cell = dynamic_cast<QARCell*>(object.get())) cells.Append(cell);
  }
};
QAR_IMPLEMENT_CLASS(QARMfWireRedgeFacade, QARIMfWireRedge, TypeOfClass_CodeExtension, "MfREdge", "QARHost")
const QARFacadeRegistration<QARMfWireRedgeFacade, QARIMfWireRedge> mfWireRedgeRegistration;

// Keeps two kinds of edges apart: "Cells" holds the element's own cells directly, while "Members"
// holds accesses added later. The lookups and the removal cover both lists; AddEdge writes to
// "Members" alone.
class QARMfSuperBRepFacade : public QARSpecFacade<QARIMfSuperBRep> {
  QAR_DECLARE_CLASS(QARMfSuperBRepFacade)
 public:
  void GetCells(int option, QARISpecObject*, QARListPtrQARCell& cells) override {
    // An option other than 1 leaves the list as it was, with no error.
    if (option != 1) return;
    // Going through the object's other interface gives both interfaces the same cells.
    QARIMfWireRedge_var(GetImpl())->GetCells(cells);
  }
  int GetCount() override { return static_cast<int>(Spec().GetObjectList("Members").size()); }
  // Indexes start at 1; one out of range gives an empty handle.
  QARBaseUnknown_var GetItem(int index) override { return Item("Members", index); }
  int GetSecondCount() override { return static_cast<int>(Spec().GetObjectList("SecondMembers").size()); }
  QARBaseUnknown_var GetSecondItem(int index) override { return Item("SecondMembers", index); }
  // Edges are compared by cell, not by access, so two different accesses to one edge count as the
  // same edge. "SecondMembers" is not searched.
  int HoldsEdge(QARBaseUnknown* edge) override {
    QARCell* cell = edgeOf(edge);
    if (!cell) return 0;
    if (OwnPosition(cell) >= 0 || MemberPosition(cell) >= 0) return 1;
    return 0;
  }
  HRESULT AddEdge(QARBaseUnknown* edge) override {
    // Refusing an edge already held, as own cell or as member, keeps this method from storing it
    // twice: adding the same edge again returns E_FAIL.
    if (!edgeOf(edge) || HoldsEdge(edge)) return E_FAIL;
    // This is a local copy; the object changes only when SetAttribute writes it back.
    QARSpecObjectList members = Spec().GetObjectList("Members");
    members.push_back(QARBaseUnknown_var(edge->GetImpl()));
    Spec().SetAttribute("Members", members);
    return S_OK;
  }
  HRESULT RemoveEdge(QARBaseUnknown* edge) override {
    QARCell* cell = edgeOf(edge);
    if (!cell) return E_FAIL;
    // Members are tried before own cells. With Cells {A} and Members {B}, removing B empties
    // Members, removing A empties Cells, and removing A again returns E_FAIL.
    if (const int at = MemberPosition(cell); at >= 0) return Erase("Members", at);
    if (const int at = OwnPosition(cell); at >= 0) return Erase("Cells", at);
    return E_FAIL;
  }
  HRESULT SetPropagation(const QARISpecObject_var& propagation, int mode) override {
    // A null propagation is refused before anything is written, so this call cannot be used to
    // clear the one in place. The mode is stored unchecked.
    if (!propagation) return E_FAIL;
    Spec().SetAttribute("Propagation", QARBaseUnknown_var(propagation->GetImpl()));
    Spec().SetAttribute("PropagationMode", mode);
    return S_OK;
  }
  QARISpecObject_var GetPropagation() override { return QARISpecObject_var(Spec().GetObject("Propagation")); }
  // Raises a counter on the object, so each call changes an attribute even when the members stay
  // the same.
  void UpdateElement() override { Spec().SetAttribute("_ElementUpdates", Spec().GetInteger("_ElementUpdates") + 1); }

 private:
  QARBaseUnknown_var Item(const char* key, int index) const {
    const QARSpecObjectList items = Spec().GetObjectList(key);
    // Index 1 reads items[0]; 0 and size + 1 both give an empty handle. The cast to int avoids
    // comparing signed with unsigned.
    if (index < 1 || index > static_cast<int>(items.size())) return QARBaseUnknown_var();
    return items[static_cast<size_t>(index - 1)];
  }
  // Returns a position from 0, or -1 when absent. The entries are the cells themselves, so the
  // pointers are compared directly.
  int OwnPosition(const QARCell* cell) const {
    const QARSpecObjectList cells = Spec().GetObjectList("Cells");
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i].get() == cell) return static_cast<int>(i);
    return -1;
  }
  // Members are accesses, so each is resolved to its edge before comparing. The cell must not be
  // null: a member that no longer designates an edge resolves to null and would match it. Both
  // callers check this first.
  int MemberPosition(const QARCell* cell) const {
    const QARSpecObjectList members = Spec().GetObjectList("Members");
    for (size_t i = 0; i < members.size(); ++i)
      if (edgeOf(members[i].get()) == cell) return static_cast<int>(i);
    return -1;
  }
  // Expects a position just returned by OwnPosition or MemberPosition for the same key; it is not
  // checked here.
  HRESULT Erase(const char* key, int at) {
    QARSpecObjectList items = Spec().GetObjectList(key);
    items.erase(items.begin() + at);
    Spec().SetAttribute(key, items);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARMfSuperBRepFacade, QARIMfSuperBRep, TypeOfClass_CodeExtension, "MfREdge", "QARHost")
const QARFacadeRegistration<QARMfSuperBRepFacade, QARIMfSuperBRep> superBRepRegistration;

// Lets a part create propagation objects by name.
class QARPropagFactManagerFacade : public QARSpecFacade<QARIMfPropagFactManager> {
  QAR_DECLARE_CLASS(QARPropagFactManagerFacade)
 public:
  QARISpecObject_var CreatePropagation(const char* name) override {
    // One name is known; null or another name gives an empty handle.
    if (!name || std::string(name) != strEdgeWirePropagation) return QARISpecObject_var();
    // The object is not inserted under a father here, so its place in the tree is left to the
    // caller.
    QARSpecObject_var propagation = QARSpecObject_var::Adopt(QARSpecObject::Create(name, name));
    return QARISpecObject_var(propagation.get());
  }
};
QAR_IMPLEMENT_CLASS(QARPropagFactManagerFacade, QARIMfPropagFactManager, TypeOfClass_CodeExtension, "Part", "QARHost")
const QARFacadeRegistration<QARPropagFactManagerFacade, QARIMfPropagFactManager> propagFactRegistration;

// Finds the sketch behind a profile, and releases it.
class QARPrtProfileSketchFacade : public QARSpecFacade<QARIPrtProfileSketch> {
  QAR_DECLARE_CLASS(QARPrtProfileSketchFacade)
 public:
  QARBaseUnknown_var GetSketchReference() override {
    // The explicit attribute wins over the elements. Without it the first element alone decides:
    // for {edge on sketch S, sketch T} the answer is S.
    if (QARBaseUnknown* sketch = Spec().GetObject("Sketch")) return QARBaseUnknown_var(sketch);
    const QARSpecObjectList elements = Spec().GetObjectList("Elements");
    if (elements.empty()) return QARBaseUnknown_var();
    return sketchOfElement(QARISpecObject_var(elements.front().get()));
  }
  // A sketch taken whole is the profile's hold on that sketch as much as the attribute is: a
  // profile that goes back to no element of its own lets go of both.
  HRESULT ClearSketch() override {
    // Featurized elements stay, so with Elements {S, edge on S} the list becomes {edge on S}, and
    // GetSketchReference still reaches S through the support of that edge.
    Spec().EraseAttribute("Sketch");
    QARSpecObjectList elements = Spec().GetObjectList("Elements");
    const auto whole = [](const auto& element) { return QARISketch_var(QARISpecObject_var(element.get())) != nullptr; };
    // The list is written back just when something was removed, so a profile without whole
    // sketches keeps its attribute untouched.
    if (std::erase_if(elements, whole) != 0) Spec().SetAttribute("Elements", elements);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtProfileSketchFacade, QARIPrtProfileSketch, TypeOfClass_CodeExtension, QARProfileType,
                    "QARHost")
const QARFacadeRegistration<QARPrtProfileSketchFacade, QARIPrtProfileSketch> profileSketchRegistration;

// Gives a sketch the same GetSketchReference question as a profile, with itself as the answer.
class QARPrtSketchFacade : public QARSpecFacade<QARIPrtSketch> {
  QAR_DECLARE_CLASS(QARPrtSketchFacade)
 public:
  QARBaseUnknown_var GetSketchReference() override { return QARBaseUnknown_var(&Spec()); }
  HRESULT SetOutOfProfile(int value) override {
    // Back in a profile is the sketch's state before it ever left one: no mark at all.
    if (value)
      Spec().SetAttribute("_OutOfProfile", value);
    else
      Spec().EraseAttribute("_OutOfProfile");
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARPrtSketchFacade, QARIPrtSketch, TypeOfClass_CodeExtension, "Sketch", "QARHost")
const QARFacadeRegistration<QARPrtSketchFacade, QARIPrtSketch> prtSketchRegistration;

// The check of an input object, whose elements are kept in its object list or attribute elementsKey.
template <typename Error>
class InputObjectCheck : public QARSpecFacade<QARIPrtInputObjectCheck> {
 public:
  // Shares its search with RaiseUnusable, so the two agree: 0 here means that the other one
  // throws, naming the element found.
  int IsUsable(const QARISpecObject_var& element) override { return FirstOutOfPart(element) ? 0 : 1; }
  // Returns normally when nothing is lost; otherwise control leaves through Throw. The name of the
  // lost element is the message's single parameter.
  void RaiseUnusable(const QARISpecObject_var& element) override {
    const QARISpecObject_var lost = FirstOutOfPart(element);
    if (!lost) return;
    auto* error = new Error(0, Key(), "QARPrtErrorMsg");
    const QARUnicodeString name = lost->GetName();
    error->SetNLSParameters(1, &name);
    error->Throw(__FILE__, __LINE__);
  }

 protected:
  // The derived class supplies the message key and the elements held; the search and the throwing
  // stay here.
  virtual const char* Key() const = 0;
  virtual QARSpecObjectList Elements() = 0;

 private:
  // The first element considered (element itself, or each one held) that is no longer in the part.
  QARISpecObject_var FirstOutOfPart(const QARISpecObject_var& element) {
    // A given element is judged alone, whether or not the object holds it; a null one asks about
    // the elements held. An object that holds none is therefore usable.
    if (element) return isInPart(element) ? QARISpecObject_var() : element;
    for (const QARBaseUnknown_var& held : Elements())
      if (QARISpecObject_var candidate(held.get()); !isInPart(candidate)) return candidate;
    return QARISpecObject_var();
  }
};

// Checks a profile over its whole "Elements" list.
class QARPrtProfileCheckFacade : public InputObjectCheck<QARPrtProfileInputError> {
  QAR_DECLARE_CLASS(QARPrtProfileCheckFacade)
 protected:
  const char* Key() const override { return "PrtProfileInp2"; }
  QARSpecObjectList Elements() override { return Spec().GetObjectList("Elements"); }
};
QAR_IMPLEMENT_CLASS(QARPrtProfileCheckFacade, QARIPrtInputObjectCheck, TypeOfClass_CodeExtension, QARProfileType,
                    "QARHost")
const QARFacadeRegistration<QARPrtProfileCheckFacade, QARIPrtInputObjectCheck> profileCheckRegistration;

// Checks a centre curve, which holds a single element instead of a list.
class QARPrtCenterCurveCheckFacade : public InputObjectCheck<QARPrtSweepInputError> {
  QAR_DECLARE_CLASS(QARPrtCenterCurveCheckFacade)
 protected:
  const char* Key() const override { return "PrtSweepInp9"; }
  QARSpecObjectList Elements() override {
    QARBaseUnknown* element = Spec().GetObject("Element");
    // Wraps the element in a list of one, or of none when unset, so that the shared loop needs no
    // special case.
    return element ? QARSpecObjectList{QARBaseUnknown_var(element)} : QARSpecObjectList{};
  }
};
QAR_IMPLEMENT_CLASS(QARPrtCenterCurveCheckFacade, QARIPrtInputObjectCheck, TypeOfClass_CodeExtension, "CenterCurve",
                    "QARHost")
const QARFacadeRegistration<QARPrtCenterCurveCheckFacade, QARIPrtInputObjectCheck> centerCurveCheckRegistration;

}  // namespace qar_facades

// ---------------------------------------------------------------------------------------------
// Subscribers of an object's events, by class
// ---------------------------------------------------------------------------------------------
unsigned QARInterfaceEvents::AddCallback(QARBaseUnknown* object, const char* className, Callback callback) {
  (void)familiesDeclared;
  QARIModelEvents_var events(object);
  // 0 tells the caller that nothing was subscribed.
  if (!events || !className) return 0;
  // The dispatcher passes on its events and the wrapper filters them: the callback runs for an
  // event of the named class or of one derived from it. The name is copied into the wrapper
  // because the caller's string may be gone by the time an event arrives.
  return events->GetDispatcher()->AddCallback(
      [name = std::string(className), callback = std::move(callback)](QARNotification* event) {
        if (event && event->IsAKindOf(name.c_str())) callback();
      });
}

// The id must come from AddCallback on the same object, since it is that object's dispatcher that
// gave it out.
void QARInterfaceEvents::RemoveCallback(QARBaseUnknown* object, unsigned id) {
  if (QARIModelEvents_var events = QARIModelEvents_var(object)) events->GetDispatcher()->RemoveCallback(id);
}

// Beyond the null tests, the result is whatever the object's own Dispatch returns.
HRESULT QARInterfaceEvents::Dispatch(QARBaseUnknown* object, QARNotification* notification) {
  QARIModelEvents_var events(object);
  if (!events || !notification) return E_FAIL;
  return events->Dispatch(notification);
}

// ---------------------------------------------------------------------------------------------
// Propagation along a wire
// ---------------------------------------------------------------------------------------------
QARPrtPropagationManager::QARPrtPropagationManager(QARBody* body, const QARListPtrQAREdge& edges)
    : body_(body), edges_(edges) {}

// Clears the earlier outcome before any test, so a run that fails after a successful one makes
// GetResult fail too.
HRESULT QARPrtPropagationManager::Run() {
  ran_ = false;
  vertices_.RemoveAll();
  if (!body_) return E_FAIL;
  for (int i = 1; i <= edges_.Size(); ++i) {
    QAREdge* edge = edges_[i];
    // One edge outside the body fails the whole run. Vertices gathered up to then stay in the
    // list, but GetResult withholds them because ran_ is still false.
    if (!body_->Contains(edge)) return E_FAIL;
    // Vertices are kept once, in the order first met: edges A-B and B-C give A, B, C. A missing
    // end is skipped.
    for (QARVertex* vertex : {edge->GetStartVertex(), edge->GetEndVertex()})
      if (vertex && !vertices_.Locate(vertex)) vertices_.Append(vertex);
  }
  ran_ = true;
  return S_OK;
}

// Appends to the caller's lists without emptying them. The edges are those given at construction,
// in that order.
HRESULT QARPrtPropagationManager::GetResult(QARListPtrQAREdge& edges, QARListPtr<QARVertex>& vertices) {
  if (!ran_) return E_FAIL;
  edges.Append(edges_);
  vertices.Append(vertices_);
  return S_OK;
}

// Walks from the sketch itself up to the object that has no father. The path is allocated here and
// not kept, so the caller takes it over. An object that is no spec object gives null.
QARPathElement* QARSktEditorToolbox::BuildPath(const QARISpecObject_var& sketch) {
  QARSpecObject* object = QARSpecObject::From(sketch.get());
  if (!object) return nullptr;
  auto* path = new QARPathElement;
  for (; object; object = object->GetFatherObject()) path->AddFatherElement(object);
  return path;
}
