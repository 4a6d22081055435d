// The thickness definition command's creation of its thickness, the modelling standards, the
// colours of the listed faces, the thickness dimension shown, the checks of the lists, and OK with
// the faces the update ignored.
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/sketch.h"
#include "thickening/ExtractGeometryQuestion.h"
#include "thickening/ExtractedGeometrySet.h"
#include "thickening/PropagatedFaces.h"
#include "thickening/ThicknessDimensions.h"
#include "thickness/QARPrtCreateThickPanel.h"
#include "thickness/QARPrtModifyThickCom.h"

namespace {

// Red, green and blue of the listed faces. In newer mode both lists take kToThicken, and the faces
// reached from them kReachedFromToThicken; the two cyan shades serve the other-thickness list in
// older mode.
constexpr FaceColour kToThicken = {200, 100, 100};
constexpr FaceColour kOtherOlder = {0, 205, 205};
// The faces a propagation reaches from them.
constexpr FaceColour kReachedFromToThicken = {200, 140, 140};
constexpr FaceColour kReachedFromOtherOlder = {0, 255, 255};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the modelling standards
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifyThickCom::CreateThicknessFeature(QARBaseUnknown_var& feature) {
  // The two E_FAIL exits come before feature and feature_ are written, so a failed creation leaves
  // both as they were.
  const QARISpecObject_var part(GetPart());
  const QARIPrtFactory_var factory(part);
  if (!factory) return E_FAIL;
  // The part's scale factor is the starting thickness: a factor of 1000 makes a thickness of 1000,
  // until ReadStandardDefaults finds a value to put in its place.
  const double value = QARExtremeScaleServices::GetScaleFactor(part.get());
  const QARListValQARISpecObject_var none;
  const bool volume = IsInVolumeContext();
  const QARISpecObject_var made = volume ? factory->CreateVolumeThickness(none, value, QARISpecObject_var())
                                         : factory->CreateThickness(none, value);
  if (!made) return E_FAIL;
  feature = QARBaseUnknown_var(made.get());
  // Must precede ReadStandardDefaults, which takes no argument and reaches the new thickness
  // through feature_.
  feature_ = feature;
  ReadStandardDefaults();
  // The creation is journaled with the thickness the feature starts from once the standards gave
  // theirs, so that a replayed macro makes the same thickness.
  const QARIThick_var thick(made.get());
  const double start = thick ? thick->GetDefaultThickness() : value;
  // With no active journal item the entry is skipped and the creation still succeeds.
  if (QARICallTrac2_var entry = ActiveJournalItem()) {
    OrvekPart_var automationPart(part);
    OrvekReference_var nothing = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
    OrvekShapeFactory_var shapeFactory(part);
    WriteFeatureEntry(entry.get(), volume ? "AddNewVolumeThickness" : "AddNewThickness", OrvekShapeFactory::ClassName(),
                      shapeFactory.get(), [&](QARICallTrac2* item) {
                        item->SetObjectArgument(1, nothing.get(), 1, 1);
                        item->SetRealArgument(2, start);
                        // The volume entry carries two arguments more than the plain one, so the
                        // returned object moves from position 3 to position 5; a change to the
                        // arguments has to move that position too.
                        if (volume) {
                          item->SetIntegerArgument(3, 4);
                          item->SetObjectArgument(4, nothing.get(), 1, 1);
                        }
                        item->SetReturnedObject(volume ? 5 : 3, OrvekThickness_var(made).get(), 0);
                      });
  }
  return S_OK;
}

// A value the standards hold replaces the thickness's; one they lack leaves the thickness's own.
void QARPrtModifyThickCom::ReadStandardDefaults() {
  const QARIThick_var thick(feature_.get());
  QARISpecObject* spec = GiveMyFeature().get();
  if (!thick || !spec) return;
  double thickness = 0.0;
  double deviation = 0.0;
  int smoothing = 0;
  int regularization = 0;
  // A thickness of 0 in the standards counts as no value and leaves the feature's own. The
  // deviation, smoothing and regularization below are taken even when 0, which for smoothing is a
  // mode of its own that OkAction tests for.
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strThick, thickness, 0)) &&
      thickness != 0.0)
    thick->SetDefaultThickness(thickness);
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strThickMaxDeviation, deviation, 0)))
    thick->SetMaximumDeviation(deviation);
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultIntegerValue(spec, strThickSmoothing, smoothing, 0)))
    thick->SetSmoothingMode(smoothing);
  if (SUCCEEDED(
          QAR3DModelingStandardServices::GetStdDefaultIntegerValue(spec, strThickRegularization, regularization, 0)))
    thick->SetRegularization(regularization);
}

