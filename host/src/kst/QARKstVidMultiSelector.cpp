// The multi-selector field: its list of objects, its pop-up list with the remove and replace
// buttons, and the multi-table mode, in which an associated generic table shows the list with
// further columns.
#include <algorithm>
#include <string>

#include "KstEvents.h"
#include "qar/kstselectors.h"

// Shows a list of objects as one-object selectors, items_, and counts in shown_ how many entries
// hold each object. Adding, replacing and removing an entry update both and then report the change
// through ObjectEntered and ObjectLeft, which handle the highlighting in the editor. User actions
// check permission, record their result in the fields and raise their event last, so a handler can
// read what happened. The table behind the multi-table methods is a separate widget, filled from
// the list by RefreshMainSelectorInMultiTable.
QAR_IMPLEMENT_CLASS(QARKstVidMultiSelector, QARKstVidSelectorBase, TypeOfClass_Implementation, "QARNull", "QARHost")

QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARVidClickOnMultiSelectorEditor)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstVidMultiSelectorOpenList)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstVidMultiSelectorCloseList)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstClickOnMultiSelectorRemoveButton)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstClickOnMultiSelectorReplaceButton)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstVidClickOnMultiSelectorLabelInMultiTable)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstVidClickOnMultiSelectorButtonInMultiTable)
QAR_KST_DEFINE_EVENT(QARKstVidMultiSelector, QARKstVidMultiSelectorRemoveRowInMultiTable)

namespace {

QARUnicodeString DisplayNameOf(QARBaseUnknown* object) {
  QARISpecObject_var spec(object);
  return spec ? spec->GetDisplayName() : QARUnicodeString();
}

}  // namespace

QARKstVidMultiSelector::QARKstVidMultiSelector() { Init(); }

QARKstVidMultiSelector::QARKstVidMultiSelector(QARCommand* father, const QARString& name)
    : QARKstVidSelectorBase(father, name) {
  Init();
}

void QARKstVidMultiSelector::Init() { table_ = new QARKstVidGenericTable(this, "MultiTable"); }

QARKstVidMultiSelector::~QARKstVidMultiSelector() {
  EmptyListObjectWithoutAutomaticClose();
  table_->Release();
}

// ---------------------------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------------------------
void QARKstVidMultiSelector::SetObjectList(const QARListValQARBaseUnknown_var& objects) {
  EmptyListObjectWithoutAutomaticClose();
  for (int i = 1; i <= objects.Size(); ++i) AddObjectToMultiSelector(objects[i]);
}

QARListValQARBaseUnknown_var QARKstVidMultiSelector::GetObjectList() const {
  QARListValQARBaseUnknown_var objects;
  // Empty items are appended too, so an index here is the position that the click methods use;
  // GetDesignatedObjects leaves them out. Items A, null, B give three entries here and two there.
  for (const QARKstVidSelector* item : items_) objects.Append(item->GetFeatureInSelector());
  return objects;
}

void QARKstVidMultiSelector::AddObjectToMultiSelector(QARBaseUnknown* object) {
  auto* item = new QARKstVidSelector(this, QARString("Item" + std::to_string(items_.size() + 1)));
  item->SetFlagLabel(GetFlagLabel());
  item->SetIndicatorVisibility(GetIndicatorVisibility());
  // The list highlights its entries itself, not each item on its own.
  item->SetAutomaticAddInHSO(0);
  // A row is acted on through its list (its removal, replacement and table clicks), not as an
  // editor of its own.
  item->SetEnableFlag(0);
  // Must follow SetAutomaticAddInHSO(0), because AddElement reports the object as entered and the
  // item would otherwise highlight it itself.
  item->AddElement(object);
  items_.push_back(item);
  ++shown_[object];
  ObjectEntered(object);
}

// Answers the zero-based index of the first item that holds object, or -1. With the list A, B, A,
// a search for A gives 0, so removal and replacement by object touch the first occurrence.
int QARKstVidMultiSelector::ItemOf(QARBaseUnknown* object) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->GetFeatureInSelector() == object) return static_cast<int>(i);
  return -1;
}

