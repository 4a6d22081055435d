// The session's parts, made with the test kit's builders.
#include "SessionParts.h"

#include <functional>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

using Builder = std::function<QARSpecObject*()>;

const std::vector<std::pair<std::string, Builder>>& Parts() {
  static const std::vector<std::pair<std::string, Builder>> parts = {
      {SessionParts::kDefault, [] { return QARBuildSamplePart().part; }},
      {"sample+cylinder",
       [] {
         QARSpecObject* part = QARBuildSamplePart().part;
         const QARTestSecondBody second = QARAddSecondBody(part);
         QARIPrtPart_var(part)->SetCurrentFeature(QARISpecObject_var(second.pad));
         return part;
       }},
      // The sample part with a circular pattern of its pad, 4 instances 45 degrees apart about the
      // line "Line.Z" of its body, after its shaft.
      {"sample+circpattern",
       [] {
         const QARSamplePart sample = QARBuildSamplePart();
         QARSpecObject* axis = QARSceneBuilder::AddLine("Line.Z", sample.body, {0, 0, 0}, {0, 0, 10});
         QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
         const QARISpecObject_var pattern =
             QARIPrtPatternFactory_var(sample.part)->CreateCircPattern(QARISpecObject_var(sample.pad));
         QARICircPatt_var(pattern)->SetAxialReference(QARISpecObject_var(axis));
         return sample.part;
       }},
      // The sample part with two surfaces of its own: "Surface.Top", a sheet of 40 x 20 lying on the
      // box's top, and "Surface.Tube", a tube of radius 10 beside the box.
      {"sample+surfaces",
       [] {
         const QARSamplePart sample = QARBuildSamplePart();
         QARAddSurface(sample.part, "Surface.Top", QARMathPlane({10, 10, 20}, {1, 0, 0}, {0, 1, 0}), 40, 20);
         auto* tube = new QARBody;
         const QARMathDirection up(0, 0, 1);
         tube->AddFace(new QARCylinder(QARMathLine(QARMathPoint(150, 25, 0), up), 10),
                       {tube->AddCircle(QARMathPoint(150, 25, 0), up, 10, "Lower"),
                        tube->AddCircle(QARMathPoint(150, 25, 20), up, 10, "Upper")},
                       "Side");
         QARAddTestFeature(sample.part, "GSMFeature", "Surface.Tube")
             ->SetAttribute("Body", QARBaseUnknown_var::Adopt(tube));
         return sample.part;
       }},
      {"sample+userpattern",
       [] {
         const QARSamplePart sample = QARBuildSamplePart();
         QARAddSampleUserPattern(sample);
         return sample.part;
       }},
  };
  return parts;
}

}  // namespace

QARSpecObject* SessionParts::Build(const std::string& name) {
  for (const auto& [partName, build] : Parts())
    if (partName == name) return build();
  return nullptr;
}

std::string SessionParts::Names() {
  std::string names;
  for (const auto& part : Parts()) names += (names.empty() ? "" : ", ") + part.first;
  return names;
}
