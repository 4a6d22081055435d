// The thick-surface definition command's feature and object: the creation with its journal and the
// modelling standards, the picks of the surface or face to thicken with their refusals, the check
// of the inputs at the start of an edit, and the extraction of the geometry after a failed update.
#include <string>

#include "framework/commands/FeatureJournalEntry.h"
#include "framework/commands/PickFeaturization.h"
#include "qar/agents.h"
#include "qar/automation.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/importquery.h"
#include "qar/knowledge.h"
#include "qar/paramframe.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/shapedesign.h"
#include "surfacepanel/SurfaceFeatureJournal.h"
#include "thickening/ExtractedGeometrySet.h"
#include "thickening/OptionJournal.h"
#include "thickening/PickedProducer.h"
#include "thicksurface/ObjectToOffsetFaces.h"
#include "thicksurface/QARPrtModifyOffsetCom.h"
#include "thicksurface/QARPrtOffsetMultiInvertor.h"
#include "thicksurface/QARPrtOffsetPanel.h"
#include "thicksurface/QARPrtThickSurfacePanelVidWidget.h"
#include "thicksurface/SubElementAt.h"
#include "thicksurface/SubElementLevel.h"

namespace {

QARError* OffsetError(int id, const char* key) { return new QARPrtOffsetInputError(id, key, "QARPrtErrorMsg"); }

// A B-rep feature whose cells are gone no longer resolves.
bool Resolves(const QARISpecObject_var& element) {
  const QARIMfBRep_var brep(element.get());
  return !brep || SUCCEEDED(brep->IsAvailable());
}

// Whether a pick on path stands for the element that holds its cell: the agent imports such
// elements whole when its import query says so.
bool ImportsWhole(QARPathElementAgent* agent, QARPathElement* path) {
  const auto* import = dynamic_cast<QARFeatureImportAgent*>(agent);
  return import && QARFeatureImportQuery(import, path) != 0;
}

// The body (solid or hybrid) that holds feature, or null.
QARISpecObject_var ToolOf(const QARISpecObject_var& feature) {
  const QARIMechanicalFeature_var mechanical(feature.get());
  return mechanical ? mechanical->GetOwningTool() : QARISpecObject_var();
}

bool IsAggregatedBy(QARISpecObject_var tool, const QARISpecObject_var& body) {
  while (tool) {
    if (tool.get() == body.get()) return true;
    const QARIMechanicalTool_var mechanical(tool.get());
    tool = mechanical ? mechanical->GetMechanicalFatherTool() : QARISpecObject_var();
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the modelling standards
// ---------------------------------------------------------------------------------------------
// A factory that makes no thick surface is the thick surface's own failure: the user is told with
// the thick surface's message, and the command ends.
HRESULT QARPrtModifyOffsetCom::CreateThickSurface(QARISpecObject_var& feature) {
  try {
    const QARISpecObject_var part(GetPart());
    const QARIPrtFactory_var factory(part.get());
    const double scale = QARExtremeScaleServices::GetScaleFactor(part.get());
    const double first = scale;
    const double second = 0.0 * scale;
    QARICallTrac2_var item = ActiveJournalItem();
    feature = factory ? factory->CreateThickSurface(QARISpecObject_var(), 0, first, second, GetContextType())
                      : QARISpecObject_var();
    if (!feature) {
      item = nullptr;
      throw OffsetError(0x20007, "PrtOffsetInp7");
    }
    if (item) {
      OrvekPart_var automationPart(part);
      OrvekReference_var nothing = automationPart ? automationPart->GetNullReference() : OrvekReference_var();
      OrvekShapeFactory_var receiver(part);
      WriteFeatureEntry(item.get(), IsInVolumeContext() ? "AddNewVolumeThickSurface" : "AddNewThickSurface",
                        OrvekShapeFactory::ClassName(), receiver.get(), [&](QARICallTrac2* entry) {
                          entry->SetObjectArgument(1, nothing.get(), 1, 1);
                          entry->SetIntegerArgument(2, 0);
                          entry->SetRealArgument(3, first);
                          entry->SetRealArgument(4, second);
                          entry->SetReturnedObject(5, OrvekThickSurface_var(feature).get(), 0);
                        });
    }
    ReadStandardDefaults();
  } catch (QARError* error) {
    ManageError(error);
  }
  return feature ? S_OK : E_FAIL;
}

// Offsets the standards give replace the start values, each saved as the macro's value; smoothing,
// deviation and regularisation follow, then constant thickness for a smoothed result.
void QARPrtModifyOffsetCom::ReadStandardDefaults() {
  const QARIOffset_var offset = Offset();
  QARISpecObject* spec = feature_.get();
  if (!offset || !spec) return;
  double top = 0.0;
  double bottom = 0.0;
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strTopOffset, top, 0)) && top != 0.0) {
    offset->SetFirstOffset(top);
    QARQvoParamFrame::SaveInMacro(offset->GetFirstOffsetParm().get());
  }
  if (SUCCEEDED(QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strBotOffset, bottom, 0)) &&
      bottom != 0.0) {
    offset->SetSecondOffset(bottom);
    QARQvoParamFrame::SaveInMacro(offset->GetSecondOffsetParm().get());
  }
  double deviation = 0.0;
  int smoothing = 0;
  int regularization = 0;
  QAR3DModelingStandardServices::GetStdDefaultDoubleValue(spec, strThickSurfMaxDeviation, deviation, 0);
  QAR3DModelingStandardServices::GetStdDefaultIntegerValue(spec, strThickSurfSmoothing, smoothing, 0);
  QAR3DModelingStandardServices::GetStdDefaultIntegerValue(spec, strThickSurfRegularization, regularization, 0);
  offset->SetMaxDeviation(deviation);
  offset->SetSmoothingMode(smoothing);
  offset->SetRegularization(regularization);
  offset->SetConstantThickness(smoothing != 0 ? 1 : 0);
  // What the standards changed from a new thick surface's own values is journaled, so that a
  // replayed macro makes the same thick surface whatever the standards say then.
  if (deviation != 0.0) QARQvoParamFrame::SaveInMacro(offset->GetMaxDeviationParm().get());
  auto journal = [this](const char* method, int value) {
    JournalOption(feature_, OrvekThickSurface::ClassName(), OrvekThickSurface_var(feature_).get(), method, value);
  };
  if (smoothing != 0) {
    journal("put_SmoothingMode", smoothing);
    journal("put_ConstantThickness", 1);
  }
  if (regularization != 0) journal("put_Regularization", regularization);
}

