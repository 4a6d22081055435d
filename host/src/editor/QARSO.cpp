// Object sets: the current selection, the highlighted set and the preselection, and the coloured
// paths the highlighted set is given.
#include <algorithm>
#include <new>

#include "qar/selection.h"

QAR_IMPLEMENT_CLASS(QARSO, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARCSO, QARSO, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARHSO, QARSO, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARPSO, QARSO, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARColorPathElement, QARPathElement, TypeOfClass_Implementation, "QARNull", "QARHost")

QARSO::~QARSO() = default;

void QARSO::AddElement(QARBaseUnknown* element, int endOfAdditions) {
  if (element && !IsPresent(element)) elements_.emplace_back(element);
  if (endOfAdditions) EndAddElements();
}

void QARSO::RemoveElement(QARBaseUnknown* element, int endOfRemovals) {
  std::erase_if(elements_, [element](const QARBaseUnknown_var& e) { return e.get() == element; });
  if (endOfRemovals) EndAddElements();
}

void QARSO::Empty(int notify) {
  elements_.clear();
  cursor_ = 0;
  if (notify) EndAddElements();
}

QARBaseUnknown* QARSO::GetElement(int position) const {
  return position >= 1 && position <= GetSize() ? elements_[static_cast<size_t>(position - 1)].get() : nullptr;
}

bool QARSO::IsPresent(const QARBaseUnknown* element) const {
  return std::any_of(elements_.begin(), elements_.end(),
                     [element](const QARBaseUnknown_var& e) { return e.get() == element; });
}

QARBaseUnknown* QARSO::NextElement() {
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
  QARAddSessionResetHook(resetColorPathFailure);
  failNextColorPath = true;
}

void* QARColorPathElement::operator new(size_t size) noexcept {
  if (failNextColorPath) {
    failNextColorPath = false;
    return nullptr;
  }
  return ::operator new(size, std::nothrow);
}

void QARColorPathElement::operator delete(void* p) { QARBaseUnknown::operator delete(p); }
