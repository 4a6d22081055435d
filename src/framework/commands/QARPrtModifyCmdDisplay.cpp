// How the definition command changes the look of the model while it runs, and gives it back: the
// inputs hidden and the feature made transparent, selected features and faces coloured, labelled
// indicators, unresolved inputs and edges in the ISO; and the conversions between picked elements,
// faces, features and paths that feature commands need.
#include <optional>
#include <set>
#include <vector>

#include "framework/commands/ElementHiding.h"
#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/removeface.h"
#include "qar/features/shape.h"
#include "qar/layout.h"
#include "qar/selection.h"
#include "qar/visualization.h"

namespace {

// The kind of the shape-design tool the element lies in: the element's own when it is a public
// tool, else its first public tool father's; none when that is no shape-design tool.
std::optional<int> ToolKindOf(const QARISpecObject_var& element) {
  // An empty answer differs from kind 0, which is a real kind; the callers choose their own
  // fallback with value_or.
  if (!element) return std::nullopt;
  QARISpecObject_var tool;
  // A private tool does not count as the element's own tool, so the search then climbs to a public
  // one.
  if (QARIBasicTool_var(element.get()) && !QARMecModServices::IsPrivateZVNTool(element.get()))
    tool = element;
  else
    tool = QARMfGraphServices::GetFirstPublicToolFather(element.get());
  QARIZVNTool_var shapeTool(tool.get());
  if (!shapeTool) return std::nullopt;
  return shapeTool->GetType();
}

// The last basic tool reached climbing the element's fathers, or the element itself.
QARBaseUnknown* OutermostToolOf(const QARISpecObject_var& element) {
  // The element must not be null. The climb stops at the first father that is not a basic tool,
  // even if a tool lies higher up. For a feature in tool A, itself directly in tool B whose father
  // is no tool, the answer is B.
  QARISpecObject_var current = element;
  for (QARISpecObject_var father = current->GetFather(); father && QARIBasicTool_var(father.get());
       father = current->GetFather())
    current = father;
  // Callers compare the results for identity, so the implementation is returned and not an
  // interface pointer, which could differ for the same object.
  return current->GetImpl();
}

// The shape feature a slave geometry depends on, or the shape itself.
QARISpecObject_var MasterOf(const QARISpecObject_var& shape) {
  // A null shape is not a slave geometry and comes back as null.
  QARISlaveGeometry_var slave(shape.get());
  return slave ? slave->GetMasterElement() : shape;
}

// The inputs whose show state follows the feature's edition. kindZero tells that the feature's
// input description says it shows no inputs to the user (the list is then empty).
QARListValQARBaseUnknown_var InputsOf(const QARISpecObject_var& feature, bool& kindZero) {
  // The input description takes precedence, and the input shape is used only for a feature without
  // one. A feature with neither gives an empty list while kindZero stays false, so callers can
  // tell it from one that declares no inputs.
  kindZero = false;
  QARListValQARBaseUnknown_var inputs;
  if (QARIInputDescription_var description(feature.get()); description) {
    kindZero = description->GetFeatureType() == QARInputKindNone;
    if (!kindZero) inputs = description->GetListOfInputs();
  } else if (QARIShapeInOutAccess_var inOut(feature.get()); inOut) {
    // The master is listed in place of a slave geometry, as it is the feature whose show state
    // must change. The entry can be null when there is no input shape.
    inputs.Append(QARBaseUnknown_var(MasterOf(inOut->GetInputShape()).get()));
  }
  return inputs;
}

// The path of the feature from the root of its tree, for its visual properties.
QARHandle<QARPathElement> PathOf(QARBaseUnknown* feature) {
  // Null when the feature gives no path or the call fails, so callers must be ready for a missing
  // path.
  QARIPathAccess_var access(feature);
  QARPathElement* path = nullptr;
  if (!access || FAILED(access->GetPathElement(&path))) return nullptr;
  return QARHandle<QARPathElement>::Adopt(path);
}

// For lists whose entries each carry one reference. These lists count from 1, and null entries are
// skipped. Emptying the list afterwards keeps a second call from releasing the same elements
// again.
template <class T>
void ReleaseAll(QARListPtr<T>& list) {
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i]) list[i]->Release();
  list.RemoveAll();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Graphic properties
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyCmd::IsRecordPropertiesRequired(QARISpecObject_var& feature, QARISpecObject_var& input) {
  // A missing handle counts as required, so an input that cannot be compared is treated like one
  // from another tool.
  if (!feature || !input) return true;
  return OutermostToolOf(feature) != OutermostToolOf(input);
}

