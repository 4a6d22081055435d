// The extent agent of pads and pockets: the segments joining the two limits and the drawing of the
// profile at each limit given by a length.
#include "prism/QARPrtPrismExtentAgent.h"

#include "prism/PrismModelEvents.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"

namespace {

// A bag holding the drawing of every edge, moved by translation.
QAR3DBagRep* TranslatedEdges(const std::vector<QARHandle<QARRep>>& drawings, const QARMathVector& translation) {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  for (const QARHandle<QARRep>& drawing : drawings) bag->AddChild(drawing.get());
  bag->SetMatrix(QAR4x4Matrix(QARMathTransformation(translation)));
  return bag;
}

}  // namespace

QARPrtPrismExtentAgent::QARPrtPrismExtentAgent()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable, "QARPrtObjectAgent"),
      extentLines_(new QARRawColldouble) {}

QARPrtPrismExtentAgent::~QARPrtPrismExtentAgent() {
  ManageCallbacks(0);
  delete extentLines_;
}

void QARPrtPrismExtentAgent::SetPrism(QARIPrism_var prism) {
  if (!prism) {
    ManageCallbacks(0);
    extentLines_->RemoveAll();
  }
  prism_ = prism;
  extentRead_ = false;
  geometry_.SetPrism(prism);
}

void QARPrtPrismExtentAgent::Initialize() {
  ComputeExtentLines();
  ManageCallbacks(1);
}

void QARPrtPrismExtentAgent::Refresh() {
  ComputeExtentLines();
  if (!MoveDrawing()) OnModify();
}

void QARPrtPrismExtentAgent::ComputeExtentLines() {
  extent_ = Extent();
  extentRead_ = false;
  if (!prism_) {
    extentLines_->RemoveAll();
    return;
  }
  // Reading the direction may write a missing one to the prism, which redraws this agent: read
  // it before these lines are filled.
  const bool profileEmpty = geometry_.IsProfileEmpty();
  const bool directionValid = !profileEmpty && geometry_.IsDirectionValid();
  extentLines_->RemoveAll();
  if (profileEmpty) {
    SetVisibility(0);
    extentRead_ = true;
    return;
  }
  if (directionValid) ReadExtent();
  FillExtentLines();
  SetVisibility(directionValid ? 1 : 0);
  extentRead_ = true;
}

void QARPrtPrismExtentAgent::RefreshLength(int limit) {
  // A limit drawn last time was read with a valid direction and a non-empty profile, which a
  // length leaves as they are; any other goes through the whole reading.
  if (!(limit == 1 ? extent_.firstByLength : extent_.secondByLength)) return Refresh();
  ReadLength(limit);
  extentLines_->RemoveAll();
  FillExtentLines();
  SetVisibility(1);
  if (!MoveDrawing()) OnModify();
}

void QARPrtPrismExtentAgent::RefreshSymmetry() {
  if (!extentRead_) return Refresh();
  if (!MoveDrawing()) OnModify();
}

bool QARPrtPrismExtentAgent::MoveDrawing() {
  const QAR3DBagRep* shown = GetShownRep();
  const QARRawColldouble& lines = *extentLines_;
  if (!shown || shown->GetChildren().empty() || !drawn_.root ||
      shown->GetChildren().front().get() != drawn_.root.get() || drawn_.firstByLength != extent_.firstByLength ||
      drawn_.secondByLength != extent_.secondByLength || static_cast<int>(drawn_.lines.size()) * 6 != lines.Size())
    return false;
  if (drawn_.first) drawn_.first->SetMatrix(QAR4x4Matrix(QARMathTransformation(extent_.toFirst)));
  if (drawn_.second) drawn_.second->SetMatrix(QAR4x4Matrix(QARMathTransformation(extent_.toSecond)));
  auto f = [&lines](int position) { return static_cast<float>(lines[position]); };
  int i = 1;
  for (QAR3DLineRep* line : drawn_.lines) {
    line->SetPoints(QARMathPointf(f(i), f(i + 1), f(i + 2)), QARMathPointf(f(i + 3), f(i + 4), f(i + 5)));
    i += 6;
  }
  return true;
}

