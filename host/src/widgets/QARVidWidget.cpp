// The base widget: synchronous dispatch of named events to the handlers added on it (bubbling up
// the father widgets when the event asks for it), the flags every widget keeps, the focus of a
// window, and the children and handlers it owns.
#include <algorithm>

#include "WidgetsSession.h"
#include "qar/records.h"
#include "qar/sypintrospection.h"
#include "qar/widgets.h"

QAR_IMPLEMENT_CLASS(QARVidWidget, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

QARVidWidget::QARVidWidget() : QARCommand(nullptr, nullptr, QARCommandModeUndefined) {}

QARVidWidget::QARVidWidget(QARCommand* father, const QARString& name)
    : QARCommand(father, name.CastToCharPtr(), QARCommandModeUndefined) {}

QARVidWidget::~QARVidWidget() {
  if (introspectable_) {
    introspectable_->widget_ = nullptr;
    introspectable_->Release();
  }
  for (auto& [event, handler] : handlers_) handler->Release();
  for (QARVidWidget* child : ownedChildren_) child->Release();
}

QARSYPEventFactory* QARVidWidget::GetEventFactory() {
  return qarwidgets::CurrentSession().eventFactoryAbsent ? nullptr : &QARSYPEventFactory::Get();
}

void QARVidWidget::Dispatch(QARSYPEventArgs* args) {
  if (!args || !args->GetEvent()) return;
  const QARSYPEvent* event = args->GetEvent();
  QARRecordEvent({QARRecordKind::WidgetEvent, GetName(), event->GetName()});
  // A handler may release the widget that called it (a window closing, say): every object the
  // dispatch still needs is held until it is done with it.
  QARBaseUnknown_var heldArgs(args);
  QARHandle<QARVidWidget> widget(this);
  while (widget) {
    std::vector<QARHandle<QARSYPEventHandlerBase>> matching;
    for (const auto& [e, handler] : widget->handlers_)
      if (e == event) matching.emplace_back(handler);
    for (const auto& handler : matching) handler->HandleEvent(this, args);
    if (event->GetPropagation() != QARSYPPropagationBubble || args->IsConsumed()) break;
    widget = widget->GetFatherWidget();
  }
}

void QARVidWidget::AddHandler(const QARSYPEvent* event, QARSYPEventHandlerBase* handler, int) {
  if (!QAR_VID_CHECK(event, "i_pEvent") || !QAR_VID_CHECK(handler, "i_pHandler")) return;
  handler->AddRef();
  handlers_.emplace_back(event, handler);
}

void QARVidWidget::AddHandler(QARVidWidget* widget, const QARSYPEvent* event, QARSYPEventHandlerBase* handler,
                              int flag) {
  if (QAR_VID_CHECK(widget, "i_pSupport")) widget->AddHandler(event, handler, flag);
}

int QARVidWidget::GetHandlerCount(const QARSYPEvent* event) const {
  return static_cast<int>(
      std::count_if(handlers_.begin(), handlers_.end(), [event](const auto& entry) { return entry.first == event; }));
}

QARString QARVidWidget::GetResourceFilename(int) const { return QARString(); }

QARVidWidget* QARVidWidget::GetFatherWidget() const { return dynamic_cast<QARVidWidget*>(GetFather()); }

QARVidWidget* QARVidWidget::TopWidget() {
  QARVidWidget* top = this;
  while (QARVidWidget* father = top->GetFatherWidget()) top = father;
  return top;
}

namespace {
void ClearFocus(QARCommand* node) {
  if (auto* widget = dynamic_cast<QARVidWidget*>(node)) widget->SetFocus(0);
  for (QARCommand* child : node->GetChildren()) ClearFocus(child);
}
}  // namespace

void QARVidWidget::SetFocus(int hasFocus) {
  if (hasFocus) ClearFocus(TopWidget());
  focus_ = hasFocus != 0;
}

bool QARVidWidget::IsUserActionAllowed() const {
  for (const QARVidWidget* w = this; w; w = w->GetFatherWidget())
    if (!w->visible_ || !w->enabled_) return false;
  return true;
}

HRESULT QARVidWidget::QueryInterface(const IID& iid, void** out) {
  if (out && iid == QARISYPIntrospectable::ClassId()) {
    if (!introspectable_) introspectable_ = new QARSYPIntrospectableAdapter(this);
    introspectable_->AddRef();
    *out = static_cast<QARISYPIntrospectable*>(introspectable_);
    return S_OK;
  }
  return QARCommand::QueryInterface(iid, out);
}

void QARVidWidget::AdoptChild(QARVidWidget* child) {
  if (child) ownedChildren_.push_back(child);
}

void QARVidWidget::DispatchNew(const QARSYPEvent* event) {
  if (!event) return;
  auto* args = new QARSYPEventArgs(event);
  Dispatch(args);
  args->Release();
}

void QARVidWidget::SetVisibleFlag(int visible) {
  const bool wasVisible = visible_;
  visible_ = visible != 0;
  if (!dynamic_cast<QARVidFraWindow*>(this) || wasVisible == visible_) return;
  QARRecordEvent({visible_ ? QARRecordKind::DialogShown : QARRecordKind::DialogHidden, GetName()});
}
