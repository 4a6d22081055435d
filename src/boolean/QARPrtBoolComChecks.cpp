// The boolean operation command's conditions: what a valid first and second operand is in each
// operation and context, the filtering of a multiple selection, the polarity, linearity and hybrid
// checks, the special case of the volume add, the menu items of the volume edit and the automatic
// boolean.
#include "boolean/BooleanOperandTerms.h"
#include "boolean/BooleanTrace.h"
#include "boolean/QARPrtBoolCom.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/directedit.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"

using namespace boolean_terms;

namespace {

// Builds the input error and throws it, so it never returns and a check can call it as a plain
// statement. The conditions that run these checks through PassesShowingItsError get the error
// shown there. The file and line passed on are those of this helper, so the id and the key are
// what tell one refusal from another.
[[noreturn]] void Refuse(int id, const char* key, const QARUnicodeString* parameter = nullptr) {
  auto* error = new QARPrtBooleanInputError(id, key, "QARPrtErrorMsg");
  if (parameter) error->SetNLSParameters(1, parameter);
  error->Throw(__FILE__, __LINE__);
}

// Tests both directions, so callers may pass the two objects in either order.
bool AggregateOneAnother(const QARISpecObject_var& first, const QARISpecObject_var& second) {
  return IsAggregatedBy(first, second) || IsAggregatedBy(second, first);
}

}  // namespace

bool QARPrtBoolCom::CondNoFirstOp(void*) { return !firstOperand_; }

bool QARPrtBoolCom::CondNoSecondOp(void*) { return secondOperands_.Size() == 0; }

// Holds in the part context of the creation command, and only as long as no first operand has been
// taken.
bool QARPrtBoolCom::CondFirstSelSecondOpSolidBool(void*) {
  return IsInPartContext() && creationMode_ == 1 && !firstOperand_;
}

// The picked element is found through the agent's value, so it is removed from the HSO before the
// agent is initialized for a new pick. Without an agent nothing happens.
void QARPrtBoolCom::TakeSelectionBack(QARFeatureImportAgent* agent) {
  if (!agent) return;
  if (QARHSO* hso = GetHSO(); hso && agent->GetValue()) hso->RemoveElement(agent->GetValue());
  agent->InitializeAcquisition();
}

