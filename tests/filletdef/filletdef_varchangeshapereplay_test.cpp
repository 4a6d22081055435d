// The "ChangeShape" replacement of a variable fillet's lost elements, in either panel generation:
// a lost intersection edge is replaced by an intersection edge, marked as one; and the journal
// the replacement writes, replayed on a part changed the same way, ends with the same fillet.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "LostInputScene.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// A variable fillet of radius 2 on the pad's "Top/Front" and on the box "Gone"'s "Top/Front"
// (an intersection edge of intersectionKind when above 0), a point of 3 mm at 5 mm along the
// latter and a limiting point of kind 1 at 12 mm along it; then "Gone" is rebuilt (its cells made anew under the same
// names) and the fillet updated: its update finds that edge without a ribbon. Built the same on the test's part and on
// the part the edit's journal is replayed on.
QARSpecObject* FilletUnderChangedPart(const QARTestBoxPart& part, int intersectionKind) {
  QARSpecObject* gone = QARSceneBuilder::AddBox("Gone", part.body, 40.0, 20.0, 10.0);
  QARListValQARISpecObject_var edges;
  edges.Append(FeatureOf(part.pad, "Top/Front"));
  if (intersectionKind > 0) {
    const QARISpecObject_var intersection = FeatureOf(gone, "Top/Front", MfTemporaryBody | MfFeaturizeIntersection);
    QARIMfIntersectionEdge_var(intersection.get())->SetIntersectionKind(intersectionKind);
    QARIMfIntersectionEdge_var(intersection.get())->SetIntersectionFlag(1);
    edges.Append(intersection);
  } else {
    edges.Append(FeatureOf(gone, "Top/Front"));
  }
  const QARISpecObject_var made = QARIPrtFilletFactory_var(part.part)->CreateVarRadEdgeFillet(0);
  QARIEdgeFillet_var edge(made.get());
  edge->SetRadiusType(1);
  edge->SetEdges(edges);
  edge->SetRadius(2.0);
  edge->AddVariationPoint(QARMfPointOnEdgeServices::CreatePointOnEdge(made, edges[2], 5.0), 3.0);
  QARSpecObject* limitingPoint = QARAddTestFeature(QARSpecObject::From(made.get()), "PointOnEdge", "PointOnEdge.9");
  limitingPoint->SetAttribute("Edge", QARBaseUnknown_var(edges[2].get()));
  limitingPoint->SetAttribute("Distance",
                              QARBaseUnknown_var::Adopt(QARCreateParameter("Distance", QARParmLength, 12.0)));
  const QARISpecObject_var limit = QARAddFilletLimitingElement(made, QARISpecObject_var(limitingPoint));
  QARIPrtLimitingElement_var(limit.get())->SetKind(1);
  auto* body = dynamic_cast<QARBody*>(gone->GetObject("Body"));
  gone->SetAttribute("Body", QARBaseUnknown_var::Adopt(body->Copy()));
  QARSpecObject* fillet = QARSpecObject::From(made.get());
  QARXHContext::Guard([&] { QARMfRunUpdate(fillet); });
  return fillet;
}

// The fillet of part as the model fingerprint shows it, without what only the command's run
// leaves on it: the dimensions it showed and the update status its OK validated.
Lines FilletPicture(QARBaseUnknown* part) {
  std::istringstream fingerprint(QARModelFingerprintWithoutDisplay(part));
  Lines picture;
  size_t indent = std::string::npos;
  bool inDimension = false;
  for (std::string line; std::getline(fingerprint, line);) {
    const size_t at = line.find_first_not_of(' ');
    if (indent == std::string::npos) {
      if (line.find("VarRadEdgeFillet.1 [") == std::string::npos) continue;
      indent = at;
    } else if (at <= indent) {
      break;
    }
    if (line.find("[DimCst]") != std::string::npos) {
      inDimension = true;
      continue;
    }
    if (inDimension && line.find(" [") == std::string::npos) continue;
    inDimension = false;
    if (line.find("UpdateStatus =") == std::string::npos) picture.push_back(line);
  }
  return picture;
}

// The corner switches an intersection edge needs to stay a tangency fillet's object:
// prt_blend_corner (the duplicate then also featurizes C1 intersections) or prt_ZIV.
enum class Corners { kNone, kBlendCorner, kZIV };

class VarFilletChangeShapeReplayTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    prt_blend_corner = keptBlendCorner;
    prt_ZIV = keptZIV;
    EdgeFilletCommandTest::TearDown();
  }
  // A new session, so that each panel's run names its objects as the first did.
  void Restart(bool widget) {
    Renew();
    QARSetVidDisplayRequired(widget);
  }
  static void SetCorners(Corners corners) {
    prt_blend_corner = corners == Corners::kBlendCorner ? 1 : 0;
    prt_ZIV = corners == Corners::kZIV ? 1 : 0;
  }
  const int keptBlendCorner = prt_blend_corner;
  const int keptZIV = prt_ZIV;
};

// What the fillet's second object is, in one line: its label, whether it still designates a
// cell of its support's result, and as an intersection edge its kind and flag.
std::string SecondObject(QARSpecObject* fillet) {
  const QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
  if (edges.Size() != 2) return std::to_string(edges.Size()) + " objects";
  const QARIBRepAccess_var access = QARFirstDesignatedAccess(edges[2]);
  std::string text = access ? access->GetCell()->GetLabel() : "no cell";
  text += QARIMfBRep_var(edges[2].get())->IsAvailable() == S_OK ? ", available" : ", lost";
  if (const QARIMfIntersectionEdge_var intersection{edges[2].get()})
    text += ", intersection kind " + std::to_string(intersection->GetIntersectionKind()) + " flag " +
            std::to_string(intersection->GetIntersectionFlag());
  return text;
}