// The standards keep what the user saves as defaults; an OK only takes the colours and the
// dimension shown off.
void QARPrtModifyThickCom::StoreStandardDefaults() {
  // Runs at the start of OkAction, so the colours are already off when the update begins;
  // UpdateKOAction puts them back if the update is interrupted.
  ColorThicknessFaces(0);
  ForgetShownDimension();
}

void QARPrtModifyThickCom::ForgetShownDimension() {
  // Each remembered dimension leaves the highlighted set before the list is emptied, since the
  // list is what tells which elements this command added there.
  if (QARHSO* hso = GetHSO())
    for (const QARBaseUnknown_var& dimension : shownDimensions_) hso->RemoveElement(dimension.get());
  shownDimensions_.clear();
}

// Writes the deviation, smoothing and regularization of the thickness, or 0.0, 0 and 1 when there
// is no thickness, then lets the base class do its part. The default thickness is not among the
// values written here, though ReadStandardDefaults looks for one.
HRESULT QARPrtModifyThickCom::SaveAsDefaultAction() {
  const QARIThick_var thick(feature_.get());
  QARISpecObject* spec = GiveMyFeature().get();
  const double deviation = thick ? thick->GetMaximumDeviation() : 0.0;
  const int smoothing = thick ? thick->GetSmoothingMode() : 0;
  const int regularization = thick ? thick->GetRegularization() : 1;
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(spec, strThickMaxDeviation, deviation, 1, 0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strThickSmoothing, smoothing, 1, 0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strThickRegularization, regularization, 1, 0);
  return QARPrtModifyCmd::SaveAsDefaultAction();
}

// ---------------------------------------------------------------------------------------------
// Colours and the dimension shown
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThickCom::ColorThicknessFaces(int mode) {
  // Mode 1 colours and mode 0 takes the colours off. The pass works on the lists as they stand
  // when it runs, so a change to a list is framed by a 0 pass before it and a 1 pass after it; a
  // face withdrawn before the 0 pass would no longer be reached by it.
  const QARIThick_var thick(feature_.get());
  if (!thick) return;
  QARListPtrQARBaseUnknown coloured;
  for (int kind : {1, 2}) {
    QARListValQARISpecObject_var faces = kind == 1 ? thick->GetFacesToThicken() : thick->GetOtherThicknessFaces();
    const FaceColour colour = kind == 1 || IsNewerMode() ? kToThicken : kOtherOlder;
    // The faces reached first: a listed face keeps the colour of its list.
    for (int i = 1; i <= faces.Size(); ++i) ShowPropagatedFaces(kind, mode, faces[i]);
    ColorizeFace(mode, colour.red, colour.green, colour.blue, faces, coloured);
  }
  // Both lists gather their faces in the same collection, so the display is reinitialized once,
  // after the second list.
  Reinitialize(coloured);
}

// The faces the thickness's propagation reaches from face, coloured (mode 1) or not.
void QARPrtModifyThickCom::ShowPropagatedFaces(int kind, int mode, const QARISpecObject_var& face) {
  const QARIThick_var thick(feature_.get());
  if (!thick) return;
  // The erasing pass of a refresh also erases what the previous propagation had reached.
  const int propagation = (propagationRefresh_ && mode == 0) || thick->GetPropagationMode() == 1 ? 1 : 0;
  const FaceColour colour = kind == 1 || IsNewerMode() ? kReachedFromToThicken : kReachedFromOtherOlder;
  PropagatedFaces::Colour(PropagatedFaces::Reach(GiveMyFeature(), face, propagation), mode, colour);
}

