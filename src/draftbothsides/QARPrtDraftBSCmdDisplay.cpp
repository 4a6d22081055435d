// The both-sides draft definition command: the marks of its inputs in the 3D view (the parting
// indicator, the pulling-direction arrow, the coloured neutral faces and faces to draft with the
// faces they propagate to, the limiting arrows), the draft's dimensions, and the two arrows'
// actions.
#include "draft/commands/DraftFaceColours.h"
#include "draft/commands/DraftJournalEntries.h"
#include "draft/handles/QARPrtDraftInvertor.h"
#include "draftbothsides/DraftBSPanelCatalog.h"
#include "draftbothsides/QARPrtDraftBSCmd.h"
#include "draftbothsides/QARPrtDraftBSPanel.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "framework/commands/SameObject.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/algoconfig.h"
#include "qar/features/part.h"
#include "qar/graphicproperties.h"
#include "qar/settings.h"

namespace {

// The face accesses a featurized element stands for.
QARListValQARBaseUnknown_var CellsOf(const QARISpecObject_var& element) {
  // An element without the QARIMfBRep interface gives an empty list, so callers can loop over the
  // result or test its size without a separate check.
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep{element.get()}) brep->GetBRepElements(cells);
  return cells;
}

// Compares through the surface interface, not by pointer, because two handles may stand for one
// face. If either one is null or not a surface the answer is false.
bool SameFace(QARBaseUnknown* first, QARBaseUnknown* second) {
  QARIRSur_var a(first), b(second);
  return a && b && a->IsSameAs(b.get());
}

}  // namespace

// The parting field is handled apart from the loop, since hiding it means removing the indicators.
// Without a draft each HighlightField call returns at once and no mark changes.
void QARPrtDraftBSCmd::HighlightAll(int show) {
  EmptySO();
  if (draft_) {
    if (show == 1) {
      HighlightField(1, DraftBSPartingField);
    } else {
      RemoveIndicators();
    }
  }
  for (int field = DraftBSPullingDirField; field <= DraftBSLimitingField; ++field) HighlightField(show, field);
}

// The result does not tell whether marks changed: the parting and limiting cases return E_FAIL
// even after doing their work, and HighlightAll ignores it.
HRESULT QARPrtDraftBSCmd::HighlightField(int show, int field) {
  EmptySO();
  QARIPrtDraft_var sides = Sides();
  if (!draft_ || !sides) return E_FAIL;
  switch (field) {
    case DraftBSPartingField:
      if (show == 1) {
        const QARISpecObject_var parting = draft_->GetPartingElement();
        // Only the showing depends on prt_ui_modification; the removal below runs whatever its
        // value.
        if (parting && prt_ui_modification == 0)
          AddIndicator(parting.get(), QARMsgCatalog::BuildMessage(kDraftBSPanelCatalog, "NlsTextPartingElemIndicator"));
      } else {
        RemoveIndicators();
      }
      return E_FAIL;
    case DraftBSPullingDirField:
      if (!arrow_) return E_FAIL;
      arrow_->SetVisibility(show == 1 ? 1 : 0, 0);
      arrow_->UpdatePosition(1, true);
      return S_OK;
    case DraftBSNeutrals1Field:
    case DraftBSNeutrals2Field:
    case DraftBSFacesField: {
      QARListValQARISpecObject_var elements;
      GetFieldElements(field, elements);
      const int byNeutral = sides->GetSelectionByNeutral();
      // An empty field still goes on when selection by neutral is set, because the faces to draft
      // are then found from the neutral elements and not from the field's own list.
      if (elements.Size() == 0 && byNeutral == 0) return S_OK;
      const bool faces = field == DraftBSFacesField;
      const FaceColour colour = faces ? kFaceToDraftColour : kNeutralFaceColour;
      // Selects how ShowPropagatedFaces finds the extra faces: 0 for none, 1 by propagation from
      // the field's elements, 2 from the neutral elements. For example, the faces field with
      // byNeutral 1 gives 2, while the second neutral field takes the propagation setting of side
      // 2.
      const int type =
          faces ? (byNeutral == 1 ? 2 : 1) : sides->GetNeutralPropagation(field == DraftBSNeutrals1Field ? 1 : 2);
      QARListPtrQARBaseUnknown coloured;
      ColorizeFace(show, colour.red, colour.green, colour.blue, elements, coloured);
      Reinitialize(coloured);
      if (type != 0) ShowPropagatedFaces(show, field, type);
      // With selection by neutral the faces to draft depend on the neutral elements, so their
      // marks must follow. The recursion stops after one level, as the faces field makes this test
      // false.
      if (!faces && byNeutral == 1) HighlightField(show, DraftBSFacesField);
      return S_OK;
    }
    default:
      // Takes the limiting field and any value without a case of its own.
      for (auto arrow = limitingArrows_.rbegin(); arrow != limitingArrows_.rend(); ++arrow)
        (*arrow)->SetVisibility(show == 1 ? 1 : 0, 0);
      return E_FAIL;
  }
}

