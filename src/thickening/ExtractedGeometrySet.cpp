#include "thickening/ExtractedGeometrySet.h"

#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"

namespace {

// The part of the feature's container: its factories of sets, geometry and parameters.
QARBaseUnknown_var PartOf(const QARISpecObject_var& feature) {
  const QARIPrtContainer_var container(feature ? feature->GetFeatContainer().get() : nullptr);
  return container ? QARBaseUnknown_var(container->GetPart().get()) : QARBaseUnknown_var();
}

}  // namespace

ExtractedGeometrySet::ExtractedGeometrySet(const QARISpecObject_var& feature) : feature_(feature) {
  const QARBaseUnknown_var part = PartOf(feature);
  const QARIMechanicalRootFactory_var factory(part.get());
  if (!factory) return;
  const QARIAlias_var alias(feature.get());
  const std::string name = QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
                           (alias ? alias->GetAlias().str() : std::string()) + ")";
  const QARISpecObject_var father = feature->GetFather();
  const bool ordered = QARMecModServices::IsAnHybridTool(father.get()) || QARMecModServices::IsAnOGS(father.get());
  set_ = ordered ? factory->CreateOrderedGeometricalSetAfter(name.c_str(), feature, -1)
                 : factory->CreateGeometricalSetAfter(name.c_str(), feature, -1);
}

QARISpecObject_var ExtractedGeometrySet::Featurized(const QARISpecObject_var& face, const QARISpecObject_var& context,
                                                    unsigned mode) {
  const QARIMfBRep_var brep(face.get());
  if (!brep) return nullptr;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  const QARIFeaturize_var featurize(cells.Size() > 0 ? cells[1].get() : nullptr);
  if (!featurize) return nullptr;
  return context ? featurize->FeaturizeR(context, mode) : featurize->Featurize(mode);
}

void ExtractedGeometrySet::Append(const QARISpecObject_var& element) {
  const QARIDescendants_var descendants(set_.get());
  if (!element || !descendants) return;
  descendants->AddChild(element.get());
}

void ExtractedGeometrySet::AppendOffset(const QARISpecObject_var& support, double value, int orientation,
                                        int smoothingMode, double deviation, int regularization) {
  const QARBaseUnknown_var part = PartOf(feature_);
  const QARIZVNFactory_var factory(part.get());
  const QARIQvoParmFactory_var parameters(part.get());
  if (!factory || !parameters || !support) return;
  const QARIQvoParm_var offset = parameters->CreateLength("Offset", value);
  const QARISpecObject_var made = factory->CreateOffset(support.get(), offset.get(), orientation, 1);
  if (!made) return;
  Append(made);
  if (const QARIZVNOffset_var options{made.get()}) {
    if (smoothingMode == 1) {
      options->SetSmoothingType(3);
      options->SetMaximumDeviation(parameters->CreateLength("MaxDeviation", deviation).get());
    } else if (smoothingMode == 2) {
      options->SetSmoothingType(2);
    }
    if (regularization >= 0 && regularization <= 2) options->SetRegularization(regularization);
  }
  made->Update();
}
