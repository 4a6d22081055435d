// The shell definition command's creation of its shell, the modelling standards, the colours of
// the listed faces, the thickness dimensions, the checks of the lists, and OK with the faces the
// update ignored.
#include <string>
#include <vector>

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/sketch.h"
#include "shell/QARPrtCreateShellPanel.h"
#include "shell/QARPrtModifyShellCom.h"
#include "shell/ShellLevel.h"
#include "thickening/ExtractGeometryQuestion.h"
#include "thickening/ExtractedGeometrySet.h"
#include "thickening/OptionJournal.h"
#include "thickening/PropagatedFaces.h"
#include "thickening/ThicknessDimensions.h"

namespace {

// A face to remove, an other-thickness face.
constexpr FaceColour kFaceColors[] = {{205, 0, 205}, {200, 100, 100}};
// A face reached by propagation from a face to remove, from an other-thickness face.
constexpr FaceColour kReachedColors[] = {{255, 0, 255}, {200, 140, 140}};

// Kind 1 gives the faces to remove and any other kind the other-thickness faces; a null shell
// gives an empty list, so callers can loop over the result without a test of their own.
QARListValQARISpecObject_var ListOf(const QARIShell_var& shell, int kind) {
  if (!shell) return QARListValQARISpecObject_var();
  return kind == 1 ? shell->GetFacesToRemove() : shell->GetOtherThicknessFaces();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the modelling standards
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifyShellCom::CreateShellFeature(QARISpecObject_var& shell) {
  // The new shell starts with the part's scale factor as inside thickness and 0 outside: a factor
  // of 100 gives 100 and 0. ReadStandardDefaults then works on shell_, not on the argument, and
  // does nothing while shell_ is null, so the standards reach the new shell only when the caller
  // passes the member itself.
  const QARISpecObject_var part(GetPart());
  const double inside = QARExtremeScaleServices::GetScaleFactor(part.get());
  const double outside = 0.0 * inside;
  const QARListValQARISpecObject_var none;
  if (const QARIPrtFactory_var factory{part}) {
    shell = IsInVolumeContext() ? factory->CreateVolumeShell(QARISpecObject_var(), none, inside, outside)
                                : factory->CreateShell(none, inside, outside);
  }
  if (!shell) return E_FAIL;
  ReadStandardDefaults();
  const QARIShell_var made(shell);
  // Read back from the shell after ReadStandardDefaults, because the standards may have replaced
  // the values given to the factory; those serve only when the shell lacks the interface.
  const double startThickness[2] = {made ? made->GetDefaultInsideThickness() : inside,
                                    made ? made->GetDefaultOutsideThickness() : outside};
  // The creation is journaled with the thicknesses the shell starts from once the standards gave
  // theirs, so that a replayed macro makes the same shell.
  if (QARICallTrac2_var entry = ActiveJournalItem()) {
    OrvekPart_var automationPart(part);
    OrvekReference_var nothing = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
    OrvekShapeFactory_var factory(part);
    const bool volume = IsInVolumeContext();
    WriteFeatureEntry(entry.get(), volume ? "AddNewVolumeShell" : "AddNewShell", OrvekShapeFactory::ClassName(),
                      factory.get(), [&](QARICallTrac2* item) {
                        // The null reference stands for the face: a shell is created with an empty
                        // list, and its faces are journaled separately as they are picked.
                        item->SetObjectArgument(1, nothing.get(), 1, 1);
                        item->SetRealArgument(2, startThickness[0]);
                        item->SetRealArgument(3, startThickness[1]);
                        if (volume) item->SetObjectArgument(4, nothing.get(), 1, 1);
                        // The returned object comes after the last argument: the volume entry has
                        // four arguments and returns in place 5, the plain one has three and
                        // returns in place 4.
                        item->SetReturnedObject(volume ? 5 : 4, OrvekShell_var(shell).get(), 0);
                      });
  }
  // A shell of a body of several solids is made all the same; the user is told.
  const QARIShapeInOutAccess_var inOut(shell.get());
  const QARBody_var body = inOut ? inOut->GetInputBody() : QARBody_var();
  // This only informs: the shell is kept and the result is still S_OK. Without an input body there
  // is nothing to count and no message.
  if (body && body->GetDomains().size() > 1)
    ManageError(new QARPrtShellInputError(0x20004, "PrtShellInp4", "QARPrtErrorMsg"));
  return S_OK;
}

// A value the standards hold replaces the shell's; one they lack leaves the shell's own.
void QARPrtModifyShellCom::ReadStandardDefaults() {
  const QARIShell_var shell(shell_);
  if (!shell) return;
  QARISpecObject* spec = shell_.get();
  double outside = 0.0;
  double inside = 0.0;
  double deviation = 0.0;
  int smoothing = 0;
  int regularization = 0;
  // Both thicknesses are read before either is set, since the test for the inside one also needs
  // the outside one.
  const bool hasOutside =
      SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strExtOffset, outside, 0));
  const bool hasInside =
      SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strIntOffset, inside, 0));
  if (hasOutside && outside != 0.0) shell->SetDefaultOutsideThickness(outside);
  // An inside thickness of 0 is taken only beside an outside one that is not 0: inside 0 with
  // outside 2 sums to 2 and sets the inside to 0, while 0 with 0 leaves the shell its own
  // thicknesses, so that the standards cannot give it two null ones.
  if (hasInside && inside + outside != 0.0) shell->SetDefaultInsideThickness(inside);
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strShellMaxDeviation, deviation, 0)))
    shell->SetMaximumDeviation(deviation);
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultIntegerValue(spec, strShellSmoothing, smoothing, 0))) {
    shell->SetSmoothingMode(smoothing);
    // The constant thickness option has no standard of its own here: it follows the smoothing
    // mode, on for any mode but 0, and stays as it is when the standards lack a smoothing mode.
    shell->SetConstantThickness(smoothing != 0 ? 1 : 0);
  }
  if (SUCCEEDED(
          QAR3DModelingStandardServices::GetStdDefaultIntegerValue(spec, strShellRegularization, regularization, 0)))
    shell->SetRegularization(regularization);
}

