// The boolean operation command's operands as it reads and shows them: the destination after
// which the result goes, the second operands read from the selection and kept of one kind, the
// warnings on mixed selections and on operands out of linear order, the selection filters, the
// panels it builds and fills, and its undo title.
#include "boolean/BooleanOperandTerms.h"
#include "boolean/BooleanTrace.h"
#include "boolean/QARPrtBoolCom.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVid.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "interfaces/QARITerTechResOutput.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/directedit.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/undo.h"
#include "qar/widgets.h"

using namespace boolean_terms;

namespace {

bool IsSolidShape(const QARISpecObject_var& element) {
  const QARIMf3DBehavior_var behavior(element.get());
  return behavior && SUCCEEDED(behavior->IsASolid());
}

bool IsKnowledgeSet(const QARISpecObject_var& element) {
  return element && (element->IsSubTypeOf("RelationSet") || element->IsSubTypeOf("ParameterSet"));
}

}  // namespace

// The parameter is optional and fills the first slot of the message. The error is built on the
// heap and handed to ManageError, so nothing is kept or deleted here.
void QARPrtBoolCom::ShowError(int id, const char* key, const QARUnicodeString* parameter) {
  auto* error = new QARPrtBooleanInputError(id, key, "QARPrtErrorMsg");
  if (parameter) error->SetNLSParameters(1, parameter);
  ManageError(error);
}

// Looks at the element itself, then at its direct father, and no higher. A body gives itself, a
// feature directly in a body gives that body, and a null element gives an empty handle.
QARIMechanicalTool_var QARPrtBoolCom::GetFeatureTool(const QARISpecObject_var& element) const {
  if (QARIMechanicalTool_var cast = CastOf(element)) return cast;
  return element ? CastOf(FatherOf(element)) : QARIMechanicalTool_var();
}

