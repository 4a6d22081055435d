// The widget of the profile panel: its children, the rows of the element list, the labels and the
// named events of its user actions.
#include "profile/QARPrtProfilePanelVidWidget.h"

#include <string>

#include "framework/vid/QARPrtVidNamedChild.h"
#include "framework/vid/QARPrtVidNamedEvent.h"
#include "profile/QARPrtModifyProfileCom.h"
#include "profile/SubElementEdges.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/kst.h"
#include "qar/profileservices.h"
#include "qar/uiactivate.h"

// Shows a profile's elements as rows of a list model and turns clicks into named events for
// whoever listens. SetProfile comes first, then InitializeWidget, which prepares the row factory,
// fills the model and sets the labels. Each row is a data block with one text property, and later
// changes rewrite that text or append a row. Rows count from 0 and elements from 1. currentRow_
// and hoveredRow_ record which row a click concerned, and are set before the event is dispatched.
QAR_PRT_VID_IMPLEMENT_WIDGET(QARPrtProfilePanelVidWidget)
QAR_PRT_VID_DEFINE_EVENT(QARPrtProfilePanelVidWidget, QARPrtCheckWholeGeometryClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtProfilePanelVidWidget, QARPrtCheckSubElementClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtProfilePanelVidWidget, QARPrtGotoProfileButtonClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtProfilePanelVidWidget, QARPrtListElementClick)
QAR_PRT_VID_DEFINE_EVENT(QARPrtProfilePanelVidWidget, QARPrtRemoveElementClick)

namespace {

const char* const kCatalog = "QARPrtProfilePanelVidWidget";
const char* const kRowText = "SupportProp";

QARUnicodeString message(const char* key) { return QARMsgCatalog::BuildMessage(kCatalog, key); }

QARUnicodeString aliasOf(const QARISpecObject_var& object) {
  return object ? object->GetDisplayName() : QARUnicodeString();
}

// Used for new blocks and for those already in the model; the change is enclosed in one update
// transaction.
void setRowText(QARSYPDataBlock* block, const QARUnicodeString& text) {
  block->BeginUpdateTransaction();
  block->SetProperty(kRowText, QARBoxingOfQARUnicodeString::Box(text));
  block->EndUpdateTransaction(1);
}

}  // namespace

QARPrtProfilePanelVidWidget::QARPrtProfilePanelVidWidget(QARCommand* dialog, const QARString& name)
    : QARVidCtl(dialog, name), model_(new QARVidMdlStandardList()), rowFactory_(new QARSYPDataBlockFactory()) {
  SetTemplateName("Default");
  SetCustomStyle("QARPrtProfilePanelVidWidget.sypstyle", "Default", "");
}

QARPrtProfilePanelVidWidget::QARPrtProfilePanelVidWidget() { SetTemplateName("Default"); }

// Gives up the references the constructor obtained when it created the model and the row factory.
QARPrtProfilePanelVidWidget::~QARPrtProfilePanelVidWidget() {
  if (rowFactory_) rowFactory_->Release();
  if (model_) model_->Release();
}

// Handlers are published under string names, which must stay in step with whatever refers to them.
// OnRemoveGeometry is also registered on the row factory, since it is raised from within a row.
void QARPrtProfilePanelVidWidget::DescribeIntrospection(QARPrtVidWidgetBuilder<QARPrtProfilePanelVidWidget>& builder) {
  builder.TextProperty<&QARPrtProfilePanelVidWidget::GetNlsFirstColumnName>("NlsFirstColumnName")
      .EventHandler<&QARPrtProfilePanelVidWidget::OnClickSketchEdition>("OnClickSketchEdition")
      .EventHandler<&QARPrtProfilePanelVidWidget::OnRowSelectionChanged>("OnRowSelectionChanged")
      .EventHandler<&QARPrtProfilePanelVidWidget::OnClickSubElem>("OnClickSubElem")
      .EventHandler<&QARPrtProfilePanelVidWidget::OnClickWholeGeom>("OnClickWholeGeom")
      .EventHandler<&QARPrtProfilePanelVidWidget::OnRemoveGeometry>("OnRemoveGeometry");
}