void QARKstVidMultiSelector::RemoveItem(size_t position) {
  // Keeps a reference to the object past the item's Release, since the last two calls still need
  // the pointer.
  const QARBaseUnknown_var left = items_[position]->GetFeatureInSelector();
  items_[position]->Release();
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
  // The count must drop before ObjectLeft runs: that method asks StillDesignates and keeps the
  // highlighting while the object is still counted.
  Unshown(left.get());
  ObjectLeft(left.get());
}

bool QARKstVidMultiSelector::RemoveObjectFromMultiSelector(QARBaseUnknown* object) {
  const int position = ItemOf(object);
  if (position < 0) return false;
  RemoveItem(static_cast<size_t>(position));
  return true;
}

// The item keeps its place and takes the new object. Both counts are settled before the two
// reports, so replacing an object by itself goes from 1 to 0 and back to 1, and ObjectLeft finds
// it still shown and leaves its highlighting in place.
bool QARKstVidMultiSelector::ReplaceObjectBy(QARBaseUnknown* object, QARBaseUnknown* replacement) {
  const int position = ItemOf(object);
  if (position < 0) return false;
  items_[static_cast<size_t>(position)]->AddElement(replacement);
  Unshown(object);
  ++shown_[replacement];
  ObjectLeft(object);
  ObjectEntered(replacement);
  return true;
}

void QARKstVidMultiSelector::Unshown(const QARBaseUnknown* object) {
  // An entry is erased at zero because StillDesignates tests for presence, not for the number. An
  // object shown twice goes from 2 to 1 and stays; an object without a count is ignored.
  if (auto it = shown_.find(object); it != shown_.end() && --it->second == 0) shown_.erase(it);
}

bool QARKstVidMultiSelector::StillDesignates(const QARBaseUnknown* object) const { return shown_.contains(object); }

// Also marks the pop-up as closed, without raising the event that CloseList raises.
void QARKstVidMultiSelector::EmptyListObject() {
  EmptyListObjectWithoutAutomaticClose();
  popUpVisible_ = false;
}

void QARKstVidMultiSelector::EmptyListObjectWithoutAutomaticClose() {
  while (!items_.empty()) RemoveItem(items_.size() - 1);
}

QARListValQARBaseUnknown_var QARKstVidMultiSelector::GetDesignatedObjects() const {
  QARListValQARBaseUnknown_var objects;
  for (const QARKstVidSelector* item : items_)
    if (item->GetFeatureInSelector()) objects.Append(item->GetFeatureInSelector());
  return objects;
}

void QARKstVidMultiSelector::SetIndicatorVisibility(int visible) {
  QARKstVidSelectorBase::SetIndicatorVisibility(visible);
  for (QARKstVidSelector* item : items_) item->SetIndicatorVisibility(visible);
}

bool QARKstVidMultiSelector::SetIndicatorAnchorPoint(QARBaseUnknown* object, const QARMathPoint& point) {
  const int position = ItemOf(object);
  if (position < 0) return false;
  items_[static_cast<size_t>(position)]->SetIndicatorAnchorPoint(point);
  return true;
}

QARListPtr<QARVidWidget> QARKstVidMultiSelector::GetItemList() const {
  QARListPtr<QARVidWidget> items;
  // The list keeps ownership: RemoveItem releases the item, so a pointer taken from here should
  // not be used after its entry is removed.
  for (QARKstVidSelector* item : items_) items.Append(item);
  return items;
}

// Reports the objects of the last removal by the user, from the remove button or from a table row.
// It appends to both lists without emptying them, and an object without a name still adds an empty
// string, so the lists grow in step.
void QARKstVidMultiSelector::GetListOfDeletedObjectInMultiTable(QARListValQARBaseUnknown_var& objects,
                                                                QARListValQARUnicodeString& names) const {
  for (int i = 1; i <= deleted_.Size(); ++i) {
    objects.Append(deleted_[i]);
    names.Append(DisplayNameOf(deleted_[i]));
  }
}