// The standards keep what the user saves as defaults; an OK only takes the colours and the
// highlighted dimensions off.
void QARPrtModifyShellCom::StoreStandardDefaults() {
  ColorShellFaces(0);
  ForgetHighlightedDimensions();
}

// Takes out of the highlight what ShowThicknessParameters and SelectOtherThicknessRowsAction put
// there. The list is emptied even without a highlight set, so the command does not hold on to
// dimensions it no longer shows.
void QARPrtModifyShellCom::ForgetHighlightedDimensions() {
  QARHSO* hso = GetHSO();
  for (const QARBaseUnknown_var& dimension : highlightedDimensions_)
    if (hso) hso->RemoveElement(dimension.get());
  highlightedDimensions_.clear();
}

// Stores the deviation, the smoothing mode and the regularization under the same names
// ReadStandardDefaults looks them up by, so the next shell created starts with them; a name
// changed in one place must change in the other.
HRESULT QARPrtModifyShellCom::SaveAsDefaultAction() {
  const QARIShell_var shell(shell_);
  const double deviation = shell ? shell->GetMaximumDeviation() : 0.0;
  const int smoothing = shell ? shell->GetSmoothingMode() : 0;
  const int regularization = shell ? shell->GetRegularization() : 1;
  QARISpecObject* spec = shell_.get();
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(spec, strShellMaxDeviation, deviation, 1, 0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strShellSmoothing, smoothing, 1, 0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strShellRegularization, regularization, 1, 0);
  return QARPrtModifyCmd::SaveAsDefaultAction();
}

// ---------------------------------------------------------------------------------------------
// Colours and dimensions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyShellCom::ColorShellFaces(int show) {
  const QARIShell_var shell(shell_);
  if (!shell) return;
  QARListPtrQARBaseUnknown coloured;
  // The faces to remove come last, so that where the propagation of an other-thickness face
  // reaches one of them, the colour of the faces to remove is the one that stays.
  for (int kind : {2, 1}) {
    QARListValQARISpecObject_var faces = ListOf(shell, kind);
    const FaceColour& color = kFaceColors[kind - 1];
    // The faces reached first: a listed face keeps the colour of its list.
    for (int i = 1; i <= faces.Size(); ++i) ShowPropagatedFaces(kind, show, faces[i]);
    ColorizeFace(show, color.red, color.green, color.blue, faces, coloured);
  }
  // Both passes add to the same list, so one call after the loop serves the faces of both kinds.
  Reinitialize(coloured);
}

