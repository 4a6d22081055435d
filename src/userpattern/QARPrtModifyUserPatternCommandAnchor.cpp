// The user pattern command's anchor, step and instance count: the anchor picked or cleared, the
// step element, the moves between the panel fields and a count changed in a panel.
#include "framework/agents/RearmAgents.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

namespace {

// The anchor a path holds, in the order of preference: a point (not one of an extracted solid),
// a zero-dimension result, an axis system.
QARBaseUnknown_var AnchorIn(QARPathElement* path) {
  const QARBaseUnknown_var extracted = QARBaseUnknown_var::Adopt(path->SearchObject("QARIZVNUseExtractSolide"));
  if (!extracted)
    if (QARBaseUnknown_var point = QARBaseUnknown_var::Adopt(path->SearchObject(QARPoint::ClassName()))) return point;
  for (const char* type : {"QARIMfPoint", "QARIMfZeroDimResult", QARIMf3DAxisSystem::ClassName()})
    if (QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject(type))) return found;
  return QARBaseUnknown_var();
}

}  // namespace

void QARPrtModifyUserPatternCommand::JournalReference(const char* method, const QARISpecObject_var& element) {
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekPattern::ClassName(), OrvekPattern_var(pattern_).get(),
                    [&element](QARICallTrac2* entry) {
                      entry->SetObjectArgument(1, GetReferenceFromSpec(element.get()).get(), 1, 1);
                    });
}

bool QARPrtModifyUserPatternCommand::ActAnchor(void*) {
  if (!QARFrmEditor::GetCurrentEditor()) return false;
  const QARISpecObject_var part(GetPart());
  if (!part || !part->GetFeatContainer()) return false;
  QARPathElement* path = anchorAgent_ ? anchorAgent_->GetValue() : nullptr;
  if (!path) return false;
  QARISpecObject_var made;
  const auto dropMade = [&made] {
    if (const QARISpecObject_var father = made ? made->GetFather() : QARISpecObject_var(); father)
      if (const QARIDescendants_var below{father}) below->RemoveChild(made.get());
  };
  return TakePickRearmedOnError(
      {anchorAgent_, accAnch_},
      [&] {
        DoAddInHSO(highlightedAnchor_, anchorAgent_);
        const QARBaseUnknown_var found = AnchorIn(path);
        QARISpecObject_var anchor(QARSpecObject::From(found.get()) ? found.get() : nullptr);
        if (!anchor && found) {
          // A vertex of a result: refused on the pattern's own result, else made a point feature.
          const QARIShape_var shape(pattern_);
          if (shape && !shape->TestPickedElement(anchorAgent_->GetElementValue())) {
            Unhighlight(highlightedAnchor_);
            throw new QARPrtPatternInputError("PrtInp7", 0x20007, "QARPrtErrorMsg");
          }
          const QARIFeaturize_var featurize(anchorAgent_->GetElementValue());
          made = featurize ? featurize->Featurize() : QARISpecObject_var();
          anchor = made;
          // A point built on the pattern's own result would depend on the pattern.
          const QARIMfBRep_var brep(made);
          if (brep && brep->GetSupport().get() == pattern_.get()) {
            Unhighlight(highlightedAnchor_);
            throw new QARPrtPatternInputError("PrtInp7", 0x20007, "QARPrtErrorMsg");
          }
        }
        if (!anchor) return true;
        PanelsSetAnchorName(anchor);
        if (const QARIUserPatt_var user{pattern_}) {
          user->SetAnchor(anchor);
          ReadReferencePoint();
          JournalReference("put_AnchorPoint", anchor);
          PushButtonOK(nullptr);
          RearmAgents({anchorAgent_, accAnch_});
          PanelsFocusPositions();
        }
        return true;
      },
      dropMade);
}

bool QARPrtModifyUserPatternCommand::ActInFourthState(void*) {
  const QARIUserPatt_var user(pattern_);
  if (!user) return true;
  if (user->GetAnchor()) {
    PanelsSetAnchorName(QARISpecObject_var());
    user->SetAnchor(QARISpecObject_var());
    ReadReferencePoint();
    JournalReference("put_AnchorPoint", QARISpecObject_var());
    PushButtonOK(nullptr);
  }
  RearmAgents({anchorAgent_, accAnch_, accItem_, accPos_, accClearAnch_});
  return true;
}

bool QARPrtModifyUserPatternCommand::ActStepElt(void*) {
  TracePatternLine("QARPrtModifyUserPatternCommand::ActStepElt");
  const QARISpecObject_var step(stepAgent_ ? stepAgent_->GetElementValue() : nullptr);
  if (const QARIUserPatt_var user{pattern_}) {
    user->SetStep(step);
    // The pattern keeps the step: a recorded macro without it would rebuild another pattern.
    JournalReference("put_Step", step);
  }
  if (panel_) panel_->SetStepEltName(step);
  PushButtonOK(nullptr);
  RearmAgents({stepAgent_, accStep_});
  return true;
}

bool QARPrtModifyUserPatternCommand::ActAquAnc(void*) {
  TracePatternLine("QARPrtModifyUserPatternCommand::ActAquAnc");
  RearmAgents({accPos_, anchorAgent_, accAnch_, accItem_, accClearAnch_});
  PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyUserPatternCommand::ActNumber(void*) {
  TracePatternLine("QARPrtModifyUserPatternCommand::ActNumber1");
  RearmAgents({number_});
  PushButtonOK(nullptr);
  return true;
}
