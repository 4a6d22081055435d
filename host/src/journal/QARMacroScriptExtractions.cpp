// The replay of an extraction of geometry, which a shell, a thickness, a thick surface or a close
// surface whose update failed leaves instead: the set made right after the feature, the extracts,
// surfaces, offsets and datums of error bodies made in it, and the feature deactivated.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MacroScriptOperations.h"
#include "qar/automation.h"
#include "qar/faultygeometry.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/shapedesign.h"

namespace qar_macro_script {

namespace {

// The set after the feature of the first argument, named by the second.
Operation SetAfter(bool ordered) {
  return [ordered](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                   QARBaseUnknown_var& returned) -> HRESULT {
    QARIMechanicalRootFactory_var factory(receiver);
    const QARISpecObject_var feature = player.Spec(Argument(call, 0));
    const auto* name = std::get_if<QARUnicodeString>(&Argument(call, 1));
    if (!factory || !feature || !name) return E_INVALIDARG;
    const QARISpecObject_var set = ordered ? factory->CreateOrderedGeometricalSetAfter(name->str().c_str(), feature, -1)
                                           : factory->CreateGeometricalSetAfter(name->str().c_str(), feature, -1);
    if (!set) return E_FAIL;
    returned = QARBaseUnknown_var(set.get());
    return S_OK;
  };
}

// What the set is given: made by make from the part's shape-design factory and the call, appended
// to the set, then updated.
using Make = std::function<QARISpecObject_var(QARSpecObject* part, const Player&, const QARMacroScript::Call&)>;
Operation MadeInSet(Make make) {
  return [make](const Player& player, QARBaseUnknown* receiver, const QARMacroScript::Call& call,
                QARBaseUnknown_var& returned) -> HRESULT {
    QARIDescendants_var set(receiver);
    if (!set) return E_NOINTERFACE;
    const QARISpecObject_var made = make(player.Part(), player, call);
    if (!made) return E_FAIL;
    set->AddChild(made.get());
    QARXHContext::Guard([&made] { made->Update(); });
    returned = QARBaseUnknown_var(made.get());
    return S_OK;
  };
}

QARISpecObject_var SolidExtract(QARSpecObject* part, const Player& player, const QARMacroScript::Call& call) {
  QARIZVNFactory_var factory(part);
  const QARISpecObject_var element = player.Spec(Argument(call, 0));
  QARISpecObject_var extract =
      factory ? factory->CreateSolidExtract(element.get(), IntegerOf(Argument(call, 1))) : nullptr;
  if (const QARIZVNExtractSolide_var solid{extract.get()}) solid->SetSolidOption(1);
  return extract;
}

QARISpecObject_var SurfaceOfFace(QARSpecObject* part, const Player& player, const QARMacroScript::Call& call) {
  QARIZVNFactory_var factory(part);
  const QARISpecObject_var face = player.Spec(Argument(call, 0));
  return factory ? factory->CreateSurfaceOfFace(face.get(), IntegerOf(Argument(call, 1))) : nullptr;
}

// The offset of the support by its value on its side, with the smoothing type the line gives (0:
// none; 3 with its deviation) and its regularisation (-1: none).
QARISpecObject_var Offset(QARSpecObject* part, const Player& player, const QARMacroScript::Call& call) {
  QARIZVNFactory_var factory(part);
  QARIQvoParmFactory_var parameters(part);
  const QARISpecObject_var support = player.Spec(Argument(call, 0));
  if (!factory || !parameters || !support) return nullptr;
  const QARIQvoParm_var value = parameters->CreateLength("Offset", RealOf(Argument(call, 1)));
  QARISpecObject_var made = factory->CreateOffset(support.get(), value.get(), IntegerOf(Argument(call, 2)), 1);
  const QARIZVNOffset_var options(made.get());
  if (!options) return made;
  const int smoothing = IntegerOf(Argument(call, 3));
  if (smoothing != 0) options->SetSmoothingType(smoothing);
  if (smoothing == 3)
    options->SetMaximumDeviation(parameters->CreateLength("MaxDeviation", RealOf(Argument(call, 4))).get());
  if (const int regularization = IntegerOf(Argument(call, 5)); regularization >= 0)
    options->SetRegularization(regularization);
  return made;
}

// A purple datum of the feature's error body of the rank the line gives, the feature built first
// when its failure has left none yet.
QARISpecObject_var ErrorGeometryDatum(QARSpecObject* part, const Player& player, const QARMacroScript::Call& call) {
  const QARISpecObject_var feature = player.Spec(Argument(call, 0));
  if (!feature) return nullptr;
  if (QARGetErrorGeometry(feature).empty()) QARXHContext::Guard([&feature] { feature->Update(); });
  const std::vector<QARBody_var> bodies = QARGetErrorGeometry(feature);
  const int rank = IntegerOf(Argument(call, 1));
  const QARIPrtContainer_var container(feature->GetFeatContainer().get());
  const QARGeoFactory_var geometry = container ? container->GetGeoFactory() : QARGeoFactory_var();
  QARIZVNFactory_var factory(part);
  if (rank < 1 || rank > static_cast<int>(bodies.size()) || !geometry || !factory) return nullptr;
  const QARBody& body = *bodies[static_cast<size_t>(rank - 1)];
  auto copy = QARBody_var::Adopt(geometry->CreateBody(1, "Unknown", 0, 0));
  for (const QARHandle<QARDomain>& domain : body.GetDomains()) geometry->AddDomain(copy.get(), body, *domain, 3);
  QARISpecObject_var datum = factory->CreateSurfaceDatum();
  const QARIGeometricalElement_var element(datum.get());
  if (!element) return nullptr;
  QARListValQARBaseUnknown_var result;
  result.Append(QARBaseUnknown_var(copy.get()));
  element->SetResult(result);
  if (const QARIGraphicProperties_var colour{datum.get()}) colour->SetColor(128, 0, 128);
  return datum;
}

HRESULT Deactivate(const Player&, QARBaseUnknown* receiver, const QARMacroScript::Call&, QARBaseUnknown_var&) {
  QARIMechanicalProperties_var feature(receiver);
  return feature ? feature->InActivate() : E_NOINTERFACE;
}

}  // namespace

void AddExtractionOperations(std::map<std::string, Operation>& table) {
  const std::string factory = std::string(OrvekShapeFactory::ClassName()) + ".";
  table[factory + "AddNewGeometricalSetAfter"] = SetAfter(false);
  table[factory + "AddNewOrderedGeometricalSetAfter"] = SetAfter(true);
  const std::string set = std::string(OrvekBase::ClassName()) + ".";
  table[set + "AddNewSolidExtract"] = MadeInSet(&SolidExtract);
  table[set + "AddNewSurfaceOfFace"] = MadeInSet(&SurfaceOfFace);
  table[set + "AddNewOffset"] = MadeInSet(&Offset);
  table[set + "AddNewErrorGeometryDatum"] = MadeInSet(&ErrorGeometryDatum);
  table[set + "Deactivate"] = &Deactivate;
}

}  // namespace qar_macro_script