// The children belong to the template, so they are looked up again by name each time its data
// changes. The other methods test these pointers before use.
void QARPrtProfilePanelVidWidget::TemplateDataUpdated() {
  QARVidCtl::TemplateDataUpdated();
  listView_ = QARPrtVidNamedChild<QARVidCtlListView>(*this, "StructureListView");
  sketchEditionLabel_ = QARPrtVidNamedChild<QARVidGPLabel>(*this, "GOTOSketchLabel");
  sketchEditionButton_ = QARPrtVidNamedChild<QARVidCtlButton>(*this, "GOTOSketchEdition");
  wholeGeometryButton_ = QARPrtVidNamedChild<QARVidCtlRadioButton>(*this, "ChkWholeGeom");
  subElementButton_ = QARPrtVidNamedChild<QARVidCtlRadioButton>(*this, "ChkStartElem");
}

void QARPrtProfilePanelVidWidget::SetProfile(const QARISpecObject_var& profile) {
  profile_ = profile;
  // Remembers how many elements the profile had when it was handed over; SetSketchNULL relies on
  // that number, not on the current one.
  if (QARIPrtProfile_var elements = QARIPrtProfile_var(profile)) initialCount_ = elements->GetElementCount();
}

void QARPrtProfilePanelVidWidget::InitializeWidget() {
  InitializeListContent();
  // The radio buttons take their labels as the check boxes of other panels do.
  if (wholeGeometryButton_) wholeGeometryButton_->SetLabel(message("WholeGeomLabel"));
  if (subElementButton_) subElementButton_->SetLabel(message("StartElemLabel"));
  InitializeLabelWithNLS(sketchEditionLabel_, "GotoSketchLabel", kCatalog);
}

// Unlike a plain on or off test, only 0 and 1 check a button; with a mode of 2 both would be
// unchecked.
void QARPrtProfilePanelVidWidget::InitializeRadioButton(const int& mode) {
  if (!wholeGeometryButton_ || !subElementButton_) return;
  wholeGeometryButton_->SetCheckState(mode == 0 ? QARVidChecked : QARVidUnchecked);
  subElementButton_->SetCheckState(mode == 1 ? QARVidChecked : QARVidUnchecked);
}

void QARPrtProfilePanelVidWidget::InitializeListContent() {
  if (!model_ || !rowFactory_) return;
  // The text property and the remove handler are declared on the factory before it creates any
  // block, so that every row made here has both.
  rowFactory_->AddProperty(kRowText, "QARUnicodeString", 0, "", QARBoxingOfQARUnicodeString::Box(""), 1, 0, "");
  auto* handler =
      new QARSYPWRefMethEventHandler<QARPrtProfilePanelVidWidget>(this, &QARPrtProfilePanelVidWidget::OnRemoveGeometry);
  rowFactory_->AddEventHandler("OnRemoveGeometry", handler);
  // Drops this method's own reference; the handler was given to the factory just before.
  handler->Release();
  if (QARSYPDataBlock* block = rowFactory_->CreateDataBlock()) {
    model_->Append(block);
    model_->Update(QARVidMdlIndex());
    block->Release();
  }
  if (listView_) listView_->SetSourceModel(model_);
  InitializeSelectedList();
}

void QARPrtProfilePanelVidWidget::InitializeSelectedList() {
  // Old rows must go first, because UpdateListContent only rewrites or appends. If a profile went
  // from 3 elements to 2, the third row would otherwise stay.
  if (model_) model_->Reset();
  QARIPrtProfile_var elements(profile_);
  if (!elements) return;
  for (int i = 1; i <= elements->GetElementCount(); ++i) UpdateListContent(elements->GetElement(i), i);
}

// Updates one row after its element changed. A row beyond the element count is ignored, as when
// the element has been removed meanwhile.
void QARPrtProfilePanelVidWidget::RefreshSelectedList(const int& row) {
  QARIPrtProfile_var elements(profile_);
  if (!elements || row > elements->GetElementCount()) return;
  UpdateListContent(elements->GetElement(row), row);
}

// An element without a BRep interface shows just its name. Otherwise, for support A and element B
// with 2 edges, the text is A\B followed by the KeyAnd text, 2 and the KeyEdges text; with no edge
// it stops at A\B.
QARUnicodeString QARPrtProfilePanelVidWidget::RowText(const QARISpecObject_var& element) const {
  QARIMfBRep_var brep(element);
  if (!brep) return aliasOf(element);
  std::string text = aliasOf(brep->GetSupport()).str() + "\\" + aliasOf(element).str();
  if (const int count = CountSubElementEdges(QARIMfSuperBRep_var(element)); count >= 1)
    text += " " + message("KeyAnd").str() + " " + std::to_string(count) + " " +
            message(count == 1 ? "KeyEdge" : "KeyEdges").str();
  return QARUnicodeString(text.c_str());
}

