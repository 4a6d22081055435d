// The instance preview of a pattern: one bag of the item's edges, shared by one placed bag per
// instance, leaving out the instances the site switched off; one copy for a reflection.
#include "pattern/preview/QARPrtPatternPreview.h"

#include <cmath>
#include <memory>
#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "pattern/base/InstanceReading.h"
#include "pattern/preview/PreviewItemEdges.h"
#include "qar/axissystemrep.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/stringsearch.h"
#include "qar/trace.h"

// Draws the preview as a small display tree built by BuildSpec3DRep. It first has a
// keep-specification mirror recomputed, then turns the item's edges into line segments in one bag
// and hangs that same bag under a placed bag for each copy. The copies come either from the
// pattern's grid of vectors or from its global transformation. The three counters describe the
// latest build only, and the edition flag is cleared by each build that reads it. Going from
// hidden to shown is what raises the modification that asks for a drawing.
QAR_PRT_IMPLEMENT_CLASS(QARPrtPatternPreview, QARPrtObjectAgent, TypeOfClass_Implementation, "QARNull")

namespace {

// The limit is exclusive: an item of 20 edges is drawn whole, one of 21 is reduced to its sharp
// edges outside the two contexts below.
constexpr int kSharpOnlyPast = 20;
// The context codes whose previews draw every edge however many: the shape-design ones.
constexpr int kPreviewSurfaceContext = 1;
constexpr int kPreviewShapeContext = 3;
// State given to an instance when the pattern has no site. It matches none of the states tested in
// AddInstances (0, 1, 3, 5), so such an instance is drawn with a plain line.
constexpr int kNoSite = 25;

// The error the current command shows for a mirror that could not be computed again: an update
// error names the mirror's copies (their name before any ".") and the update's diagnostic.
QARError* RecomputeError(QARError* caught, const QARIMirror_var& mirror) {
  const auto* update = dynamic_cast<QARMfErrUpdate*>(caught);
  // Errors other than update errors carry no diagnostic to quote, so they get a general internal
  // error.
  if (!update) return new QARPrtInternalError(0x20004, "PrtInt4", "QARPrtErrorMsg");
  const QARISpecObject_var tool = mirror->GetResult();
  QARUnicodeString name = tool ? tool->GetDisplayName() : QARUnicodeString();
  if (const int dot = QARSearchSubString(name, ".", 1); dot >= 0) name = QARUnicodeString(name.str().substr(0, dot));
  auto* error = new QARPrtInputError(0x20013, "PrtPattInp13", "QARPrtErrorMsg");
  const QARUnicodeString parameters[2] = {name, update->GetDiagnostic()};
  error->SetNLSParameters(2, parameters);
  return error;
}

// Each component is tested on its own, bounds included, so this is a box and not a sphere: with a
// tolerance of 0.001 the vector (0.001, 0.001, 0.001) is within, though it is longer than 0.001.
bool IsWithin(const QARMathVector& v, double tolerance) {
  return std::fabs(v.GetX()) <= tolerance && std::fabs(v.GetY()) <= tolerance && std::fabs(v.GetZ()) <= tolerance;
}

}  // namespace

QARPrtPatternPreview::QARPrtPatternPreview()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable, "QARPrtObjectAgent") {}

QARPrtPatternPreview::~QARPrtPatternPreview() {
  // Hiding comes before the pattern is let go; a call with 0 never reaches OnModify, so
  // destruction starts no new drawing.
  SetVisibility(0);
  pattern_ = nullptr;
}

void QARPrtPatternPreview::SetVisibility(int visible) {
  // The old visibility has to be read before the base class changes it. Only a hidden preview
  // being shown raises OnModify; showing one that is already visible does not, so a pattern set
  // meanwhile is not redrawn by this call.
  const bool shown = !GetVisibility() && visible;
  QARPrtObjectAgent::SetVisibility(visible);
  if (shown) OnModify();
}

bool QARPrtPatternPreview::RecomputeMirror() {
  const QARIMirror_var mirror{pattern_};
  const QARIPrtMirror_var prtMirror{pattern_};
  // True here means there is nothing to recompute and the build may go on: not a mirror, copies
  // not kept, no result yet, or the edition flag set.
  if (!mirror || !prtMirror || pattern_->GetKeepSpecMode() != 1 || !mirror->GetResult() || edition_) return true;
  QARError* caught = QARXHContext::Catch([&] { prtMirror->Recompute(); });
  if (!caught) return true;
  // The message is composed while the caught error is still alive, because RecomputeError reads
  // its diagnostic; only then is the caught error flushed.
  QARError* shown = RecomputeError(caught, mirror);
  caught->Flush();
  if (QARPrtModifyCmd* current = QARPrtModifyCmd::GetCurrent())
    current->ManageError(shown);
  else
    shown->Flush();
  return false;
}