// The faces the shell's propagation of a list reaches from face, coloured (show 1) or not.
// Uncolouring always clears the widest set, so that faces coloured under an earlier setting of the
// propagation lose their colour.
void QARPrtModifyShellCom::ShowPropagatedFaces(int kind, int show, const QARISpecObject_var& face) {
  const QARIShell_var shell(shell_);
  if (!shell) return;
  // 1 is the widest reach and stays in force unless a setting narrows it. For faces to remove, the
  // shell's option counts only when prt_shell_limited_opening is on: with the option at 0,
  // colouring uses 0 and uncolouring still uses 1.
  int propagation = 1;
  if (kind == 1 && prt_shell_limited_opening != 0 && shell->GetPropagateFacesToRemove() != 1)
    propagation = show == 1 ? 0 : 1;
  // A shell below this level does not have its option for other faces consulted and keeps the
  // reach of 1.
  if (kind == 2 && ShellLevel(shell_) >= kOtherFacesPropagationLevel)
    propagation = shell->GetPropagateOtherFaces() == 1 || show != 1 ? 1 : 0;
  const FaceColour& color = kReachedColors[kind - 1];
  PropagatedFaces::Colour(PropagatedFaces::Reach(shell_, face, propagation), show, color);
}

// Kind 2 shows the shell's default thicknesses, kind 3 those of the last other-thickness face, and
// kind 1 the pair that parameter belongs to, default or of a face. The earlier highlight goes
// first, so when no pair is found nothing stays highlighted.
void QARPrtModifyShellCom::ShowThicknessParameters(int kind, const QARIQvoParm_var& parameter) {
  ForgetHighlightedDimensions();
  QARHSO* hso = GetHSO();
  const QARIShell_var shell(shell_);
  const QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  if (!shell || !provider) return;
  QARISpecObject_var face;
  QARIQvoParm_var inside;
  QARIQvoParm_var outside;
  // Row 0 holds the default pair; the other-thickness faces are rows 1 to their count.
  shell->GetFaceAndThicknessParameters(0, face, inside, outside);
  const bool isDefault =
      kind == 2 || (parameter && (parameter.get() == inside.get() || parameter.get() == outside.get()));
  if (!isDefault) {
    const int count = shell->GetOtherThicknessFacesCount();
    bool found = false;
    // Kind 3 starts at the last row and stops there: with 4 faces it reads row 4 alone, and with
    // none it starts at 0, the loop does not run and the method returns. Otherwise the rows are
    // searched from 1, and inside and outside keep the values of the row that matched.
    for (int row = kind == 3 ? count : 1; !found && row >= 1 && row <= count; ++row) {
      shell->GetFaceAndThicknessParameters(row, face, inside, outside);
      found = kind == 3 || parameter.get() == inside.get() || parameter.get() == outside.get();
      if (kind == 3) break;
    }
    if (!found) return;
  }
  std::vector<QARBaseUnknown_var> dimensions;
  for (const QARIQvoParm_var& shown : {inside, outside}) {
    QARPathElement* dimension = nullptr;
    // Adopt takes over the reference GetDimension handed out, so the dimension is released with
    // the last holder and needs no release here.
    if (shown && SUCCEEDED(provider->GetDimension(shell_, shown, &dimension)) && dimension)
      dimensions.push_back(QARBaseUnknown_var::Adopt(dimension));
  }
  // The pair is shown whole or not at all: if either dimension is missing, neither the editors nor
  // the highlight are touched.
  if (dimensions.size() != 2) return;
  const int defaultFlag = isDefault ? 1 : 0;
  if (panel_ && !newLayout_) panel_->SetThicknessEditorsParm(inside, outside, defaultFlag);
  for (const QARBaseUnknown_var& dimension : dimensions) {
    if (hso) hso->AddElement(dynamic_cast<QARPathElement*>(dimension.get()));
    // Remembered even when there is no highlight set, for ForgetHighlightedDimensions to clear
    // later.
    highlightedDimensions_.push_back(dimension);
  }
}