// ---------------------------------------------------------------------------------------------
// The multi-table
// ---------------------------------------------------------------------------------------------
void QARKstVidMultiSelector::SetAssociatedGenericTable(QARKstVidGenericTable* table) {
  associatedTable_ = table ? QARBaseUnknown_WR(table) : QARBaseUnknown_WR();
}

QARKstVidGenericTable* QARKstVidMultiSelector::GetAssociatedGenericTable() const {
  return static_cast<QARKstVidGenericTable*>(associatedTable_.Get());
}

QARVidWidget* QARKstVidMultiSelector::AddSelectorInColumn(const QARString& property) {
  return table_->AddSelectorInColumn(property);
}

QARVidWidget* QARKstVidMultiSelector::AddButtonInColumn(const QARString& property) {
  return table_->AddButtonInColumn(property);
}

QARVidWidget* QARKstVidMultiSelector::AddParameterInColumn(const QARString& property) {
  return table_->AddParameterInColumn(property);
}

int QARKstVidMultiSelector::GetNumberOfRowsInMultiTable() const { return table_->GetNumberOfRows(); }

QARVidWidget* QARKstVidMultiSelector::GetItemAtRowWithPropertyInMultiTable(int row, const QARString& property) const {
  return table_->GetItemAtRowWithProperty(row, property);
}

QARVidWidget* QARKstVidMultiSelector::GetCurrentItemInMultiTable() const { return table_->GetCurrentItem(); }

void QARKstVidMultiSelector::SetCurrentItemInMultiTable(QARVidWidget* item) { table_->SetCurrentItem(item); }

bool QARKstVidMultiSelector::GetPropertyAndRowOfItemInMultiTable(QARVidWidget* item, QARString& property,
                                                                 int& row) const {
  return table_->GetPropertyAndRowOfItem(item, property, row);
}

QARListPtr<QARVidWidget> QARKstVidMultiSelector::GetListOfItemForPropertyInMultiTable(const QARString& property) const {
  return table_->GetListOfItemForProperty(property);
}

void QARKstVidMultiSelector::DeleteAllRowsOfMultiTable() { table_->DeleteAllRows(); }

// Takes a zero-based position, unlike the row given to RemoveRowByUser, and leaves deleted_ alone.
void QARKstVidMultiSelector::RemoveRowInMultiTable(int position) { table_->RemoveRow(position); }

void QARKstVidMultiSelector::ResetFocusInMultiTable() { table_->ResetFocus(); }

void QARKstVidMultiSelector::SetFocusOnRowInMultiTable(int row) { table_->SetFocusOnRow(row); }

int QARKstVidMultiSelector::GetDeletedRowInMultiTable() const { return table_->GetDeletedRow(); }

QARListValQARBaseUnknown_var QARKstVidMultiSelector::GetListOfDeletedItemContentInMultiTable() const {
  return table_->GetListOfDeletedItemContent();
}

// Copies the objects of the first n items into the first selector column and then stops, leaving
// other selector columns alone. Rows beyond the list are skipped: with n = 5 and three items, rows
// 1 to 3 are filled at most.
void QARKstVidMultiSelector::RefreshMainSelectorInMultiTable(int n) {
  for (int column = 1; column <= table_->GetNumberOfColumns(); ++column) {
    if (table_->GetColumnKind(column) != QARKstVidGenericTable::SelectorColumn) continue;
    const QARString property = table_->GetColumnProperty(column);
    for (int row = 1; row <= n && static_cast<size_t>(row) <= items_.size(); ++row)
      if (auto* cell = dynamic_cast<QARKstVidSelector*>(table_->GetItemAtRowWithProperty(row, property)))
        cell->AddElement(items_[static_cast<size_t>(row - 1)]->GetFeatureInSelector());
    return;
  }
}

// ---------------------------------------------------------------------------------------------
// The user's actions
// ---------------------------------------------------------------------------------------------
bool QARKstVidMultiSelector::Raise(QARSYPEvent* event) {
  if (!IsUserActionAllowed()) return false;
  DispatchNew(event);
  return true;
}

bool QARKstVidMultiSelector::ClickEditor() { return Raise(QARVidClickOnMultiSelectorEditor()); }