QAR3DBagRep* QARPrtPatternPreview::BuildItemRep(const PreviewItemEdges& item) {
  std::vector<QAREdge*> edges = item.GetEdges();
  const int context = pattern_->GetContextCode();
  // Sharp edges alone are enough for a heavy item, but if none is sharp the full list stays, so
  // the filter never empties the preview: 30 edges with 8 sharp give 8, 30 with none sharp give
  // 30.
  if (static_cast<int>(edges.size()) > kSharpOnlyPast && context != kPreviewSurfaceContext &&
      context != kPreviewShapeContext) {
    std::vector<QAREdge*> sharp;
    for (QAREdge* edge : edges)
      if (QARIsBrepSharp(edge)) sharp.push_back(edge);
    if (!sharp.empty()) edges = sharp;
  }
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  for (QAREdge* edge : edges) {
    QARCurve* curve = edge->GetCurve();
    if (!curve) continue;
    double low = 0.0, high = 0.0;
    curve->GetLimits(low, high);
    // One straight segment joins the points at the curve's two limits, so a curved edge appears as
    // its chord.
    auto* rep = new QAR3DLineRep(QARMathPointf(curve->EvalPoint(low)), QARMathPointf(curve->EvalPoint(high)));
    bag->AddChild(rep);
    // The bag now holds the segment, so the reference from its creation is given up here; the
    // other AddChild and Release pairs work the same way.
    rep->Release();
  }
  itemEdges_ = static_cast<int>(edges.size());
  return bag;
}

// The matrix, line type and thickness go on a new bag around the item, never on the item itself,
// which the other copies share. The caller receives one reference and must release it after adding
// the copy to a parent.
QAR3DBagRep* QARPrtPatternPreview::PlacedCopy(QAR3DBagRep& item, const QARMathTransformation& t, bool dashed) {
  QAR3DBagRep* copy = QAR3DBagRep::CreateRep();
  copy->AddChild(&item);
  copy->SetHighlightMode(1, 0);
  if (dashed) copy->SetLineType(2);
  copy->SetThickness(1);
  copy->SetInheritanceMode(80);
  copy->SetMatrix(QAR4x4Matrix(t));
  return copy;
}

bool QARPrtPatternPreview::AddInstances(QAR3DBagRep& result, QAR3DBagRep& item) {
  // The grid is handed over by the pattern and freed on every way out. Its absence is reported
  // before the site is opened, so that exit has nothing to close.
  const std::unique_ptr<QARMathGridOfVectors> grid(pattern_->GetGridOfVectors());
  if (!grid) {
    QARSysLogAbend("error in QARPrtPatternPreview::BuildSpec3DRep: !GridOfVectors");
    return false;
  }
  const QARIPrtSite_var site(pattern_->GetSite());
  OpenSiteStates(site);
  const double length = LengthTolerance(pattern_.get());
  // A user pattern places its instances by their own frames: one standing at the item's place
  // still turns it when the pattern has axis systems of its own.
  const QARIUserPatt_var user{pattern_};
  std::vector<QARMathTransformation> frames;
  int orientation = 0;
  bool framed = false;
  if (user) {
    user->GetTransformationList(frames);
    orientation = user->GetOrientation();
    framed = user->GetAxisSystem() && user->GetAxisSystems().Size() > 0;
  }
  for (int j = 0; j < grid->GetSecondSize(); ++j) {
    for (int i = 0; i < grid->GetFirstSize(); ++i) {
      const QARMathVector& v = grid->GetVector(i, j);
      QARMathTransformation own;
      const bool hasOwn = pattern_->GetInstanceTransformation(i, j, own);
      // The first index of a user pattern with axis systems is not treated as turned; only the
      // later ones are kept when their vector is null.
      const bool moved = framed && i != 0;
      // An instance lying on the item itself would only redraw the item. A zero vector at i = 3 is
      // skipped in a plain grid, but drawn when it has its own transformation or when the pattern
      // is framed.
      if (IsWithin(v, length) && !hasOwn && !moved) continue;
      QARMathTransformation t(v);
      // Transformations do not commute: the instance's own one must stay the right-hand factor.
      if (hasOwn) t = t * own;
      if (user) QARPrtPatternServices::AffectTransfoWithOrientation(i, orientation, frames, t);
      int state = site ? site->GetInstanceState(i, j) : kNoSite;
      // State 3 is folded into 1 before the mode is looked at, so both follow the same path. In
      // mode 1 a 3 becomes 1 and is dashed; in mode 0 it becomes 1, then -1, and is drawn plain.
      // Only 0 and 5 are left out.
      if (state == 3) state = 1;
      if (mode_ == 0 && state == 1) state = -1;
      if (state == 0 || state == 5) continue;
      QAR3DBagRep* instance = PlacedCopy(item, t, state == 1);
      if (state == 1) ++dashed_;
      result.AddChild(instance);
      instance->Release();
      ++instances_;
    }
  }
  // Closes what OpenSiteStates opened, once the last instance state has been read.
  if (site) site->Close(1);
  return true;
}

