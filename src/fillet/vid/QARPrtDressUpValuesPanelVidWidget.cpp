// The widget of the dress-up values panel: its rows read from the feature, the current and the
// selected rows, the apply buttons and the events that tell the command.
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"

#include <algorithm>

#include "fillet/services/BlendCornerServices.h"
#include "fillet/vid/DressUpValuesPanelVidWidgetCatalog.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/guimenus.h"
#include "qar/kstselectors.h"

QAR_PRT_VID_IMPLEMENT_WIDGET(QARPrtDressUpValuesPanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDressUpValuesPanelVidWidget, QARPrtDressUpValuesOnCkickApplyToAllButton)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDressUpValuesPanelVidWidget, QARPrtDressUpValuesOnCkickApplyToSelectedButton)
QAR_PRT_VID_DEFINE_EVENT(QARPrtDressUpValuesPanelVidWidget, QARPrtDressUpValuesOnClickInRow)

namespace {

using ValuesWidget = QARPrtDressUpValuesPanelVidWidget;

const char* const kObjectColumn = "Geometric_Object";
const char* const kValueColumn = "Value_Object";
constexpr int kPointValues = 1;
constexpr int kSetBacks = 2;
constexpr int kFilletOwner = 1;
constexpr int kChamferOwner = 2;
// The comment of the current row's auto-index cell.
constexpr char kCurrentRowMark[] = "*";

// The mark goes to the current cell's row; it is given again, for after the selection was let go
// (ResetPreviousSelectedLines) the table has none.
void MoveCurrentRowMark(QARKstVidGenericTable* table) {
  table->AddCommentInAutoIndexCell(QARUnicodeString(kCurrentRowMark));
}
constexpr int kElementVariation = 2;
// The table shows a header line and at most ten rows; more rows scroll.
constexpr float kValuesListWidth = 280;
// The header line counts as one row of this height in the list size.
constexpr float kRowHeight = 23;
constexpr int kVisibleRows = 10;
constexpr int kValuesPlainTextOpacity = 255;

// An object that offers no alias gives an empty string, so callers can join the result without a
// test.
QARUnicodeString AliasOf(const QARISpecObject_var& object) {
  const QARIAlias_var alias(object);
  return alias ? alias->GetAlias() : QARUnicodeString();
}

}  // namespace

QARPrtDressUpValuesPanelVidWidget::QARPrtDressUpValuesPanelVidWidget(QARCommand* dialog, const QARString& name,
                                                                     const QARListValQARUnicodeString& columnTitles,
                                                                     const int& tableKind, const int& ownerKind)
    : QARKstMasterPanelVidWidget(dialog, name),
      columnTitles_(columnTitles),
      tableKind_(tableKind),
      ownerKind_(ownerKind) {
  // Init leaves the column titles and the two kinds alone, so the values set by the initializer
  // list survive it.
  Init();
  SetTemplateName("Default");
  SetCustomStyle("QARPrtDressUpValuesPanelVidWidget.sypstyle", "Default", "");
  AddAnalyseNotificationCB(nullptr, QARPrtReframeOnBlendNotification::ClassName(), &ValuesWidget::ReframeOnGeometry,
                           nullptr);
}

QARPrtDressUpValuesPanelVidWidget::QARPrtDressUpValuesPanelVidWidget() {
  SetTemplateName("Default");
  Init();
}

QARPrtDressUpValuesPanelVidWidget::~QARPrtDressUpValuesPanelVidWidget() {
  // The row callbacks capture this widget, so they go first: a value that changes during the
  // teardown must not reach UpdateParameter.
  rowCallbacks_.reset();
  Init();
  feature_ = nullptr;
}

// Puts the widget in its state without a template: no controls, no current row (rows count from 1,
// so 0 means none) and no apply under way. The methods test table_ or the buttons for null and can
// be called in this state.
void QARPrtDressUpValuesPanelVidWidget::Init() {
  table_ = nullptr;
  applyToAll_ = nullptr;
  applyToSelected_ = nullptr;
  currentRow_ = 0;
  applying_ = 0;
  father_ = nullptr;
}

// The two apply handlers are made known by name here; AddEventHandlers subscribes only to the
// table's events. The names are strings, so renaming a method does not rename its entry.
void QARPrtDressUpValuesPanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<ValuesWidget>& builder) {
  builder.EventHandler<&ValuesWidget::OnClickApplytToAllButton>("OnClickApplytToAllButton");
  builder.EventHandler<&ValuesWidget::OnClickApplytToSelectedButton>("OnClickApplytToSelectedButton");
}