// Reads the feature's own properties once, sets the show state of the inputs concerned and, for a
// contextual feature, makes the feature transparent. RestoreGraphicProperties repeats the same
// choice of inputs, so the conditions in the two methods must stay alike.
void QARPrtModifyCmd::RecordGraphicProperties(QARISpecObject_var& feature) {
  if (!feature || IsSolidFeature(feature.get())) return;
  // A recording replaces the one before, even when it records nothing: RestoreGraphicProperties
  // must not give this feature the properties of an earlier recording.
  recordedMeshProperties_ = QARVisPropertiesValues();
  recordedGlobalProperties_ = QARVisPropertiesValues();
  // Decides the direction for the inputs: they are hidden for a contextual feature and shown for
  // another one.
  const bool contextual = IsContextualFeature(feature.get());
  bool kindZero = false;
  const QARListValQARBaseUnknown_var inputs = InputsOf(feature, kindZero);
  if (kindZero) return;
  // A feature in no shape-design tool is treated as kind 1, so its inputs are touched only if they
  // are of kind 0 or lie under another outermost tool.
  const int featureKind = ToolKindOf(feature).value_or(1);
  QARIVisProperties_var visual(feature.get());
  const QARHandle<QARPathElement> path = PathOf(feature.get());
  bool meshRead = false, globalRead = false;
  int inputKind = 0;
  for (int i = 1; i <= inputs.Size(); ++i) {
    QARISpecObject_var input(inputs[i].get());
    // An input without a kind takes that of the input before it, and the first one falls back to
    // 0. For kinds none, 1, none the values used are 0, 1, 1.
    inputKind = ToolKindOf(input).value_or(inputKind);
    const bool required = IsRecordPropertiesRequired(feature, input);
    // Kind 0 on either side is enough. With both at kind 1, only an input from a different
    // outermost tool is affected; with a feature of kind 2 and an input of kind 1, nothing is
    // changed.
    const bool affected = inputKind == 0 || featureKind == 0 || (featureKind == 1 && required);
    if (affected) SetHidden(inputs[i].get(), contextual);
    // Read on the first pass and before the change below, so that the recorded values are those
    // the feature had before it became transparent. A feature without inputs records nothing.
    if (i == 1 && visual) {
      meshRead = SUCCEEDED(visual->GetPropertiesAtt(recordedMeshProperties_, QARVPMesh, path.get()));
      globalRead = SUCCEEDED(visual->GetPropertiesAtt(recordedGlobalProperties_, QARVPGlobal, path.get()));
    }
    if (affected && contextual && visual) {
      QARVisPropertiesValues seeThrough;
      seeThrough.SetPickAttr(0);
      seeThrough.SetOpacity(0, 0);
      // Each kind of property is changed only if it was read, since otherwise there would be no
      // values to give back.
      if (meshRead) visual->SetPropertiesAtt(seeThrough, QARVPMesh, path.get(), 1);
      if (globalRead) visual->SetPropertiesAtt(seeThrough, QARVPGlobal, path.get(), 1);
    }
  }
}

// Shows the affected inputs again, then writes the recorded properties back. A solid feature is
// left alone, as in the recording.
void QARPrtModifyCmd::RestoreGraphicProperties(QARISpecObject_var& feature) {
  if (!feature || IsSolidFeature(feature.get())) return;
  bool kindZero = false;
  const QARListValQARBaseUnknown_var inputs = InputsOf(feature, kindZero);
  const int featureKind = ToolKindOf(feature).value_or(1);
  int inputKind = 0;
  for (int i = 1; i <= inputs.Size(); ++i) {
    QARISpecObject_var input(inputs[i].get());
    // Carries the kind forward exactly as in RecordGraphicProperties, so that the same inputs are
    // selected.
    inputKind = ToolKindOf(input).value_or(inputKind);
    const bool required = IsRecordPropertiesRequired(feature, input);
    if (inputKind == 0 || featureKind == 0 || (featureKind == 1 && required)) SetHidden(inputs[i].get(), false);
  }
  QARIVisProperties_var visual(feature.get());
  const QARHandle<QARPathElement> path = PathOf(feature.get());
  // The inputs have been shown by now; a missing path or visual interface only prevents the
  // properties from being given back.
  if (!visual || !path) return;
  // Only what the last recording read is given back.
  if (!recordedMeshProperties_.IsEmpty()) visual->SetPropertiesAtt(recordedMeshProperties_, QARVPMesh, path.get(), 1);
  if (!recordedGlobalProperties_.IsEmpty())
    visual->SetPropertiesAtt(recordedGlobalProperties_, QARVPGlobal, path.get(), 1);
}

