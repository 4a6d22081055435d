// Selection fields of the shape-design panels: the 3D label each one puts on the element it names,
// and the elements of the selector lists.
#include <algorithm>

#include "qar/features/spec.h"
#include "qar/zvnselector.h"

QAR_IMPLEMENT_CLASS(QARZVNUISelector, QARDlgFrame, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUISelectorMulti, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUISelectorList, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIMultiList, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")

QARZVNUISelector::QARZVNUISelector(QARDialog* parent, const char* name, QARDlgStyle style)
    : QARDlgFrame(parent, name, style) {}

QARZVNUISelector::~QARZVNUISelector() = default;

void QARZVNUISelector::Set3DLabel(QARBaseUnknown* element, int mode) {
  labelElement_ = element;
  labelMode_ = element ? mode : 0;
}

void QARZVNUISelector::Remove3DLabel() {
  labelElement_ = nullptr;
  labelMode_ = 0;
}

bool QARZVNUISelector::Click() {
  if (!IsUserActionAllowed()) return false;
  Notify(new QARDlgListClickNotification);
  return true;
}

void QARZVNUISelectorMulti::RemoveFeature(const QARISpecObject_var& feature) {
  QARSpecObject* wanted = QARSpecObject::From(feature.get());
  for (auto it = features_.begin(); it != features_.end(); ++it)
    if (it->get() == feature.get() || (wanted && QARSpecObject::From(it->get()) == wanted)) {
      features_.erase(it);
      return;
    }
}

void QARZVNUISelectorMulti::AddFeature(const QARISpecObject_var& feature, const QARUnicodeString&) {
  if (feature) features_.push_back(feature);
}

QARISpecObject_var QARZVNUISelectorMulti::GetFeature(int position) const {
  return position >= 1 && position <= GetFeatureCount() ? features_[static_cast<size_t>(position - 1)] : nullptr;
}

QARZVNUISelectorList::QARZVNUISelectorList(QARDialog* parent, const char* name, int type, QARDlgStyle style)
    : QARZVNUISelector(parent, name, style),
      editor_(new QARDlgSelectorList(this, (std::string(name) + "Editor").c_str())),
      type_(type) {}

void QARZVNUISelectorList::AddElement(QARBaseUnknown* element, const QARUnicodeString& text1, const QARUnicodeString&) {
  if (!element || Locate(element)) return;
  elements_.emplace_back(element);
  positions_.emplace(KeyOf(element), GetElementCount());
  QARUnicodeString line = text1;
  if (line.str().empty())
    if (QARSpecObject* spec = QARSpecObject::From(element)) line = spec->GetName();
  editor_->SetLine(line);
}

QARBaseUnknown* QARZVNUISelectorList::GetElement(int position) const {
  return position >= 1 && position <= GetElementCount() ? elements_[position - 1].get() : nullptr;
}

const void* QARZVNUISelectorList::KeyOf(QARBaseUnknown* element) {
  if (QARSpecObject* spec = QARSpecObject::From(element)) return spec;
  return element;
}

int QARZVNUISelectorList::Locate(QARBaseUnknown* element) const {
  if (!element) return 0;
  const auto found = positions_.find(KeyOf(element));
  return found == positions_.end() ? 0 : found->second;
}

void QARZVNUISelectorList::RemoveAll() {
  elements_.clear();
  positions_.clear();
  editor_->ClearLine();
}

QARZVNUIMultiList::QARZVNUIMultiList(QARDialog* parent, const char* name, QARDlgStyle style)
    : QARZVNUISelector(parent, name, style), list_(new QARDlgMultiList(this, (std::string(name) + "List").c_str())) {}