void QARPrtDressUpValuesPanelVidWidget::TemplateDataUpdated() {
  QARKstMasterPanelVidWidget::TemplateDataUpdated();
  table_ = QARPrtVidNamedChild<QARKstVidGenericTable>(*this, "DressUpValuesList");
  applyToAll_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ApplyToAllBtn");
  applyToSelected_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "ApplyToSelectedBtn");
}

// Needs the controls found by TemplateDataUpdated and a feature already set, for the rows are read
// from it once here. The rows are built before the table's events are subscribed.
void QARPrtDressUpValuesPanelVidWidget::InitializeWidget() {
  InitializeDressUpValuesList();
  InitializeApplyToButtons();
  AddEventHandlers();
}

// ---------------------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------------------
void QARPrtDressUpValuesPanelVidWidget::RetrieveListComponents(Rows& rows) const {
  rows = Rows{};
  if (tableKind_ == kPointValues) RetrievePointRows(rows);
  if (tableKind_ == kSetBacks) RetrieveSetBackRows(rows);
}

// The parameters come from the variation points in both modes, but the objects shown are the
// points themselves or, with a value per element, the fillet's edges. A feature that is not an
// edge fillet gives no rows.
void QARPrtDressUpValuesPanelVidWidget::RetrievePointRows(Rows& rows) const {
  const QARIEdgeFillet_var fillet(feature_);
  if (!fillet) return;
  const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
  const bool byElement = HasValuePerElement();
  for (int i = 1; i <= points.Size(); ++i) {
    rows.parameters.Append(fillet->GetPointValueParameter(i));
    if (!byElement) rows.objects.Append(points[i]);
  }
  if (byElement) rows.objects = fillet->GetEdges();
  // The count follows the objects shown. With three edges and two points the table gets three rows
  // and the third has no parameter, which is why InitializeDressUpValuesList checks each position
  // before it reads.
  rows.count = byElement ? rows.objects.Size() : points.Size();
}

// Both fillet interfaces must be there and the variation type must be 2; otherwise the rows stand
// for the points.
bool QARPrtDressUpValuesPanelVidWidget::HasValuePerElement() const {
  if (!QARIEdgeFillet_var(feature_)) return false;
  const QARIPrtEdgeFillet_var prt(feature_);
  return prt && prt->GetVariationType() == kElementVariation;
}

void QARPrtDressUpValuesPanelVidWidget::RetrieveSetBackRows(Rows& rows) const {
  // The setbacks belong to the feature the edited blend designates: its father.
  QARISpecObject_var owner = feature_ ? feature_->GetFather() : nullptr;
  QARListValQARISpecObject_var setbacks;
  if (ownerKind_ == kFilletOwner)
    CollectEdgeFilletBlendCorners(owner, setbacks);
  else if (ownerKind_ == kChamferOwner)
    CollectChamferBlendCorners(owner, setbacks);
  // Labels, objects and parameters are appended together, so the same index in the three lists is
  // the same setback. An entry that is not a setback is skipped in all of them.
  for (int i = 1; i <= setbacks.Size(); ++i) {
    const QARIPrtSetBack_var setback(setbacks[i]);
    if (!setback) continue;
    QARISpecObject_var point;
    QARIQvoParm_var distance;
    setback->GetSetBack(point, distance);
    // A setback without a name of its own shows none, not its neighbour's.
    const QARISpecObject_var corner = setbacks[i]->GetFather();
    // The label is the alias of the corner, a slash and the alias of the setback: Corner.1 and
    // SetBack.2 would give Corner.1/SetBack.2.
    rows.labels.Append(QARUnicodeString(AliasOf(corner).str() + "/" + AliasOf(setbacks[i]).str()));
    rows.objects.Append(point);
    rows.parameters.Append(distance);
  }
  // Counted after the loop and not taken from setbacks, which may hold entries that were skipped.
  rows.count = rows.parameters.Size();
}

