// List models, boxed texts, data blocks and their factory, and the list view with its row
// elements, selection and row handlers.
#include "qar/vidmodels.h"

#include <algorithm>

// Holds list rows as counted references, addresses them by index, and lets a list view turn user
// actions on rows into events and handler calls. A factory copies its property definitions and
// handlers into each data block it makes. When such a block is a row of the model,
// ActivateRowHandler finds the handler in it by name and calls it with the row's widget as sender.
// Row widgets are made on demand and matched to model rows by position alone.
QAR_IMPLEMENT_CLASS(QARVidMdlStandardList, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARSYPDataBlock, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARSYPDataBlockFactory, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidMdlSelectionChangedEventArgs, QARSYPEventArgs, TypeOfClass_Implementation, "QARNull",
                    "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlAbstractItemsView, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlListView, QARVidCtlAbstractItemsView, TypeOfClass_Implementation, "QARNull", "QARHost")

// ---------------------------------------------------------------------------------------------
// QARVidMdlStandardList
// ---------------------------------------------------------------------------------------------
QARVidMdlStandardList::~QARVidMdlStandardList() { Reset(); }

// Null is ignored, so no row is ever null. The list takes a reference of its own and leaves the
// caller's alone.
void QARVidMdlStandardList::Append(QARBaseUnknown* element) {
  if (!element) return;
  element->AddRef();
  rows_.push_back(element);
}

// Only counts the calls: the row count and elements are read from rows_ at each query, so there is
// nothing to refresh.
void QARVidMdlStandardList::Update(const QARVidMdlIndex&) { ++updates_; }

// Gives back one reference per row, so an element appended twice is released twice, matching
// Append.
void QARVidMdlStandardList::Reset() {
  for (QARBaseUnknown* element : rows_) element->Release();
  rows_.clear();
}

// Row -1 with this model is the mark by which GetRowNumber knows the root.
QARVidMdlIndex QARVidMdlStandardList::GetRoot(int) const { return QARVidMdlIndex(-1, -1, this); }

// The list is flat: only the root has rows. A parent with row 0 or above, or one of another model,
// has 0.
int QARVidMdlStandardList::GetRowNumber(const QARVidMdlIndex& parent) const {
  return parent.GetModel() == this && parent.GetRow() < 0 ? static_cast<int>(rows_.size()) : 0;
}

QARVidMdlIndex QARVidMdlStandardList::CreateIndex(int row, int column, const QARVidMdlIndex& parent) const {
  // Out of range, the index keeps its row and column but carries no model. With 3 rows under the
  // root, row 2 gets this model and row 3 gets none; under any other parent the count is 0, so
  // every row is refused.
  if (row < 0 || column < 0 || row >= GetRowNumber(parent)) return QARVidMdlIndex(row, column, nullptr);
  return QARVidMdlIndex(row, column, this);
}

QARBaseUnknown* QARVidMdlStandardList::GetElement(const QARVidMdlIndex& index) const {
  // An index may have been made before a Reset, so its row is checked against the present size
  // too. The pointer returned carries no added reference.
  if (!index.IsValid() || index.GetModel() != this || index.GetRow() >= static_cast<int>(rows_.size())) return nullptr;
  return rows_[index.GetRow()];
}

// ---------------------------------------------------------------------------------------------
// Data blocks
// ---------------------------------------------------------------------------------------------
namespace {
void ReleaseHandlers(std::vector<std::pair<QARString, QARSYPEventHandlerBase*>>& handlers) {
  for (auto& [name, handler] : handlers) handler->Release();
  handlers.clear();
}
}  // namespace

QARSYPDataBlock::~QARSYPDataBlock() { ReleaseHandlers(handlers_); }

// Only the end that brings the count to 0 can commit, and only its own notify counts. From 2 open,
// the first end lowers the count to 1 and the second adds one to committed_ if notify is nonzero.
// An end with none open is ignored.
void QARSYPDataBlock::EndUpdateTransaction(int notify) {
  if (openTransactions_ == 0) return;
  if (--openTransactions_ == 0 && notify) ++committed_;
}

// A null value passes without the kind check. False means either an unknown name or a value of the
// wrong kind, and in both cases nothing has changed.
bool QARSYPDataBlock::SetProperty(const QARString& name, const QARBaseUnknown_var& value) {
  for (Property& property : properties_) {
    if (!(property.name == name)) continue;
    if (value && !value->IsAKindOf(property.typeName)) return false;
    property.value = value;
    return true;
  }
  return false;
}

// Null stands both for an unknown name and for a property that holds no value.
QARBaseUnknown* QARSYPDataBlock::GetProperty(const QARString& name) const {
  for (const Property& property : properties_)
    if (property.name == name) return property.value.get();
  return nullptr;
}

// The first handler of that name wins, and no reference is added: a caller that needs it beyond
// the block's life must hold it, as ActivateRowHandler does.
QARSYPEventHandlerBase* QARSYPDataBlock::GetEventHandler(const QARString& name) const {
  for (const auto& [handlerName, handler] : handlers_)
    if (handlerName == name) return handler;
  return nullptr;
}

QARSYPEvent* QARSYPDataBlock::EventOfHandler(const QARString& handlerName) {
  return QARSYPEventFactory::Get().NewEvent(handlerName, QARSYPPropagationDirect, QARSYPEventArgs::MetaObject(),
                                            MetaObject());
}

QARSYPDataBlockFactory::~QARSYPDataBlockFactory() { ReleaseHandlers(handlers_); }

// Only the name, the type name and the default value are kept; the other arguments are ignored.
void QARSYPDataBlockFactory::AddProperty(const QARString& name, const QARString& typeName, int, const QARString&,
                                         const QARBaseUnknown_var& defaultValue, int, int, const QARString&) {
  properties_.push_back({name, typeName, defaultValue});
}

void QARSYPDataBlockFactory::AddEventHandler(const QARString& name, QARSYPEventHandlerBase* handler) {
  if (!QAR_VID_CHECK(handler, "i_pHandler")) return;
  handler->AddRef();
  handlers_.emplace_back(name, handler);
}

QARSYPDataBlock* QARSYPDataBlockFactory::CreateDataBlock() const {
  auto* block = new QARSYPDataBlock();
  for (const PropertyDefinition& definition : properties_)
    block->properties_.push_back({definition.name, definition.typeName, definition.defaultValue});
  for (const auto& [name, handler] : handlers_) {
    // The block shares the factory's handler objects and takes a reference on each, which its
    // destructor gives back. Block and factory can therefore go in either order.
    handler->AddRef();
    block->handlers_.emplace_back(name, handler);
  }
  return block;
}

// ---------------------------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------------------------
QARSYPEvent* QARVidCtlAbstractItemsView::SelectionChanged() {
  // The event is made at the first call and the same one is returned afterwards, so senders and
  // listeners meet on one object.
  static QARSYPEvent* event = QARSYPEventFactory::Get().NewEvent(
      "SelectionChanged", QARSYPPropagationDirect, QARVidMdlSelectionChangedEventArgs::MetaObject(), MetaObject());
  return event;
}

int QARVidCtlListView::GetRowCount() const {
  const QARVidMdlStandardList* model = GetSourceModel();
  return model ? model->GetRowNumber(model->GetRoot()) : 0;
}

QARVidWidget* QARVidCtlListView::GetRowElement(int row) {
  if (row < 0 || row >= GetRowCount()) return nullptr;
  // Fills the list up to the asked row, since position is what ties an element to its row: asking
  // for row 4 when there are none makes five.
  while (static_cast<int>(rowElements_.size()) <= row) {
    auto* element = new QARVidWidget(this, "RowElement");
    AdoptChild(element);
    rowElements_.push_back(element);
  }
  return rowElements_[row];
}

// The element's position is its row. Elements stay when the model shrinks, and CreateIndex then
// gives one past the end an index without a model.
QARVidMdlIndex QARVidCtlListView::RetrieveIndexFromViewElement(const QARBaseUnknown* sender) const {
  const QARVidMdlStandardList* model = GetSourceModel();
  auto it = std::find(rowElements_.begin(), rowElements_.end(), sender);
  if (!model || !sender || it == rowElements_.end()) return QARVidMdlIndex();
  return model->CreateIndex(static_cast<int>(it - rowElements_.begin()), 0, model->GetRoot());
}

// Rows out of range are dropped and repeated ones stay repeated. The event goes out even with
// nothing selected or no model, and the answer is still true; false means only that user action is
// not allowed.
bool QARVidCtlListView::SelectRows(const std::vector<int>& rows) {
  if (!IsUserActionAllowed()) return false;
  const QARVidMdlStandardList* model = GetSourceModel();
  std::vector<QARVidMdlIndex> selected;
  if (model)
    for (int row : rows)
      if (QARVidMdlIndex index = model->CreateIndex(row, 0, model->GetRoot()); index.IsValid())
        selected.push_back(index);
  auto* args = new QARVidMdlSelectionChangedEventArgs(SelectionChanged(), std::move(selected));
  Dispatch(args);
  args->Release();
  return true;
}

bool QARVidCtlListView::ActivateRowHandler(int row, const QARString& handlerName) {
  if (!IsUserActionAllowed()) return false;
  const QARVidMdlStandardList* model = GetSourceModel();
  QARVidWidget* element = GetRowElement(row);
  if (!model || !element) return false;
  // A row whose element is not a data block gives null here and ends in false, like an unknown
  // handler name.
  auto* block = dynamic_cast<QARSYPDataBlock*>(model->GetElement(model->CreateIndex(row, 0, model->GetRoot())));
  QARSYPEventHandlerBase* handler = block ? block->GetEventHandler(handlerName) : nullptr;
  if (!handler) return false;
  // The block and handler are held: the handler may rebuild the model (and so release the block).
  QARHandle<QARSYPDataBlock> heldBlock(block);
  QARHandle<QARSYPEventHandlerBase> heldHandler(handler);
  auto* args = new QARSYPEventArgs(QARSYPDataBlock::EventOfHandler(handlerName));
  handler->HandleEvent(element, args);
  args->Release();
  return true;
}