// The faces are computed from the draft's present inputs, for hiding as well as for showing. Marks
// therefore have to be taken off before an input changes: a face that is no longer reached
// afterwards would not be reset here. A type other than 1 or 2, or type 2 on a neutral field, does
// nothing and returns S_OK.
HRESULT QARPrtDraftBSCmd::ShowPropagatedFaces(int show, int field, int type) {
  QARIPrtDraft_var sides = Sides();
  if (!draft_ || !sides) return E_FAIL;
  if (type != 1) {
    if (field != DraftBSFacesField || type != 2) return S_OK;
    QARListValQARISpecObject_var found;
    // The draft itself gives the faces; the cells of all the found elements are gathered first so
    // that they are coloured in one call.
    sides->GetFacesFromNeutral(found);
    QARListValQARBaseUnknown_var cells;
    for (int i = 1; i <= found.Size(); ++i) {
      const QARListValQARBaseUnknown_var own = CellsOf(found[i]);
      for (int c = 1; c <= own.Size(); ++c) cells.Append(own[c]);
    }
    ColourCells(show, cells, DraftBSFacesField);
    return S_OK;
  }
  QARListValQARISpecObject_var elements;
  GetFieldElements(field, elements);
  for (int i = 1; i <= elements.Size(); ++i) {
    const QARListValQARBaseUnknown_var seeds = CellsOf(elements[i]);
    // The lists count from 1, and seeds[1] below needs at least one face.
    if (seeds.Size() == 0) continue;
    QARListValQARBaseUnknown_var first;
    // Only the element's first face starts the propagation. If it fails, this element is skipped
    // and the others are still handled.
    first.Append(seeds[1]);
    QARListValQARBaseUnknown_var reached;
    if (FAILED(QARPrtHybridTopoServices::GetDraftPropagation(draft_, first, 1, nullptr, reached))) continue;
    // The field's own faces keep their colour: only what the propagation adds is paler.
    QARListValQARBaseUnknown_var added;
    for (int r = 1; r <= reached.Size(); ++r) {
      bool listed = false;
      // Each reached face is tested against every element of the field, not just the one it was
      // reached from. With A and B picked and A reaching A, B and C, only C is added.
      for (int e = 1; e <= elements.Size() && !listed; ++e) {
        const QARListValQARBaseUnknown_var own = CellsOf(elements[e]);
        for (int c = 1; c <= own.Size() && !listed; ++c) listed = SameFace(own[c].get(), reached[r].get());
      }
      if (!listed) added.Append(reached[r]);
    }
    ColourCells(show, added, field);
  }
  return S_OK;
}

// colourIndex is a field number of QARPrtDraftBSField, not a palette entry: the two neutral fields
// share one colour and the faces field has another. It plays no part when show is not 1, where the
// temporary properties are just reset.
void QARPrtDraftBSCmd::ColourCells(int show, const QARListValQARBaseUnknown_var& faces, int colourIndex) {
  for (int i = 1; i <= faces.Size(); ++i) {
    // Cells that are not surfaces, and those that take no temporary properties, are passed over
    // without stopping the rest.
    if (!QARIRSur_var(faces[i].get())) continue;
    QARIMmiTemporaryVisProperties_var temporary(faces[i].get());
    if (!temporary) continue;
    if (show != 1) {
      temporary->ResetTemporaryVisProperties(1);
      continue;
    }
    QARVisPropertiesValues values;
    if (colourIndex == DraftBSNeutrals1Field || colourIndex == DraftBSNeutrals2Field)
      values.SetColor(kReachedNeutralFaceColour.red, kReachedNeutralFaceColour.green, kReachedNeutralFaceColour.blue);
    else if (colourIndex == DraftBSFacesField)
      values.SetColor(kReachedFaceToDraftColour.red, kReachedFaceToDraftColour.green, kReachedFaceToDraftColour.blue);
    temporary->SetTemporaryVisProperties(values, 0, 1);
  }
}

