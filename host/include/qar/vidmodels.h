// Item views of the widget toolkit: a flat list model of elements (data blocks, usually), the
// indexes that address its rows, the data blocks a factory makes with named properties and event
// handlers, the list view that shows a model row by row, and the arguments of its selection event.
#pragma once

#include <vector>

#include "qar/sypevents.h"
#include "qar/sypintrospection.h"
#include "qar/widgets.h"

class QARVidMdlStandardList;

// A place in a model: row and column under the root. The root index has row and column -1; an
// index is valid when its row and column are not negative and it belongs to a model.
class QARVidMdlIndex {
 public:
  QARVidMdlIndex() = default;
  QARVidMdlIndex(int row, int column, const QARVidMdlStandardList* model) : row_(row), column_(column), model_(model) {}
  int GetRow() const { return row_; }
  int GetColumn() const { return column_; }
  const QARVidMdlStandardList* GetModel() const { return model_; }
  bool IsValid() const { return row_ >= 0 && column_ >= 0 && model_ != nullptr; }
  friend bool operator==(const QARVidMdlIndex&, const QARVidMdlIndex&) = default;

 private:
  int row_ = -1;
  int column_ = -1;
  const QARVidMdlStandardList* model_ = nullptr;
};

// A flat list of elements, one per row (one reference each).
class QARVidMdlStandardList : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARVidMdlStandardList)
 public:
  QARVidMdlStandardList() = default;
  ~QARVidMdlStandardList() override;

  // Appends element as the last row (null is ignored).
  void Append(QARBaseUnknown* element);
  // Tells the views that the rows from index on (the root: all of them) changed; counted.
  void Update(const QARVidMdlIndex& from);
  int GetUpdateCount() const { return updates_; }
  // Removes every row.
  void Reset();

  QARVidMdlIndex GetRoot(int column = 0) const;
  // Rows under parent: all of them under the root, none under a row.
  int GetRowNumber(const QARVidMdlIndex& parent) const;
  // The index of row, column under parent; an index of no model when the row is out of range.
  QARVidMdlIndex CreateIndex(int row, int column, const QARVidMdlIndex& parent) const;
  // The element of a valid index of this model (no reference added), else null.
  QARBaseUnknown* GetElement(const QARVidMdlIndex& index) const;

 private:
  std::vector<QARBaseUnknown*> rows_;
  int updates_ = 0;
};

// A row of data: named properties, each with a type and a value, and named event handlers that a
// view of the row calls (a row's button, for instance). Changes are grouped in update transactions.
class QARSYPDataBlock : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSYPDataBlock)
 public:
  ~QARSYPDataBlock() override;

  void BeginUpdateTransaction() { ++openTransactions_; }
  // Closes the innermost transaction; with notify set, a closed outermost transaction is counted.
  void EndUpdateTransaction(int notify);
  int GetCommittedTransactionCount() const { return committed_; }

  // Sets a property the block has to value, which must be of its type (or null): false otherwise.
  bool SetProperty(const QARString& name, const QARBaseUnknown_var& value);
  // The value of a property (no reference added), null when the block has no such property.
  QARBaseUnknown* GetProperty(const QARString& name) const;
  // The handler of that name, or null.
  QARSYPEventHandlerBase* GetEventHandler(const QARString& name) const;
  // The event a view dispatches when it calls the handler of that name (made on first use).
  static QARSYPEvent* EventOfHandler(const QARString& handlerName);

 private:
  friend class QARSYPDataBlockFactory;
  QARSYPDataBlock() = default;
  struct Property {
    QARString name;
    QARString typeName;
    QARBaseUnknown_var value;
  };
  std::vector<Property> properties_;
  std::vector<std::pair<QARString, QARSYPEventHandlerBase*>> handlers_;  // one reference each
  int openTransactions_ = 0;
  int committed_ = 0;
};

// Makes data blocks that all have the properties and handlers given to the factory.
class QARSYPDataBlockFactory : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARSYPDataBlockFactory)
 public:
  QARSYPDataBlockFactory() = default;
  ~QARSYPDataBlockFactory() override;

  // A property of the blocks to make, with its type name and default value. The access, the
  // texts and the two flags are the style's and are accepted for its sake.
  void AddProperty(const QARString& name, const QARString& typeName, int access, const QARString& text,
                   const QARBaseUnknown_var& defaultValue, int flag1, int flag2, const QARString& text2);
  // A handler of the blocks to make (one reference kept, shared by the blocks).
  void AddEventHandler(const QARString& name, QARSYPEventHandlerBase* handler);
  // A new block (one reference for the caller) holding the defaults and the handlers.
  QARSYPDataBlock* CreateDataBlock() const;

 private:
  struct PropertyDefinition {
    QARString name;
    QARString typeName;
    QARBaseUnknown_var defaultValue;
  };
  std::vector<PropertyDefinition> properties_;
  std::vector<std::pair<QARString, QARSYPEventHandlerBase*>> handlers_;  // one reference each
};

// The arguments of a selection change of a view: the indexes now selected.
class QARVidMdlSelectionChangedEventArgs : public QARSYPEventArgs {
  QAR_DECLARE_CLASS(QARVidMdlSelectionChangedEventArgs)
 public:
  QARVidMdlSelectionChangedEventArgs(const QARSYPEvent* event, std::vector<QARVidMdlIndex> selected)
      : QARSYPEventArgs(event), selected_(std::move(selected)) {}
  const std::vector<QARVidMdlIndex>& GetSelectedItems() const { return selected_; }

 private:
  std::vector<QARVidMdlIndex> selected_;
};

// A view over a model (one reference held on it).
class QARVidCtlAbstractItemsView : public QARVidWidget {
  QAR_DECLARE_CLASS(QARVidCtlAbstractItemsView)
 public:
  QARVidCtlAbstractItemsView() = default;
  QARVidCtlAbstractItemsView(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}

  static QARSYPEvent* SelectionChanged();

  void SetSourceModel(QARVidMdlStandardList* model) { model_ = model; }
  QARVidMdlStandardList* GetSourceModel() const { return model_.get(); }

 private:
  QARHandle<QARVidMdlStandardList> model_;
};

// A list view: one row per row of its model. Each row is shown by a view element (a widget of
// the view, made when first asked for), which is the sender when the row calls a handler.
class QARVidCtlListView : public QARVidCtlAbstractItemsView {
  QAR_DECLARE_CLASS(QARVidCtlListView)
 public:
  QARVidCtlListView() = default;
  QARVidCtlListView(QARCommand* father, const QARString& name) : QARVidCtlAbstractItemsView(father, name) {}

  int GetRowCount() const;
  // The view element of row, null out of range.
  QARVidWidget* GetRowElement(int row);
  // The index (column 0) of the row whose view element sender is; an invalid index otherwise.
  QARVidMdlIndex RetrieveIndexFromViewElement(const QARBaseUnknown* sender) const;

  // The user selects these rows (out-of-range ones are left out; none clears the selection):
  // SelectionChanged is dispatched with their indexes.
  bool SelectRows(const std::vector<int>& rows);
  // The user acts on a row (its remove button, say): the row's data block calls its handler of
  // that name with the row's view element as sender. False when the row or the handler is missing.
  bool ActivateRowHandler(int row, const QARString& handlerName);

 private:
  std::vector<QARVidWidget*> rowElements_;  // owned through AdoptChild
};
