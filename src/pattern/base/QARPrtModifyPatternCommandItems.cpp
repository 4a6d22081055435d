// The pattern definition base: the items to pattern. A pick of the item agent becomes the item (or
// joins the list of items, or leaves it when the pattern holds it already), or is refused with its
// message; the objects field's remove takes items out again.
#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/SameObject.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "pattern/base/PatternParameterJournal.h"
#include "pattern/base/QARPrtModifyPatternCommand.h"
#include "pattern/base/ShapeDesignGeometry.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/panels/QARPrtCreatePatternPanel.h"
#include "pattern/vid/QARPrtPatternPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/trace.h"

namespace {

QARISpecObject_var SameObject(QARBaseUnknown* object) { return QARISpecObject_var(QARSpecObject::From(object)); }

bool IsSame(const QARISpecObject_var& one, const QARISpecObject_var& other) {
  return one && other && SameObject(one.get()).get() == SameObject(other.get()).get();
}

bool IsUserFeatureInstance(const QARISpecObject_var& item) { return item && QARIUdfFeatureInstancePrivate_var(item); }

bool HoldsUserFeatureInstance(const QARListValQARISpecObject_var& list) {
  for (int k = 1; k <= list.Size(); ++k)
    if (IsUserFeatureInstance(list[k])) return true;
  return false;
}

}  // namespace

void QARPrtModifyPatternCommand::ReplaceRefItem(const QARISpecObject_var& item) { itemToReplace_ = item; }

void QARPrtModifyPatternCommand::CloseItemSubPanel() { itemToReplace_ = nullptr; }

bool QARPrtModifyPatternCommand::ActItem(void*) {
  bool answer = true;
  [&] {
    if (context_ == 1 && !CheckValidZVNElement()) return;
    const QARIPrtPattern_var pattern(pattern_);
    if (!pattern) {
      QARSysLogAbend("error in QARPrtModifyPatternCommand::ActItem: NULL_var==hPrtPattern");
      answer = false;
      return;
    }
    const QARIPrtPatternObj_var object(pattern_);
    if (itemToReplace_ && (context_ == 0 || context_ == 1)) {
      QARListValQARISpecObject_var replaced;
      replaced.Append(itemToReplace_);
      RemoveRefItems(&replaced);
    }
    QARListValQARISpecObject_var listed = object ? object->GetItemList() : QARListValQARISpecObject_var();
    const QARISpecObject_var current = object ? object->GetItem() : QARISpecObject_var();
    if (listed.Size() == 0 && current) listed.Append(current);
    // The open selector puts the pattern in list mode, but only for an item it takes: a refused pick
    // leaves the pattern as it was, since nothing of it is journaled.
    const bool intoList = IsSelectorOpen() && !pattern->IsListMode() && current && (context_ == 0 || context_ == 1);
    itemRefused_ = false;
    QARISpecObject_var item = ExtractItem(itemAgent_, intoList || pattern->IsListMode());
    if (!item && itemToReplace_)
      item = itemToReplace_;
    else if (context_ == 0 || context_ == 1)
      itemToReplace_ = nullptr;
    if (RefusedBesideUserFeatureInstance(listed, item)) item = nullptr;
    if (item && intoList) {
      // A pattern of the main body copies the whole solid: the body is never an item of a list, so
      // the list starts from the item picked alone.
      if (const QARIPrtPart_var part = GetPart(); part && IsSame(current, part->GetMainTool())) {
        object->SetItemToCopy(QARISpecObject_var());
        JournalItemToCopy(QARISpecObject_var());
      }
      SwitchListMode(1);
    }
    if (!item && context_ == 0 && createFlag_ && IsSelectorOpen() && pattern->IsListMode() &&
        object->GetItemList().Size() == 1)
      SwitchListMode(0);
    if (item) TakeItem(listed, item);
  }();
  if (itemAgent_) itemAgent_->InitializeAcquisition();
  itemToReplace_ = nullptr;
  return answer;
}

