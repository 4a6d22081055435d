// The corner setback command's part and start.
#include "SetBackCommandFixture.h"

#include "fillet/services/BlendCornerServices.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"

// The base SetUp comes first because it makes the box the features are added to. The fillet's
// corners then read as one list across its blends: rows 1 to 3 belong to the first blend, 4 and 5
// to the second.
void SetBackCommandFixture::SetUp() {
  FilletHandleTest::SetUp();
  fillet = EdgeFillet({"Top/Front"}, 3.0);
  AddTestBlends(QARSpecObject::From(fillet.get()), {3, 2});
  chamfer = QARISpecObject_var(QARAddTestFeature(box.body, "Chamfer", "Chamfer.1"));
  AddTestBlends(QARSpecObject::From(chamfer.get()), {2});
}

// A test may have cancelled the command itself, so it is cancelled here only while still running.
// The features are let go before the base takes the part down.
void SetBackCommandFixture::TearDown() {
  if (command && QARCommandSelector::Get().IsRunning(command)) command->PushCancelButton();
  command = nullptr;
  QARProcessDelayedDestructions();
  fillet = nullptr;
  chamfer = nullptr;
  FilletHandleTest::TearDown();
}

void SetBackCommandFixture::Start(const QARISpecObject_var& feature, const char* kind,
                                  const QARIQvoParm_var& parameter) {
  // The chamfer interface is null on an edge fillet, which is how the feature's kind is told.
  const QARListValQARISpecObject_var blends =
      QARIPrtChamfer_var(feature) ? QARIPrtChamfer_var(feature)->GetBlends() : QARIEdgeFillet_var(feature)->GetBlends();
  QARPrtSetBackRequest request{0, blends[1], kind, parameter};
  command =
      dynamic_cast<QARPrtModifySetBackCom*>(QARClassDictionary::Get().CreateByName("QARPrtModifySetBackCom", &request));
  ASSERT_NE(command, nullptr);
  QARCommandSelector::Get().StartCommand(command);
  ASSERT_TRUE(QARCommandSelector::Get().IsRunning(command));
}

QARListValQARIQvoParm_var SetBackCommandFixture::Corners(QARISpecObject_var feature) {
  QARListValQARIQvoParm_var corners;
  CollectBlendCorners(feature, corners);
  return corners;
}

SetBackCommandFixture::Values SetBackCommandFixture::Distances(const QARISpecObject_var& feature) {
  Values values;
  const QARListValQARIQvoParm_var corners = Corners(feature);
  // Needs a parameter in every entry: a setback without a distance leaves a null one in the list.
  for (int i = 1; i <= corners.Size(); ++i) values.push_back(corners[i]->GetRealValue());
  return values;
}