void QARPrtModifyCmd::SetGraphicProperties(QARISpecObject_var& element, const int& hide) {
  if (!element) return;
  QARISpecObject_var feature = GiveMyFeature();
  QARISpecObject_var father = element->GetFather();
  // Implementations are compared because two handles on one object may hold different interface
  // pointers. An element of another feature is left as it is.
  if (!feature || !father || father->GetImpl() != feature->GetImpl()) return;
  SetHidden(element.get(), hide != 0);
}

// ---------------------------------------------------------------------------------------------
// Colouring
// ---------------------------------------------------------------------------------------------
HRESULT QARPrtModifyCmd::ColorSelectedObjects(QARListValQARISpecObject_var& features, int colorSlot) {
  const QARVisHighlightRenderingData highlight(1, {255, 0, 255, 255}, {0, 255, 0, 255}, {200, 100, 100, 255});
  QARFrmWindow* window = QARFrmLayout::GetCurrentLayout()->GetCurrentWindow();
  if (QARVizViewer* viewer = window ? window->GetViewer() : nullptr) {
    QARVisRenderingQualityManager::PushHighlightRenderingMode(viewer->GetSupport(), 0);
    QARVisRenderingQualityManager::SetHighlightRendering(viewer->GetSupport(), 0, highlight);
  }
  // The highlighted set belongs to the current editor, and without it nothing can be coloured.
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  QARHSO* highlighted = editor ? editor->GetHSO() : nullptr;
  if (!highlighted) return E_UNEXPECTED;
  for (int i = 1; i <= features.Size(); ++i) {
    // GivePathElementFrom returns a reference for the caller, which the handle takes over. A
    // feature for which no path can be made is skipped and does not stop the others.
    auto path = QARHandle<QARPathElement>::Adopt(GivePathElementFrom(features[i].get()));
    if (!path) continue;
    auto* coloured = new QARColorPathElement(*path, colorSlot);
    if (!coloured) return E_OUTOFMEMORY;
    highlighted->AddElement(coloured, 0);
    // Gives back the creation reference once the element has been handed to the highlighted set.
    coloured->Release();
  }
  // Closes the series of additions, after the last element and not after each one.
  highlighted->EndAddElements();
  // Success means that the list was not empty, not that each feature was coloured: skipped
  // features do not change the result.
  return features.Size() > 0 ? S_OK : E_FAIL;
}

void QARPrtModifyCmd::ColorizeFace(int mode, int red, int green, int blue, QARListValQARISpecObject_var& features,
                                   QARListPtrQARBaseUnknown& faces) {
  // Declared outside the try block so that the handler can release what the current feature had
  // put in it.
  QARListPtrQARIRSur surfaces;
  try {
    for (int i = 1; i <= features.Size(); ++i) {
      QARIMfBRep_var brep(features[i].get());
      if (!brep || FAILED(brep->IsAvailable())) continue;
      brep->GetBRepSurfaces(surfaces);
      for (int s = 1; s <= surfaces.Size(); ++s) {
        QARIRSur* surface = surfaces[s];
        if (!surface) continue;
        // The caller's list needs a reference of its own, because the one in surfaces is released
        // at the end of this feature.
        surface->AddRef();
        // Added before the test for temporary properties, so faces also receives surfaces that
        // could not be coloured.
        faces.Append(surface);
        QARIMmiTemporaryVisProperties_var temporary(surface);
        if (!temporary) continue;
        if (mode == 1) {
          QARVisPropertiesValues colour;
          colour.SetColor(red, green, blue, 0);
          temporary->SetTemporaryVisProperties(colour, 0, 1);
        } else {
          temporary->ResetTemporaryVisProperties(1);
        }
      }
      // Also empties the list, so the next feature does not process these surfaces again.
      ReleaseAll(surfaces);
    }
  } catch (QARError* error) {
    // The error ends the work on the remaining features. Surfaces already in faces stay there with
    // their references, and the caller still has to release them.
    ReleaseAll(surfaces);
    error->Flush();
  }
}