void QARPrtDressUpValuesPanelVidWidget::InitializeDressUpValuesList() {
  if (!table_) return;
  // The titles are taken only as a full set of three: index, object, value. With any other number
  // the columns stay untitled, and columnTitles_ is not read past its end.
  const bool titled = columnTitles_.Size() == 3;
  auto title = [&](int i) { return titled ? columnTitles_[i] : QARUnicodeString(); };
  Rows rows;
  RetrieveListComponents(rows);
  const int count = rows.count;
  // Guards the read of rows.labels[i] below, which needs one label per row.
  const bool labelled = tableKind_ == kSetBacks && rows.labels.Size() == count;
  // The header adds one row: 3 values give (3 + 1) * 23 = 92 in height, 25 values give (10 + 1) *
  // 23 = 253.
  table_->SetWidgetListSize(
      QARMathPoint2Df{kValuesListWidth, static_cast<float>(std::min(count, kVisibleRows) + 1) * kRowHeight});
  // Apply to selected works on several rows.
  table_->SetAllowMultiSelection(1);
  table_->AddAutoIndexColumn(title(1), 30);  // "Auto_Index"
  table_->AddCommentInAutoIndexCell(QARUnicodeString(kCurrentRowMark));
  table_->AddColumnForSelector(title(2), kObjectColumn, 120);
  table_->AddColumnForParameter(title(3), kValueColumn, 110);
  // A new set replaces the former one, so callbacks on the parameters of earlier rows end here. It
  // has to exist before the loop adds to it.
  rowCallbacks_ = std::make_unique<ModelCallbackSet>(count);
  for (int i = 1; i <= count; ++i) {
    if (auto* selector = dynamic_cast<QARKstVidSelector*>(table_->AddSelectorInColumn(kObjectColumn))) {
      selector->SetFatherWidget(this);
      selector->SetSelectorWithoutIndicator();
      selector->SetContextualMenuStyle(1);
      selector->SetContextualMenu(QARGuiContextualMenuData("", "QARPrtFilletReframeBlendCtxMenu"));
      selector->SetButtonVisibility(0);
      // Rows of points hold the object itself, which ObjectOfRow can read back. Rows of setbacks
      // show only a text.
      if (tableKind_ == kPointValues && rows.objects.IsValidPosition(i)) selector->AddElement(rows.objects[i].get());
      if (tableKind_ == kSetBacks) {
        selector->SetSelectorTextOpacity(kValuesPlainTextOpacity);
        selector->SetText(labelled ? rows.labels[i] : QARUnicodeString(), 0, 0);
      }
    }
    // A row without a parameter still gets its value cell, so the row numbers stay in step with
    // the objects.
    const QARIQvoParm_var parameter = rows.parameters.IsValidPosition(i) ? rows.parameters[i] : nullptr;
    InitializeVidFrameParameter(this, parameter.get(),
                                static_cast<QARVidCtl*>(table_->AddParameterInColumn(kValueColumn)), "Param_Value",
                                QARQvo::QARQvoNoLabel);
    // Only a parameter that sends events can be watched. Slots count from 0 and rows from 1, so
    // row 1 uses slot 0; i is captured by value, so each callback keeps its own row.
    if (parameter && QARIParmEvents_var(parameter))
      rowCallbacks_->Add(i - 1, parameter.get(), nullptr, [this, i] { UpdateParameter(i); });
  }
  table_->InitializeAllTitlesOfColumns();
}

void QARPrtDressUpValuesPanelVidWidget::InitializeApplyToButtons() {
  if (applyToAll_) applyToAll_->SetLabel(DressUpValuesText("Key_ApplyToAll"));
  if (applyToSelected_) applyToSelected_->SetLabel(DressUpValuesText("Key_ApplyToSelected"));
  RefreshAvailabilityApplyButtons();
}

// Both buttons work from the current row, so they are enabled only while there is one. Each method
// that changes currentRow_ has to lead here, or the buttons keep their former state.
void QARPrtDressUpValuesPanelVidWidget::RefreshAvailabilityApplyButtons() {
  for (QARVidCtlButton* button : {applyToAll_, applyToSelected_})
    if (button) button->SetEnableFlag(currentRow_ > 0 ? 1 : 0);
}

void QARPrtDressUpValuesPanelVidWidget::AddEventHandlers() {
  if (!table_) return;
  // The three clicks share a handler because each can move the current row. A multiple selection
  // has its own, which leaves the current row alone.
  for (const QARSYPEvent* event : {QARKstVidGenericTable::QARKstVidGenericTableClickInselector(),
                                   QARKstVidGenericTable::QARKstVidGenericTableClickInSpinner(),
                                   QARKstVidGenericTable::QARKstVidGenericTableClickInVidLabel()})
    QARPrtVidEventSubscription::Subscribe(table_, event, this, &ValuesWidget::OnClickInSelectorOrSpinnerOrLabel);
  QARPrtVidEventSubscription::Subscribe(table_, QARKstVidGenericTable::QARKstVidGenericTableMultiSelection(), this,
                                        &ValuesWidget::OnMultiSelectRow);
}