void QARPrtProfilePanelVidWidget::UpdateListContent(const QARISpecObject_var& element, const int& row) {
  if (!element || !model_ || !rowFactory_) return;
  const QARUnicodeString text = RowText(element);
  // Compares the 1-based row with the number of rows in the model. With 2 rows, row 3 is appended,
  // while row 2 is rewritten at index 1. Row 5 would also be appended, but as the third, so rows
  // must be filled in order.
  if (model_->GetRowNumber(model_->GetRoot(0)) < row) {
    QARSYPDataBlock* block = rowFactory_->CreateDataBlock();
    if (!block) return;
    setRowText(block, text);
    model_->Append(block);
    model_->Update(QARVidMdlIndex());
    // The block was handed to the model, so the reference from its creation is released here.
    block->Release();
    return;
  }
  const QARVidMdlIndex index = model_->CreateIndex(row - 1, 0, model_->GetRoot(0));
  if (!index.IsValid()) return;
  // The cast checks that the model item is a data block; an item of another kind is left as it is.
  if (auto* block = dynamic_cast<QARSYPDataBlock*>(model_->GetElement(index))) setRowText(block, text);
}

QARUnicodeString QARPrtProfilePanelVidWidget::GetNlsFirstColumnName() const { return message("KeyColumnTitle"); }

// Clears the sketch only if the profile was empty when SetProfile received it, so a profile that
// already had content keeps its sketch.
void QARPrtProfilePanelVidWidget::SetSketchNULL() {
  if (initialCount_ != 0) return;
  if (QARIPrtProfileSketch_var sketch = QARIPrtProfileSketch_var(profile_)) sketch->ClearSketch();
}

// ---------------------------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------------------------
void QARPrtProfilePanelVidWidget::OnRowSelectionChanged(QARBaseUnknown*, QARVidMdlSelectionChangedEventArgs* args) {
  if (!args) return;
  const std::vector<QARVidMdlIndex>& selected = args->GetSelectedItems();
  // Only the first selected row counts. An empty selection leaves currentRow_ at its last value
  // and disables the edit controls instead, and the event is dispatched in both cases.
  if (!selected.empty() && selected.front().IsValid()) currentRow_ = selected.front().GetRow();
  if (sketchEditionButton_) sketchEditionButton_->SetEnableFlag(selected.empty() ? 0 : 1);
  if (sketchEditionLabel_) sketchEditionLabel_->SetEnableFlag(selected.empty() ? 0 : 1);
  DispatchNew(QARPrtListElementClick());
}

void QARPrtProfilePanelVidWidget::OnRemoveGeometry(QARBaseUnknown* sender, QARSYPEventArgs*) {
  // Set to -1 first, so that a click whose sender is not a widget, or that comes without a list
  // view, does not reuse the row of an earlier click.
  hoveredRow_ = -1;
  if (listView_ && dynamic_cast<QARVidWidget*>(sender)) {
    const QARVidMdlIndex index = listView_->RetrieveIndexFromViewElement(sender);
    hoveredRow_ = index.GetRow();
  }
  DispatchNew(QARPrtRemoveElementClick());
}

void QARPrtProfilePanelVidWidget::OnClickSketchEdition(QARBaseUnknown*, QARSYPEventArgs*) {
  if (currentRow_ < 0) return;
  QARIPrtProfile_var elements(profile_);
  // The list may have shrunk since the row was selected: with currentRow_ 2 and only 2 elements
  // left, 3 is past the end and the click is ignored.
  if (!elements || currentRow_ + 1 > elements->GetElementCount()) return;
  QARISpecObject_var sketch = QARPrtSketchOfProfileElement(elements->GetElement(currentRow_ + 1));
  // The event goes out only for an element whose sketch can be activated.
  if (sketch && QARIUIActivate_var(sketch)) DispatchNew(QARPrtGotoProfileButtonClick());
}

// Only reports the click: neither the sub-element mode nor the buttons change here, so the
// listener has to set the mode. OnClickWholeGeom works the same way.
void QARPrtProfilePanelVidWidget::OnClickSubElem(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtCheckSubElementClick());
}

void QARPrtProfilePanelVidWidget::OnClickWholeGeom(QARBaseUnknown*, QARSYPEventArgs*) {
  DispatchNew(QARPrtCheckWholeGeometryClick());
}