void QARPrtModifyOffsetCom::StoreStandardDefaults() {
  ShowSubElementFaces(0);
  EmptyHighlight();
  const QARIOffset_var offset = Offset();
  QARISpecObject* spec = feature_.get();
  if (!offset || !spec) return;
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(spec, strTopOffset, offset->GetFirstOffset(), 0, 0);
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(spec, strBotOffset, offset->GetSecondOffset(), 0, 0);
  QAR3DModelingStandardServices::SetStdDefaultDoubleValue(spec, strThickSurfMaxDeviation, offset->GetMaxDeviation(), 0,
                                                          0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strThickSurfSmoothing, offset->GetSmoothingMode(), 0,
                                                           0);
  QAR3DModelingStandardServices::SetStdDefaultIntegerValue(spec, strThickSurfRegularization,
                                                           offset->GetRegularization(), 0, 0);
}

// ---------------------------------------------------------------------------------------------
// The object to offset
// ---------------------------------------------------------------------------------------------
void QARPrtModifyOffsetCom::RefuseObject(QARPathElementAgent* agent, QARPathElement* path, QARError* error) {
  if (QARHSO* hso = GetHSO(); hso && path) hso->RemoveElement(path);
  agent->InitializeAcquisition();
  ManageError(error);
}

// A plane, or a surface of one planar face, has nothing to thicken into a solid.
bool QARPrtModifyOffsetCom::ActSelSurface(void*) {
  EmptyISO();
  QARPathElement* path = skinAgent_->GetValue();
  if (path && path->FindElement(QARIZVNPlane::ClassId())) {
    RefuseObject(skinAgent_, nullptr, OffsetError(0x20001, "PrtOffsetInp1"));
    return true;
  }
  if (IsSinglePlanarFaceBody(QARISpecObject_var(skinAgent_->GetElementValue()))) {
    RefuseObject(skinAgent_, nullptr, OffsetError(0x20001, "PrtOffsetInp1"));
    return true;
  }
  TakeObjectToOffset(skinAgent_);
  return true;
}