bool QARPrtModifyPatternCommand::RefusedBesideUserFeatureInstance(const QARListValQARISpecObject_var& listed,
                                                                  const QARISpecObject_var& item) {
  if (itemRefused_ || !(HoldsUserFeatureInstance(listed) || IsUserFeatureInstance(item))) return false;
  if (listed.Size() <= 1 && !(IsSelectorOpen() && listed.Size() > 0)) return false;
  ShowInputError("PrtPattInp25");
  if (QARHSO* hso = GetHSO()) hso->Empty();
  return true;
}

void QARPrtModifyPatternCommand::TakeItem(const QARListValQARISpecObject_var& listed, const QARISpecObject_var& item) {
  const QARIPrtPattern_var pattern(pattern_);
  const QARIPrtPatternObj_var object(pattern_);
  QARPrtCreatePatternPanel* panel = GetPatternPanel();
  QARPrtPatternPanelVidWidget* widget = GetPatternVidWidget();
  if (PositionOfSameObject(listed, item.get()) != 0 && !pattern->IsListMode() && object && context_ == 0) {
    object->SetItemToCopy(item);
  } else {
    QARISpecObject_var previous = pattern->GetItemToCopy();
    pattern->ToggleItem(item);
    if (previous && panel && !panel->IsBagOpened() && !pattern->IsListMode()) RemoveItemImpactFeat(previous);
  }
  const bool shown = PositionOfSameObject(pattern->GetItems(), item.get()) != 0;
  QARISpecObject_var shownItem = item;  // the panels' unset takes the item to change
  if (panel) shown ? panel->SetItemName(shownItem) : panel->UnsetItemName(shownItem);
  if (widget) shown ? widget->SetItemName(shownItem) : widget->UnsetItemName(shownItem);
  pattern->GetReferencePoint(itemReferencePoint_);
  if (panel) panel->UpdateItemLabel();
  if (widget) widget->UpdateItemLabel();
  JournalItemToCopy(item);
  PushButtonOK(nullptr);
}

void QARPrtModifyPatternCommand::SwitchListMode(int on) {
  QARPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern_, on);
  JournalListMode(pattern_, on);
  SetSelectionModeSensitivity(true);
}

void QARPrtModifyPatternCommand::JournalItemToCopy(const QARISpecObject_var& item) {
  WriteFeatureEntry(ActiveJournalItem().get(), "put_ItemToCopy", OrvekPattern::ClassName(),
                    OrvekPattern_var(pattern_).get(),
                    [&item](QARICallTrac2* entry) { entry->SetObjectArgument(1, OrvekBase_var(item).get(), 1, 1); });
}

