// The simpler controls: labels, editors, progress bars, headered contents and expanders, tabs,
// picture widgets and viewers.
#include "qar/vidcontrols.h"

#include <algorithm>

#include "qar/layout.h"

QAR_IMPLEMENT_CLASS(QARVidGPLabel, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlEditor, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlProgressBar, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlHeaderedContent, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlExpander, QARVidCtlHeaderedContent, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlTab, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidGPTexturedWidget, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidGPSquare, QARVidGPTexturedWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtlViewerBase, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARVidCtl2DViewer, QARVidCtlViewerBase, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARVidCtlProgressBar::SetMinimum(int minimum) {
  minimum_ = minimum;
  maximum_ = std::max(maximum_, minimum_);
  value_ = std::clamp(value_, minimum_, maximum_);
}

void QARVidCtlProgressBar::SetMaximum(int maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum_);
  value_ = std::clamp(value_, minimum_, maximum_);
}

void QARVidCtlProgressBar::SetValue(int value) { value_ = std::clamp(value, minimum_, maximum_); }

namespace {
QARSYPEvent* ExpanderEvent(const char* name) {
  return QARSYPEventFactory::Get().NewEvent(name, QARSYPPropagationBubble, QARSYPEventArgs::MetaObject(),
                                            QARVidCtlExpander::MetaObject());
}
}  // namespace

QARSYPEvent* QARVidCtlExpander::Expand() {
  static QARSYPEvent* event = ExpanderEvent("Expand");
  return event;
}

QARSYPEvent* QARVidCtlExpander::Collapse() {
  static QARSYPEvent* event = ExpanderEvent("Collapse");
  return event;
}

bool QARVidCtlExpander::Toggle() {
  if (!IsUserActionAllowed()) return false;
  SetExpandedFlag(GetExpandedFlag() ? 0 : 1);
  DispatchNew(GetExpandedFlag() ? Expand() : Collapse());
  return true;
}

QARSYPEvent* QARVidCtlViewerBase::GraphicWindowSwapEvt() {
  static QARSYPEvent* event = QARSYPEventFactory::Get().NewEvent("GraphicWindowSwapEvt", QARSYPPropagationDirect,
                                                                 QARSYPEventArgs::MetaObject(), MetaObject());
  return event;
}

void QARVidCtlViewerBase::SwapGraphicWindow() {
  hasWindow_ = true;
  DispatchNew(GraphicWindowSwapEvt());
}

QARVidCtl2DViewer::~QARVidCtl2DViewer() {
  RemoveAll();
  if (hidden_) hidden_->Release();
  hidden_ = nullptr;
}

QARVizViewer* QARVidCtl2DViewer::GetHiddenViewer() const {
  if (!HasGraphicWindow()) return nullptr;
  if (!hidden_) hidden_ = new QARVizViewer("HiddenViewer");
  return hidden_;
}

void QARVidCtl2DViewer::AddRep(QAR2DRep* rep, int) {
  if (!rep || std::find(reps_.begin(), reps_.end(), rep) != reps_.end()) return;
  rep->AddRef();
  reps_.push_back(rep);
}

void QARVidCtl2DViewer::RemoveRep(QAR2DRep* rep, int, int) {
  auto it = std::find(reps_.begin(), reps_.end(), rep);
  if (it == reps_.end()) return;
  reps_.erase(it);
  rep->Release();
}

void QARVidCtl2DViewer::RemoveAll(int) {
  for (QAR2DRep* rep : reps_) rep->Release();
  reps_.clear();
}