// A face of the main body, or of a body under it, or any face in the volume context.
bool QARPrtModifyOffsetCom::ActSelFace(void*) {
  EmptyISO();
  QARPathElement* path = rsurAgent_->GetValue();
  if (!path) {
    RefuseObject(rsurAgent_, nullptr, new QARPrtFilletInputError(0x20001, "PrtInp1", "QARPrtErrorMsg"));
    return true;
  }
  const QARISpecObject_var producer = PickedProducer(path);
  if (feature_ && producer && QARUpdateFindCycle(feature_.get(), producer.get())) {
    RefuseObject(rsurAgent_, path, new QARPrtInputError(0x20007, "PrtInp7", "QARPrtErrorMsg"));
    return true;
  }
  if (ImportsWhole(rsurAgent_, path)) {
    TakeObjectToOffset(rsurAgent_);
    return true;
  }
  bool accepted = FeatureIsVolume(feature_.get());
  if (!accepted) {
    const QARIPrtPart_var part(GetPart().get());
    const QARISpecObject_var mainBody = part ? part->GetMainTool() : QARISpecObject_var();
    const QARISpecObject_var tool = ToolOf(producer);
    accepted = mainBody && tool &&
               (mainBody->IsSubTypeOf("HybridBody") ? IsAggregatedBy(tool, mainBody) : tool.get() == mainBody.get());
  }
  if (!accepted) {
    RefuseObject(rsurAgent_, path, new QARPrtFilletInputError(0x20007, "PrtFilletInp7", "QARPrtErrorMsg"));
    return true;
  }
  TakeObjectToOffset(rsurAgent_);
  return true;
}

void QARPrtModifyOffsetCom::TakeObjectToOffset(QARPathElementAgent* agent) {
  QARPathElement* path = agent->GetValue();
  EmptySO();
  HighlightObjectPath(QARHandle<QARPathElement>(path));
  const int level = Level();
  const QARIOffset_var offset = Offset();
  try {
    QARBaseUnknown* element = agent->GetElementValue();
    QARISpecObject_var object(element);
    if (QARIRSur_var(element)) {
      if (!dynamic_cast<QARFeatureImportAgent*>(agent) || ImportsWhole(agent, path)) {
        object = QARISpecObject_var(QARImportedElementOf(path));
      } else if (!object) {
        const QARIShapeInOutAccess_var inOut(feature_.get());
        auto surface = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIRSur::ClassName()) : nullptr);
        const QARIFeaturize_var featurize(surface.get());
        if (inOut && inOut->GetInputShape()) {
          object = FeaturizePickOnInput(feature_, path);
        } else if (FeatureIsVolume(feature_.get()) && featurize) {
          object = featurize->Featurize(MfPermanentBody | MfSelectingFeatureSupport);
        }
      }
    }
    if (offset) {
      if (level >= kSubElementLevel) {
        ShowSubElementFaces(0);
        EmptyHighlight();
      }
      offset->SetObjectToOffset(object);
      if (level >= kSubElementLevel)
        if (const QARIPrtOffset_var prt = PrtOffset(); prt && prt->GetSubElementCount() > 0) {
          QARListValQARISpecObject_var* faces = prt->GetSubElementFaces();
          RemoveSubElements(*faces, 1);
          delete faces;
        }
    }
    JournalObject(object);
    arrows_->SetVisibility(0, 0);
    if (object) {
      arrows_->PlaceOnObject(object);
      arrows_->SetVisibility(1, 0);
    }
    SetOKSensitivity(static_cast<bool>(object) && valuesValid_ != 0);
    ManagePREVIEWSensitivity(object ? 1 : 0);
    if (panel_) {
      panel_->RefreshObjectSelector();
      if (level >= kSubElementLevel) {
        panel_->UpdatePropagationSensitivity();
        panel_->UpdateSubElementButton();
      }
    }
    if (widget_) {
      widget_->SetObjectToOffsetSelectorContent(ObjectToOffset());
      if (level >= kSubElementLevel) {
        widget_->UpdatePropagateFacesCheckSensitivity();
        widget_->UpdateOtherFacesTableSensitivity();
      }
    }
  } catch (QARError* error) {
    if (QARHSO* hso = GetHSO(); hso && path) hso->RemoveElement(path);
    error->Flush();
    ManageError(OffsetError(0x20003, "PrtOffsetInp3"));
  }
  if (valuesValid_) {
    UpdateDim();
    if (level >= kSubElementLevel) {
      ShowSubElementFaces(1);
      EmptyHighlight();
    }
  }
  skinAgent_->InitializeAcquisition();
  rsurAgent_->InitializeAcquisition();
  if (widget_) widget_->SetFocusInMainParameterEditor(1);
}

