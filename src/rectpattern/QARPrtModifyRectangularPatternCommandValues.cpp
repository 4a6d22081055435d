// The rectangular pattern command: the values of its directions once a panel edited them (counts,
// spacings, lengths, rows of the item, stagger step), the unequal spacings kept in step with the
// counts, and the symmetrical distribution.
#include <cmath>

#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/base/UnequalSpacingList.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "qar/agents.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/paramframe.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"
#include "rectpattern/vid/QARPrtRectPatternPanelVidWidget.h"

namespace {

const char* Numbered(const char* stem, int d) {
  static thread_local std::string text;
  text = std::string("QARPrtModifyRectangularPatternCommand::") + stem + (d == 1 ? "1" : "2");
  return text.c_str();
}

}  // namespace

// The count rule and the value rule: what makes the next SetSites apply its state rules again.
static bool PreviewModeOf(const QARISpecObject_var& pattern) {
  const QARIPrtPattern_var common(pattern);
  return common && common->GetPreviewMode();
}

bool QARPrtModifyRectangularPatternCommand::TakeCount(int d, int n) {
  const QARIRectPatt_var rect(pattern_);
  return TakeInstanceCount(d, n, rect ? rect->GetInstanceCount(3 - d) : 0, rect ? rect->GetCountParameter(d) : nullptr);
}

bool QARPrtModifyRectangularPatternCommand::AcceptCount(int d, int n) {
  const QARIRectPatt_var rect(pattern_);
  return AcceptInstanceCount(d, n, rect ? rect->GetInstanceCount(3 - d) : 0,
                             rect ? rect->GetCountParameter(d) : nullptr);
}

