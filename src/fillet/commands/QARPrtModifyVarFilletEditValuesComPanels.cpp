// The values command's panels: the points its classic panel or its widget table gives, the rows it
// selects in either, and the start and events of the widget panel.
#include <string>

#include "fillet/commands/DressUpValuesWidgetEvents.h"
#include "fillet/commands/QARPrtModifyVarFilletEditValuesCom.h"
#include "fillet/panels/QARPrtCreateVarFilletEditValuesPanel.h"
#include "fillet/vid/DressUpValuesPanelVidWidgetCatalog.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVid.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"

namespace {

constexpr int kPointValues = 1;
constexpr int kNoOwner = 1;
constexpr int kChordalLength = 1;

}  // namespace

// Only one of the two panels exists, so at most one call fills the point. If neither does, the
// point stays null and ActApplyValues starts no application.
void QARPrtModifyVarFilletEditValuesCom::GiveCurrentPoint(QARISpecObject_var& point) {
  int row = 0;
  if (panel_) panel_->GiveCurrentPointSpecAndIndex(row, point);
  if (widget_) widget_->GiveVidCurrentPointSpecAndIndex(row, point);
}

// Fills the selected points and their rows from the panel shown. With no panel both keep the
// content the caller gave them, which is empty in this command's calls.
void QARPrtModifyVarFilletEditValuesCom::GiveListMultiSel(QARListValQARISpecObject_var& points, QARRawCollint& rows) {
  if (panel_) panel_->GiveListMultiSel(&points, rows);
  if (widget_) widget_->GiveVidListMultiSel(&points, rows);
}

void QARPrtModifyVarFilletEditValuesCom::SelectRow(int row) {
  if (panel_) panel_->SetSelectRowInList(row);
  if (!widget_) return;
  // The lines selected before are reset first, so that the row picked through a dimension replaces
  // them.
  widget_->ResetPreviousSelectedLines();
  widget_->SetVidSelectRowInList(row);
}

void QARPrtModifyVarFilletEditValuesCom::SelectRows(QARRawCollint& rows) {
  if (panel_) panel_->SetSelectMultipleRows(rows);
  if (widget_) widget_->SetVidSelectMultipleRows(rows);
}

// The title and column headings are set before the dialog is initialized, and the widget is
// fetched afterwards. Without a widget the method stops there, with no current row and no events.
void QARPrtModifyVarFilletEditValuesCom::BuildVidPanel() {
  vidPanel_ = MakeCommandWidgetDialog<QARPrtDressUpValuesPanelVid>(this, kPointValues, kNoOwner);
  const QARIPrtEdgeFillet_var edge(fillet_);
  // A feature without this interface counts as a radius fillet, which selects the radius texts for
  // the title and the third column.
  const bool chordal = edge && edge->GetChordal() == kChordalLength;
  const QARIAlias_var alias(fillet_);
  vidPanel_->SetFeature(fillet_);
  // The title is the text, then " < ", then the fillet's alias: a text "Radius" and an alias
  // "EdgeFillet.1" give "Radius < EdgeFillet.1".
  vidPanel_->SetDressUpPanelTitle(
      QARUnicodeString(DressUpValuesText(chordal ? "Key_Filletlength" : "Key_FilletRadius").str() + " < " +
                       (alias ? alias->GetAlias().str() : std::string())));
  QARListValQARUnicodeString titles;
  for (const char* key :
       {"Key_FilletCol_1", "Key_FilletCol_2", chordal ? "Key_FilletColLength_3" : "Key_FilletColRadius_3"})
    titles.Append(DressUpValuesText(key));
  vidPanel_->SetDressUpPanelColumnTitle(titles);
  vidPanel_->InitializeWithOkCancel();
  vidPanel_->SetVisibleFlag(1);
  widget_ = dynamic_cast<QARPrtDressUpValuesPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
  if (!widget_) return;
  widget_->InitializeCurrentRow(currentParameter_);
  SubscribeDressUpValuesEvents(widget_, this, &QARPrtModifyVarFilletEditValuesCom::SendApplyToAll,
                               &QARPrtModifyVarFilletEditValuesCom::SendApplyToSelected,
                               &QARPrtModifyVarFilletEditValuesCom::SendSelectPoint);
}

// The widget's events do not act directly. Each becomes a notification to the command itself,
// which the matching agent accepts and the graph turns into ActApplyValues or ActSelectPoint.
void QARPrtModifyVarFilletEditValuesCom::SendApplyToAll(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtApplyToAllNotification());
}

void QARPrtModifyVarFilletEditValuesCom::SendApplyToSelected(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtApplyToSelectedNotification());
}

void QARPrtModifyVarFilletEditValuesCom::SendSelectPoint(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtSelectPointNotification());
}