// ---------------------------------------------------------------------------------------------
// Indicators and the ISO
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::AddIndicator(const QARBaseUnknown* element, QARUnicodeString label) {
  QARISymbolManager_var symbols(GetISO());
  if (!symbols) return;
  auto* target = const_cast<QARBaseUnknown*>(element);
  // Declared outside the block below because target may point into it: the handles in this list
  // keep the chosen cell alive until the indicator is made.
  QARListValQARBaseUnknown_var cells;
  if (QARIMfBRep_var brep(target); brep && SUCCEEDED(brep->IsAvailable())) {
    brep->GetBRepElements(cells);
    // A feature with an available boundary representation is labelled on its first cell, and gets
    // no indicator if it has no cells. Other elements are labelled directly.
    target = cells.Size() > 0 ? cells[1].get() : nullptr;
  }
  if (!target) return;
  auto indicator = QARHandle<QARSymbol>::Adopt(symbols->CreateIndicator(target));
  if (!indicator) return;
  indicator->SetText(label);
  indicator->SetAttribute(247);
  indicator->Show();
}

void QARPrtModifyCmd::RemoveIndicators() {
  if (QARISymbolManager_var symbols(GetISO()); symbols) symbols->RemoveAllSymbols();
}

void QARPrtModifyCmd::AddUnresolvedInISO(QARISpecObject_var feature) {
  // Only a feature with a boundary representation interface is displayed; another one is not added
  // and so not counted by GetNumberOfUnresolved.
  if (!QARIMfBRep_var(feature.get())) return;
  auto displayer = QARHandle<QARMuiDisplayer>::Adopt(new QARMuiDisplayer(0));
  displayer->Show(feature.get(), 0);
  // The list holds the displayer after the local handle is gone, and EmptyISO lets go of it.
  isoElements_.Append(QARBaseUnknown_var(displayer.get()));
}

int QARPrtModifyCmd::EmptyISO() {
  // The answer tells callers whether something was shown, so a second call in a row returns 0.
  if (isoElements_.Size() == 0) return 0;
  isoElements_.RemoveAll();
  return 1;
}

// Builds one model holding the representations of both edge lists and puts it in the ISO. On entry
// *model must be null or the model of an earlier call, which is removed and released first. On
// return the caller holds one reference, to be given back through Remove3DRepFromISO.
void QARPrtModifyCmd::CreateListEdgeForISO(QARModelForRep3D** model, QARListPtrQARCell& edges,
                                           QARListPtrQARCell& edges2, unsigned red, unsigned green, unsigned blue,
                                           unsigned thickness, unsigned lineType) {
  if (!model) return;
  Remove3DRepFromISO(*model);
  *model = new QARModelForRep3D;
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  // Both lists get the same colour and thickness; only the second gets the line type. Cells
  // without a representation are skipped.
  auto addEdges = [&](QARListPtrQARCell& cells, bool withLineType) {
    for (int i = 1; i <= cells.Size(); ++i) {
      QARI3DGeoVisu_var visu(cells[i]);
      QARRep* rep = visu ? visu->GetRep() : nullptr;
      if (!rep) continue;
      rep->SetInheritanceMode(0x1004);
      rep->SetInheritanceMode(0x10);
      rep->SetInheritanceMode(0x40);
      rep->SetColorRGBA(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), 255);
      if (withLineType) rep->SetLineType(static_cast<int>(lineType));
      rep->SetThickness(static_cast<int>(thickness));
      rep->SetPickMode(1);
      bag->AddChild(rep);
    }
  };
  addEdges(edges, false);
  addEdges(edges2, true);
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  // Applies the editor's model matrix to the whole bag, so the edges are placed together and not
  // one by one.
  bag->SetMatrix(editor ? QAR4x4Matrix(editor->GetModelMatrix()) : QAR4x4Matrix());
  (*model)->SetRep(bag.get());
  // Added last, when the model already has its complete representation.
  AddInISO(*model);
}