bool QARPrtModifyRectangularPatternCommand::NumberChanged(int d) {
  TracePatternLine(Numbered("ActNumber", d));
  const int n = PanelNumber(d);
  const bool accepted = AcceptCount(d, n);
  (d == 1 ? number1_ : number2_)->InitializeAcquisition();
  bool staggered = false;
  const QARIRectPatt_var rect(pattern_);
  if (rect) rect->IsStaggered(staggered);
  if (staggered || PreviewModeOf(pattern_)) keepSiteStates_ = false;
  if (!accepted) return true;
  if (rect && rect->GetSpacingMode(d) == 3) UnequalStepChanged(d);
  if (rect && (d == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference()))
    PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyRectangularPatternCommand::ActNumber1(void*) { return NumberChanged(1); }
bool QARPrtModifyRectangularPatternCommand::ActNumber2(void*) { return NumberChanged(2); }

bool QARPrtModifyRectangularPatternCommand::StepChanged(int d) {
  TracePatternLine(Numbered("ActStep", d));
  (d == 1 ? step1_ : step2_)->InitializeAcquisition();
  if (PreviewModeOf(pattern_)) keepSiteStates_ = false;
  const QARIRectPatt_var rect(pattern_);
  if (rect && (d == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference()))
    PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyRectangularPatternCommand::ActStep1(void*) { return StepChanged(1); }
bool QARPrtModifyRectangularPatternCommand::ActStep2(void*) { return StepChanged(2); }

bool QARPrtModifyRectangularPatternCommand::LengthChanged(int d) {
  TracePatternLine(Numbered("ActLength", d));
  (d == 1 ? length1_ : length2_)->InitializeAcquisition();
  if (PreviewModeOf(pattern_)) keepSiteStates_ = false;
  const QARIRectPatt_var rect(pattern_);
  if (!rect) return true;
  QARQvoParamFrame::SaveInMacro(rect->GetSpacingParameter(d).get());
  QARQvoParamFrame::SaveInMacro(rect->GetCountParameter(d).get());
  if (d == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference()) PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyRectangularPatternCommand::ActLength1(void*) { return LengthChanged(1); }
bool QARPrtModifyRectangularPatternCommand::ActLength2(void*) { return LengthChanged(2); }

bool QARPrtModifyRectangularPatternCommand::RowChanged(int d) {
  TracePatternLine(d == 1 ? "QARPrtModifyRectangularPatternCommand::ActNumberU"
                          : "QARPrtModifyRectangularPatternCommand::ActNumberV");
  const int row = PanelRow(d);
  TracePatternLine((d == 1 ? "NumberU =" : "NumberV =") + std::to_string(row));
  const QARIRectPatt_var rect(pattern_);
  const QARIPrtPattern_var common(pattern_);
  if (common && common->GetListFlag() && row > (rect ? rect->GetInstanceCount(d) : 0))
    ManageWarningOK("QARPrtErrorMsg", "PrtPattInp24");
  if (rect && rect->GetSpacingMode(d) == 3) {
    if (!QARIPrtPattSpacing_var(pattern_)) return false;
    CorrectFirstEntry(d, row);
  }
  (d == 1 ? numberU_ : numberV_)->InitializeAcquisition();
  PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyRectangularPatternCommand::ActNumberU(void*) { return RowChanged(1); }
bool QARPrtModifyRectangularPatternCommand::ActNumberV(void*) { return RowChanged(2); }

bool QARPrtModifyRectangularPatternCommand::ActStagerStep(void*) {
  parmSS_->InitializeAcquisition();
  PushButtonOK(nullptr);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Unequal spacings
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRectangularPatternCommand::CorrectFirstEntry(int d, int row, bool journal) {
  const QARIPrtPattSpacing_var spacing(pattern_);
  if (!spacing) return;
  UnequalSpacingList list;
  spacing->GetListSize(list.size, d);
  list.value = [&](int k) { return spacing->GetValue(k, d); };
  list.setValue = [&](int k, double value) { return spacing->SetValue(k, d, value); };
  list.parameter = [&](int k) { return spacing->GetSpacingParameter(k, d); };
  CorrectFirstSpacingEntry(list, row, journal);
}

bool QARPrtModifyRectangularPatternCommand::UnequalStepChanged(int d) {
  const QARIRectPatt_var rect(pattern_);
  const QARIPrtPattSpacing_var spacing(pattern_);
  if (!rect || !spacing) return false;
  // The count the panels edit, read as every value is: the widget's, replaced by the classic
  // panel's, in both directions alike.
  const int n = PanelNumber(d);
  int c = 0;
  spacing->GetListSize(c, d);
  const QARIDimProvider_var provider(GetPart());
  if (provider)
    if (QARIQvoParm_var own = rect->GetSpacingParameter(d)) provider->RemoveDimension(pattern_, own);
  if (c > n) {
    for (int k = c; k > n && k >= 1; --k) {
      if (QARIQvoParm_var entry = spacing->GetSpacingParameter(k, d); entry && provider)
        provider->RemoveDimension(pattern_, entry);
      spacing->RemoveEntry(k, d);
    }
  } else if (c < n) {
    spacing->SetListSize(n, d);
    for (int k = c + 1; k <= n; ++k)
      if (k != 1) spacing->SetValue(k, d, rect->GetSpacing(d));
  }
  if (c == 0) CorrectFirstEntry(d, rect->GetRow(d), false);
  if (n >= 2) {
    const QARIQvoParm_var edited = PanelSpacingParameter(d);
    int index = 0;
    if (edited) spacing->GetSpacingIndex(edited.get(), index, d);
    if (!edited || index < 1) {
      QARIQvoParm_var second = spacing->GetSpacingParameter(2, d);
      PanelsRebindSpacing(d, second);
      AddParamInHSO(second);
    }
  }
  (d == 1 ? unequalStep1_ : unequalStep2_)->InitializeAcquisition();
  JournalUnequalInstanceNumber(n, d);
  PushButtonOK(nullptr);
  return true;
}

void QARPrtModifyRectangularPatternCommand::JournalUnequalInstanceNumber(int n, int d) {
  WriteFeatureEntry(ActiveJournalItem().get(), "SetUnequalInstanceNumber", OrvekRectPattern::ClassName(),
                    OrvekRectPattern_var(pattern_).get(), [n, d](QARICallTrac2* item) {
                      item->SetIntegerArgument(1, n);
                      item->SetIntegerArgument(2, d);
                    });
}

bool QARPrtModifyRectangularPatternCommand::ActUnequalStep1(void*) { return UnequalStepChanged(1); }
bool QARPrtModifyRectangularPatternCommand::ActUnequalStep2(void*) { return UnequalStepChanged(2); }

bool QARPrtModifyRectangularPatternCommand::ActUnequalSpacing() {
  const QARIRectPatt_var rect(pattern_);
  if (!rect || !QARIPrtPattSpacing_var(pattern_)) return false;
  if (rect->GetSpacingMode(1) == 3) CorrectFirstEntry(1, rect->GetRow(1));
  if (rect->GetSpacingMode(2) == 3) CorrectFirstEntry(2, rect->GetRow(2));
  PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyRectangularPatternCommand::ActRemoveSpacingList(void*) {
  const QARIRectPatt_var rect(pattern_);
  const QARIPrtPattSpacing_var spacing(pattern_);
  if (!rect || !spacing) return false;
  const QARIDimProvider_var provider(GetPart());
  for (int d : {1, 2}) {
    if (rect->GetSpacingMode(d) == 3) continue;
    int size = 0;
    spacing->GetListSize(size, d);
    for (int k = size; k >= 1; --k) {
      if (QARIQvoParm_var entry = spacing->GetSpacingParameter(k, d); entry && provider)
        provider->RemoveDimension(pattern_, entry);
      spacing->RemoveEntry(k, d);
    }
    // The emptied list is journaled as no spacing at all, so that a recorded macro empties it too.
    if (size > 0) JournalUnequalInstanceNumber(0, d);
  }
  equalSpacing_->InitializeAcquisition();
  PushButtonOK(nullptr);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Symmetrical distribution
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRectangularPatternCommand::ActSymmetricalDistribution(void* data) {
  symmDist1_->InitializeAcquisition();
  symmDist2_->InitializeAcquisition();
  const QARIRectPatt_var rect(pattern_);
  if (!rect) return false;
  const int d = static_cast<int>(reinterpret_cast<intptr_t>(data));
  if (d != 1 && d != 2) return true;
  const int n = rect->GetInstanceCount(d);
  const QARIQvoParm_var row = rect->GetRowParameter(d);
  if (!row) return true;
  bool driven = row->IsReadOnly() == QARQvo::True;
  if (QARListValQARBaseUnknown_var* relations = row->ListRelations(kQARRelationsDrivingIt)) {
    for (int k = 1; k <= relations->Size(); ++k)
      if (const QARIQvoRelation_var relation{(*relations)[k].get()};
          relation && relation->IsActivated() == QARQvo::True)
        driven = true;
    delete relations;
  }
  if (driven) {
    ShowInputError("PrtPattInp30", false);
    return true;
  }
  if (n % 2 == 0) {
    // An even count has no middle instance: the widget's button of the direction goes off again.
    if (widget_) {
      if (d == 1)
        widget_->SetSymmetricalDist1BttnState(0);
      else
        widget_->SetSymmetricalDist2BttnState(0);
    }
    ShowInputError("PrtPattInp28", false);
    row->Valuate(rect->GetRow(d));
    return true;
  }
  row->Valuate(static_cast<int>(n * 0.5 + 1.0));
  return true;
}