// The container is fetched only as a condition: a feature outside a part container gives E_FAIL
// and no dimension update.
HRESULT QARPrtDraftBSCmd::ShowDimensions() {
  if (!draft_) return E_FAIL;
  QARISpecObject_var feature(draft_);
  const QARIPrtContainer_var container(feature->GetFeatContainer().get());
  if (!container) return E_FAIL;
  // The definition commands' own registration shows the dimensions through the part's provider.
  UpdateDim();
  return S_OK;
}

HRESULT QARPrtDraftBSCmd::UpdatePullDirArrow() {
  if (!draft_ || !arrow_) return E_FAIL;
  arrow_->UpdatePosition(1, true);
  return S_OK;
}

// Replaces all the arrows, so a pointer taken earlier from GetLimitingArrows must not be kept
// across this call. The new ones follow the order of the draft's limiting elements.
HRESULT QARPrtDraftBSCmd::BuildLimitingArrows() {
  QARIPrtDraft_var sides = Sides();
  if (!draft_ || !sides) return E_FAIL;
  // The destruction is delayed, so each arrow is hidden first; otherwise it could stay in view
  // until then.
  for (auto arrow = limitingArrows_.rbegin(); arrow != limitingArrows_.rend(); ++arrow) {
    (*arrow)->SetVisibility(0, 0);
    (*arrow)->RequestDelayedDestruction();
  }
  limitingArrows_.clear();
  QARListValQARISpecObject_var elements;
  std::vector<int> orientations;
  // A failure here counts as having no limiting elements: the old arrows are gone, none are made,
  // and the result is S_OK.
  if (FAILED(sides->GetLimitingElements(elements, orientations))) return S_OK;
  QARMfAlgoConfig* configuration = QARMfAlgoConfigServices::GetConfiguration(QARISpecObject_var(draft_).get());
  // Without a configuration the level is 0. The arrows receive 1 from level 5 upwards, so 4 gives
  // 0 and 5 gives 1.
  const int level = configuration ? configuration->GetModificationLevel("ModifDraftBifurcation") : 0;
  if (configuration) configuration->Release();
  for (int i = 1; i <= elements.Size(); ++i) {
    auto* arrow = new QARPrtFilletMultiAxis(this);
    arrow->Initialize();
    arrow->SetConfiguration(elements[i], level >= 5 ? 1 : 0);
    arrow->SetElement(elements[i]);
    // The orientations count from 0 and the elements from 1, so elements[1] goes with
    // orientations[0]. Only -1 makes the arrow opposite; LimitingArrowAction applies the reverse
    // mapping.
    arrow->SetOpposite(orientations[static_cast<size_t>(i - 1)] == -1 ? 1 : 0);
    limitingArrows_.push_back(arrow);
  }
  return S_OK;
}

bool QARPrtDraftBSCmd::ReversePullingDirAction(void*) {
  if (QARIPrtDraft_var sides = Sides(); draft_ && sides) {
    ResetPreviewVisu();
    sides->ReversePullingDirection(1);
    // The entry is given the draft and a side but no direction, so it has to come after the
    // reversal.
    JournalPullingDirection();
    ShowDimensions();
    UpdatePanel(CurrentField());
    if (arrow_) arrow_->UpdatePosition(1, true);
  }
  if (ManipPullingDirAgent) ManipPullingDirAgent->InitializeAcquisition();
  return true;
}

// The action is not told which arrow was turned. It compares every arrow with the orientation
// stored in the draft and writes only the differences.
bool QARPrtDraftBSCmd::LimitingArrowAction(void*) {
  if (QARIPrtDraft_var sides = Sides(); draft_ && sides) {
    ResetPreviewVisu();
    for (QARPrtFilletMultiAxis* arrow : limitingArrows_) {
      QARListValQARISpecObject_var elements;
      std::vector<int> orientations;
      sides->GetLimitingElements(elements, orientations);
      for (int i = 1; i <= elements.Size(); ++i)
        if (IsSameObject(elements[i].get(), arrow->GetElement().get())) {
          // An arrow turned to opposite on an element stored with 1 gives -1, so the draft is set
          // to -1 and one journal line is written. Arrows that agree with the draft write nothing.
          const int orientation = arrow->GetOpposite() ? -1 : 1;
          if (orientations[static_cast<size_t>(i - 1)] == orientation) continue;
          sides->SetLimitingOrientation(i, orientation);
          WriteDraftReferenceEntry(QARIDraft_var(draft_), elements[i].get(), "SetLimitingOrientation", 0,
                                   [orientation](QARICallTrac2* item) { item->SetIntegerArgument(2, orientation); });
        }
    }
  }
  if (LimitingManipsAgent) LimitingManipsAgent->InitializeAcquisition();
  return true;
}