// Turns a refusal thrown by a check into a shown message and a plain false. A check that itself
// returns false passes through here without a message, so such a check has to have told the user
// already if the user is to know.
bool QARPrtBoolCom::PassesShowingItsError(const std::function<bool()>& check) {
  try {
    return check();
  } catch (QARError* error) {
    ManageError(error);
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// The first operand
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::CondValidFirstOp(void*) {
  const QARISpecObject_var candidate(firstOpAgent_ ? firstOpAgent_->GetElementValue() : nullptr);
  // Without an agent the candidate is null; in the part context it then gives no tool and is
  // refused like any other element that is not in a body.
  const bool valid = PassesShowingItsError([&] { return ValidFirstOperand(candidate); });
  if (!valid) TakeSelectionBack(firstOpAgent_);
  return valid;
}

// Refuses in two ways: by throwing through Refuse, or by returning false when the mixed or
// linearity handling says no. When it returns true, firstOperand_ and destination_ already hold
// the new choice, so the caller has nothing left to store.
bool QARPrtBoolCom::ValidFirstOperand(const QARISpecObject_var& candidate) {
  const QARIMechanicalTool_var tool = IsInPartContext() ? ToolOf(candidate) : CastOf(candidate);
  // This check shows its own error and returns nothing, so the candidate goes on through the
  // remaining checks.
  if (RdxSwitchOn()) CheckRdxFeatureDimension(const_cast<QARISpecObject_var&>(candidate));
  if (IsInPartContext() && (IsVolume(candidate) || !tool)) Refuse(0x200015, "PrtBooleanInp15");
  if (IsInVolumeContext() && !IsVolume(candidate)) Refuse(0x200017, "PrtBooleanInp17");
  // The test on tool sits in the loop condition: a candidate that gives no tool, such as a volume
  // that does not cast to one, is not compared here at all.
  for (int i = 1; i <= secondOperands_.Size() && tool; ++i) {
    const QARIMechanicalTool_var other = CastOf(secondOperands_[i]);
    if (!other) continue;
    if (AggregateOneAnother(SpecOf(tool), SpecOf(other))) Refuse(0x200021, "PrtBooleanInp21");
    if (Same(tool.get(), other.get())) Refuse(0x20006, "PrtBooleanInp6");
    // Only the first second operand is tested for polarity. In a chain the later ones are applied
    // to the result of the operation before them, no longer to the first operand itself.
    if (i == 1 && IsInPartContext() && CheckBoolOperandPolarity(tool, other)) {
      // The polarity check holds for remove and assemble alone, so these two titles cover every
      // case that reaches the message.
      const QARUnicodeString parameter = QARMsgCatalog::BuildMessage(
          "QARPrtBoolCom", GetCommandCurrentOperation() == OpRemove ? "PanErrTitleRMV.Title" : "PanErrTitleASS.Title");
      Refuse(0x200025, "PrtBooleanInp25", &parameter);
    }
  }
  // Compares the picked objects themselves, which also catches a repeated operand that the loop
  // skipped because it does not cast to a tool.
  if (secondOperands_.Size() > 0 && Same(candidate.get(), secondOperands_[1].get()))
    Refuse(0x200023, "PrtBooleanInp23");
  // While an operation is edited it cannot become its own operand.
  if (Same(candidate.get(), feature_.get())) Refuse(0x200016, "PrtBooleanInp16");
  // Nothing has been stored up to here, so a plain false is enough and the previous operands stay
  // as they were.
  if (IsInPartContext() && !HandleMixedBoolean(candidate, secondOperands_)) return false;
  // The linearity check works on firstOperand_ itself, so the candidate and its destination are
  // set before it runs. The two kept values put the earlier choice back when the check answers
  // false.
  const QARISpecObject_var keptFirst = firstOperand_;
  const QARISpecObject_var keptDestination = destination_;
  firstOperand_ = candidate;
  SetFirstOpndAndDestination();
  if (!ManageLinearityError(firstOperand_, secondOperands_)) return RestoreOperands(keptFirst, keptDestination);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The second operands
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::CondValidSecondOp(void*) {
  QARListValQARISpecObject_var candidates;
  GetSecondOperandFromAgent(candidates);
  const bool valid = PassesShowingItsError([&] { return ValidSecondOperands(candidates); });
  if (!valid) TakeSelectionBack(secondOpAgent_);
  return valid;
}

// The candidates replace secondOperands_ only on the last step, after every check has passed, so a
// refused selection leaves the earlier operands in place. One refused candidate rejects the whole
// list.
bool QARPrtBoolCom::ValidSecondOperands(QARListValQARISpecObject_var& candidates) {
  QARIMechanicalTool_var firstTool = CastOf(firstOperand_);
  // A first operand that is a feature inside a tool is represented by that tool, so that the
  // comparisons below are made between tools.
  if (setServices_ && firstOperand_ && SUCCEEDED(setServices_->IsInsideATool(firstOperand_.get())))
    firstTool = GetFeatureTool(firstOperand_);
  const QARISpecObject_var mainTool = part_ ? part_->GetMainTool() : QARISpecObject_var();
  // A single pick skips the filter on purpose of the checks below: it reaches CheckSecondOperand
  // and is refused with a message, whereas unsuitable members of a larger selection are dropped
  // silently.
  if (candidates.Size() >= 2) FilterMultipleSelection(candidates, firstTool, mainTool);
  // The filter may have dropped everything; the selection is then refused without a message from
  // here.
  if (candidates.Size() == 0) return false;
  for (int i = 1; i <= candidates.Size(); ++i) CheckSecondOperand(candidates[i], firstTool, mainTool, i == 1);
  if (!HandleMixedBoolean(firstOperand_, candidates)) return false;
  if (!ManageLinearityError(firstOperand_, candidates)) return false;
  secondOperands_ = candidates;
  return true;
}

void QARPrtBoolCom::FilterMultipleSelection(QARListValQARISpecObject_var& candidates,
                                            const QARIMechanicalTool_var& firstTool,
                                            const QARISpecObject_var& mainTool) {
  const QARISpecObject_var partSpec(part_.get());
  int i = 1;
  // The list shrinks in place, so the index moves on only when an element is kept. With a volume,
  // body A, the main tool and body B, the volume goes at position 1, A stays, the main tool goes
  // at position 2 and B stays, which leaves A and B.
  while (i <= candidates.Size()) {
    const QARISpecObject_var candidate = candidates[i];
    const QARIMechanicalTool_var cast = CastOf(candidate);
    const QARISpecObject_var father = FatherOf(candidate);
    // Dropped are volumes, tools whose father is something other than the part, the first
    // operand's tool and the main tool. An element that is neither a volume nor a tool is kept
    // here and left to the later checks.
    bool remove = IsVolume(candidate) || (cast && father && !Same(father.get(), partSpec.get())) ||
                  (cast && (Same(cast.get(), firstTool.get()) || Same(cast.get(), mainTool.get())));
    // The polarity rule concerns the head of the list, so each removal brings a new head to the
    // same test. For an assemble where the rule applies, two leading bodies of remove polarity go
    // one after the other and the next body becomes the head. For a remove the rule ignores the
    // second operand, so the list empties.
    if (!remove && i == 1 && IsInPartContext() && CheckBoolOperandPolarity(firstTool, cast)) {
      candidates.RemovePosition(i);
      i = 1;
      continue;
    }
    if (remove)
      candidates.RemovePosition(i);
    else
      ++i;
  }
}

void QARPrtBoolCom::CheckSecondOperand(const QARISpecObject_var& candidate, const QARIMechanicalTool_var& firstTool,
                                       const QARISpecObject_var& mainTool, bool first) {
  // The checks below throw on the first rule broken, so their order decides which message the user
  // sees when a candidate breaks several.
  QARIMechanicalTool_var tool = ToolOf(candidate);
  if (RdxSwitchOn()) CheckRdxFeatureDimension(const_cast<QARISpecObject_var&>(candidate));
  // The assemble has no volume form in CreateOne, unlike the other three operations.
  if (GetCommandCurrentOperation() == OpAssemble && IsVolume(candidate)) Refuse(0x200011, "PrtBooleanInp11");
  const QARIBooleanOperation_var operation(feature_.get());
  // Stays null when no operation exists yet, which switches off the replacement rules below.
  const QARISpecObject_var current = operation ? operation->GetSecondOperand() : QARISpecObject_var();
  if (feature_ && current) {
    // The second operand of an existing operation is replaced by one of the same kind: a volume
    // only by a volume.
    if (IsVolume(current) && !IsVolume(candidate)) Refuse(0x200017, "PrtBooleanInp17");
    // A current operand that lies inside a tool is exempt from the reverse rule, so a volume may
    // take its place.
    const bool currentInTool = setServices_ && SUCCEEDED(setServices_->IsInsideATool(current.get()));
    if (!IsVolume(current) && !currentInTool && IsVolume(candidate)) Refuse(0x200015, "PrtBooleanInp15");
  }
  // Before the operation exists, the part's current feature stands in for it in the aggregation
  // test, and only tools directly under the part are tested.
  if (IsInVolumeContext() && !feature_) {
    const QARISpecObject_var currentFeature = part_ ? part_->GetCurrentFeature() : QARISpecObject_var();
    if (tool && Same(FatherOf(SpecOf(tool)).get(), QARISpecObject_var(part_.get()).get()) &&
        AggregateOneAnother(SpecOf(tool), currentFeature))
      Refuse(0x200021, "PrtBooleanInp21");
  } else if (IsInVolumeContext()) {
    // The operation may already aggregate its current second operand, so picking that same one
    // again is exempt.
    if (tool && !Same(tool.get(), current.get()) && AggregateOneAnother(SpecOf(tool), feature_))
      Refuse(0x200021, "PrtBooleanInp21");
  } else if (firstTool && tool && AggregateOneAnother(SpecOf(firstTool), SpecOf(tool))) {
    Refuse(0x200021, "PrtBooleanInp21");
  }
  // The part context compares tools, while the volume context on the next line compares the picked
  // objects themselves.
  if (IsInPartContext() && tool && Same(tool.get(), firstTool.get())) Refuse(0x200016, "PrtBooleanInp16");
  if (IsInVolumeContext() && Same(candidate.get(), firstOperand_.get())) Refuse(0x200016, "PrtBooleanInp16");
  if (Same(candidate.get(), feature_.get())) Refuse(0x200016, "PrtBooleanInp16");
  if (tool && Same(tool.get(), mainTool.get())) Refuse(0x20002, "PrtBooleanInp2");
  if (IsInVolumeContext() && tool) {
    if (!FeatureOfBody(tool) && !SpecOf(tool)) Refuse(0x20005, "PrtBooleanInp5");
    // A tool nested in another is represented by its father tool, but a father that is a
    // geometrical set is refused.
    if (const QARISpecObject_var fatherTool = FatherToolOf(tool)) {
      if (IsGeometricalSet(fatherTool)) Refuse(0x200016, "PrtBooleanInp16");
      tool = CastOf(fatherTool);
    }
  }
  // In a multiple selection the filter has already tested the head by its own cast; a single pick
  // gets its polarity message here.
  if (first && IsInPartContext() && CheckBoolOperandPolarity(firstTool, tool)) {
    const QARUnicodeString parameter = QARMsgCatalog::BuildMessage(
        "QARPrtBoolCom", GetCommandCurrentOperation() == OpRemove ? "PanErrTitleRMV.Title" : "PanErrTitleASS.Title");
    Refuse(0x200025, "PrtBooleanInp25", &parameter);
  }
}

// ---------------------------------------------------------------------------------------------
// The volume add's special case
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::CondVolAddSpecialCaseApplies(void*) {
  // Uses the same opening conditions as CondVolAddSpecialCase but changes nothing: it only reports
  // that a body was picked in the first operand field of a volume add while no first operand is
  // set.
  if (!IsInVolumeContext() || GetCommandCurrentOperation() != OpAdd || !firstOpAgent_ || firstOperand_) return false;
  return firstOpAgent_->IsOutputSet() && ToolOf(QARISpecObject_var(firstOpAgent_->GetElementValue()));
}

bool QARPrtBoolCom::CondVolAddSpecialCase(void*) {
  if (!IsInVolumeContext() || GetCommandCurrentOperation() != OpAdd || !firstOpAgent_ || firstOperand_) return false;
  const QARISpecObject_var picked(firstOpAgent_->GetElementValue());
  const bool taken = PassesShowingItsError([&] { return VolAddSpecialCase(picked); });
  // Only a pick that gives a tool is taken back. Any other pick was not this case's business and
  // stays in the agent.
  if (!taken && ToolOf(picked)) TakeSelectionBack(firstOpAgent_);
  return taken;
}

// Takes the body picked in the first operand field as the second operand of the volume add. It
// returns false for a pick without a tool, and throws when the tool itself is not allowed.
bool QARPrtBoolCom::VolAddSpecialCase(const QARISpecObject_var& picked) {
  QARIMechanicalTool_var tool = ToolOf(picked);
  if (!tool) return false;
  if (const QARISpecObject_var fatherTool = FatherToolOf(tool)) {
    if (IsGeometricalSet(fatherTool)) Refuse(0x200024, "PrtBooleanInp24");
    tool = CastOf(fatherTool);
  }
  const QARISpecObject_var mainTool = part_ ? part_->GetMainTool() : QARISpecObject_var();
  if (Same(tool.get(), mainTool.get())) Refuse(0x20002, "PrtBooleanInp2");
  const QARISpecObject_var currentFeature = part_ ? part_->GetCurrentFeature() : QARISpecObject_var();
  if (Same(FatherOf(SpecOf(tool)).get(), QARISpecObject_var(part_.get()).get()) &&
      AggregateOneAnother(SpecOf(tool), currentFeature))
    Refuse(0x200021, "PrtBooleanInp21");
  if (!SpecOf(tool)) Refuse(0x20005, "PrtBooleanInp5");
  // The body is appended before the last two checks because both of them read the whole list; if
  // either answers false, the list is emptied again.
  secondOperands_.Append(SpecOf(tool));
  if (HandleMixedBoolean(firstOperand_, secondOperands_) && ManageLinearityError(firstOperand_, secondOperands_)) {
    SetFirstOpndAndDestination();
    if (panel_) panel_->ShowDestination(destination_);
    SetVidPanelAfterOperand(destination_);
    return true;
  }
  secondOperands_.RemoveAll();
  return false;
}

// ---------------------------------------------------------------------------------------------
// Menu items of the volume edit
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::CondSwapOperandCtxMenu(void*) {
  // This condition also acts: when it holds, it installs the swap entry on the panel and the
  // widget. It is limited to editing an intersect or an add between two volumes, where exchanging
  // the operands keeps the same result; a remove would give another one.
  const OpInt operation = GetCommandCurrentOperation();
  if (!IsInVolumeContext() || creationMode_ != 0 || (operation != OpIntersect && operation != OpAdd)) return false;
  const QARIBooleanOperation_var boolean(feature_.get());
  if (!boolean || !IsVolume(boolean->GetFirstOperand()) || !IsVolume(boolean->GetSecondOperand())) return false;
  if (panel_) panel_->SetSwapContextMenu(1);
  if (vidWidget_) vidWidget_->SetSwapOperandContextualMenu();
  return true;
}

bool QARPrtBoolCom::CondClearSelectionCtxMenu(void*) {
  if (!IsInVolumeContext() || creationMode_ != 0 || GetCommandCurrentOperation() != OpAdd) return false;
  const QARIBooleanOperation_var boolean(feature_.get());
  const QARISpecObject_var second = boolean ? boolean->GetSecondOperand() : QARISpecObject_var();
  // The entry is offered only for a second operand known to lie outside any tool, so without the
  // set services the answer is no.
  if (!boolean || !IsVolume(boolean->GetFirstOperand()) || !second || !setServices_ ||
      SUCCEEDED(setServices_->IsInsideATool(second.get())))
    return false;
  if (panel_) panel_->SetClearContextMenu(1);
  if (vidWidget_) vidWidget_->SetClearSelectionContextualMenu();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Checks
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::CheckBoolOperandPolarity(const QARIMechanicalTool_var& first,
                                             const QARIMechanicalTool_var& second) const {
  // True means that the pair is to be refused. The rule concerns the main tool as first operand,
  // and any other first operand passes.
  if (!IsInPartContext() || !first || !part_ || !Same(first.get(), part_->GetMainTool().get())) return false;
  const QARISpecObject_var feature = FeatureOfBody(first);
  // In creation the rule applies when the body has no feature yet, or when its feature is the
  // operation this command already made at a Preview. In an edit it applies only when the body's
  // feature is the edited operation.
  const bool applies = creationMode_ == 1 ? (!feature || Same(feature.get(), feature_.get()))
                                          : (feature && Same(feature.get(), feature_.get()));
  if (!applies) return false;
  const OpInt operation = GetCommandCurrentOperation();
  // A remove is refused whatever the second operand is, even a null one; an assemble only when the
  // second operand has remove polarity.
  if (operation == OpRemove) return true;
  return operation == OpAssemble && CheckPolarity(second);
}

bool QARPrtBoolCom::CheckPolarity(const QARIMechanicalTool_var& tool) const {
  // A null tool, or one without shape properties, counts as not having remove polarity.
  if (!tool) return false;
  const QARIShapeFeatureProperties_var properties(tool.get());
  return properties && properties->GetPolarity() == PrtRemove;
}

// True means that the order is acceptable. Wherever the order cannot be established or does not
// matter, the answer is also true, so only a comparison that returns 1 makes it false.
bool QARPrtBoolCom::CheckLinearity(const QARISpecObject_var& first, const QARISpecObject_var& second) const {
  QARIMmiOrderingServices* raw = nullptr;
  QARMmiImplementServicesAccess::CreateMmiOrderingServices(&raw);
  // The handle takes over the reference received through the raw pointer, so every return below
  // releases it.
  const QARIMmiOrderingServices_var ordering = QARIMmiOrderingServices_var::Adopt(raw);
  if (!ordering) return true;
  // Elements recognised here are exempt from ordering: the callers below answer true for them
  // without comparing.
  auto unordered = [this](const QARBaseUnknown* object) {
    return setServices_ && SUCCEEDED(setServices_->IsShapeDesignElement(const_cast<QARBaseUnknown*>(object)));
  };
  // An edited operation: second is ordered against the first second operand when the operation
  // aggregates it, else against the operation itself.
  auto placedForTheEdit = [&] {
    const QARISpecObject_var operand = secondOperands_.Size() > 0 ? secondOperands_[1] : QARISpecObject_var();
    if (operand && IsAggregatedBy(operand, feature_))
      return ordering->Compare(operand.get(), second.get(), 0, nullptr) != 1;
    return ordering->Compare(second.get(), feature_.get(), 2, false, nullptr) != 1;
  };
  if (IsInPartContext()) {
    QARIMechanicalTool_var tool = CastOf(first);
    // A first operand that is a feature rather than a tool is tested through the tool that
    // contains it, but the comparison below still uses the feature.
    if (!tool && setServices_ && first && SUCCEEDED(setServices_->IsInsideATool(first.get())))
      tool = GetFeatureTool(first);
    if (!setServices_ || unordered(tool.get()) || unordered(second.get())) return true;
    if (creationMode_ == 1) return ordering->Compare(second.get(), first.get(), 2, false, nullptr) != 1;
    return placedForTheEdit();
  }
  const QARIZVNTool_var currentTool(part_ ? part_->GetCurrentTool().get() : nullptr);
  // Outside the part context the order counts only when the current tool is an ordered geometrical
  // set.
  if (!currentTool || !IsOrderedGeometricalSet(part_->GetCurrentTool())) return true;
  if (!setServices_ || unordered(second.get()) || !second || !second->GetFather()) return true;
  if (creationMode_ == 0) return placedForTheEdit();
  // In creation the new operation has no place of its own yet, so the operand is ordered against
  // the part's current feature.
  return ordering->Compare(second.get(), part_->GetCurrentFeature().get(), 2, false, nullptr) != 1;
}

void QARPrtBoolCom::CheckRdxFeatureDimension(const QARISpecObject_var& element) {
  QARISpecObject_var edit;
  if (FAILED(RetrieveRdxFeatureInTool(element, edit))) return;
  // The values start at 1, so the error appears only when the retrieval succeeds and really writes
  // 0 to the last one.
  int first = 1, second = 1, third = 1, fourth = 1;
  if (SUCCEEDED(RetrieveDimensionOfRdxFeatureInTool(edit, first, second, third, fourth)) && fourth == 0)
    ShowError(0x200026, "PrtBooleanInp26");
}

bool QARPrtBoolCom::CheckBothNonHybrid(const QARISpecObject_var& feature, const QARISpecObject_var& other) const {
  QARISpecObject_var tested = feature;
  // A boolean operation is judged by its father, the tool that holds it.
  if (QARIPrtBooleanOperation_var(feature.get())) tested = FatherOf(feature);
  return !QARMecModServices::IsAnHybridTool(tested.get()) && !QARMecModServices::IsAnHybridTool(other.get());
}

// ---------------------------------------------------------------------------------------------
// The automatic boolean
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::CondAutoBoolean() {
  // Looks for a selection made before the command that can serve as second operand at once.
  // Exactly one selected element is accepted, and the operands are set only after the part's
  // structure has been found simple enough to leave no doubt about the pair.
  QARCSO* cso = GetCSO();
  if (!cso || cso->GetSize() != 1 || !IsInPartContext() || !part_) return false;
  auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(1));
  const QARISpecObject_var candidate(path ? path->GetLeafElement() : nullptr);
  QARIMechanicalTool_var cast = CastOf(candidate);
  if (!cast) return false;
  QARListValQARISpecObject_var tools;
  part_->GetTools(tools);
  const QARISpecObject_var mainTool = part_->GetMainTool();
  const QARISpecObject_var currentTool = part_->GetCurrentTool();
  if (const QARISpecObject_var fatherTool = FatherToolOf(cast)) {
    if (IsGeometricalSet(fatherTool)) return false;
    cast = CastOf(fatherTool);
  }
  if (Same(cast.get(), mainTool.get())) return false;
  const QARIDescendants_var descendants(part_.get());
  // Counts the direct children of one type; a null handle gives 0, which fails the comparisons
  // with 1 and 2 below.
  auto count = [](const QARIDescendants_var& of, const char* type) {
    QARListValQARISpecObject_var found;
    if (of) of->GetDirectChildren(type, found);
    return found.Size();
  };
  bool holds = false;
  if (tools.Size() == 2) {
    // With two tools, the selected one must sit directly under the part.
    holds = Same(FatherOf(candidate).get(), QARISpecObject_var(part_.get()).get());
    // This setting narrows the case further: the part must have exactly two mechanical tools as
    // direct children.
    if (prt_auto_bool_with_panel != 0) holds = holds && count(descendants, QARIMechanicalTool::ClassName()) == 2;
  } else if (tools.Size() == 1) {
    // With a single tool in the part's list, the other body must come from the only ordered
    // geometrical set, which must hold exactly one tool. The main tool must be current, and
    // neither body may aggregate the other.
    QARListValQARISpecObject_var sets;
    if (descendants) descendants->GetDirectChildren("OrderedGeometricalSet", sets);
    holds = sets.Size() == 1 && count(QARIDescendants_var(sets[1].get()), QARIMechanicalTool::ClassName()) == 1 &&
            Same(mainTool.get(), currentTool.get()) && !IsAggregatedBy(SpecOf(cast), mainTool) &&
            !IsAggregatedBy(mainTool, SpecOf(cast));
  }
  if (!holds) return false;
  if (mainTool && Same(mainTool.get(), startCurrentFeature_.get())) {
    firstOperand_ = startCurrentFeature_;
    SetFirstOpndAndDestination();
    if (CheckBoolOperandPolarity(CastOf(mainTool), CastOf(candidate))) {
      // A refused polarity leaves no half-chosen operands behind.
      return RestoreOperands(nullptr, nullptr);
    }
  } else if (mainTool) {
    // Here the feature that was current at the start serves both as first operand and as
    // destination. Otherwise the main tool is the first operand and the destination is worked out
    // from it.
    if (Same(mainTool.get(), currentTool.get()) ||
        (startCurrentFeature_ && currentTool && candidate && !Same(candidate.get(), currentTool.get()))) {
      firstOperand_ = startCurrentFeature_;
      destination_ = startCurrentFeature_;
    } else {
      firstOperand_ = mainTool;
      SetFirstOpndAndDestination();
    }
  }
  secondOperands_.Append(candidate);
  if (!HandleMixedBoolean(firstOperand_, secondOperands_)) return RestoreOperands(nullptr, nullptr);
  if (ManageLinearityError(firstOperand_, secondOperands_)) return true;
  // The refused linearity also asks for an undo at the end of the command, unlike the other
  // refusals here.
  ExecuteUndoAtEnd();
  return RestoreOperands(nullptr, nullptr);
}

// Always answers false, so a caller can put the operands back and refuse in a single return.
bool QARPrtBoolCom::RestoreOperands(const QARISpecObject_var& first, const QARISpecObject_var& destination) {
  firstOperand_ = first;
  destination_ = destination;
  return false;
}

bool QARPrtBoolCom::ActSelFirstOpAuto(void*) {
  BooleanTraceScope trace("ActSelFirstOpAuto");
  bool accepted = false;
  try {
    const QARISpecObject_var currentTool = part_ ? part_->GetCurrentTool() : QARISpecObject_var();
    const QARISpecObject_var mainTool = part_ ? part_->GetMainTool() : QARISpecObject_var();
    const QARISpecObject_var fatherOfCurrent = FatherToolOf(CastOf(currentTool));
    // When the current tool, or the tool it is nested in, is already a second operand, it cannot
    // be the first one as well, so the main tool takes that role.
    if (HoldsSame(secondOperands_, currentTool.get()) ||
        (fatherOfCurrent && HoldsSame(secondOperands_, fatherOfCurrent.get()))) {
      firstOperand_ = mainTool;
      SetFirstOpndAndDestination();
    } else if (!CastOf(startCurrentFeature_)) {
      // A starting feature that is not itself a tool is its own destination; for a tool the
      // destination is worked out.
      firstOperand_ = startCurrentFeature_;
      destination_ = startCurrentFeature_;
    } else {
      firstOperand_ = startCurrentFeature_;
      SetFirstOpndAndDestination();
    }
    const QARIMechanicalTool_var firstTool = ToolOf(firstOperand_);
    accepted = true;
    // The same rules as for a picked first operand are applied, but quietly: a conflict only
    // clears accepted, which also ends the loop.
    for (int i = 1; i <= secondOperands_.Size() && firstTool && accepted; ++i) {
      const QARIMechanicalTool_var other = CastOf(secondOperands_[i]);
      if (!other) continue;
      if (AggregateOneAnother(SpecOf(firstTool), SpecOf(other))) accepted = false;
      if (accepted && i == 1 && CheckBoolOperandPolarity(firstTool, other)) accepted = false;
      // Any result of zero or above rejects the pair; only a negative one lets it pass.
      if (accepted && IsMixedOrderedNonOrderedSelection(firstOperand_, secondOperands_[i]) >= 0) accepted = false;
    }
    if (accepted) accepted = ManageLinearityError(firstOperand_, secondOperands_);
    if (accepted) {
      if (destination_) SetCurrentFeature(destination_);
      // The fields show the tool that holds the first operand when there is one, while the
      // operation keeps the feature itself.
      const QARISpecObject_var shown = SpecOf(GetFeatureTool(firstOperand_));
      if (panel_) {
        panel_->ShowFirstOperand(shown ? shown : firstOperand_);
        panel_->ShowDestination(destination_);
      }
      SetVidPanelFirstOperand(shown ? shown : firstOperand_);
      SetVidPanelAfterOperand(destination_);
      UpdatePanelButtons();
    } else {
      firstOperand_ = nullptr;
      destination_ = nullptr;
      if (panel_) panel_->ClearFirstOperandAndDestination();
      // Only in the part context: the widget shows the first operand in its second field, beside
      // the operating bodies it keeps listing.
      if (vidWidget_) {
        vidWidget_->SetSecondFieldOperand(QARISpecObject_var());
        vidWidget_->SetAfterFieldOperand(QARISpecObject_var());
      }
    }
  } catch (QARError* error) {
    ManageError(error);
    accepted = false;
  }
  // The agent is initialized after acceptance and refusal alike, so that no earlier pick is left
  // in it.
  if (firstOpAgent_) firstOpAgent_->InitializeAcquisition();
  CheckIfBooleanFeatureIsValidForNonManifoldWarning(destination_);
  // The graph has reached the first operand's state either way: a refusal leaves the user there to
  // pick the first operand, with empty fields.
  (void)accepted;
  return true;
}
