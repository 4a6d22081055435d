// The extent agent of pads and pockets: the segments joining the two limits and the drawing of the
// profile at each limit given by a length.
#include "prism/QARPrtPrismExtentAgent.h"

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
  geometry_.SetPrism(prism);
}

void QARPrtPrismExtentAgent::Initialize() {
  ComputeExtentLines();
  ManageCallbacks(1);
}

void QARPrtPrismExtentAgent::Refresh() {
  ComputeExtentLines();
  OnModify();
}

void QARPrtPrismExtentAgent::ComputeExtentLines() {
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
    return;
  }
  if (directionValid) {
    const QARMathVector& d = geometry_.GetDirection();
    if (prism_->GetLimitType(1) == PrtLimitDimension && prism_->GetLimitType(2) == PrtLimitDimension) {
      const QARMathVector toFirst = prism_->GetLength(1) * d;
      const QARMathVector toSecond = -prism_->GetLength(2) * d;
      // The modeler's shortest extent is the shortest segment worth drawing.
      const double minimum = prism_->GetMinimumLength();
      for (const QARMathPoint& p : geometry_.GetPoints()) {
        const QARMathPoint a = p + toSecond;
        const QARMathPoint b = p + toFirst;
        if ((b - a).Norm() <= minimum) continue;
        for (double value : {a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(), b.GetZ()}) extentLines_->Append(value);
      }
    }
  }
  SetVisibility(directionValid ? 1 : 0);
}

QAR3DRep* QARPrtPrismExtentAgent::BuildSpec3DRep() {
  if (!prism_) return nullptr;
  QAR3DBagRep* root = QAR3DBagRep::CreateRep();
  root->SetHighlightMode(1, 0);
  root->SetInheritanceMode(0x50);
  try {
    const bool firstByLength = prism_->GetLimitType(1) == PrtLimitDimension;
    const bool secondByLength = prism_->GetLimitType(2) == PrtLimitDimension;
    if ((firstByLength || secondByLength) && geometry_.IsDirectionValid()) {
      const std::vector<QARHandle<QARRep>>& drawings = geometry_.GetEdgeDrawings();
      const QARMathVector& direction = geometry_.GetDirection();
      if (firstByLength)
        root->AddChild(QARHandle<QAR3DBagRep>::Adopt(TranslatedEdges(drawings, prism_->GetLength(1) * direction)));
      if (secondByLength)
        root->AddChild(QARHandle<QAR3DBagRep>::Adopt(TranslatedEdges(drawings, -prism_->GetLength(2) * direction)));
      const QARRawColldouble& lines = *extentLines_;
      for (int i = 1; i + 5 <= lines.Size(); i += 6) {
        auto f = [&lines](int position) { return static_cast<float>(lines[position]); };
        root->AddChild(QARHandle<QAR3DLineRep>::Adopt(
            new QAR3DLineRep(QARMathPointf(f(i), f(i + 1), f(i + 2)), QARMathPointf(f(i + 3), f(i + 4), f(i + 5)))));
      }
    }
  } catch (QARError* error) {
    // What could be drawn is shown.
    error->Flush();
  }
  root->SetLineType(2);
  root->SetThickness(2);
  return root;
}

void QARPrtPrismExtentAgent::ManageCallbacks(int add) {
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!prism_) return;
  QARISpecObject_var direction = prism_->GetDirection();
  QARIPrtLimit_var first(prism_->GetFirstLimit());
  QARIPrtLimit_var second(prism_->GetSecondLimit());
  auto refresh = [this] { Refresh(); };
  // What the kept geometry comes from changed.
  auto renew = [this] {
    geometry_.Forget();
    Refresh();
  };
  modelCallbacks_.Add(kSymCB, prism_.get(), "QARPrtModifySymNotification", refresh);
  modelCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification", renew);
  modelCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", renew);
  modelCallbacks_.Add(kFirstTypeCB, first.get(), "QARPrtModifyTypeNotification", refresh);
  modelCallbacks_.Add(kFirstLengthCB, first ? first->GetLength().get() : nullptr, nullptr, refresh);
  modelCallbacks_.Add(kSecondTypeCB, second.get(), "QARPrtModifyTypeNotification", refresh);
  modelCallbacks_.Add(kSecondLengthCB, second ? second->GetLength().get() : nullptr, nullptr, refresh);
  modelCallbacks_.Add(kProfileCB, prism_->GetProfile().get(), "QARPrtModifyProfileNotification", renew);
}