void QARPrtPrismExtentAgent::FillExtentLines() {
  if (!extent_.firstByLength || !extent_.secondByLength) return;
  // The modeler's shortest extent is the shortest segment worth drawing.
  const double minimum = prism_->GetMinimumLength();
  for (const QARMathPoint& p : geometry_.GetPoints()) {
    const QARMathPoint a = p + extent_.toSecond;
    const QARMathPoint b = p + extent_.toFirst;
    if ((b - a).Norm() <= minimum) continue;
    for (double value : {a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(), b.GetZ()}) extentLines_->Append(value);
  }
}

void QARPrtPrismExtentAgent::ReadExtent() {
  extent_.firstByLength = prism_->GetLimitType(1) == PrtLimitDimension;
  extent_.secondByLength = prism_->GetLimitType(2) == PrtLimitDimension;
  // The other limit is drawn whatever becomes of this one.
  if (extent_.firstByLength) ReadLength(1);
  if (extent_.secondByLength) ReadLength(2);
}

void QARPrtPrismExtentAgent::ReadLength(int limit) {
  const QARMathVector& d = geometry_.GetDirection();
  try {
    if (limit == 1)
      extent_.toFirst = prism_->GetLength(1) * d;
    else
      extent_.toSecond = -prism_->GetLength(2) * d;
  } catch (QARError* error) {
    error->Flush();
    (limit == 1 ? extent_.firstByLength : extent_.secondByLength) = false;
  }
}

QAR3DRep* QARPrtPrismExtentAgent::BuildSpec3DRep() {
  drawn_ = Drawn();
  if (!prism_) return nullptr;
  QAR3DBagRep* root = QAR3DBagRep::CreateRep();
  root->SetHighlightMode(1, 0);
  root->SetInheritanceMode(0x50);
  Drawn drawn;
  drawn.root = root;
  drawn.firstByLength = extent_.firstByLength;
  drawn.secondByLength = extent_.secondByLength;
  try {
    if (extent_.firstByLength || extent_.secondByLength) {
      const std::vector<QARHandle<QARRep>>& drawings = geometry_.GetEdgeDrawings();
      auto translated = [&](const QARMathVector& translation) {
        auto bag = QARHandle<QAR3DBagRep>::Adopt(TranslatedEdges(drawings, translation));
        root->AddChild(bag.get());
        return bag.get();
      };
      if (extent_.firstByLength) drawn.first = translated(extent_.toFirst);
      if (extent_.secondByLength) drawn.second = translated(extent_.toSecond);
      const QARRawColldouble& lines = *extentLines_;
      for (int i = 1; i + 5 <= lines.Size(); i += 6) {
        auto f = [&lines](int position) { return static_cast<float>(lines[position]); };
        auto line = QARHandle<QAR3DLineRep>::Adopt(
            new QAR3DLineRep(QARMathPointf(f(i), f(i + 1), f(i + 2)), QARMathPointf(f(i + 3), f(i + 4), f(i + 5))));
        root->AddChild(line.get());
        drawn.lines.push_back(line.get());
      }
    }
    // Taken once the edges are read: the reading may have been made anew.
    drawn.readingStamp = geometry_.GetReadingStamp();
    drawn_ = std::move(drawn);
  } catch (QARError* error) {
    // What could be drawn is shown; it is made anew at the next change.
    error->Flush();
  }
  root->SetLineType(2);
  root->SetThickness(2);
  return root;
}

void QARPrtPrismExtentAgent::ManageCallbacks(int add) {
  using P = PrismPublisher;
  // The kept geometry has dropped what it read of an old profile or direction by then.
  auto refresh = [this] { Refresh(); };
  FollowPrismModel(modelCallbacks_, prism_, add != 0,
                   {{kSymCB, P::Prism, "QARPrtModifySymNotification", [this] { RefreshSymmetry(); }},
                    {kDirectionCB, P::Direction, "QARPrtModifyDirectionNotification", refresh},
                    {kReverseCB, P::Direction, "QARPrtModifyRevNotification", refresh},
                    {kFirstTypeCB, P::FirstLimit, "QARPrtModifyTypeNotification", refresh},
                    {kFirstLengthCB, P::FirstLength, nullptr, [this] { RefreshLength(1); }},
                    {kSecondTypeCB, P::SecondLimit, "QARPrtModifyTypeNotification", refresh},
                    {kSecondLengthCB, P::SecondLength, nullptr, [this] { RefreshLength(2); }},
                    {kProfileCB, P::Profile, "QARPrtModifyProfileNotification", refresh}});
}