void QARPrtPatternPreview::AddSingleCopy(QAR3DBagRep& result, QAR3DBagRep& item, const QARMathTransformation& global) {
  // A mirror that keeps its copies has them where they stand already.
  const QARMathTransformation t = pattern_->GetKeepSpecMode() == 1 ? QARMathTransformation() : global;
  QAR3DBagRep* copy = PlacedCopy(item, t, false);
  result.AddChild(copy);
  copy->Release();
  ++instances_;
}

QAR3DRep* QARPrtPatternPreview::BuildSpec3DRep() {
  // Reset before any exit, so a build that fails or has no pattern reports zero instead of the
  // previous counts.
  instances_ = dashed_ = itemEdges_ = 0;
  if (pattern_ && !RecomputeMirror()) {
    edition_ = false;
    return nullptr;
  }
  // Cleared only after RecomputeMirror has read it: the flag spares one build the recomputation,
  // and must be set again for the next.
  edition_ = false;
  QAR3DBagRep* result = QAR3DBagRep::CreateRep();
  if (!pattern_) {
    QARSysLogAbend("error in QARPrtPatternPreview::BuildSpec3DRep: !_hPattern");
    return result;
  }
  PreviewItemEdges edges(pattern_);
  // Adopt takes over the reference BuildItemRep returns, so the handle drops it on return while
  // the placed copies keep the bag alive.
  QARHandle<QAR3DBagRep> item = QARHandle<QAR3DBagRep>::Adopt(BuildItemRep(edges));
  const QARMathTransformation global = pattern_->GetGlobalTransformation();
  const QARIPrtPatternObj_var object{pattern_};
  bool laid = true;
  if (global.IsReflection() || (edges.IsItemAPattern() && object && object->GetFirstQuery()))
    AddSingleCopy(*result, *item, global);
  else
    laid = AddInstances(*result, *item);
  if (laid && mode_ == 0) {
    result->SetHighlightMode(1, 0);
    result->SetThickness(1);
    result->SetInheritanceMode(16);
  }
  // What the shape context assembled for the drawing leaves the modeler once it is drawn.
  edges.RemoveAssembledBodies();
  // Without a grid the bag goes back empty and without an axis mark; the assembled bodies are
  // already removed by then.
  if (!laid) return result;
  if (QARIUserPatt_var user{pattern_}) {
    // Must start null, since AdoptTo3DUserPattern leaves it alone when there is no mark to draw.
    // When there is one, the instances go under the mark's bag, which then becomes the returned
    // root.
    QAR3DBagRep* axes = nullptr;
    AdoptTo3DUserPattern(user, axes);
    if (axes) {
      axes->AddChild(result);
      result->Release();
      return axes;
    }
  }
  return result;
}

void QARPrtPatternPreview::AdoptTo3DUserPattern(QARIUserPatt_var& pattern, QAR3DBagRep*& bag) {
  if (!QARPrtPatternServices::IsThisUserPatternWith3DAxis(pattern)) return;
  QARMathPoint origin;
  pattern->GetOrigin(origin);
  QARMathDirection x(1.0, 0.0, 0.0), y(0.0, 1.0, 0.0), z(0.0, 0.0, 1.0);
  // The pattern's own origin and the absolute directions are the fallback; an axis system of this
  // kind replaces all four.
  if (const QARIMf3DAxisSystem_var axes{pattern->GetAxisSystem().get()}) {
    axes->GetAxes(x, y, z);
    axes->GetOrigin(origin);
  }
  // The mark is drawn in single precision.
  const auto single = [](const QARMathDirection& d) {
    return QARMathPointf(static_cast<float>(d.GetX()), static_cast<float>(d.GetY()), static_cast<float>(d.GetZ()));
  };
  auto* rep = new QAR3DAxisSystemRep(QARMathPointf(origin), single(x), single(y), single(z));
  rep->SetInheritanceMode(4180);
  rep->SetColor(247);
  rep->SetThickness(2);
  rep->SetPickMode(1);
  bag = QAR3DBagRep::CreateRep();
  bag->AddChild(rep);
  rep->Release();
}