bool QARKstVidMultiSelector::OpenList() {
  // Tested before the flag changes, although Raise tests it again, so a refused call leaves
  // popUpVisible_ untouched.
  if (!IsUserActionAllowed()) return false;
  popUpVisible_ = true;
  return Raise(QARKstVidMultiSelectorOpenList());
}

bool QARKstVidMultiSelector::CloseList() {
  if (!IsUserActionAllowed()) return false;
  popUpVisible_ = false;
  return Raise(QARKstVidMultiSelectorCloseList());
}

bool QARKstVidMultiSelector::IsPosition(int position) const {
  // Positions count from 1. The lower bound matters for 0, which would pass the size test and then
  // index items_ at -1.
  return position >= 1 && static_cast<size_t>(position) <= items_.size();
}

bool QARKstVidMultiSelector::ClickRemoveButton(const QARRawCollint& positions) {
  if (!IsUserActionAllowed()) return false;
  // The positions are turned into items before anything is removed, because a removal shifts the
  // later entries. With A, B, C and positions 1 and 2, removing by number would take A and then C.
  // Positions outside the list are ignored, and if none remain the previous deleted_ is kept.
  std::vector<QARKstVidSelector*> removed;
  // An entry given twice leaves the list once.
  for (int i = 1; i <= positions.Size(); ++i)
    if (IsPosition(positions[i]))
      if (QARKstVidSelector* item = items_[static_cast<size_t>(positions[i] - 1)];
          std::find(removed.begin(), removed.end(), item) == removed.end())
        removed.push_back(item);
  if (removed.empty()) return false;
  deleted_.RemoveAll();
  // Copied before the removal, which releases the items. The order is that of the given positions,
  // so for 3 and 1 toRemove_ becomes the object of the third entry.
  for (QARKstVidSelector* item : removed) deleted_.Append(item->GetFeatureInSelector());
  toRemove_ = deleted_[1];
  // The index is looked up anew for each item, as earlier removals may have moved it; the items
  // are distinct, so the search finds each one.
  for (QARKstVidSelector* item : removed)
    RemoveItem(static_cast<size_t>(std::find(items_.begin(), items_.end(), item) - items_.begin()));
  return Raise(QARKstClickOnMultiSelectorRemoveButton());
}

bool QARKstVidMultiSelector::ClickReplaceButton(int position) {
  if (!IsUserActionAllowed() || !IsPosition(position)) return false;
  toReplace_ = items_[static_cast<size_t>(position - 1)]->GetFeatureInSelector();
  return Raise(QARKstClickOnMultiSelectorReplaceButton());
}

bool QARKstVidMultiSelector::ClickLabelInMultiTable(int row, const QARString& property) {
  QARVidWidget* cell = table_->GetItemAtRowWithProperty(row, property);
  if (!IsUserActionAllowed() || !cell) return false;
  // The clicked cell becomes current before the event, so a handler can find it with
  // GetCurrentItemInMultiTable.
  table_->SetCurrentItem(cell);
  return Raise(QARKstVidClickOnMultiSelectorLabelInMultiTable());
}

bool QARKstVidMultiSelector::ClickButtonInMultiTable(int row, const QARString& property) {
  QARVidWidget* cell = table_->GetItemAtRowWithProperty(row, property);
  if (!IsUserActionAllowed() || !cell) return false;
  table_->SetCurrentItem(cell);
  return Raise(QARKstVidClickOnMultiSelectorButtonInMultiTable());
}

bool QARKstVidMultiSelector::RemoveRowByUser(int row) {
  if (!IsUserActionAllowed() || row < 1 || row > table_->GetNumberOfRows()) return false;
  // Rows count from 1 for the user but from 0 in RemoveRow: row 3 is passed as 2.
  table_->RemoveRow(row - 1);
  // Read after the removal, so that GetListOfDeletedObjectInMultiTable reports this row's content.
  deleted_ = table_->GetListOfDeletedItemContent();
  return Raise(QARKstVidMultiSelectorRemoveRowInMultiTable());
}