// The fillet's one variation point: its edge's rank among the objects, its value and where it stands.
std::string OnlyPoint(QARSpecObject* fillet) {
  const QARIEdgeFillet_var edge(fillet);
  const QARListValQARISpecObject_var points = edge->GetVariationPoints();
  if (points.Size() != 1) return std::to_string(points.Size()) + " points";
  const QARIMfPointOnEdge_var onEdge(points[1].get());
  QARMathPoint at;
  if (!onEdge || onEdge->Evaluate(at) != S_OK) return "no point on an edge";
  char text[96];
  std::snprintf(text, sizeof text, "on object %d, %g at (%g, %g, %g)", edge->GetEdges().Locate(onEdge->GetSupport()),
                edge->GetPointValueParameter(1)->GetRealValue(), at.GetX(), at.GetY(), at.GetZ());
  return text;
}

// The fillet's one limiting element: its kind, its edge's rank among the objects and where it stands.
std::string OnlyLimit(QARSpecObject* fillet) {
  const QARListValQARBaseUnknown_var limits = QARIFillet_var(fillet)->GetLimitingElements();
  const QARIPrtLimitingElement_var limit(limits.Size() == 1 ? limits[1].get() : nullptr);
  const QARIMfPointOnEdge_var onEdge(limit ? limit->GetElement().get() : nullptr);
  QARMathPoint at;
  if (!onEdge || onEdge->Evaluate(at) != S_OK) return std::to_string(limits.Size()) + " limits";
  char text[96];
  std::snprintf(text, sizeof text, "kind %d on object %d at (%g, %g, %g)", limit->GetKind(),
                QARIEdgeFillet_var(fillet)->GetEdges().Locate(onEdge->GetSupport()), at.GetX(), at.GetY(), at.GetZ());
  return text;
}

struct Case {
  const char* name;
  int kind;  // the lost object's intersection kind, 0 for a plain edge
  Corners corners;
  const char* replaced;
};
const Case kCases[] = {
    {"edge", 0, Corners::kNone, "Top/Front, available"},
    {"intersection edge, ZIV", 2, Corners::kZIV, "Top/Front, available, intersection kind 2 flag 1"},
    {"intersection edge, corner blends", 3, Corners::kBlendCorner, "Top/Front, available, intersection kind 3 flag 1"},
    {"edge, corner blends", 0, Corners::kBlendCorner, "Top/Front, available, intersection kind 1 flag 1"},
};

TEST_F(VarFilletChangeShapeReplayTest, ALostIntersectionEdgeIsReplacedByAMarkedIntersectionEdgeInEitherPanel) {
  for (const Case& c : kCases) {
    Lines journals[2];
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Restart(widget);
      SetCorners(c.corners);
      QARSpecObject* fillet = FilletUnderChangedPart(box, c.kind);
      ASSERT_EQ(QARIEdgeFillet_var(fillet)->GetUpdateErrorDiagnosis(), QARFilletLostRibbonDiagnosis);
      const std::string point = OnlyPoint(fillet);
      const size_t first = Journal().size() + 1;
      QARDlgQueueModalAnswer(QARDlgYesAnswer);
      ASSERT_TRUE(Edit(fillet));
      EXPECT_EQ(ShownErrorKeys(), Lines{"ChangeShape"});
      EXPECT_EQ(SecondObject(fillet), c.replaced);
      EXPECT_EQ(OnlyPoint(fillet), point);
      EXPECT_EQ(OnlyLimit(fillet), "kind 1 on object 2 at (12, 0, 10)");
      QARScriptedUser(box.part).OK();
      EXPECT_FALSE(Definition());
      EXPECT_FALSE(QARMfUpdateControl::IsInError(fillet));
      EXPECT_EQ(SecondObject(fillet), c.replaced);
      const Lines all = Journal();
      journals[widget ? 1 : 0] = Lines(all.begin() + static_cast<std::ptrdiff_t>(first - 1), all.end());
    }
    EXPECT_EQ(journals[1], journals[0]) << c.name;
  }
}

TEST_F(VarFilletChangeShapeReplayTest, TheReplayOfTheReplacementOnAPartChangedTheSameWayGivesTheSameFillet) {
  for (const Case& c : kCases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Restart(widget);
      SetCorners(c.corners);
      QARSpecObject* fillet = FilletUnderChangedPart(box, c.kind);
      const size_t first = Journal().size() + 1;
      QARDlgQueueModalAnswer(QARDlgYesAnswer);
      ASSERT_TRUE(Edit(fillet));
      QARScriptedUser(box.part).OK();
      ASSERT_FALSE(Definition());
      const QARMacroScript script = QARMacroScript::Capture(box.part, static_cast<int>(first));
      const QARTestBoxPart fresh = QARBuildBoxPart();
      QARSpecObject* replayed = FilletUnderChangedPart(fresh, c.kind);
      // Played on the changed part, the lines find the lost objects the fillet still holds, not
      // the cells of their names the rebuilt solid has.
      ASSERT_EQ(script.Replay(fresh.part), "");
      EXPECT_EQ(SecondObject(replayed), c.replaced);
      EXPECT_EQ(OnlyPoint(replayed), OnlyPoint(fillet));
      EXPECT_EQ(OnlyLimit(replayed), OnlyLimit(fillet));
      EXPECT_FALSE(QARMfUpdateControl::IsInError(replayed));
      EXPECT_EQ(FilletPicture(fresh.part), FilletPicture(box.part));
      EXPECT_GT(FilletPicture(box.part).size(), 10u);
    }
  }
}

}  // namespace