// The row of the face is looked up in the shell's own list, so this has to run before the face is
// withdrawn; afterwards no row would match and its dimensions would stay.
void QARPrtModifyShellCom::RemoveFaceDimensions(const QARISpecObject_var& face) {
  const QARIShell_var shell(shell_);
  const QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  if (!shell || !provider || !face) return;
  const QARListValQARISpecObject_var others = shell->GetOtherThicknessFaces();
  for (int row = 1; row <= others.Size(); ++row) {
    // The search does not stop at the first match, so a face held in several rows loses the
    // dimensions of each.
    if (others[row].get() != face.get()) continue;
    QARISpecObject_var held;
    QARIQvoParm_var inside;
    QARIQvoParm_var outside;
    shell->GetFaceAndThicknessParameters(row, held, inside, outside);
    for (const QARIQvoParm_var& parameter : {inside, outside})
      if (parameter) provider->RemoveDimension(shell_, parameter);
  }
}

bool QARPrtModifyShellCom::SelectDimensionAction(void*) {
  // A picked dimension leads back to its parameter, and from there to the pair it belongs to and
  // to its row in the panel.
  TakePickedDimension(this, dimensionAgent_, [this](const QARIQvoParm_var& parameter) {
    ShowThicknessParameters(1, parameter);
    if (panel_) {
      panel_->ClearFacesToRemoveSelection();
      panel_->ClearOtherFacesFieldAndRows();
    }
    if (panel_ && newLayout_) panel_->SetOtherFacesSelectedLine(OtherFaceRowOf(parameter));
    ShowDimensionRowInWidget(parameter);
  });
  return true;
}

// The row whose face has parameter as one of its thicknesses, 0 when none has.
int QARPrtModifyShellCom::OtherFaceRowOf(const QARIQvoParm_var& parameter) const {
  const QARIShell_var shell(shell_);
  // Rows start at 1, which leaves out the default pair in row 0, so 0 is free to mean none: the
  // outside thickness of the third face gives 3, a default thickness gives 0.
  for (int row = 1; shell && parameter && row <= shell->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var face;
    QARIQvoParm_var inside;
    QARIQvoParm_var outside;
    if (SUCCEEDED(shell->GetFaceAndThicknessParameters(row, face, inside, outside)) &&
        (parameter.get() == inside.get() || parameter.get() == outside.get()))
      return row;
  }
  return 0;
}

