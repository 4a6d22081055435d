// The host's feature families: the late types of the model, each under its parent, with the stem
// of its automation variables and the attribute values its objects read until they set their own.
// They are declared when the host is loaded, before any library adds late types under them.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "AttributeLookups.h"
#include "qar/features/shape.h"
#include "qar/features/spec.h"

namespace {

struct Family {
  std::string automationStem;
  QARSpecAttributes defaults;
};

std::map<const QARMetaClass*, Family>& families() {
  static std::map<const QARMetaClass*, Family> f;
  return f;
}

// Each late type's defaults with those of the families above it (the nearest family's value kept),
// gathered on its first read: objects read defaults on every event. Forgotten when a family is
// declared.
std::unordered_map<const QARMetaClass*, QARSpecAttributes>& gatheredDefaults() {
  static std::unordered_map<const QARMetaClass*, QARSpecAttributes> g;
  return g;
}

const QARSpecAttributes& defaultsOf(const QARMetaClass* lateType) {
  auto [it, made] = gatheredDefaults().try_emplace(lateType);
  if (made)
    for (const QARMetaClass* m = lateType; m; m = m->GetBaseMetaClass())
      if (auto family = families().find(m); family != families().end())
        it->second.insert(family->second.defaults.begin(), family->second.defaults.end());
  return it->second;
}

void declareHostFamilies() {
  // late type               parent               stem              defaults
  QARDeclareFeatureFamily("SpecObject", nullptr, "object");
  QARDeclareFeatureFamily("Part", "SpecObject", "part", {{"ModelScale", 1.0}});
  QARDeclareFeatureFamily("DefaultAttributes", "SpecObject", "defaults");
  QARDeclareFeatureFamily("Product", "SpecObject", "product");
  QARDeclareFeatureFamily("BasicTool", "SpecObject", "tool");
  QARDeclareFeatureFamily("Body", "BasicTool", "body");
  QARDeclareFeatureFamily("HybridBody", "Body", "body", {{"ToolKind", 1}});
  QARDeclareFeatureFamily("GeometricalSet", "BasicTool", "geometricalSet", {{"ToolKind", 0}});
  QARDeclareFeatureFamily("OrderedGeometricalSet", "GeometricalSet", "orderedGeometricalSet", {{"ToolKind", 1}});
  QARDeclareFeatureFamily("MechanicalFeature", "SpecObject", "feature");
  QARDeclareFeatureFamily("ShapeFeature", "MechanicalFeature", "shape", {{"Behavior", QARMfBehaviorSolid}});
  QARDeclareFeatureFamily("Prism", "ShapeFeature", "prism");
  QARDeclareFeatureFamily("Pad", "Prism", "pad");
  QARDeclareFeatureFamily("Pocket", "Prism", "pocket", {{"Polarity", PrtRemove}});
  QARDeclareFeatureFamily("RemoveFace", "ShapeFeature", "removeFace");
  QARDeclareFeatureFamily("Fillet", "ShapeFeature", "fillet");
  QARDeclareFeatureFamily("EdgeFillet", "Fillet", "edgeFillet");
  QARDeclareFeatureFamily("ConstRadEdgeFillet", "EdgeFillet", "constRadEdgeFillet");
  QARDeclareFeatureFamily("VarRadEdgeFillet", "EdgeFillet", "varRadEdgeFillet", {{"RadiusType", 1}});
  QARDeclareFeatureFamily("FaceFillet", "Fillet", "faceFillet");
  QARDeclareFeatureFamily("TritangentFillet", "Fillet", "tritangentFillet");
  QARDeclareFeatureFamily("FunctionalFillet", "ShapeFeature", "functionalFillet");
  QARDeclareFeatureFamily("FunctionalEdgeFillet", "FunctionalFillet", "functionalEdgeFillet");
  QARDeclareFeatureFamily("FunctionalFaceFillet", "FunctionalFillet", "functionalFaceFillet");
  QARDeclareFeatureFamily("FunctionalTritangentFillet", "FunctionalFillet", "functionalTritangentFillet");
  QARDeclareFeatureFamily("BooleanOperation", "ShapeFeature", "booleanOperation");
  QARDeclareFeatureFamily("Trim", "BooleanOperation", "trim", {{"Linear", 1}});
  // The solid features that the workbench's generic extensions (cut/copy/paste, interrupt) serve,
  // and the boolean operations between bodies: declared with the host's own, so that a facade
  // registered for one of them from any file finds its late type, whatever the order in which
  // the files' registrations run.
  const std::pair<const char*, const char*> solids[] = {{"ThickSurface", "thickSurface"},
                                                        {"CloseSurface", "closeSurface"},
                                                        {"SewSurface", "sewSurface"},
                                                        {"Split", "split"},
                                                        {"Align", "align"},
                                                        {"Scaling", "scaling"},
                                                        {"Mirror", "mirror"},
                                                        {"Defeaturing", "defeaturing"}};
  for (const auto& [lateType, stem] : solids) QARDeclareFeatureFamily(lateType, "ShapeFeature", stem);
  QARDeclareFeatureFamily("Add", "BooleanOperation", "add");
  QARDeclareFeatureFamily("Remove", "BooleanOperation", "remove");
  QARDeclareFeatureFamily("Intersect", "BooleanOperation", "intersect");
  QARDeclareFeatureFamily("GSMFeature", "MechanicalFeature", "hybridShape", {{"Behavior", QARMfBehaviorSurface}});
  QARDeclareFeatureFamily("PointOnEdge", "GSMFeature", "pointOnEdge");
  QARDeclareFeatureFamily("GSMPoint", "GSMFeature", "point", {{"Behavior", QARMfBehaviorWire}});
  QARDeclareFeatureFamily("GSMPointOnCurve", "GSMPoint", "pointOnCurve");
  QARDeclareFeatureFamily("GSMExtremum", "GSMPoint", "extremum");
  QARDeclareFeatureFamily("GSMDirection", "GSMFeature", "direction");
  QARDeclareFeatureFamily("GSMZeroDimResult", "GSMFeature", "zeroDimResult", {{"Behavior", QARMfBehaviorWire}});
  QARDeclareFeatureFamily("Sketch", "MechanicalFeature", "sketch", {{"Behavior", QARMfBehaviorWire}});
  QARDeclareFeatureFamily("2DPoint", "SpecObject", "point2D");
  QARDeclareFeatureFamily("AxisSystem", "MechanicalFeature", "axisSystem");
  // A mirror's copy of one of its objects: declared with the host's own, as the geometry access
  // serves it.
  QARDeclareFeatureFamily("MirroredCopy", "SpecObject", "copy");
  QARDeclareFeatureFamily("MfBRepFeature", "SpecObject", "reference");
  QARDeclareFeatureFamily("MfRSur", "MfBRepFeature", "reference");
  QARDeclareFeatureFamily("MfREdge", "MfBRepFeature", "reference");
  QARDeclareFeatureFamily("MfIntersectionEdge", "MfREdge", "reference");
  QARDeclareFeatureFamily("MfFVertex", "MfBRepFeature", "reference");
}

const bool declaredAtLoad = (QAREnsureFeatureFamilies(), true);

}  // namespace