// Takes the model out of the ISO before releasing it, and releases it even when there is no ISO.
// The pointer is passed by value, so the caller's copy is not cleared and must not be used again.
void QARPrtModifyCmd::Remove3DRepFromISO(QARModelForRep3D* model) {
  if (!model) return;
  if (QARISO* iso = GetISO()) iso->RemoveElement(model);
  model->Release();
}

// ---------------------------------------------------------------------------------------------
// Faces and features
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::GetFacesFromSpec(QARListValQARISpecObject_var& features, QARListPtrQARFace& faces) {
  for (int i = 1; i <= features.Size(); ++i) {
    QARIMfBRep_var brep(features[i].get());
    if (!brep || FAILED(brep->IsAvailable())) continue;
    // A new list for each feature, declared outside the guarded block so that its references can
    // be released after that block. The faces found are added to those already in the caller's
    // list.
    QARListPtrQARIRSur surfaces;
    QARXHContext::Guard([&] {
      brep->GetBRepSurfaces(surfaces);
      for (int s = 1; s <= surfaces.Size(); ++s)
        if (surfaces[s]) surfaces[s]->GetFaces(faces);
    });
    ReleaseAll(surfaces);
  }
}

void QARPrtModifyCmd::GetPropagatedFaces(QARISpecObject_var feature, QARListPtrQARFace& faces,
                                         QARListPtrQARFace& propagated) {
  QARIShapeInOutAccess_var inOut(feature.get());
  QARBody_var body = inOut ? inOut->GetInputBody() : nullptr;
  // Without an input body there is nothing to propagate on, and propagated is left as the caller
  // passed it.
  if (!body) return;
  QARXHContext::Guard([&] { body->GetPropagation(faces, propagated); });
}

// Turns picked faces into features, relative to an object that depends on the mode: the result for
// mode 0, the reference object for modes 1 and 4. Other modes add nothing. Faces that give no
// feature are skipped, so positions in features need not match those in faces.
void QARPrtModifyCmd::GetSpecFromFaces(QARISpecObject_var removeFace, QARListPtrQARFace& faces,
                                       QARListValQARISpecObject_var& features) {
  QARBaseUnknown_var container = removeFace ? removeFace->GetFeatContainer() : nullptr;
  QARIRemoveFace_var removal(removeFace.get());
  // Meant for remove-face features only: another feature gets the host's null-handle error.
  const QARISpecObject_var reference = removal->GetReferenceObject();
  const int mode = removal->GetMode();
  QARISpecObject_var result;
  QARBody_var body;
  // Only mode 0 works on the feature's result; in the other modes result and body stay null and
  // the faces are decoded without a body.
  if (QARIShapeInOutAccess_var inOut(removeFace.get()); inOut && mode == 0) {
    result = inOut->GetResult();
    body = inOut->GetResultBody();
  }
  for (int i = 1; i <= faces.Size(); ++i) {
    // Decoding finds the object for the face within the container, and that object must support
    // featurizing to be used.
    QARIFeaturize_var featurize(QARBRepDecode(container.get(), faces[i], body.get()).get());
    if (!featurize) continue;
    QARISpecObject_var feature;
    if (mode == 0)
      feature = featurize->FeaturizeR(result);
    else if (mode == 1 || mode == 4)
      feature = featurize->FeaturizeR(reference);
    if (feature) features.Append(feature);
  }
}

QARISpecObject_var QARPrtModifyCmd::GetRsurFeature(QARISpecObject_var feature, QARPathElement* path) {
  if (!path) return nullptr;
  // The search result comes with a reference, which Adopt takes over.
  auto surface = QARBaseUnknown_var::Adopt(path->SearchObject(QARIRSur::ClassName()));
  if (!surface) return nullptr;
  QARISpecObject_var featurized;
  QARXHContext::Guard([&] {
    QARIShapeInOutAccess_var inOut(feature.get());
    QARIFeaturize_var featurize(surface.get());
    // A feature without shape access still gets its surface featurized, with a null result as the
    // context.
    if (featurize) featurized = featurize->FeaturizeR(inOut ? inOut->GetResult() : nullptr);
  });
  return featurized;
}

