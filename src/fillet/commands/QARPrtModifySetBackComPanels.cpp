// The corner setback command's panels: the corners its classic panel or its widget table gives,
// the rows it selects in either, and the start and events of the widget panel.

#include "fillet/commands/DressUpValuesWidgetEvents.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/vid/DressUpValuesPanelVidWidgetCatalog.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVid.h"
#include "fillet/vid/QARPrtDressUpValuesPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"

namespace {}  // namespace

// Serves the setback command's corner table whichever panel shows it. A classic panel, when there
// is one, answers for the current and selected corners itself; the widget gives only row numbers,
// which are looked up in the owner's corner list, so that list must keep the order of the table's
// rows. Building the widget panel fills in its texts and feature, starts it, then fetches its
// table and subscribes to its events. Those events come back to the command as notifications that
// it sends to itself.
void QARPrtModifySetBackCom::GiveCurrentCorner(QARIQvoParm_var& corner) {
  if (setBackPanel_) {
    int row = 0;
    setBackPanel_->GiveCurrentCornerSpecAndIndex(row, corner);
    return;
  }
  const QARListValQARIQvoParm_var corners = Corners();
  // Rows count from 1, so the 0 used without a widget is no valid position and corner keeps the
  // value the caller passed in.
  const int row = valuesWidget_ ? valuesWidget_->GetCurrentSelectedRow() : 0;
  if (corners.IsValidPosition(row)) corner = corners[row];
}

void QARPrtModifySetBackCom::GiveListMultiSel(QARListValQARIQvoParm_var& corners, QARRawCollint& rows) {
  if (setBackPanel_) {
    setBackPanel_->GiveListMultiSel(corners, rows);
    return;
  }
  corners.RemoveAll();
  if (!valuesWidget_) return;
  valuesWidget_->GiveVidListMultiSelIndex(rows);
  const QARListValQARIQvoParm_var all = Corners();
  // A row without a corner is skipped, so corners can be shorter than rows and the two cannot be
  // paired by index: with three corners, rows 2 and 5 give a single corner, at position 1.
  for (int i = 1; i <= rows.Size(); ++i)
    if (all.IsValidPosition(rows[i])) corners.Append(all[rows[i]]);
}

void QARPrtModifySetBackCom::SelectRow(int row) {
  if (setBackPanel_) setBackPanel_->SetSelectRowInList(row);
  if (!valuesWidget_) return;
  valuesWidget_->ResetPreviousSelectedLines();
  valuesWidget_->SetVidSelectRowInList(row);
}

void QARPrtModifySetBackCom::SelectRows(QARRawCollint& rows) {
  if (setBackPanel_) setBackPanel_->SetSelectMultipleRows(rows);
  if (valuesWidget_) valuesWidget_->SetVidSelectMultipleRows(rows);
}

void QARPrtModifySetBackCom::BuildVidPanel() {
  const QARISpecObject_var owner = Owner();
  // An owner without an alias leaves the title ending in " < "; an alias "Fillet.1" gives the
  // Key_SetBack text followed by " < Fillet.1".
  const QARIAlias_var alias(owner);
  valuesPanel_->SetDressUpPanelTitle(QARUnicodeString(DressUpValuesText("Key_SetBack").str() + " < " +
                                                      (alias ? alias->GetAlias().str() : std::string())));
  valuesPanel_->SetFeature(blend_);
  const QARIIcon_var icon(owner);
  valuesPanel_->SetDressUpPanelIcon(icon ? icon->GetIconName() : QARUnicodeString());
  QARListValQARUnicodeString titles;
  for (const char* key : {"Key_BlendCol_1", "Key_BlendCol_2", "Key_BlendCol_3"}) titles.Append(DressUpValuesText(key));
  valuesPanel_->SetDressUpPanelColumnTitle(titles);
  valuesPanel_->InitializeWithOkCancel();
  valuesPanel_->SetVisibleFlag(1);
  // Fetched once the panel has been initialized; the cast gives null for a widget of another type,
  // which is why the row methods test valuesWidget_.
  valuesWidget_ = dynamic_cast<QARPrtDressUpValuesPanelVidWidget*>(valuesPanel_->GetApplicativeWidget());
  if (valuesWidget_) valuesWidget_->InitializeCurrentRow(setbackParameter_);
  AddEventHandlers();
}

void QARPrtModifySetBackCom::AddEventHandlers() {
  SubscribeDressUpValuesEvents(valuesWidget_, this, &QARPrtModifySetBackCom::SendApplyToAll,
                               &QARPrtModifySetBackCom::SendApplyToSelected,
                               &QARPrtModifySetBackCom::SendSelectSetBack);
}

void QARPrtModifySetBackCom::SendApplyToAll(QARBaseUnknown*, QARSYPEventArgs*) {
  // The command is both sender and receiver: the handler applies nothing itself and only turns the
  // widget's event into a notification.
  SendNotification(this, this, new QARPrtApplyToAllNotification());
}

void QARPrtModifySetBackCom::SendApplyToSelected(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtApplyToSelectedNotification());
}

void QARPrtModifySetBackCom::SendSelectSetBack(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, this, new QARPrtSelectSetBackNotification());
}
