// Path element agents: element types (plain or ordered), the element a path gives for them, and
// the valuation by a pick that passes the types and the filters.
#include "qar/agents.h"
#include "qar/path.h"
#include "qar/selection.h"

// Turns the paths offered to an agent into its value. Single picks, prevaluations and right clicks
// go through Candidate, which processes the path, finds the element for the agent's types and asks
// the filters; KeepValue then stores path and element together. A multi-selection builds a list
// instead and has the filters judge it once as a whole. The value is either a single path or a
// list, and InitializeAcquisition drops both.
QAR_IMPLEMENT_CLASS(QARPathElementAgent, QARAcquisitionAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARPathElementAgent::QARPathElementAgent(const char* name, QARAgentBehavior behavior, QARCommandMode mode)
    : QARAcquisitionAgent(name, behavior, mode) {}

QARPathElementAgent::~QARPathElementAgent() {
  if (value_) value_->Release();
  if (values_) values_->Release();
}

void QARPathElementAgent::SetListOfValues(QARSO* values) {
  if (values) values->AddRef();
  if (values_) values_->Release();
  values_ = values;
}

void QARPathElementAgent::SetElementType(const char* typeName) {
  types_.clear();
  ordered_ = false;
  AddElementType(typeName);
}

void QARPathElementAgent::AddElementType(const char* typeName) {
  if (typeName) types_.emplace_back(typeName);
}

void QARPathElementAgent::SetOrderedElementType(const char* typeName) {
  SetElementType(typeName);
  ordered_ = true;
}

void QARPathElementAgent::AddOrderedElementType(const char* typeName) {
  AddElementType(typeName);
  ordered_ = true;
}

// While Candidate runs the filters, this answers the path on trial instead of the stored one, so a
// filter that asks the agent for its value judges the new pick.
QARPathElement* QARPathElementAgent::GetValue() const { return candidate_ ? candidate_ : value_; }

QARBaseUnknown* QARPathElementAgent::GetElementValue() const { return candidate_ ? candidateElement_ : element_; }

// Ordered types rank by their place in the list, plain types by nearness to the leaf. For types A
// then B and a path with A at the root and B at the leaf, the ordered search gives A and the plain
// one gives B. Without types the leaf is the element.
QARBaseUnknown* QARPathElementAgent::ElementOf(QARPathElement* path) const {
  if (types_.empty()) return path->GetLeafElement();
  if (ordered_) {
    for (const auto& type : types_)
      if (QARBaseUnknown* object = path->FindElement(type.c_str())) return object;
    return nullptr;
  }
  for (int i = path->GetSize() - 1; i >= 0; --i)
    for (const auto& type : types_)
      if (QARPathElement::Answers((*path)[i], type.c_str())) return (*path)[i];
  return nullptr;
}

// The caller adopts the returned path, so an override must return it with a reference of its own,
// even when it is the path received. Null refuses the pick.
QARPathElement* QARPathElementAgent::ProcessPickedPath(QARPathElement* path) {
  path->AddRef();
  return path;
}

QARHandle<QARPathElement> QARPathElementAgent::Candidate(QARPathElement* picked, QARBaseUnknown*& element,
                                                         bool rightClick) {
  element = nullptr;
  if (!picked || !TakesNewValue() || (GetBehavior() & QARAgentBhvTakesNoPick)) return nullptr;
  // An agent of right-clicks takes nothing else, and only it takes them.
  if (((GetBehavior() & QARAgentBhvContextualMenu) != 0) != rightClick) return nullptr;
  auto path = QARHandle<QARPathElement>::Adopt(ProcessPickedPath(picked));
  if (!path) return nullptr;
  QARBaseUnknown* found = ElementOf(path.get());
  if (!found) return nullptr;
  // Lent to the getters just for the filter call and cleared straight after it, whatever the
  // answer; the stored value is untouched if the pick is refused.
  candidate_ = path.get();
  candidateElement_ = found;
  const bool accepted = FiltersAccept();
  candidate_ = nullptr;
  candidateElement_ = nullptr;
  if (!accepted) return nullptr;
  element = found;
  return path;
}

void QARPathElementAgent::KeepValue(QARPathElement* path, QARBaseUnknown* element) {
  path->AddRef();
  if (value_) value_->Release();
  value_ = path;
  // The element gets no reference of its own: it is an object of the path, and the path keeps it
  // alive. The two must therefore change together.
  element_ = element;
}

bool QARPathElementAgent::TakePick(QARPathElement* picked) {
  QARBaseUnknown* element = nullptr;
  const QARHandle<QARPathElement> path = Candidate(picked, element);
  if (!path) return false;
  KeepValue(path.get(), element);
  SetValued(nullptr);
  return true;
}

bool QARPathElementAgent::TakeMultiSelection(const std::vector<QARPathElement*>& paths) {
  if ((GetBehavior() & QARAgentBhvMultiSelection) == 0 || (GetBehavior() & QARAgentBhvTakesNoPick) || !TakesNewValue())
    return false;
  const auto values = QARHandle<QARSO>::Adopt(new QARSO);
  for (QARPathElement* picked : paths) {
    const auto path = picked ? QARHandle<QARPathElement>::Adopt(ProcessPickedPath(picked)) : nullptr;
    // Paths without a fitting element are left out and do not refuse the rest: of three picks with
    // one unfit, two go into the list. The selection fails when none fits.
    if (path && ElementOf(path.get())) values->AddElement(path.get(), 0);
  }
  if (values->GetSize() == 0) return false;
  values->EndAddElements();
  // The single value is set aside without being released, so that the filters see the list alone.
  // A refusal puts it back, and acceptance releases it below.
  QARPathElement* const single = value_;
  QARBaseUnknown* const singleElement = element_;
  value_ = nullptr;
  element_ = nullptr;
  SetListOfValues(values.get());
  if (!FiltersAccept()) {
    SetListOfValues(nullptr);
    value_ = single;
    element_ = singleElement;
    return false;
  }
  if (single) single->Release();
  SetValued(nullptr);
  return true;
}

bool QARPathElementAgent::TakePrevaluation(QARPathElement* picked) {
  if ((GetBehavior() & QARAgentBhvPrevaluation) == 0) return false;
  QARBaseUnknown* element = nullptr;
  const QARHandle<QARPathElement> path = Candidate(picked, element);
  if (!path) return false;
  // The value is stored without SetValued: the output stays unset, so a later pick can still
  // replace it.
  KeepValue(path.get(), element);
  return true;
}

bool QARPathElementAgent::TakeRightClick(QARPathElement* picked) {
  QARBaseUnknown* element = nullptr;
  const QARHandle<QARPathElement> path = Candidate(picked, element, true);
  if (!path) return false;
  KeepValue(path.get(), element);
  SetValued(nullptr);
  return true;
}

void QARPathElementAgent::InitializeAcquisition() {
  // The base part clears the output flag and the notification, which makes TakesNewValue hold
  // again after a first value.
  QARAcquisitionAgent::InitializeAcquisition();
  if (value_) value_->Release();
  value_ = nullptr;
  element_ = nullptr;
  SetListOfValues(nullptr);
}

QAR_IMPLEMENT_CLASS(QARFeatureAgent, QARPathElementAgent, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARMmuIntraPartAgent, QARFeatureAgent, TypeOfClass_Implementation, "QARNull", "QARHost")

QARMmuIntraPartAgent::QARMmuIntraPartAgent(const char* name, const char* elementType, QARAgentBehavior behavior)
    : QARFeatureAgent(name, behavior) {
  if (elementType) SetElementType(elementType);
}

QARPathElement* QARMmuIntraPartAgent::ProcessIntraPartPath(QARPathElement* path) {
  path->AddRef();
  return path;
}

namespace {

// The paths the host marked as taken by another input, held until the session's reset.
std::vector<QARHandle<QARPathElement>>& usedPaths() {
  static std::vector<QARHandle<QARPathElement>> paths;
  return paths;
}
// The comma expression registers the hook while this variable is initialised; its value has no
// other use.
const bool usedPathsResetHooked = (QARAddSessionResetHook([] { usedPaths().clear(); }), true);

// Compares the objects by identity and in order, so a clone of a marked path counts as the same
// path.
bool HoldSameObjects(const QARPathElement& a, const QARPathElement& b) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

void QARPathElementAgent::MarkPathUsed(QARPathElement* path) {
  (void)usedPathsResetHooked;
  if (path) usedPaths().emplace_back(path);
}

bool QARPathElementAgent::IsValueAlreadyUsed() const {
  const QARPathElement* value = GetValue();
  if (!value) return false;
  for (const auto& used : usedPaths())
    if (HoldSameObjects(*used, *value)) return true;
  return false;
}