bool QARPrtModifyThickCom::UpdatePropagationAction(void*) {
  // The flag is up for the erasing pass and put down afterwards, so that other erasing passes
  // follow the thickness's current propagation mode.
  propagationRefresh_ = true;
  ColorThicknessFaces(0);
  ColorThicknessFaces(1);
  propagationRefresh_ = false;
  propagationAgent_->InitializeAcquisition();
  return true;
}

// Replaces the dimension shown by another one. Kind 2 shows the default thickness, kind 3 that of
// the last other-thickness face, and kind 1 looks for the parameter given, first as the default
// thickness and then row by row.
void QARPrtModifyThickCom::ShowThicknessParameter(int kind, const QARIQvoParm_var& parameter) {
  ForgetShownDimension();
  QARHSO* hso = GetHSO();
  const QARIThick_var thick(feature_.get());
  const QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  if (!thick || !provider) return;
  QARISpecObject_var face;
  QARIQvoParm_var shown;
  // Row 0 stands for the default thickness; the other-thickness faces follow in rows 1 to their
  // count.
  thick->GetFaceAndThicknessParameter(0, face, shown);
  int isDefault = kind == 2 || (parameter && parameter.get() == shown.get()) ? 1 : 0;
  if (!isDefault) {
    const int count = thick->GetOtherThicknessFacesCount();
    shown = nullptr;
    for (int row = 1; row <= count; ++row) {
      QARIQvoParm_var candidate;
      thick->GetFaceAndThicknessParameter(row, face, candidate);
      // With four other-thickness faces, kind 3 takes row 4, the face added last; kind 1 takes the
      // row holding the very same parameter object, not one of equal value. With no matching row,
      // shown stays null and nothing is displayed.
      if ((kind == 3 && row == count) || (kind != 3 && candidate.get() == parameter.get())) shown = candidate;
    }
  }
  if (!shown) return;
  if (panel_ && !level2_) panel_->SetThicknessEditorParm(shown, isDefault);
  QARPathElement* dimension = nullptr;
  if (FAILED(provider->GetDimension(GiveMyFeature(), shown, &dimension)) || !dimension) return;
  // Remembered even when there is no highlighted set to add it to; ForgetShownDimension works from
  // this list.
  shownDimensions_.push_back(QARBaseUnknown_var::Adopt(dimension));
  if (hso) hso->AddElement(dimension);
}

// The face's parameter is looked up through its row, so this has to run while the face is still in
// the list. Once it is withdrawn, no row matches and its dimension would stay.
void QARPrtModifyThickCom::RemoveFaceDimension(const QARISpecObject_var& face) {
  const QARIThick_var thick(feature_.get());
  const QARIDimProvider_var provider(QARISpecObject_var(GetPart()).get());
  if (!thick || !provider) return;
  for (int row = 1; row <= thick->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var held;
    QARIQvoParm_var parameter;
    thick->GetFaceAndThicknessParameter(row, held, parameter);
    if (held.get() == face.get() && parameter) provider->RemoveDimension(GiveMyFeature(), parameter);
  }
}

bool QARPrtModifyThickCom::SelectDimensionAction(void*) {
  TakePickedDimension(this, dimensionAgent_, [this](const QARIQvoParm_var& parameter) {
    // The picked parameter may be the default thickness, which has no row in the table:
    // OtherFaceRowOf then gives 0. The table's earlier selection is cleared first, so the row of
    // the new pick replaces it.
    ShowThicknessParameter(1, parameter);
    if (panel_) panel_->ClearOtherFacesSelection();
    if (panel_ && level2_) panel_->SetOtherFacesSelectedLine(OtherFaceRowOf(parameter));
    ShowDimensionRowInWidget(parameter);
  });
  return true;
}

// The row whose face has parameter as its thickness, 0 when none has.
int QARPrtModifyThickCom::OtherFaceRowOf(const QARIQvoParm_var& parameter) const {
  // Compares parameter objects rather than values, so two faces both 5 thick still give different
  // rows. A null parameter or thickness ends the loop before its first turn.
  const QARIThick_var thick(feature_.get());
  for (int row = 1; thick && parameter && row <= thick->GetOtherThicknessFacesCount(); ++row) {
    QARISpecObject_var face;
    QARIQvoParm_var own;
    if (SUCCEEDED(thick->GetFaceAndThicknessParameter(row, face, own)) && own.get() == parameter.get()) return row;
  }
  return 0;
}