// ---------------------------------------------------------------------------------------------
// The current and the selected rows
// ---------------------------------------------------------------------------------------------
void QARPrtDressUpValuesPanelVidWidget::ShowCurrentRow() {
  table_->SetCurrentItem(currentRow_ > 0 ? table_->GetItemAtRowWithProperty(currentRow_, kObjectColumn) : nullptr);
  MoveCurrentRowMark(table_);
  RefreshAvailabilityApplyButtons();
}

void QARPrtDressUpValuesPanelVidWidget::InitializeCurrentRow(QARIQvoParm_var& parameter) {
  if (!table_) return;
  const QARListPtr<QARVidWidget> items = table_->GetListOfItemForProperty(kValueColumn);
  for (int i = 1; i <= items.Size(); ++i) {
    QARIQvoParm* shown = GetQvoParameterInVidFrameParameter(static_cast<QARVidCtl*>(items[i]));
    // Compares the implementations behind the two handles, since two interface pointers to one
    // parameter can differ.
    if (shown && parameter && shown->GetImpl() == parameter->GetImpl()) {
      QARString property;
      table_->GetPropertyAndRowOfItem(items[i], property, currentRow_);
      break;
    }
  }
  // Without a match currentRow_ keeps its former value, and that row is selected again.
  if (currentRow_ > 0) SetVidSelectRowInList(currentRow_);
}

void QARPrtDressUpValuesPanelVidWidget::SetVidSelectRowInList(int& row) {
  if (!table_) return;
  if (currentRow_ > 0) table_->ResetFocus();
  if (row > 0) table_->SetFocusOnRow(row);
  // row can be currentRow_ itself, as InitializeCurrentRow passes it, so currentRow_ must not
  // change before the last use of row. Row 0 leaves the widget without a current row.
  currentRow_ = row;
  ShowCurrentRow();
}

void QARPrtDressUpValuesPanelVidWidget::SetVidSelectMultipleRows(QARRawCollint& rows) {
  if (!table_) return;
  table_->SetFocusOnMultipleRows(rows);
  // The current row stays when it is among the rows given; otherwise the first one takes over.
  // With row 2 current, rows 2 and 4 keep 2, while rows 4 and 5 make it 4. An empty list changes
  // nothing here.
  if (rows.Size() > 0 && !rows.Locate(currentRow_)) currentRow_ = rows[1];
  ShowCurrentRow();
}

// Clears the selection, the current item and the mark as well as currentRow_, and sends no event,
// so the command is not told.
void QARPrtDressUpValuesPanelVidWidget::ResetPreviousSelectedLines() {
  if (!table_) return;
  currentRow_ = 0;
  table_->UnselectAll();
  table_->SetCurrentItem(nullptr);
  table_->ResetCommentInAutoIndexCell();
  RefreshAvailabilityApplyButtons();
}

QARISpecObject_var QARPrtDressUpValuesPanelVidWidget::ObjectOfRow(int row) const {
  const QARIEdgeFillet_var fillet(tableKind_ == kPointValues ? feature_ : nullptr);
  // With a value per element the selector shows an edge, but the value belongs to a variation
  // point, so the point at the row's index is the answer. A row beyond the points gives null.
  if (fillet && HasValuePerElement()) {
    const QARListValQARISpecObject_var points = fillet->GetVariationPoints();
    return points.IsValidPosition(row) ? points[row] : nullptr;
  }
  // The table is used without a test: callers must have checked table_.
  auto* selector = dynamic_cast<QARKstVidSelector*>(table_->GetItemAtRowWithProperty(row, kObjectColumn));
  return QARISpecObject_var(selector ? selector->GetFeatureInSelector() : nullptr);
}

// Without a current row both arguments stay as they were, so the caller should set them beforehand
// to tell that case.
void QARPrtDressUpValuesPanelVidWidget::GiveVidCurrentPointSpecAndIndex(int& index, QARISpecObject_var& object) {
  if (!table_ || currentRow_ <= 0) return;
  index = currentRow_;
  object = ObjectOfRow(currentRow_);
}

void QARPrtDressUpValuesPanelVidWidget::GiveVidListMultiSel(QARListValQARISpecObject_var* objects,
                                                            QARRawCollint& indexes) {
  if (!table_) return;
  GiveVidListMultiSelIndex(indexes);
  if (!objects) return;
  // Rows without an object are left out of objects but stay in indexes. For rows 2 and 5 with
  // nothing in row 2, indexes holds two entries and objects one, so the two lists must not be
  // paired by position.
  for (int i = 1; i <= indexes.Size(); ++i)
    if (const QARISpecObject_var object = ObjectOfRow(indexes[i])) objects->Append(object);
}