// Tries the most specific path first: the object itself if it is a path, then the path it builds,
// then the feature's path extended by the object, and last a copy of the working path extended by
// it. Null is returned only for a null object or when there is no working path.
QARPathElement* QARPrtModifyCmd::GivePathElementFrom(QARBaseUnknown* object) {
  if (!object) return nullptr;
  if (auto* path = dynamic_cast<QARPathElement*>(object)) {
    // The caller releases what it receives, so an existing path needs an extra reference here.
    path->AddRef();
    return path;
  }
  auto working = QARHandle<QARPathElement>::Adopt(GetWorkingPath());
  if (!working) return nullptr;
  QARPathElement* path = nullptr;
  // The result code is not tested; a path that is still null sends the search on to the next
  // attempt.
  if (QARIBuildPath_var builder(object); builder) builder->ExtractPathElement(working.get(), &path);
  if (!path) {
    QARISpecObject_var feature = GiveMyFeature();
    if (QARIBuildPath_var featureBuilder(feature.get()); featureBuilder)
      if (SUCCEEDED(featureBuilder->ExtractPathElement(working.get(), &path)) && path) path->AddChildElement(object);
  }
  if (!path) {
    // Cloned because adding the object to the working path itself would change the path the
    // command works with.
    path = working->Clone();
    path->AddChildElement(object);
  }
  return path;
}

// Walks the candidate's inputs level by level and refuses it as soon as the feature turns up. If
// candidate C has inputs A and B, and B has the feature as an input, the levels are C, then A and
// B, and looking at B answers false.
bool QARPrtModifyCmd::IsValidResultIN(QARISpecObject_var& feature, QARISpecObject_var& candidate) {
  if (!feature || !candidate) return false;
  if (candidate->GetImpl() == feature->GetImpl()) return false;
  // Every input at each level, not only the first: a dependency through any input would make
  // the feature build on itself.
  std::set<QARBaseUnknown*> visited;
  std::vector<QARBaseUnknown_var> level{QARBaseUnknown_var(candidate.get())};
  while (!level.empty()) {
    std::vector<QARBaseUnknown_var> next;
    for (const QARBaseUnknown_var& element : level) {
      QARIInputDescription_var description(element.get());
      // An element without an input description ends its branch.
      if (!description) continue;
      const QARListValQARBaseUnknown_var inputs = description->GetListOfInputs();
      for (int i = 1; i <= inputs.Size(); ++i) {
        if (!inputs[i]) continue;
        if (inputs[i]->GetImpl() == feature->GetImpl()) return false;
        // Only an element met for the first time is followed, so shared inputs are walked once and
        // a loop among the inputs cannot run forever.
        if (visited.insert(inputs[i]->GetImpl()).second) next.push_back(inputs[i]);
      }
    }
    level = std::move(next);
  }
  return true;
}

// Checks the picked element before changing the feature: the candidate must not depend on the
// feature, and the feature's shape must accept the pick. A refusal returns null and leaves the
// body reference untouched.
QARISpecObject_var QARPrtModifyCmd::UpdateResultIn(QARISpecObject_var feature, QARIBRepAccess_var& picked) {
  if (!picked) return nullptr;
  QARISpecObject_var candidate = picked->GetSpecObject();
  if (!candidate || !IsValidResultIN(feature, candidate)) return nullptr;
  QARIShape_var shape(feature.get());
  if (!shape || shape->TestPickedElement(picked.get()) == 0) return nullptr;
  if (QARIShapeFeatureBodyPro_var bodyProperties(feature.get()); bodyProperties)
    bodyProperties->SetBodyReference(candidate);
  QARIShapeInOutAccess_var inOut(feature.get());
  // Read after the body reference was set. The feature's input shape is answered, through its
  // master if it is a slave geometry; the candidate itself is answered only for a feature without
  // shape access.
  return inOut ? MasterOf(inOut->GetInputShape()) : candidate;
}

// These overloads give derived commands and panels the release helper, which is local to this
// source file.
void QARPrtModifyCmd::Reinitialize(QARListPtrQARIRSur& list) { ReleaseAll(list); }
void QARPrtModifyCmd::Reinitialize(QARListPtrQARBaseUnknown& list) { ReleaseAll(list); }
void QARPrtModifyCmd::Reinitialize(QARListPtrQARFace& list) { ReleaseAll(list); }

bool QARPrtModifyCmd::IsDirectionNotFeaturized(QARDialogAgent*, void*) { return true; }