// Climbs from the father, so the element itself is not a candidate, and stops at the nearest
// ancestor for which IsNotAnOrderedSet answers 0. Null means no ordered set encloses the element
// or the set services are missing.
QARISpecObject_var QARPrtBoolCom::GetFatherOGS(const QARISpecObject_var& element) const {
  if (!setServices_) return nullptr;
  for (QARISpecObject_var at = FatherOf(element); at; at = FatherOf(at))
    if (setServices_->IsNotAnOrderedSet(at.get(), 0) == 0) return at;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The destination
// ---------------------------------------------------------------------------------------------
void QARPrtBoolCom::SetFirstOpndAndDestination() {
  // Three cases follow: creation on bodies, creation on volumes, and the edition of an existing
  // feature, where the destination is deduced from the place of feature_ among its siblings.
  if (creationMode_ == 1 && IsInPartContext()) {
    const QARISpecObject_var tool = SpecOf(GetFeatureTool(firstOperand_));
    // The body's result is its last solid: a technological-result output, a sketch or a surface
    // after it is passed over. The children are read from the last, whatever the body's size.
    const QARIDescendants_var descendants(tool.get());
    // Children are numbered from 1, so 0 serves both for a body without children and for a walk
    // that found no solid.
    int last = descendants ? descendants->GetNumberOfChildren() : 0;
    QARISpecObject_var candidate = last > 0 ? descendants->GetChildAtPosition(last) : QARISpecObject_var();
    // The walk goes backwards and stops on a solid or on a knowledge set. With the children pad,
    // sketch, technological output, position 3 is passed over as an output, position 2 as not
    // solid, and the pad at 1 is kept. Testing last first avoids judging the empty candidate left
    // at 0.
    while (last > 0 && !IsKnowledgeSet(candidate) &&
           (QARHandle<QARITerTechResOutput>(candidate.get()) || !IsSolidShape(candidate))) {
      --last;
      candidate = last > 0 ? descendants->GetChildAtPosition(last) : QARISpecObject_var();
    }
    // No solid was found in the body, so the picked operand itself becomes the destination.
    if (last == 0) {
      destination_ = firstOperand_;
      return;
    }
    // The first operand changes here from the body to its last solid. Code that needs the body
    // again must go through GetFeatureTool, which finds it as the father. When the walk stopped on
    // a knowledge set, both members keep their values.
    if (!IsKnowledgeSet(candidate)) {
      firstOperand_ = candidate;
      destination_ = candidate;
    }
    return;
  }
  if (creationMode_ == 1) {
    // The current feature is read only while no destination is set, so a destination already
    // chosen survives further calls.
    if (part_ && !destination_) {
      startCurrentFeature_ = part_->GetCurrentFeature();
      destination_ = startCurrentFeature_;
    }
    return;
  }
  const QARISpecObject_var father = FatherOf(feature_);
  const QARIDescendants_var descendants(father.get());
  if (!father || !descendants || !setServices_) return;
  // A father inside a body that is not an ordered set gives no meaning to the position of its
  // children. The destination is then the set itself, and only when IsAGeometricalSet answers 0;
  // otherwise it stays as it was.
  if (setServices_->IsNotAnOrderedSet(father.get(), 0) != 0 && SUCCEEDED(setServices_->IsInsideATool(father.get()))) {
    if (setServices_->IsAGeometricalSet(father.get(), 0) == 0) destination_ = father;
    return;
  }
  // In an ordered father the result follows its previous sibling: a feature at position 4 gives
  // child 3 as destination, and one at position 1 gives the father, since nothing precedes it.
  const int p = descendants->GetPosition(feature_.get());
  destination_ = p == 1 ? father : descendants->GetChildAtPosition(p - 1);
}

// ---------------------------------------------------------------------------------------------
// Second operands from the selection
// ---------------------------------------------------------------------------------------------
// Appends the operand a picked element stands for: a volume as it is, else its body or the body
// above it; false when that body lies in a geometrical set (not taken).
bool QARPrtBoolCom::AppendSecondCandidate(const QARISpecObject_var& candidate, QARListValQARISpecObject_var& list,
                                          bool single) {
  // An empty pick is not an error: nothing is appended and the caller goes on.
  if (!candidate) return true;
  if (IsVolume(candidate)) {
    list.Append(candidate);
    return true;
  }
  const QARIMechanicalTool_var tool = ToolOf(candidate);
  const QARISpecObject_var fatherTool = FatherToolOf(tool);
  // A body with no body above it is taken itself. An element with no body at all adds nothing, yet
  // still returns true.
  if (!fatherTool) {
    if (tool) list.Append(SpecOf(tool));
    return true;
  }
  if (!IsGeometricalSet(fatherTool)) {
    list.Append(fatherTool);
    return true;
  }
  // The message is shown only for a lone pick. In a multiple selection the refused element is left
  // out silently and the others are kept.
  if (single) ShowError(0x200024, "PrtBooleanInp24");
  return false;
}

// Operands are appended to the list as received; it is not emptied first.
void QARPrtBoolCom::GetSecondOperandFromAgent(QARListValQARISpecObject_var& list) {
  if (!secondOpAgent_) return;
  QARPathElement* value = secondOpAgent_->GetValue();
  if (creationMode_ == 1 && IsInPartContext()) {
    // The bodies selected together before the command started come in one multiple selection.
    std::vector<QARPathElement*> selected;
    QARCSO* cso = GetCSO();
    // The whole selection is used only if the agent's value belongs to it. A value acquired
    // outside it is handled alone by the fallback below.
    if (secondOpAgent_->IsCSOClient() && cso && value && cso->IsPresent(value))
      for (int i = 1; i <= cso->GetSize(); ++i)
        if (auto* path = dynamic_cast<QARPathElement*>(cso->GetElement(i))) selected.push_back(path);
    if (selected.empty() && value) selected.push_back(value);
    for (QARPathElement* path : selected) {
      // The path keeps a position while it is walked, so it is reset to the leaf before the object
      // is read.
      path->InitToLeafObject();
      const QARISpecObject_var candidate(path->NextFatherObject());
      AppendSecondCandidate(candidate, list, selected.size() == 1);
    }
    // Picks are already turned into bodies here, so two elements picked in one body have become
    // the same entry twice, which RemoveDuplicates reduces to one.
    KeepElementsOfSameType(list);
    list.RemoveDuplicates();
    GetBooleanModuleTrace().TraPutLN("Exiting GetSecondOperandFromAgent-->");
    return;
  }
  // On volumes only the agent's own value counts, and it is treated as a lone pick, so a refusal
  // shows its message.
  AppendSecondCandidate(QARISpecObject_var(secondOpAgent_->GetElementValue()), list, true);
  GetBooleanModuleTrace().TraPutLN("Exiting GetSecondOperandFromAgent-->");
}

// The kind to keep comes from the first operand's body or, while there is no first operand, from
// the first entry of the list. If that reference is not a body, the list is left untouched.
void QARPrtBoolCom::KeepElementsOfSameType(QARListValQARISpecObject_var& list) {
  // A lone operand is not filtered even when its kind differs; HandleMixedBoolean can then ask the
  // user about it.
  if (list.Size() < 2 || !setServices_) return;
  QARBaseUnknown* reference = nullptr;
  const QARIMechanicalTool_var firstTool = GetFeatureTool(firstOperand_);
  const QARIMechanicalTool_var firstCast = CastOf(list[1]);
  if (firstOperand_) {
    if (!firstTool) return;
    reference = firstTool.get();
  } else {
    if (!firstCast) return;
    reference = firstCast.get();
  }
  const bool shapeDesign = SUCCEEDED(setServices_->IsShapeDesignElement(reference));
  int i = 1;
  while (i <= list.Size()) {
    QARBaseUnknown* element = list[i].get();
    // The two tests are not opposites. A shape design reference drops the non-ordered elements,
    // while any other reference drops the shape design elements.
    const bool remove = shapeDesign ? SUCCEEDED(setServices_->IsNonOrderedElement(element))
                                    : SUCCEEDED(setServices_->IsShapeDesignElement(element));
    // The index stays put after a removal because the next entry slides into its place. Removing
    // entry 2 of A, B, C brings C to position 2, and advancing would skip it.
    if (remove)
      list.RemovePosition(i);
    else
      ++i;
  }
}

// ---------------------------------------------------------------------------------------------
// Mixed selections and linearity
// ---------------------------------------------------------------------------------------------
long QARPrtBoolCom::IsMixedOrderedNonOrderedSelection(const QARISpecObject_var& first,
                                                      const QARISpecObject_var& second) {
  // Answers 0 for a mixed pair and E_FAIL otherwise, so callers test the sign. The reference is
  // the feature's father in edition, the current set for a volume, and the first operand for
  // bodies.
  QARIMechanicalTool_var referenceTool;
  QARISpecObject_var referenceSet;
  if (feature_) {
    referenceTool = CastOf(FatherOf(feature_));
    referenceSet = IsGeometricalSet(FatherOf(feature_)) ? FatherOf(feature_) : QARISpecObject_var();
  } else if (IsInVolumeContext()) {
    const QARISpecObject_var current = part_ ? part_->GetCurrentTool() : QARISpecObject_var();
    referenceSet = IsGeometricalSet(current) ? current : QARISpecObject_var();
    referenceTool = CastOf(first);
  } else {
    referenceTool = CastOf(first);
    if (!referenceTool && first) referenceTool = GetFeatureTool(first);
    referenceSet = IsGeometricalSet(first) ? first : QARISpecObject_var();
  }
  if (!setServices_) return E_FAIL;
  // Both tests answer false for a null object, so an operand without a body is never reported as
  // mixed.
  auto ordered = [this](QARBaseUnknown* object) {
    return object && SUCCEEDED(setServices_->IsShapeDesignElement(object)) &&
           FAILED(setServices_->IsNonOrderedElement(object));
  };
  auto solid = [this](QARBaseUnknown* object) { return object && FAILED(setServices_->IsShapeDesignElement(object)); };
  const bool r1 = ordered(referenceTool.get());
  const bool r0 = solid(referenceTool.get());
  // An answer of 0 is the positive one for IsAGeometricalSet, so g0 and g1 cannot both be true. g1
  // keeps the sets that are not geometrical in that sense but are ordered.
  const bool g1 = referenceSet && setServices_->IsAGeometricalSet(referenceSet.get(), 0) != 0 &&
                  setServices_->IsNotAnOrderedSet(referenceSet.get(), 0) == 0;
  const bool g0 = referenceSet && setServices_->IsAGeometricalSet(referenceSet.get(), 0) == 0;
  QARIMechanicalTool_var secondTool = CastOf(second);
  // A volume or a feature is not a body itself, so its father is tried.
  if (!secondTool) secondTool = CastOf(FatherOf(second));
  const bool s1 = ordered(secondTool.get());
  const bool s0 = solid(secondTool.get());
  // Between bodies, the pair is mixed when one is solid and the other ordered: r0 and s1 true give
  // 0, r0 and s0 true give E_FAIL. For a volume, the set that receives it is compared with the
  // second operand's body instead.
  const bool mixed = IsInPartContext() ? ((r0 && s1) || (r1 && s0)) : ((g1 && s1) || (g0 && s0));
  return mixed ? 0 : E_FAIL;
}

// True lets the command go on. Only the first second operand is tested, which stands for the
// others once KeepElementsOfSameType has reduced the list to one kind.
bool QARPrtBoolCom::HandleMixedBoolean(const QARISpecObject_var& first, const QARListValQARISpecObject_var& seconds) {
  if (seconds.Size() == 0 || (IsInPartContext() && !first)) return true;
  if (IsMixedOrderedNonOrderedSelection(first, seconds[1]) < 0) return true;
  // With one operand the user may accept the mix; with several, the message only informs and the
  // selection is refused.
  if (seconds.Size() == 1) return DisplayWarning("WarningMixedSelection");
  ManageWarningOK("QARPrtBoolCom", "WarningMultiBoolMixedSelection");
  return false;
}

// An empty list takes the multiple branch, which accepts it and leaves linearityFlags_ unchanged.
bool QARPrtBoolCom::ManageLinearityError(const QARISpecObject_var& first, const QARListValQARISpecObject_var& seconds) {
  const bool accepted = seconds.Size() == 1 ? ManageLinearityErrorForSingleSelection(first, seconds)
                                            : ManageLinearityErrorForMultiSelection(first, seconds);
  GetBooleanModuleTrace().TraPutLN("Exiting ManageLinearityError -->");
  return accepted;
}

bool QARPrtBoolCom::ManageLinearityErrorForSingleSelection(const QARISpecObject_var& first,
                                                           const QARListValQARISpecObject_var& seconds) {
  const QARISpecObject_var candidate = seconds.Size() > 0 ? seconds[1] : QARISpecObject_var();
  if (CheckLinearity(first, candidate)) {
    // linearityFlags_ holds one entry per second operand, in list order: 1 for linear, 0 for out
    // of order but accepted by the user.
    linearityFlags_.assign(1, 1);
    return true;
  }
  // Inside one ordered set the order cannot be waived, so this case is an error and not a
  // question. It must be tested before the warning.
  if (IsInPartContext() && AreToolsInSameOGS(candidate, first)) {
    ShowError(0x200020, "PrtBooleanInp20");
    return false;
  }
  if (!DisplayWarning("LinearityWarning")) return false;
  linearityFlags_.assign(1, 0);
  return true;
}

bool QARPrtBoolCom::ManageLinearityErrorForMultiSelection(const QARISpecObject_var& first,
                                                          const QARListValQARISpecObject_var& seconds) {
  if (seconds.Size() == 0) return true;
  std::vector<int> flags;
  bool allLinear = true;
  for (int i = 1; i <= seconds.Size(); ++i) {
    flags.push_back(CheckLinearity(first, seconds[i]) ? 1 : 0);
    allLinear = allLinear && flags.back() == 1;
  }
  // One question covers the whole list. The flags are stored only after acceptance, so a refusal
  // keeps the former ones. Three operands with the second out of order give 1, 0, 1.
  if (!allLinear && !DisplayWarning("LinearityWarning")) return false;
  linearityFlags_ = flags;
  return true;
}

bool QARPrtBoolCom::DisplayWarning(const QARString& key) {
  const QARUnicodeString text = QARMsgCatalog::BuildMessage("QARPrtBoolCom", key);
  // Any answer other than 3 counts as a refusal.
  return ManageWarningMessageYesNoPanel("Warning", text) == 3;
}

// ---------------------------------------------------------------------------------------------
// Selection filters
// ---------------------------------------------------------------------------------------------
bool QARPrtBoolCom::IsASolid(QARDialogAgent*, void*) {
  if (!firstOpAgent_) return false;
  const QARISpecObject_var value(firstOpAgent_->GetElementValue());
  const QARIMechanicalTool_var cast = CastOf(value);
  // With bodies, every volume is refused. With volumes, only one that cannot be cast to a body is.
  // A refusal restarts the acquisition so that another element can be picked.
  if ((!cast && IsVolume(value)) || (cast && IsInPartContext() && IsVolume(value))) {
    firstOpAgent_->InitializeAcquisition();
    return false;
  }
  return true;
}

bool QARPrtBoolCom::IsSolidNotReferenced(QARDialogAgent*, void*) {
  if (!secondOpAgent_) return true;
  const QARIMechanicalTool_var tool = ToolOf(QARISpecObject_var(secondOpAgent_->GetElementValue()));
  const QARISpecObject_var mainTool = part_ ? part_->GetMainTool() : QARISpecObject_var();
  // Refuses the part's main body and any body that already has a body above it.
  return !(Same(tool.get(), mainTool.get()) || FatherToolOf(tool));
}

// ---------------------------------------------------------------------------------------------
// The panels
// ---------------------------------------------------------------------------------------------
void QARPrtBoolCom::ManageBooleanPanelCreation(const QARString& operation) {
  if (IsVidDisplayRequired()) {
    unsigned char volume = IsInVolumeContext() ? 1 : 0;
    QARString name = operation;
    vidPanel_ = MakeCommandWidgetDialog<QARPrtBooleanPanelVid>(this, volume, name, creationMode_);
    // In edition the feature must be given before Initialize. The widget is fetched only after it,
    // and is null if it has another type, hence the checks on vidWidget_ in the setters.
    if (creationMode_ == 0) vidPanel_->SetFeature(feature_);
    vidPanel_->Initialize();
    vidPanel_->SetVisibleFlag(1);
    vidWidget_ = dynamic_cast<QARPrtBooleanPanelVidWidget*>(vidPanel_->GetApplicativeWidget());
    AddEventHandlers();
    vidOperation_ = operation == "ASSEMBLE"    ? OpAssemble
                    : operation == "ADD"       ? OpAdd
                    : operation == "REMOVE"    ? OpRemove
                    : operation == "INTERSECT" ? OpIntersect
                                               : OpUnknown;
    return;
  }
  panel_ = new QARPrtBoolPanel(operation, GetContextType());
  panel_->SetFather(this);
}

void QARPrtBoolCom::InitializePanel() {
  if (panel_) panel_->Initialize("", creationMode_, GetContextType());
  // Operand fields are filled only in edition. In creation, only the simplification option and the
  // buttons are set.
  if (creationMode_ == 0) {
    const QARISpecObject_var tool = SpecOf(GetFeatureTool(firstOperand_));
    if (panel_) {
      panel_->ShowFirstOperand(IsInPartContext() ? tool : firstOperand_);
      panel_->ShowSecondOperands(secondOperands_);
      panel_->ShowDestination(destination_);
    }
    if (IsInPartContext()) {
      SetVidPanelFirstOperand(tool);
      // With bodies, the second field shows the body operated on, which is made unavailable while
      // editing.
      if (vidWidget_) vidWidget_->SetSecondFieldAvailability(0);
    } else {
      SetVidPanelFirstOperand(firstOperand_);
      SetVidPanelSecondOperand(secondOperands_);
      SetVidPanelAfterOperand(destination_);
    }
  }
  // In creation feature_ may be empty; the handle is then empty too and the mode falls back to 0.
  const QARIBooleanSimplification_var simplification(feature_.get());
  int mode = simplification && simplification->GetNoSimplificationMode() == 1 ? 1 : 0;
  if (panel_) panel_->SetSimplification(&mode);
  if (vidWidget_) vidWidget_->SetNoSimplificationMode(mode);
  UpdatePanelButtons();
}

void QARPrtBoolCom::UpdatePanelButtons() {
  // A volume add may be made of its body alone: the volume it makes needs no volume to add to.
  const bool bodyAddedAsAVolume = IsInVolumeContext() && GetCommandCurrentOperation() == OpAdd &&
                                  secondOperands_.Size() > 0 && CastOf(secondOperands_[1]);
  // Both sides are normally required. The exception is an add on volumes whose first second
  // operand is a body; a volume in that place still needs a first operand.
  const bool allowed = bodyAddedAsAVolume || (firstOperand_ && secondOperands_.Size() > 0);
  if (panel_) {
    SetPREVIEWSensitivity(allowed ? 8 : 16);
    SetOKSensitivity(allowed ? 8 : 16);
  }
  if (vidPanel_) {
    vidPanel_->SetButtonEnableFlag(128, allowed ? 1 : 0);
    vidPanel_->SetButtonEnableFlag(2, allowed ? 1 : 0);
  }
}

void QARPrtBoolCom::HighlightElement(const QARISpecObject_var& element) {
  if (!element) return;
  // The returned path is not kept, so its reference is released at once.
  if (QARPathElement* path = AddInHSO(element.get())) path->Release();
}

void QARPrtBoolCom::DeHighlightElements() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor) return;
  // Both sets are emptied entirely, including elements this command did not put there.
  editor->GetHSO()->Empty();
  editor->GetPSO()->Empty();
}

