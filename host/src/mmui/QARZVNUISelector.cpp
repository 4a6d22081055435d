// Selection fields of the shape-design panels: the 3D label each one puts on the element it names,
// and the elements of the selector lists.
#include <algorithm>
#include <string>
#include <vector>

#include "qar/features/spec.h"
#include "qar/guimenus.h"
#include "qar/zvnselector.h"

QAR_IMPLEMENT_CLASS(QARZVNUISelector, QARDlgFrame, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUISelectorMulti, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUISelectorList, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIMultiList, QARZVNUISelector, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIRemoveNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIReplaceNotification, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIPushBagButtonNotification, QARNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARZVNUIPushCloseButtonNotification, QARNotification, TypeOfClass_Implementation, "QARNull",
                    "QARHost")

namespace {

// The line of an entry in the list panel: its name.
QARUnicodeString LineOf(const QARISpecObject_var& feature) {
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  return spec ? spec->GetName() : QARUnicodeString("");
}

}  // namespace

QARZVNUISelector::QARZVNUISelector(QARDialog* parent, const char* name, QARDlgStyle style)
    : QARDlgFrame(parent, name, style) {}

QARZVNUISelector::~QARZVNUISelector() = default;

QARDlgSelectorList* QARZVNUISelector::GetEditor() const {
  if (!editor_)
    editor_ = new QARDlgSelectorList(const_cast<QARZVNUISelector*>(this), (std::string(GetName()) + "Editor").c_str());
  return editor_;
}

QARDlgLabel* QARZVNUISelector::GetLabel() const {
  if (!label_) {
    label_ = new QARDlgLabel(const_cast<QARZVNUISelector*>(this), (std::string(GetName()) + "Label").c_str());
    label_->SetTitle(QARUnicodeString(GetName()));
  }
  return label_;
}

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

bool QARZVNUISelector::ChooseRemoveItem() {
  if (!IsUserActionAllowed()) return false;
  const bool offered =
      std::any_of(menu_.begin(), menu_.end(), [](const auto& entry) { return entry.first == "QARZVNRemoveMenu"; });
  if (!offered) return false;
  Notify(new QARZVNUISelectorRemoveNotification);
  return true;
}

QARZVNUISelectorMulti::QARZVNUISelectorMulti(QARDialog* parent, const char* name, QARDlgStyle style)
    : QARZVNUISelector(parent, name, style),
      inner_(new QARDlgSelectorList(this, (std::string(name) + "List").c_str())) {
  // The list panel is closed until the bag button opens it: nothing can be chosen in it then.
  inner_->SetSensitivity(QARDlgDisable);
}
QARZVNUISelectorMulti::~QARZVNUISelectorMulti() = default;

bool QARZVNUISelectorMulti::IsListPanelOpen() const { return inner_->GetSensitivity() == QARDlgEnable; }

void QARZVNUISelectorMulti::RemoveFeature(const QARISpecObject_var& feature) {
  QARSpecObject* wanted = QARSpecObject::From(feature.get());
  for (auto it = features_.begin(); it != features_.end(); ++it)
    if (it->get() == feature.get() || (wanted && QARSpecObject::From(it->get()) == wanted)) {
      features_.erase(it);
      // The lines follow the entries; the selection of lines that moved would name others.
      inner_->ClearLine();
      for (const QARISpecObject_var& kept : features_) inner_->SetLine(LineOf(kept));
      return;
    }
}

void QARZVNUISelectorMulti::RemoveAllFeatures() {
  features_.clear();
  inner_->ClearLine();
}

void QARZVNUISelectorMulti::AddFeature(const QARISpecObject_var& feature, const QARUnicodeString&) {
  if (!feature) return;
  features_.push_back(feature);
  inner_->SetLine(LineOf(feature));
}

QARListValQARISpecObject_var QARZVNUISelectorMulti::GetSelectedFeatures() const {
  std::vector<int> lines(static_cast<size_t>(inner_->GetSelectCount()));
  const int count = inner_->GetSelect(lines.data(), static_cast<int>(lines.size()));
  QARListValQARISpecObject_var selected;
  for (int i = 0; i < count; ++i)
    if (QARISpecObject_var feature = GetFeature(lines[static_cast<size_t>(i)] + 1)) selected.Append(feature);
  return selected;
}

bool QARZVNUISelectorMulti::PushBag() {
  if (!IsUserActionAllowed() || IsListPanelOpen() || bagSensitivity_ != QARDlgEnable) return false;
  inner_->SetSensitivity(QARDlgEnable);
  Notify(new QARZVNUIPushBagButtonNotification);
  return true;
}

bool QARZVNUISelectorMulti::PushClose() {
  if (!IsUserActionAllowed() || !IsListPanelOpen()) return false;
  inner_->ClearSelect();
  inner_->SetSensitivity(QARDlgDisable);
  Notify(new QARZVNUIPushCloseButtonNotification);
  return true;
}

bool QARZVNUISelectorMulti::RemoveSelected() {
  if (!IsUserActionAllowed() || !IsListPanelOpen()) return false;
  Notify(new QARZVNUIRemoveNotification(GetSelectedFeatures()));
  return true;
}

bool QARZVNUISelectorMulti::ReplaceSelected() {
  if (!IsUserActionAllowed() || !IsListPanelOpen()) return false;
  Notify(new QARZVNUIReplaceNotification(GetSelectedFeatures()));
  return true;
}

QARISpecObject_var QARZVNUISelectorMulti::GetFeature(int position) const {
  return position >= 1 && position <= GetFeatureCount() ? features_[static_cast<size_t>(position - 1)] : nullptr;
}

QARZVNUISelectorList::QARZVNUISelectorList(QARDialog* parent, const char* name, int type, QARDlgStyle style)
    : QARZVNUISelector(parent, name, style), type_(type) {
  GetEditor();
}

void QARZVNUISelectorList::AddElement(QARBaseUnknown* element, const QARUnicodeString& text1, const QARUnicodeString&) {
  if (!element || Locate(element)) return;
  elements_.emplace_back(element);
  positions_.emplace(KeyOf(element), GetElementCount());
  QARUnicodeString line = text1;
  if (line.str().empty())
    if (QARSpecObject* spec = QARSpecObject::From(element)) line = spec->GetName();
  GetEditor()->SetLine(line);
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
  GetEditor()->ClearLine();
}

QARZVNUIMultiList::QARZVNUIMultiList(QARDialog* parent, const char* name, QARDlgStyle style, QARDlgStyle listStyle)
    : QARZVNUISelector(parent, name, style),
      list_(new QARDlgMultiList(this, (std::string(name) + "List").c_str(), listStyle)) {}