QARISpecObject_var QARPrtModifyPatternCommand::ExtractItem(QARPathElementAgent* agent, bool intoList) {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARPathElement* path = agent ? agent->GetValue() : nullptr;
  if (!editor || !path) return QARISpecObject_var();
  if (context_ == 1 || context_ == 4) return ExtractShapeItem(path);
  const QARIPrtPart_var part = GetPart();
  const QARISpecObject_var mainBody = part ? part->GetMainTool() : QARISpecObject_var();
  const QARBaseUnknown_var tool = QARBaseUnknown_var::Adopt(path->SearchObject(QARIMechanicalTool::ClassName()));
  const QARBaseUnknown_var shape =
      QARBaseUnknown_var::Adopt(path->SearchObject(QARIShapeFeatureProperties::ClassName()));
  const QARBaseUnknown_var geometry = QARBaseUnknown_var::Adopt(path->SearchObject("QARIGeometricalElement"));
  QARISpecObject_var candidate = shape ? SameObject(shape.get()) : SameObject(geometry.get());
  if (!candidate && tool) candidate = SameObject(tool.get());
  if (!candidate) {
    ShowInputError("PrtInp2", false);
    return QARISpecObject_var();
  }
  if (!intoList) {
    // A feature whose shape no pattern can repeat: with the list parts of the design intent it is
    // left without a word, as the panel may still take it into a list.
    if (const QARIShapeFeatureProperties_var properties{candidate};
        properties && !QARIMechanicalTool_var(candidate) && properties->GetPatterningRefusal() != 0) {
      if (prt_pattern_1n == 0) ShowInputError(UnpatternableItemKey());
      return QARISpecObject_var();
    }
    if (pattern_ && candidate.get() == SameObject(pattern_.get()).get()) {
      ShowInputError("PrtInp7", false);
      return QARISpecObject_var();
    }
    QARSpecObject* spec = QARSpecObject::From(candidate.get());
    QARSpecObject* body = QARSpecObject::From(mainBody.get());
    QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
    if (!QARIMechanicalTool_var(candidate) && body && father != body && father != body->GetFatherObject()) {
      ShowInputError("PrtInp3", false);
      return QARISpecObject_var();
    }
    QARSpecObject* patternSpec = QARSpecObject::From(pattern_.get());
    if (patternSpec && father && father == patternSpec->GetFatherObject() &&
        father->GetChildPosition(spec) > father->GetChildPosition(patternSpec)) {
      ShowInputError("PrtInp4", false);
      return QARISpecObject_var();
    }
    if (const QARIPrtPattern_var nested{candidate}; nested && nested->IsListMode()) {
      ShowInputError("PrtPattInp17");
      return QARISpecObject_var();
    }
  }
  if (intoList && !ListTakes(candidate)) return QARISpecObject_var();
  // Neither the pattern nor the main body is ever an item of the pattern, in list mode too.
  if ((mainBody && candidate.get() == SameObject(mainBody.get()).get()) ||
      (pattern_ && candidate.get() == SameObject(pattern_.get()).get()))
    return QARISpecObject_var();
  return candidate;
}

bool QARPrtModifyPatternCommand::ListTakes(const QARISpecObject_var& candidate) {
  const QARIPrtPatternObj_var object(pattern_);
  if (IsUserFeatureInstance(candidate) || IsUserFeatureInstance(object ? object->GetItem() : nullptr)) {
    ShowInputError("PrtPattInp25");
    if (QARHSO* hso = GetHSO()) hso->Empty();
    itemRefused_ = true;
    return false;
  }
  QARListValQARISpecObject_var moved;
  moved.Append(candidate);
  if (moveWarningAnswered_ || QARPrtMoveValidityServices::CheckInputValidity(moved, pattern_)) return true;
  // Asked once a command: a Yes is kept, any other answer drops the candidate and asks again.
  moveWarningAnswered_ = true;
  if (ManageWarningMessageYesNoPanel("QARPrtWarningPanel",
                                     QARMsgCatalog::BuildMessage("QARPrtCreatePatternCommand", "WarningMsg")) == 3)
    return true;
  moveWarningAnswered_ = false;
  return false;
}

const char* QARPrtModifyPatternCommand::UnpatternableItemKey() {
  if (createFlag_ == 0) return "PrtPattInp8";
  if (QARPrtCreatePatternPanel* panel = GetPatternPanel(); panel && !panel->IsBagOpened()) return "PrtPattInp35";
  return "PrtPattInp11";
}