QARISpecObject_var QARPrtBoolCom::RdxShown(const QARISpecObject_var& element) const {
  QARISpecObject_var edit;
  // Falls back to the element itself when no such feature is found in it, so callers can show the
  // result directly.
  return SUCCEEDED(RetrieveRdxFeatureInTool(element, edit)) ? edit : element;
}

void QARPrtBoolCom::SetVidPanelFirstOperand(const QARISpecObject_var& element) {
  if (!vidWidget_) return;
  const QARISpecObject_var shown = RdxSwitchOn() ? RdxShown(element) : element;
  if (!shown) return;
  // The fields swap roles with the context: the first operand goes to the first field for volumes
  // and to the second for bodies. SetVidPanelSecondOperand mirrors this, and the two must change
  // together.
  if (IsInVolumeContext())
    vidWidget_->SetFirstFieldOperand(shown);
  else
    vidWidget_->SetSecondFieldOperand(shown);
}

void QARPrtBoolCom::SetVidPanelSecondOperand(const QARListValQARISpecObject_var& elements) {
  if (!vidWidget_) return;
  QARListValQARISpecObject_var shown;
  for (int i = 1; i <= elements.Size(); ++i) shown.Append(RdxSwitchOn() ? RdxShown(elements[i]) : elements[i]);
  if (IsInPartContext())
    vidWidget_->SetFirstFieldOperand(shown);
  else if (shown.Size() == 1)
    vidWidget_->SetSecondFieldOperand(shown[1]);
}