// The rows chosen in the classic table show their faces' thickness dimensions.
bool QARPrtModifyShellCom::SelectOtherThicknessRowsAction(void*) {
  // Done before the early return, so the agent is reset for the next choice even when there is
  // nothing to show.
  selectRowAgent_->InitializeAcquisition();
  const QARIShell_var shell(shell_);
  if (!shell || !panel_) return true;
  ForgetHighlightedDimensions();
  QARRawCollint rows;
  panel_->GetSelectedOtherFaceRows(rows);
  HighlightRowDimensions(
      QARISpecObject_var(GetPart()), shell_, GetHSO(), rows,
      [&shell](int row) {
        // One parameter stands for each row: the inside one, or the outside one when the row has
        // no inside. A row that cannot be read gives a null parameter.
        QARISpecObject_var face;
        QARIQvoParm_var inside;
        QARIQvoParm_var outside;
        if (FAILED(shell->GetFaceAndThicknessParameters(row, face, inside, outside))) return QARIQvoParm_var();
        return inside ? inside : outside;
      },
      highlightedDimensions_);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The lists checked at start
// ---------------------------------------------------------------------------------------------
void QARPrtModifyShellCom::CheckFaceList(int kind, int& unresolved, int& invalid) {
  // Kinds 1 and 2 are the user's two lists; 3 and 4 are the ignored faces of kinds 1 and 2, hence
  // the kind - 2 here and at the withdrawal.
  const QARIShell_var shell(shell_);
  if (!shell) return;
  const QARListValQARISpecObject_var faces = kind <= 2 ? ListOf(shell, kind) : shell->GetIgnoredFaces(kind - 2);
  // The loop walks a list fetched beforehand, and faces are withdrawn by object rather than by
  // position, so a withdrawal does not shift the faces still to be checked.
  for (int i = faces.Size(); i >= 1; --i) {
    const QARIMfBRep_var brep(faces[i]);
    // An object that is not a B-rep face cannot be tested: it stays listed and is not counted.
    if (!brep) continue;
    if (SUCCEEDED(brep->IsAvailable())) {
      // An ignored face that still resolves stays ignored and only gets a mark, so the user sees
      // where the shell has no offset.
      if (kind >= 3) AddIndicator(faces[i].get(), QARMsgCatalog::BuildMessage("QARPrtModifyShellCom", "NonOffsetFace"));
      continue;
    }
    ++unresolved;
    if (kind == 1) {
      AddUnresolvedInISO(faces[i]);
      AddIndicator(faces[i].get(), QARMsgCatalog::BuildMessage("QARPrtModifyShellCom", "RemoveFace"));
      shell->WithdrawFaceToRemove(faces[i]);
    } else if (kind == 2) {
      AddUnresolvedInISO(faces[i]);
      AddIndicator(faces[i].get(), QARMsgCatalog::BuildMessage("QARPrtModifyShellCom", "DifferentThickness"));
      // The dimensions go before the face, because RemoveFaceDimensions finds them through the row
      // the face still has.
      RemoveFaceDimensions(faces[i]);
      shell->WithdrawFaceWithDifferentThickness(faces[i]);
    } else {
      shell->WithdrawIgnoredFace(faces[i], kind - 2);
    }
  }
  (void)invalid;
}

// The ignored faces are counted apart so that the message speaks only of the user's own lists: two
// lost faces to remove and one lost other-thickness face give the texts 2 and 1, while lost
// ignored faces are withdrawn without a message.
void QARPrtModifyShellCom::CheckFaceLists() {
  int unresolvedToRemove = 0;
  int unresolvedOthers = 0;
  int invalid = 0;
  int ignoredUnresolved = 0;
  int ignoredInvalid = 0;
  CheckFaceList(1, unresolvedToRemove, invalid);
  CheckFaceList(2, unresolvedOthers, invalid);
  CheckFaceList(3, ignoredUnresolved, ignoredInvalid);
  CheckFaceList(4, ignoredUnresolved, ignoredInvalid);
  if (unresolvedToRemove + unresolvedOthers > 0) {
    auto* error = new QARPrtShellInputError(0x20001, "PrtShellInp1", "QARPrtErrorMsg");
    const QARUnicodeString counts[2] = {QARUnicodeString(std::to_string(unresolvedToRemove)),
                                        QARUnicodeString(std::to_string(unresolvedOthers))};
    error->SetNLSParameters(2, counts);
    ManageError(error);
  }
  if (invalid > 0) ManageError(new QARPrtShellInputError(0x20003, "PrtShellInp3", "QARPrtErrorMsg"));
}

// ---------------------------------------------------------------------------------------------
// OK
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyShellCom::OkAction(void* data) {
  // Comes first so that the colours and highlights are gone before the update; UpdateKOAction puts
  // the colours back if the update is interrupted.
  StoreStandardDefaults();
  const QARIShell_var shell(shell_);
  // A choice made while another command was stacked over this one can have been undone with it
  // while the panel kept it: the panel's state is what the user sees, so the shell and the macro
  // take it.
  if (shell && shell->GetConstantThickness() != ConstantThicknessState()) {
    shell->SetConstantThickness(ConstantThicknessState());
    JournalOption(shell_, OrvekShell::ClassName(), OrvekShell_var(shell_).get(), "put_ConstantThickness",
                  shell->GetConstantThickness());
  }
  // The flag is meant for this one update: UpdateOKAction and UpdateKOAction both set it back to
  // 0, and a new way out of OK must do so too.
  if (const QARIPrtShell_var prt{shell_}; prt && (!shell || shell->GetSmoothingMode() == 0))
    prt->SetUnsmoothedUpdate(1);
  if (IsInVolumeContext() && shell) {
    // The support is journaled at OK, as it stands then; without one, no journal item is asked
    // for.
    const QARISpecObject_var support = InputOf();
    QARICallTrac2_var item = support ? ActiveJournalItem() : QARICallTrac2_var();
    OrvekShell_var receiver(shell_);
    OrvekReference_var reference = support ? GetReferenceFromSpec(support.get()) : OrvekReference_var();
    WriteFeatureEntry(item.get(), "SetVolumeSupport", OrvekShell::ClassName(), receiver.get(),
                      [&](QARICallTrac2* entry) { entry->SetObjectArgument(1, reference.get(), 1, 1); });
  }
  // The reset has to come before the counts below: with the old ignored faces gone they start at
  // 0, and any face the update ignores again brings up the question.
  if (shell && ResetIgnoredFacesState()) {
    for (int kind : {1, 2}) {
      const QARListValQARISpecObject_var ignored = shell->GetIgnoredFaces(kind);
      for (int i = ignored.Size(); i >= 1; --i) shell->WithdrawIgnoredFace(ignored[i], kind);
    }
  }
  // Taken just before the base class goes on with OK, for UpdateOKAction to compare with: 2 before
  // and 3 after means that one more face was ignored and the user is asked.
  ignoredBefore_[0] = shell ? shell->GetIgnoredFaces(1).Size() : 0;
  ignoredBefore_[1] = shell ? shell->GetIgnoredFaces(2).Size() : 0;
  return QARPrtModifyCmd::OkAction(data);
}

// Faces the update could not offset: kept when the user accepts to ignore them, else taken out
// again and the shell updated without them, so that the model matches what the user sees.
bool QARPrtModifyShellCom::UpdateOKAction(void* data) {
  const QARIShell_var shell(shell_);
  if (shell) {
    const int after[2] = {shell->GetIgnoredFaces(1).Size(), shell->GetIgnoredFaces(2).Size()};
    // Fetched before any withdrawal, since the first ignored face may be among those taken out
    // below; the object itself is removed only at the end.
    const QARISpecObject_var associated = IsInVolumeContext() ? AssociatedObjectOfFirstIgnoredFace() : nullptr;
    if (after[0] > ignoredBefore_[0] || after[1] > ignoredBefore_[1]) {
      // The answer 3 keeps the newly ignored faces; any other answer takes them out.
      const bool keep = ManageErrorYesNo("Ignore Faces", "QARPrtModifyShellCom", "Ignore") == 3;
      if (!keep) {
        for (int kind : {1, 2}) {
          const QARListValQARISpecObject_var ignored = shell->GetIgnoredFaces(kind);
          // Only the faces added by this update go, which relies on new ones being at the end of
          // the list: with 1 before and 3 now, the third and the second are withdrawn and the
          // first stays.
          for (int i = ignored.Size(); i > ignoredBefore_[kind - 1]; --i) shell->WithdrawIgnoredFace(ignored[i], kind);
        }
      }
      // The error left by the previous update is cleared before the shell is updated again, here
      // and in the second pass.
      if (QARIUpdateError_var update{shell_}) update->ResetUpdateError();
      RunUpdate(shell_, GetMode(), 0);
      // Kept faces may leave out more of them: the shell is updated once more with those too.
      if (keep && (shell->GetIgnoredFaces(1).Size() > after[0] || shell->GetIgnoredFaces(2).Size() > after[1])) {
        if (QARIUpdateError_var update{shell_}) update->ResetUpdateError();
        RunUpdate(shell_, GetMode(), 0);
      }
    }
    // In the volume context the modeler's own B-rep object of the first ignored face goes.
    if (const QARILifeCycleObject_var lifeCycle{associated}; lifeCycle && QARIMfBRep_var(associated))
      lifeCycle->remove();
  }
  if (const QARIPrtShell_var prt{shell_}) prt->SetUnsmoothedUpdate(0);
  return QARPrtModifyCmd::UpdateOKAction(data);
}

QARISpecObject_var QARPrtModifyShellCom::AssociatedObjectOfFirstIgnoredFace() const {
  const QARIShell_var shell(shell_);
  // Only the ignored faces of kind 1 are looked at; an empty list or an object that is not a B-rep
  // face gives null, and UpdateOKAction then removes nothing.
  const QARListValQARISpecObject_var ignored = shell ? shell->GetIgnoredFaces(1) : QARListValQARISpecObject_var();
  const QARIMfBRep_var first = ignored.Size() > 0 ? QARIMfBRep_var(ignored[1]) : QARIMfBRep_var();
  return first ? first->GetAssociatedObject() : QARISpecObject_var();
}

// A failed update: a shell of one face may leave its geometry extracted instead, the shell kept
// deactivated, and the OK goes on.
bool QARPrtModifyShellCom::UpdateKOAction(void* data) {
  // OkAction took the colours off; after an interruption they are put back on the listed faces.
  if (IsUpdateInterrupted()) ColorShellFaces(1);
  bool extracted = false;
  // The question is put only when the shell qualifies, as the second test is not reached
  // otherwise.
  if (OffersToExtractGeometry() && ExtractGeometryQuestion::Accepted(*this, shell_, "QARPrtModifyShellCom")) {
    RunUpdate(shell_, GetMode(), 0);
    ExtractGeometry();
    // Whether the OK goes on depends on the shell's own error state after the extraction, not on
    // how many offsets were made.
    extracted = !QARMfUpdateControl::IsInError(shell_.get());
  }
  if (const QARIPrtShell_var prt{shell_}) prt->SetUnsmoothedUpdate(0);
  // The base class is called directly, so the question about ignored faces in this class's
  // UpdateOKAction is not asked after an extraction.
  return extracted ? QARPrtModifyCmd::UpdateOKAction(data) : QARPrtModifyCmd::UpdateKOAction(data);
}

// Exactly one face to remove and no other-thickness face: ExtractGeometry works from a single
// element and the two default thicknesses, and could not render thicknesses of separate faces.
bool QARPrtModifyShellCom::OffersToExtractGeometry() const {
  const QARIShell_var shell(shell_);
  const QARIUpdateError_var update(shell_);
  return shell && update && update->IsInError() && shell->GetFacesToRemoveCount() == 1 &&
         shell->GetOtherThicknessFacesCount() == 0;
}

void QARPrtModifyShellCom::ExtractGeometry() {
  const QARIShell_var shell(shell_);
  if (!shell) return;
  try {
    QARISpecObject_var element;
    QARIQvoParm_var inside;
    QARIQvoParm_var outside;
    // Row 0 gives the element to extract; the two parameters are only needed for the call, as the
    // values are read from the shell below.
    shell->GetFaceAndThicknessParameters(0, element, inside, outside);
    const int smoothing = shell->GetSmoothingMode();
    // The maximum deviation counts only in smoothing mode 1; any other mode passes 0 to the
    // offsets.
    const double deviation = smoothing == 1 ? shell->GetMaximumDeviation() : 0.0;
    // When a duplicate feature can be had, the extract is built on it; otherwise it is built on
    // the element itself.
    if (const QARISpecObject_var duplicate = ExtractedGeometrySet::Featurized(element, InputOf(), MfDuplicateFeature))
      element = duplicate;
    ExtractedGeometrySet set(shell_);
    const QARISpecObject_var extract = set.AppendSolidExtract(element, shell->GetPropagateFacesToRemove() ? 2 : 3);
    if (!extract) return;
    // The index is also the side passed on, 0 for outside and 1 for inside, so the order matters.
    // A null thickness makes no offset: outside 0 and inside 3 give one offset of 3 on side 1.
    const double thicknesses[2] = {shell->GetDefaultOutsideThickness(), shell->GetDefaultInsideThickness()};
    for (int side : {0, 1})
      if (thicknesses[side] != 0.0)
        set.AppendOffset(extract, thicknesses[side], side, smoothing, deviation, shell->GetRegularization());
  } catch (QARError* error) {
    // The error is shown and goes no further, so UpdateKOAction still clears its flag and decides
    // from the shell's state.
    ManageError(error);
  }
}
