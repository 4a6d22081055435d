// The 3D feature indicators: the display record of a message kind, the labels and their entries.
#include <algorithm>

#include "qar/zvnindicators.h"

// Fills the display record of an information indicator, and keeps labels whose entries each join
// an element, a text and a record. Entries are numbered from 1 in the order they were appended.
// Each label is in one shared list from its construction to its destruction, and its activation by
// the user is sent to its father command.
QAR_IMPLEMENT_CLASS(QARZVNUIRepActivateNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIRep, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// The labels alive: a label enters when made and leaves when destroyed.
std::vector<QARZVNUIRep*>& LiveLabels() {
  static std::vector<QARZVNUIRep*> labels;
  return labels;
}

}  // namespace

// Without the information flag the record is left untouched; other flags set beside it change
// nothing.
HRESULT MakeFeatureIndicatorStyle(QARFeatureIndicatorRecord& record, unsigned flags) {
  if ((flags & kQARFeatureIndicatorInformation) == 0) return E_INVALIDARG;
  record.icon = "I_StInfoP2.bmp";
  record.colour = 246;
  record.textSize = 10.0;
  record.frameSize = 25.0;
  return S_OK;
}

QARZVNUIRep::QARZVNUIRep(QARCommand* father) : QARCommand(father, "QARZVNUIRep") { LiveLabels().push_back(this); }

QARZVNUIRep::~QARZVNUIRep() { std::erase(LiveLabels(), this); }

HRESULT QARZVNUIRep::AppendFeatureIndicator(const QARISpecObject_var& element, const QARUnicodeString& text,
                                            const QARFeatureIndicatorRecord& record, void*, int, int) {
  if (!element) return E_INVALIDARG;
  entries_.push_back({element, text, record});
  return S_OK;
}

// With 3 entries, 3 reaches entries_[2], while 0 and 4 are refused and change nothing.
HRESULT QARZVNUIRep::SetFirstText(int i, const QARUnicodeString& text) {
  if (i < 1 || i > GetEntryCount()) return E_INVALIDARG;
  entries_[static_cast<size_t>(i - 1)].text = text;
  return S_OK;
}

// Null is refused here as in AppendFeatureIndicator, so no entry loses its element.
HRESULT QARZVNUIRep::SetReferenceSpec(int i, const QARISpecObject_var& element) {
  if (i < 1 || i > GetEntryCount() || !element) return E_INVALIDARG;
  entries_[static_cast<size_t>(i - 1)].element = element;
  return S_OK;
}

QARUnicodeString QARZVNUIRep::GetFirstText(int i) const {
  return i < 1 || i > GetEntryCount() ? QARUnicodeString() : entries_[static_cast<size_t>(i - 1)].text;
}

QARISpecObject_var QARZVNUIRep::GetReferenceSpec(int i) const {
  return i < 1 || i > GetEntryCount() ? QARISpecObject_var() : entries_[static_cast<size_t>(i - 1)].element;
}

const QARFeatureIndicatorRecord* QARZVNUIRep::GetRecord(int i) const {
  return i < 1 || i > GetEntryCount() ? nullptr : &entries_[static_cast<size_t>(i - 1)].record;
}

void QARZVNUIRep::UserActivates() {
  // Without a father no notification is even made.
  if (QARCommand* father = GetFather()) SendNotification(this, father, new QARZVNUIRepActivateNotification);
}

// The list is a copy: labels destroyed later remain in it as dangling pointers.
std::vector<QARZVNUIRep*> QARZVNUIRep::GetLiveLabels() { return LiveLabels(); }