QARMetaClass* QARDeclareFeatureFamily(const char* lateType, const char* parentLateType, const char* automationStem,
                                      std::initializer_list<std::pair<const char*, QARSpecAttrValue>> defaults) {
  QARMetaClass* meta = QARDeclareLateType(lateType, parentLateType);
  Family& family = families()[meta];
  family.automationStem = automationStem ? automationStem : "";
  for (const auto& [key, value] : defaults) family.defaults[key] = value;
  gatheredDefaults().clear();
  QARForgetAttributeLookups();
  return meta;
}

const QARSpecAttrValue* QARFindFamilyDefault(const QARMetaClass* lateType, std::string_view key) {
  const QARSpecAttributes& defaults = defaultsOf(lateType);
  const auto d = defaults.find(key);
  return d != defaults.end() ? &d->second : nullptr;
}

const char* QARFindAutomationStem(const QARMetaClass* lateType) {
  for (const QARMetaClass* m = lateType; m; m = m->GetBaseMetaClass())
    if (auto it = families().find(m); it != families().end() && !it->second.automationStem.empty())
      return it->second.automationStem.c_str();
  return "object";
}

void QAREnsureFeatureFamilies() {
  static const bool declared = (declareHostFamilies(), true);
  (void)declared;
  (void)declaredAtLoad;
}
