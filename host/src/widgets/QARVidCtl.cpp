// Controls laid out by a style: the template's named children are made from the style, their
// events bound to the control's handlers through its introspection description, and then the
// control is told (TemplateDataUpdated) so that it can find them.
#include "qar/sypintrospection.h"
#include "qar/vidstyles.h"
#include "qar/widgets.h"

QAR_IMPLEMENT_CLASS(QARVidCtl, QARVidWidget, TypeOfClass_Implementation, "QARNull", "QARHost")

QARVidCtl::QARVidCtl() = default;
QARVidCtl::QARVidCtl(QARCommand* father, const QARString& name) : QARVidWidget(father, name) {}
QARVidCtl::~QARVidCtl() = default;

void QARVidCtl::SetCustomStyle(const QARString& styleFile, const QARString& templateName, const QARString&) {
  styleFile_ = styleFile;
  styleTemplate_ = templateName;
}

void QARVidCtl::ApplyStyle() {
  if (styleApplied_ || styleFile_.IsNull()) return;
  styleApplied_ = true;
  const QARVidStyleTemplate style =
      QARVidReadStyle(styleFile_, styleTemplate_.IsNull() ? templateName_ : styleTemplate_);
  for (const QARVidStyleChild& child : style.children) {
    if (namedChildren_.count(child.name)) continue;  // a name given twice keeps its first child
    QARVidWidget* widget = QARVidMakeWidget(child.className, this, child.name);
    if (!QAR_VID_CHECK(widget, "style names an unknown widget class")) continue;
    AdoptChild(widget);
    namedChildren_[child.name] = widget;
  }
  const QARSYPIntrospectionClass* description = QARSYPFindIntrospectionClass(GetMetaObject());
  for (const QARVidStyleBinding& binding : style.bindings) {
    auto it = namedChildren_.find(binding.child);
    if (!QAR_VID_CHECK(it != namedChildren_.end(), "style binds a child it does not make")) continue;
    QARVidWidget* child = it->second;
    const QARSYPEvent* event = QARSYPEventFactory::Get().FindEvent(binding.event, child->GetMetaObject());
    const QARSYPIntrospectionClass::Handler* handler =
        description ? description->FindHandler(binding.handler) : nullptr;
    if (!QAR_VID_CHECK(event, "style binds an unknown event") ||
        !QAR_VID_CHECK(handler && handler->creator, "style binds an unknown handler"))
      continue;
    if (QARSYPEventHandlerBase* made = handler->creator(this)) {
      child->AddHandler(event, made, 0);
      made->Release();
    }
  }
  TemplateDataUpdated();
}

void QARVidCtl::TemplateDataUpdated() {}

QARBaseUnknown* QARVidCtl::RetrieveSypNamedObject(const QARString& name) const {
  auto it = namedChildren_.find(name);
  return it == namedChildren_.end() ? nullptr : it->second;
}
