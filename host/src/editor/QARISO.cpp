// The interactive set: temporary display objects, each shown through the representation that its
// visualization builds, and the indicators of its symbol manager.
#include <algorithm>

#include "qar/selection.h"
#include "qar/visualization.h"

// Keeps temporary display objects in order, each with the representation built for it and a count
// of its updates. Lookups go through Find, which compares element addresses. Symbols live in a
// separate list with its own creation and clearing.
QAR_IMPLEMENT_INTERFACE(QARISymbolManager, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARISO, QARISymbolManager, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARSymbol, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")

QARISO::~QARISO() = default;

QARHandle<QARRep> QARISO::BuildRepOf(QARBaseUnknown* element) {
  QARI3DGeoVisu_var visu(element);
  // An element without a visualization gets a null representation but can still be in the set;
  // IsPresent tells that case from an absent element, GetRepOf does not.
  if (!visu) return nullptr;
  return QARHandle<QARRep>::Adopt(visu->BuildRep());
}

const QARISO::Entry* QARISO::Find(const QARBaseUnknown* element) const {
  auto it = std::find_if(elements_.begin(), elements_.end(),
                         [element](const Entry& e) { return e.element.get() == element; });
  return it == elements_.end() ? nullptr : &*it;
}

void QARISO::AddElement(QARBaseUnknown* element) {
  // Adding a present element again does nothing: its representation is not rebuilt and its count
  // stays. UpdateElement does that.
  if (!element || Find(element)) return;
  elements_.push_back({QARBaseUnknown_var(element), BuildRepOf(element), 0});
}

void QARISO::UpdateElement(QARBaseUnknown* element) {
  // Avoids building a representation for an element that is not in the set.
  if (!Find(element)) return;
  QARHandle<QARRep> rep = BuildRepOf(element);
  // Found again: building the representation may have changed the set.
  auto* entry = const_cast<Entry*>(Find(element));
  if (!entry) return;
  entry->rep = rep;
  ++entry->updates;
}

void QARISO::RemoveElement(QARBaseUnknown* element, int) {
  std::erase_if(elements_, [element](const Entry& e) { return e.element.get() == element; });
}

// Symbols are untouched; RemoveAllSymbols clears those.
void QARISO::Empty() { elements_.clear(); }

QARBaseUnknown* QARISO::GetElement(int position) const {
  // Positions start at 1: with three elements, 3 reads index 2, while 0 and 4 give null.
  return position >= 1 && position <= GetSize() ? elements_[static_cast<size_t>(position - 1)].element.get() : nullptr;
}

bool QARISO::IsPresent(const QARBaseUnknown* element) const { return Find(element) != nullptr; }

QARRep* QARISO::GetRepOf(const QARBaseUnknown* element) const {
  const Entry* entry = Find(element);
  return entry ? entry->rep.get() : nullptr;
}

int QARISO::GetUpdateCount(const QARBaseUnknown* element) const {
  const Entry* entry = Find(element);
  // Zero stands both for an absent element and for one never updated since it was added.
  return entry ? entry->updates : 0;
}

QARSymbol* QARISO::CreateIndicator(QARBaseUnknown* element) {
  auto* symbol = new QARSymbol(element);
  symbols_.emplace_back(symbol);
  return symbol;
}

HRESULT QARISO::RemoveAllSymbols() {
  symbols_.clear();
  return S_OK;
}