void QARPrtModifyOffsetCom::JournalObject(const QARISpecObject_var& object) {
  JournalSurfaceReferenceCall<OrvekThickSurface>(feature_, "put_Surface", object);
}

// An object that no longer resolves is cleared; faces of their own that no longer resolve leave
// the feature, the user told once how many left.
void QARPrtModifyOffsetCom::CheckInputsAtStart(int level) {
  const QARIOffset_var offset = Offset();
  const QARIPrtOffset_var prt = PrtOffset();
  if (!offset) return;
  const QARISpecObject_var object = offset->GetObjectToOffset();
  if (object && QARIMfBRep_var(object.get())) {
    if (!Resolves(object)) {
      AddUnresolvedInISO(object);
      offset->SetObjectToOffset(QARISpecObject_var());
      ManageError(OffsetError(0x20002, "PrtOffsetInp2"));
    }
    return;
  }
  if (level < kSubElementLevel || !prt) return;
  int count = 0;
  for (int i = prt->GetSubElementCount(); i >= 1; --i) {
    auto [face, first, second] = SubElementAt(prt, i);
    if (object && FaceResolvesOn(face, object)) continue;
    if (object) {
      ++count;
      AddUnresolvedInISO(face);
    }
    RemoveSubElementDimensions(face);
    prt->RemoveSubElement(face);
  }
  if (count == 0) return;
  QARError* error = OffsetError(0x20005, "PrtOffsetInp5");
  const QARUnicodeString parameter(std::to_string(count).c_str());
  error->SetNLSParameters(1, &parameter);
  ManageError(error);
}

// ---------------------------------------------------------------------------------------------
// Extraction after a failed update
// ---------------------------------------------------------------------------------------------
// One offset surface of the object for each offset that is not zero, on the side that offset
// takes; answers whether the set was made.
bool QARPrtModifyOffsetCom::ExtractGeometry() {
  const QARIOffset_var offset = Offset();
  if (!offset) return false;
  try {
    const double first = offset->GetFirstOffset();
    const double second = offset->GetSecondOffset();
    const bool swapped = offset->IsSideSwapped() != 0;
    const QARISpecObject_var object = offset->GetObjectToOffset();
    const int smoothing = offset->GetSmoothingMode();
    const double deviation = smoothing == 1 ? offset->GetMaxDeviation() : 0.0;
    const int regularization = offset->GetRegularization();
    ExtractedGeometrySet set(feature_);
    if (!set.IsMade()) return false;
    if (first != 0.0) set.AppendOffset(object, first, swapped ? 0 : 1, smoothing, deviation, regularization);
    if (second != 0.0) set.AppendOffset(object, second, swapped ? 1 : 0, smoothing, deviation, regularization);
    return true;
  } catch (QARError* error) {
    ManageError(error);
  }
  return false;
}
