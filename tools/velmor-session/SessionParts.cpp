// The session's parts, made with the test kit's builders.
#include "SessionParts.h"

#include <functional>
#include <utility>
#include <vector>

#include "qar/brep.h"
#include "qar/features/hole.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/thread.h"
#include "qar/mathematics.h"
#include "testkit/QARSamplePart.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARTestParts.h"

namespace {

using Builder = std::function<QARSpecObject*()>;

void SetAllUpToDate(QARSpecObject* object) {
  for (const QARHandle<QARSpecObject>& child : object->GetChildren()) SetAllUpToDate(child.get());
  QARSceneBuilder::SetUpToDate(object);
}

// A hole of the modeler's type on the top of the sample box, after the current feature.
void AddSampleHole(const QARSamplePart& sample, const char* name, double x, int type, double diameter) {
  auto* body = dynamic_cast<QARBody*>(sample.pad->GetObject("Body"));
  QARCell* top = body ? body->FindCell("Top") : nullptr;
  if (!top) return;
  const QARISpecObject_var support = QARIFeaturize_var(QARBRepDecode(sample.pad, top, body).get())->Featurize();
  QARSpecObject* hole = QARSpecObject::From(
      QARIPrtHoleFactory_var(sample.part)->CreateHole(QARMathPoint(x, 25, 20), support, QARISpecObject_var(), 1).get());
  if (!hole) return;
  hole->SetName(name);
  QARINewHole_var(hole)->SetType(type);
  QARINewHole_var(hole)->SetDiameter(diameter);
}

// A threaded hole of that thread diameter on the top of the sample box.
void AddThreadedHole(const QARSamplePart& sample, const char* name, double x, double threadDiameter) {
  AddSampleHole(sample, name, x, PrtHoleSimple, threadDiameter - 1.0);
  const QARINewHole_var hole(sample.part->FindByName(name));
  if (!hole) return;
  hole->SetThreaded(1);
  hole->SetThreadDiameter(threadDiameter);
}

// The sample part with threads and taps to analyse, the whole part up to date: two threaded holes
// on the box's top after its shaft (taps), "Hole.1" of thread diameter 8 and "Hole.2" of 12, and a
// thread "Thread.1" of diameter 20 on the lateral face of the second body's cylinder.
QARSpecObject* SampleWithThreads() {
  const QARSamplePart sample = QARBuildSamplePart();
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
  AddThreadedHole(sample, "Hole.1", 30.0, 8.0);
  AddThreadedHole(sample, "Hole.2", 70.0, 12.0);
  const QARTestSecondBody second = QARAddSecondBody(sample.part);
  QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(second.pad));
  auto face = [&](const char* label) {
    return QARIFeaturize_var(QARBRepDecode(second.pad, second.cylinder->FindCell(label), second.cylinder).get())
        ->Featurize();
  };
  if (const QARIThread_var thread{QARIPrtFactory_var(sample.part)->CreateThread()}) {
    thread->SetLateralFace(face("Lateral"));
    thread->SetLimitFace(face("Top"));
    thread->SetDiameter(20.0);
    QARSpecObject::From(thread.get())->SetName("Thread.1");
  }
  SetAllUpToDate(sample.part);
  return sample.part;
}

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
      // The sample part to analyse, the whole part up to date: two holes on the box's top after its
      // shaft, "Hole.1" simple of 8 mm and "Hole.2" counterbored of 12 mm, then the user pattern of
      // the pad at the corners of its sketch and a rectangular pattern of the pad, 3 x 2.
      {"sample+analysis",
       [] {
         const QARSamplePart sample = QARBuildSamplePart();
         QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.shaft));
         AddSampleHole(sample, "Hole.1", 30.0, PrtHoleSimple, 8.0);
         AddSampleHole(sample, "Hole.2", 70.0, PrtHoleCounterbored, 12.0);
         QARAddSampleUserPattern(sample);
         QARSpecObject* line = QARSceneBuilder::AddLine("Line.X", sample.body, {0, 0, 0}, {10, 0, 0});
         QARSpecObject* plane = QARSceneBuilder::AddPlane("Plane.1", sample.body, QARMathPlane());
         const QARISpecObject_var pattern =
             QARIPrtPatternFactory_var(sample.part)
                 ->CreateRectPattern(QARISpecObject_var(sample.pad), QARISpecObject_var(line),
                                     QARISpecObject_var(plane), 3, 2, 120.0, 60.0);
         if (QARSpecObject* made = QARSpecObject::From(pattern.get())) made->SetName("RectPattern.1");
         SetAllUpToDate(sample.part);
         return sample.part;
       }},
      {"sample+threads", &SampleWithThreads},
      // The sample part with a surface "Surface.1" above its box, the box current: what a replace
      // face of the box's faces needs.
      {"sample+surface",
       [] {
         const QARSamplePart sample = QARBuildSamplePart();
         QARAddSurface(sample.part, "Surface.1", QARMathPlane({0, 0, 15}, {1, 0, 0}, {0, 1, 0}), 40, 20);
         QARIPrtPart_var(sample.part)->SetCurrentFeature(QARISpecObject_var(sample.pad));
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
