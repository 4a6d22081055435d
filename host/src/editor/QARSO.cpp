// Object sets: the current selection, the highlighted set and the preselection, and the coloured
// paths the highlighted set is given.
#include <algorithm>
#include <new>

#include "qar/selection.h"

// Keeps ordered sets of elements together with two indexes: element to the object it designates,
// and that object back to its elements. Adding, removing and emptying must change the list and
// both indexes together, since presence tests and designation queries read only the indexes.
// EndAddElements closes a batch of changes when the caller asks for it. The coloured path copies
// another path, and its creation can be made to fail once.
QAR_IMPLEMENT_CLASS(QARSO, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCSO, QARSO, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARHSO, QARSO, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARPSO, QARSO, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARColorPathElement, QARPathElement, TypeOfClass_Implementation, "QARNull", "QARHost")

QARSO::~QARSO() = default;

namespace {

// What an element designates: the leaf of a path, else the element itself.
const QARBaseUnknown* DesignatedBy(const QARBaseUnknown* element) {
  const auto* path = dynamic_cast<const QARPathElement*>(element);
  return path ? path->GetLeafElement() : element;
}

}  // namespace

void QARSO::AddElement(QARBaseUnknown* element, int endOfAdditions) {
  if (element && !IsPresent(element)) {
    elements_.emplace_back(element);
    // The designated object is recorded at this moment, and removal relies on that record rather
    // than on the path's leaf at that later time.
    const QARBaseUnknown* designated = DesignatedBy(element);
    designatedBy_.emplace(element, designated);
    designating_.emplace(designated, element);
  }
  // Runs even if the element was null or already present, so a batch can pass 0 until its last
  // call.
  if (endOfAdditions) EndAddElements();
}

void QARSO::RemoveElement(QARBaseUnknown* element, int endOfRemovals) {
  if (auto indexed = designatedBy_.find(element); indexed != designatedBy_.end()) {
    auto [first, last] = designating_.equal_range(indexed->second);
    // Several elements may designate one object, so only the entry of this element is erased, not
    // the whole range.
    designating_.erase(std::find_if(first, last, [element](const auto& entry) { return entry.second == element; }));
    designatedBy_.erase(indexed);
    // The set holds each element once; the latest added are the likeliest to leave first.
    auto held = std::find_if(elements_.rbegin(), elements_.rend(),
                             [element](const QARBaseUnknown_var& e) { return e.get() == element; });
    // Converts the reverse iterator for erase: in [a, b, c] with held on b, the next reverse
    // position is a, and its base is the forward iterator to b.
    elements_.erase(std::next(held).base());
  }
  if (endOfRemovals) EndAddElements();
}

void QARSO::Empty(int notify) {
  elements_.clear();
  designatedBy_.clear();
  designating_.clear();
  // Rewinds NextElement to the first position.
  cursor_ = 0;
  if (notify) EndAddElements();
}

QARBaseUnknown* QARSO::GetElement(int position) const {
  return position >= 1 && position <= GetSize() ? elements_[static_cast<size_t>(position - 1)].get() : nullptr;
}

bool QARSO::IsPresent(const QARBaseUnknown* element) const { return designatedBy_.contains(element); }

std::vector<QARBaseUnknown*> QARSO::GetElementsDesignating(const QARBaseUnknown* object) const {
  std::vector<QARBaseUnknown*> found;
  // A path given as object is first reduced to its leaf, so it finds every element designating
  // that same leaf.
  auto [first, last] = designating_.equal_range(DesignatedBy(object));
  for (auto entry = first; entry != last; ++entry) found.push_back(entry->second);
  return found;
}

QARBaseUnknown* QARSO::NextElement() {
  // The cursor stays at the end once reached, so further calls keep returning null.
  if (cursor_ >= GetSize()) return nullptr;
  return elements_[static_cast<size_t>(cursor_++)].get();
}

// ---------------------------------------------------------------------------------------------
// QARColorPathElement
// ---------------------------------------------------------------------------------------------
namespace {
bool failNextColorPath = false;
void resetColorPathFailure() { failNextColorPath = false; }
}  // namespace

QARColorPathElement::QARColorPathElement(const QARPathElement& path, int colorSlot) : colorSlot_(colorSlot) {
  for (int i = 0; i < path.GetSize(); ++i) AddChildElement(path[i]);
}

void QARColorPathElement::FailNextCreation() {
  // The reset hook disarms a failure that no creation has used up, so it does not reach the next
  // session.
  QARAddSessionResetHook(resetColorPathFailure);
  failNextColorPath = true;
}

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so callers must test the pointer.
void* QARColorPathElement::operator new(size_t size) noexcept {
  if (failNextColorPath) {
    // Disarmed before failing, so the following creation allocates normally.
    failNextColorPath = false;
    return nullptr;
  }
  return ::operator new(size, std::nothrow);
}

void QARColorPathElement::operator delete(void* p) { QARBaseUnknown::operator delete(p); }