void QARPrtBoolCom::SetVidPanelAfterOperand(const QARISpecObject_var& element) {
  if (vidWidget_) vidWidget_->SetAfterFieldOperand(element);
}

// ---------------------------------------------------------------------------------------------
// The undo title
// ---------------------------------------------------------------------------------------------
void QARPrtBoolCom::SetUndoTitleInResource(const QARString* operation) {
  QARString key;
  // A given operation name takes precedence over the feature's type, and the two are spelled
  // differently: ADD against Add. ASSEMBLE matches no key and gives an empty title.
  if (operation) {
    key = *operation == "ADD"         ? "Add.UndoTitle"
          : *operation == "REMOVE"    ? "Remove.UndoTitle"
          : *operation == "INTERSECT" ? "Intersect.UndoTitle"
                                      : "";
  } else if (feature_) {
    const QARString type = feature_->GetType();
    key = type == "Add"         ? "Add.UndoTitle"
          : type == "Remove"    ? "Remove.UndoTitle"
          : type == "Intersect" ? "Intersect.UndoTitle"
                                : "";
  }
  const QARUnicodeString title =
      key.str().empty() ? QARUnicodeString() : QARMsgCatalog::BuildMessage("QARPrtBoolCom", key);
  // The title is stored even when empty, so one set earlier for this command does not remain.
  QARUndoTitles::Set(this, title);
}

QARUnicodeString QARPrtBoolCom::GetUndoTitle() const { return QARUndoTitles::Get(this); }