void QARPrtModifyPatternCommand::RemoveRefItems(QARListValQARISpecObject_var* items) {
  const QARIPrtPattern_var pattern(pattern_);
  const QARIPrtPatternObj_var object(pattern_);
  if (!pattern || !object || !items) return;
  // Only what the pattern holds is taken out: an item it no longer holds (replaced meanwhile by
  // the current solid, say) would come back by the toggle that takes items out.
  const QARListValQARISpecObject_var heldItems = pattern->GetItems();
  QARListValQARISpecObject_var taken;
  for (int k = 1; k <= items->Size(); ++k)
    if (PositionOfSameObject(heldItems, (*items)[k].get()) != 0) taken.Append((*items)[k]);
  const int held = heldItems.Size();
  for (int k = taken.Size(); k >= 1; --k) {
    QARISpecObject_var item = taken[k];
    if (context_ == 0 && !pattern->IsListMode() && taken.Size() >= held) {
      object->SetItemToCopy(item);
      continue;
    }
    const bool listed = pattern->IsListMode();
    bool leaveList = false;
    if ((context_ == 1 || context_ == 4) && !object->GetListTest()) {
      object->RemoveFromList(item, true);
    } else if (context_ == 0 && listed && object->GetItemList().Size() == 2) {
      if (itemToReplace_)
        pattern->ToggleItem(item);
      else
        object->RemoveFromList(item, true);
      leaveList = itemToReplace_ != nullptr;
    } else {
      pattern->ToggleItem(item);
    }
    // An item taken out of a list is, for a recorded macro, picked again there, which takes it out.
    if (listed) JournalItemToCopy(item);
    if (leaveList) LeaveListOfItems(pattern_);
    RemoveItemImpactFeat(item);
  }
  // One item left, a feature of the part: it stays the item to copy, with the warning, and both
  // panels show it again (a remove button may have taken it out of its field already).
  const QARListValQARISpecObject_var remaining = pattern->GetItems();
  if (remaining.Size() == 1 && context_ == 0 && QARIShapeFeatureProperties_var(remaining[1]) &&
      !QARIMultiPrism_var(remaining[1])) {
    ManageWarningOK("QARPrtErrorMsg", "PrtPattInp11");
    if (pattern->IsListMode()) LeaveListOfItems(pattern_);
    object->SetItemToCopy(remaining[1]);
    if (QARPrtCreatePatternPanel* panel = GetPatternPanel()) panel->SetItemName(pattern->GetItemToCopy());
    if (QARPrtPatternPanelVidWidget* widget = GetPatternVidWidget()) widget->SetItemName(pattern->GetItemToCopy());
  }
  if (QARPrtCreatePatternPanel* panel = GetPatternPanel()) panel->UpdateItemLabel();
  if (QARPrtPatternPanelVidWidget* widget = GetPatternVidWidget()) widget->UpdateItemLabel();
  pattern->GetReferencePoint(itemReferencePoint_);
}

bool QARPrtModifyPatternCommand::CheckValidZVNElement() {
  const QARIPrtPatternObj_var object(pattern_);
  if (!object || !itemAgent_) return false;
  const QARListValQARISpecObject_var listed = object->GetItemList();
  if (!object->GetItem()) return true;
  if (QARPrtCreatePatternPanel* panel = GetPatternPanel(); panel && !panel->IsBagOpened() && listed.Size() == 0)
    return true;
  if (itemToReplace_ && listed.Size() < 2) return true;
  QARPathElement* path = itemAgent_->GetValue();
  const QARBaseUnknown_var feature =
      path ? QARBaseUnknown_var::Adopt(path->SearchObject(QARIMechanicalFeature::ClassName())) : QARBaseUnknown_var();
  if (!feature || IsShapeDesignGeometry(feature.get())) return true;
  const QARUnicodeString name = QARISpecObject_var(feature)->GetDisplayName();
  ShowInputError("PrtPattInp5", true, &name);
  if (QARHSO* hso = GetHSO()) hso->Empty();
  return false;
}

void QARPrtModifyPatternCommand::RemoveItemImpactFeat(QARISpecObject_var& item) {
  if (!item) return;
  QARSpecObject* spec = QARSpecObject::From(item.get());
  QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
  if (father && assemblyPattern_) father->RemoveChild(spec);
  item = nullptr;
}

QARUnicodeString QARPrtModifyPatternCommand::_GivePolarity(QARISpecObject_var& feature) {
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  bool remove = spec && spec->GetInteger("Polarity") == PrtRemove;
  QARSpecObject* body = spec ? spec->GetFatherObject() : nullptr;
  if (body && body->GetInteger("Polarity") == PrtRemove) remove = !remove;
  return QARUnicodeString(remove ? "PrtRemove" : "PrtAdd");
}