// The rows chosen in the classic table show their faces' thickness dimensions.
bool QARPrtModifyThickCom::SelectOtherThicknessRowsAction(void*) {
  // Armed again before the early return, so that the next choice of rows is still received when
  // there is nothing to show now.
  rowSelectAgent_->InitializeAcquisition();
  const QARIThick_var thick(feature_.get());
  if (!thick || !panel_) return true;
  ForgetShownDimension();
  QARRawCollint rows;
  panel_->GetSelectedOtherFaceRows(rows);
  HighlightRowDimensions(
      QARISpecObject_var(GetPart()), GiveMyFeature(), GetHSO(), rows,
      [&thick](int row) {
        QARISpecObject_var face;
        QARIQvoParm_var parameter;
        // A row whose parameter cannot be read hands back a null parameter instead of the one left
        // from the call.
        if (FAILED(thick->GetFaceAndThicknessParameter(row, face, parameter))) return QARIQvoParm_var();
        return parameter;
      },
      shownDimensions_);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The lists checked at start
// ---------------------------------------------------------------------------------------------
void QARPrtModifyThickCom::CheckFaceLists() {
  const QARIThick_var thick(feature_.get());
  if (!thick) return;
  int lost[2] = {0, 0};
  for (int kind : {1, 2}) {
    const QARListValQARISpecObject_var faces = kind == 1 ? thick->GetFacesToThicken() : thick->GetOtherThicknessFaces();
    // Walked from the last face to the first, so that withdrawing a face does not shift the ones
    // still to be checked.
    for (int i = faces.Size(); i >= 1; --i) {
      const QARIMfBRep_var brep(faces[i]);
      // A face that offers no QARIMfBRep is passed over like an available one; a face is lost when
      // its geometry is there to ask and answers that it is not available.
      if (!brep || SUCCEEDED(brep->IsAvailable())) continue;
      ++lost[kind - 1];
      AddUnresolvedInISO(faces[i]);
      AddIndicator(faces[i].get(), QARMsgCatalog::BuildMessage("QARPrtModifyThickCom", "LostFace"));
      if (kind == 1) {
        thick->WithdrawFaceToThicken(faces[i]);
      } else {
        // Before the removal, because the dimension is found through the row the face still holds.
        RemoveFaceDimension(faces[i]);
        thick->RemoveFaceWithDifferentThickness(faces[i]);
      }
    }
  }
  if (lost[0] + lost[1] == 0) return;
  auto* error = new QARPrtThicknessInputError(0x20001, "PrtThicknessInp1", "QARPrtErrorMsg");
  // One message covers both lists. With two faces lost from the first list and one from the
  // second, its parameters are "2" and "1", in that order.
  const QARUnicodeString counts[2] = {QARUnicodeString(std::to_string(lost[0])),
                                      QARUnicodeString(std::to_string(lost[1]))};
  error->SetNLSParameters(2, counts);
  ManageError(error);
}

// ---------------------------------------------------------------------------------------------
// OK
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyThickCom::OkAction(void* data) {
  // The colours and dimensions go first, then the thickness is prepared, and the base class's OK
  // comes last. What is set here is read or undone by UpdateOKAction and UpdateKOAction.
  StoreStandardDefaults();
  const QARIThick_var thick(feature_.get());
  // Set when smoothing is 0 and held for the length of the update; both outcomes of the update set
  // it back to 0.
  if (const QARIPrtThick_var prt{feature_.get()}; prt && thick && thick->GetSmoothingMode() == 0)
    prt->SetUnsmoothedUpdate(1);
  if (thick && panel_ && panel_->GetResetIgnoredFacesState()) {
    const QARListValQARISpecObject_var ignored = thick->GetIgnoredFaces();
    for (int i = ignored.Size(); i >= 1; --i) thick->RemoveIgnoredFace(ignored[i]);
  }
  // Counted after the reset above, so that UpdateOKAction compares with what was left: with 3
  // ignored faces cleared by the reset the count is 0, and one face ignored by the update is
  // enough to raise the question.
  ignoredBefore_ = thick ? thick->GetIgnoredFacesCount() : 0;
  return QARPrtModifyCmd::OkAction(data);
}

// Faces the update could not thicken: kept when the user accepts to ignore them, else taken out
// again and the thickness updated without them, so that the model matches what the user sees.
bool QARPrtModifyThickCom::UpdateOKAction(void* data) {
  const QARIThick_var thick(feature_.get());
  if (thick && thick->GetIgnoredFacesCount() > ignoredBefore_) {
    if (ManageErrorYesNo("Ignore Faces", "QARPrtModifyThickCom", "Ignore") != 3) {
      const QARListValQARISpecObject_var ignored = thick->GetIgnoredFaces();
      // Relies on newly ignored faces standing at the end of the list: with 3 before and 5 now,
      // faces 5 and 4 are taken out and the first 3 stay.
      for (int i = ignored.Size(); i > ignoredBefore_; --i) thick->RemoveIgnoredFace(ignored[i]);
    }
    // Done for either answer: the error is cleared and the thickness updated again with the
    // ignored faces as they now stand.
    if (QARIUpdateError_var update{feature_.get()}) update->ResetUpdateError();
    RunUpdate(GiveMyFeature(), GetMode(), 0);
  }
  // After the second update, which still needs the flag OkAction set.
  if (const QARIPrtThick_var prt{feature_.get()}) prt->SetUnsmoothedUpdate(0);
  return QARPrtModifyCmd::UpdateOKAction(data);
}

// A failed update: a thickness of one face may leave its geometry extracted instead, the thickness
// kept deactivated, and the OK goes on.
bool QARPrtModifyThickCom::UpdateKOAction(void* data) {
  // OkAction took the colours off; after an interruption they are put back on the listed faces.
  if (IsUpdateInterrupted()) ColorThicknessFaces(1);
  bool extracted = false;
  const QARISpecObject_var feature = GiveMyFeature();
  // The question is asked when the geometry can be extracted, since the first test failing skips
  // the second.
  if (OffersToExtractGeometry() && ExtractGeometryQuestion::Accepted(*this, feature, "QARPrtModifyThickCom")) {
    RunUpdate(feature, GetMode(), 0);
    ExtractGeometry();
    // Success is read from the feature's own state after the extraction, not from ExtractGeometry,
    // which reports its errors itself and returns nothing.
    extracted = !QARMfUpdateControl::IsInError(feature.get());
  }
  if (const QARIPrtThick_var prt{feature_.get()}) prt->SetUnsmoothedUpdate(0);
  return extracted ? QARPrtModifyCmd::UpdateOKAction(data) : QARPrtModifyCmd::UpdateKOAction(data);
}

// The update must have failed with exactly one face to thicken and no other-thickness face,
// because ExtractGeometry builds one surface and one offset from row 0.
bool QARPrtModifyThickCom::OffersToExtractGeometry() const {
  const QARIThick_var thick(feature_.get());
  const QARIUpdateError_var update(feature_.get());
  return thick && update && update->IsInError() && thick->GetFacesToThickenCount() == 1 &&
         thick->GetOtherThicknessFacesCount() == 0;
}

void QARPrtModifyThickCom::ExtractGeometry() {
  const QARIThick_var thick(feature_.get());
  if (!thick) return;
  try {
    QARISpecObject_var face;
    QARIQvoParm_var thickness;
    thick->GetFaceAndThicknessParameter(0, face, thickness);
    const int smoothing = thick->GetSmoothingMode();
    // The deviation counts for smoothing mode 1; the other modes pass 0.0 whatever the thickness
    // holds.
    const double deviation = smoothing == 1 ? thick->GetMaximumDeviation() : 0.0;
    const QARISpecObject_var feature = GiveMyFeature();
    const QARISpecObject_var faceFeature = ExtractedGeometrySet::Featurized(face, SupportOf(), MfNoDuplicateFeature);
    ExtractedGeometrySet set(feature);
    const QARISpecObject_var surface = set.AppendSurfaceOfFace(faceFeature, 2);
    // The offset is built on the surface, so without a surface there is nothing more to append.
    if (!surface) return;
    set.AppendOffset(surface, thick->GetDefaultThickness(), 1, smoothing, deviation, thick->GetRegularization());
  } catch (QARError* error) {
    ManageError(error);
  }
}