void QARPrtDressUpValuesPanelVidWidget::GiveVidListMultiSelIndex(QARRawCollint& indexes) {
  if (!table_) return;
  const QARRawCollint selected = table_->GetSelected();
  if (selected.Size() > 0) {
    // A selection replaces what the caller passed and comes back in row order: 5 and 2 become 2
    // and 5.
    indexes = selected;
    indexes.Sort();
    return;
  }
  int row = 0;
  int column = 0;
  // With nothing selected, the row of the table's current cell stands in. It is appended, so the
  // caller should pass an empty list; without a cell the list stays as it is.
  if (table_->GetRowAndColumnItem(row, column) && row > 0) indexes.Append(row);
}

// Only the parameter behind the value cell is exchanged; the current row and the selection stay as
// they are, and a null parameter or a row below 1 is ignored.
void QARPrtDressUpValuesPanelVidWidget::UpdateVidValueOfRow(int row, QARIQvoParm_var& parameter) {
  if (!table_ || row <= 0 || !parameter) return;
  if (auto* editor = static_cast<QARVidCtl*>(table_->GetItemAtRowWithProperty(row, kValueColumn)))
    ReplaceParameterInVidFrameParameter(parameter.get(), editor, 1);
}

// ---------------------------------------------------------------------------------------------
// Reactions and handlers
// ---------------------------------------------------------------------------------------------
void QARPrtDressUpValuesPanelVidWidget::SendEventClickInRow() { DispatchNew(QARPrtDressUpValuesOnClickInRow()); }

void QARPrtDressUpValuesPanelVidWidget::UpdateParameter(int row) {
  // While an apply is under way, the values it writes would each come back here, move the current
  // row and send an event; applying_ at 1 holds them off.
  if (!table_ || applying_ == 1) return;
  // A value can change in a row that is not current, so that row is made current before the event,
  // and the receiver reads the right one.
  if (row != currentRow_) SetVidSelectRowInList(row);
  SendEventClickInRow();
}

void QARPrtDressUpValuesPanelVidWidget::ReframeOnGeometry(QARCommand*, QARNotification*, void*) {
  ReframeViewerOnGeometry();
}

void QARPrtDressUpValuesPanelVidWidget::OnClickApplytToAllButton(QARBaseUnknown*, QARSYPEventArgs*) {
  // Set before the event goes out, since the receiver may change the parameters during the
  // dispatch. Until it is 0 again, UpdateParameter ignores changes.
  applying_ = 1;
  DispatchNew(QARPrtDressUpValuesOnCkickApplyToAllButton());
}

void QARPrtDressUpValuesPanelVidWidget::OnClickApplytToSelectedButton(QARBaseUnknown*, QARSYPEventArgs*) {
  applying_ = 1;
  DispatchNew(QARPrtDressUpValuesOnCkickApplyToSelectedButton());
}

// Sends the event only when the click may have changed the current row. A click on nothing while a
// row is current gives that row its focus again and ends there.
void QARPrtDressUpValuesPanelVidWidget::OnClickInSelectorOrSpinnerOrLabel(QARBaseUnknown*, QARSYPEventArgs*) {
  if (!table_) return;
  QARVidWidget* item = table_->GetCurrentItem();
  if (!item) {
    if (currentRow_ > 0) {
      table_->SetFocusOnRow(currentRow_);
      return;
    }
  } else {
    QARString property;
    int row = 0;
    table_->GetPropertyAndRowOfItem(item, property, row);
    if (row == currentRow_) {
      const QARRawCollint selected = table_->GetSelected();
      // A click in the current row sends nothing, but focuses the row again unless it is the only
      // one selected: with rows 2, 3 and 4 selected and 3 current, a click in 3 calls
      // SetFocusOnRow(3).
      if (selected.Size() != 1 || selected[1] != row) table_->SetFocusOnRow(row);
      return;
    }
    if (row > 0) {
      // The old focus is let go before the new row gets it, and currentRow_ follows before the
      // mark, the buttons and the event below depend on it.
      if (currentRow_ > 0) table_->ResetFocus();
      table_->SetFocusOnRow(row);
      currentRow_ = row;
    }
  }
  MoveCurrentRowMark(table_);
  RefreshAvailabilityApplyButtons();
  SendEventClickInRow();
}

// Leaves currentRow_ as it is; the receiver can read the selected rows with GiveVidListMultiSel.
void QARPrtDressUpValuesPanelVidWidget::OnMultiSelectRow(QARBaseUnknown*, QARSYPEventArgs*) { SendEventClickInRow(); }
