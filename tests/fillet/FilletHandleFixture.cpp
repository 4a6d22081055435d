// The handle tests' part and father command.
#include "FilletHandleFixture.h"

#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/fillet.h"
#include "qar/knowledge.h"
#include "qar/path.h"

// Builds the blends, box part, father command and fillets that the handle tests work on. In
// AddTestBlends, setbacks {2, 1} give Blend.1 with SetBack.1.1 and SetBack.1.2, at 1 and 2 mm, and
// Blend.2 with SetBack.2.1; each list is set on its holder once it is filled. SetUp must run
// before Featurized and EdgeFillet, which both work on its box.
void AddTestBlends(QARSpecObject* feature, const std::vector<int>& setbacks) {
  QARListValQARBaseUnknown_var blends;
  for (size_t b = 0; b < setbacks.size(); ++b) {
    QARSpecObject* blend = QARAddTestFeature(feature, "Blend", ("Blend." + std::to_string(b + 1)).c_str());
    QARListValQARBaseUnknown_var held;
    for (int n = 1; n <= setbacks[b]; ++n) {
      const std::string suffix = std::to_string(b + 1) + "." + std::to_string(n);
      QARSpecObject* setback = QARAddTestFeature(blend, "SetBack", ("SetBack." + suffix).c_str());
      setback->SetAttribute("Distance", QARBaseUnknown_var::Adopt(QARCreateParameter(("Distance." + suffix).c_str(),
                                                                                     QARParmLength, 1.0 * n)));
      held.Append(QARBaseUnknown_var(setback));
    }
    qar_facade::List::Set(*blend, "SetBacks", held);
    blends.Append(QARBaseUnknown_var(blend));
  }
  qar_facade::List::Set(*feature, "Blends", blends);
}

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
  // The command lets go of its fillet first, so that it no longer holds an object of the part when
  // the session is torn down.
  owner->feature = nullptr;
  owner->Release();
  QARSessionTest::TearDown();
}

// The picked path is released only after its leaf has been featurized; the returned object is held
// by its own handle.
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
