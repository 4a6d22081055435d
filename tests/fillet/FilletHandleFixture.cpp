// The handle tests' part and father command.
#include "FilletHandleFixture.h"

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"

void FilletOwner::Listen(const char* notificationClass) {
  AddAnalyseNotificationCB(nullptr, notificationClass, &FilletOwner::Heard, nullptr);
}

void FilletHandleTest::SetUp() {
  QARSessionTest::SetUp();
  box = QARBuildBoxPart();
  QARFrmEditor::OpenEditor(box.part);
  owner = new FilletOwner;
}

void FilletHandleTest::TearDown() {
  owner->feature = nullptr;
  owner->Release();
  QARSessionTest::TearDown();
}

QARISpecObject_var FilletHandleTest::Featurized(const char* label) const {
  QARPathElement* cell = QARPickPathOfCell(box.pad, label);
  QARISpecObject_var made = QARIFeaturize_var(cell->GetLeafElement())->Featurize();
  cell->Release();
  return made;
}

QARISpecObject_var FilletHandleTest::EdgeFillet(std::initializer_list<const char*> edges, double radius) const {
  QARISpecObject_var fillet = QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0);
  QARListValQARISpecObject_var featurized;
  for (const char* edge : edges) featurized.Append(Featurized(edge));
  QARIEdgeFillet_var(fillet)->SetEdges(featurized);
  QARIEdgeFillet_var(fillet)->SetRadius(radius);
  return fillet;
}
