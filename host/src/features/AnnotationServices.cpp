// The annotation command services: the component "QARWLXCommandServices", the command it starts
// and the annotation dimensions that command leaves on the features.
#include <memory>

#include "qar/features/dimensions.h"
#include "qar/features/spec.h"
#include "qar/selection.h"

// Starts annotation commands and records their result on features. The services object, made by
// name through the creation dictionary, builds a QARWLXAnnotationCommand and hands it to the
// command selector. The command waits in one state until Finish accepts its agent; the transition
// then runs Annotate, which goes through the objects given at construction and leaves a dimension
// on the feature of each parameter path.
QAR_IMPLEMENT_INTERFACE(QARIWLXDimension, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIWLXCommandServices, QARBaseUnknown)
QAR_IMPLEMENT_CLASS(QARWLXAnnotationCommand, QARStateCommand, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace qar_annotations {

class QARWLXDimension : public QARIWLXDimension {
  QAR_DECLARE_CLASS(QARWLXDimension)
 public:
  explicit QARWLXDimension(QARIQvoParm_var parameter) : parameter_(std::move(parameter)) {}
  QARIQvoParm_var GetAnnotatedParameter() override { return parameter_; }

 private:
  QARIQvoParm_var parameter_;
};
QAR_IMPLEMENT_CLASS(QARWLXDimension, QARIWLXDimension, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {

// The annotation of the parameter that path leads to, held by the feature before it under the
// parameter's own key followed by "Annotation".
void AnnotateParameterOf(const QARPathElement& path) {
  // A path counts from 0 and must end with the feature followed by its parameter: of three
  // elements, [1] is the feature and [2] the parameter. A shorter path is passed over.
  const int size = path.GetSize();
  if (size < 2) return;
  QARBaseUnknown* parameter = path[size - 1];
  QARSpecObject* feature = QARSpecObject::From(path[size - 2]);
  const QARIQvoParm_var annotated(parameter);
  if (!feature || !annotated) return;
  // The key is found by the identity of the object held, compared through GetImpl since the path
  // may hold another interface of the same parameter. With several keys holding it, the last in
  // the attributes' order is taken.
  std::string key;
  for (const auto& [name, value] : feature->GetOwnAttributes())
    if (const auto* held = std::get_if<QARBaseUnknown_var>(&value); held && held->get() == annotated->GetImpl())
      key = name;
  // A parameter that the feature does not hold directly gets no annotation.
  if (key.empty()) return;
  // For a parameter held under "Radius" the dimension goes to "RadiusAnnotation"; annotating the
  // same parameter again uses the same key.
  auto made = QARHandle<QARWLXDimension>::Adopt(new QARWLXDimension(annotated));
  feature->SetAttribute(key + "Annotation", QARBaseUnknown_var(made.get()));
}

}  // namespace

class QARWLXCommandServices : public QARIWLXCommandServices {
  QAR_DECLARE_CLASS(QARWLXCommandServices)
 public:
  HRESULT EditAnnotation(QARCommand** started, QARIWLXDimension* annotation, int) override {
    if (!started || !annotation) return E_INVALIDARG;
    return Start(started, new QARWLXAnnotationCommand(nullptr, annotation));
  }
  HRESULT CreateAnnotation(QARCommand** started, int, QARSO* objects, QARBaseUnknown*, int, int, int) override {
    if (!started || !objects || objects->GetSize() == 0) return E_INVALIDARG;
    return Start(started, new QARWLXAnnotationCommand(objects, nullptr));
  }

 private:
  // Shared end of both services: the caller gets the started command with a reference of its own
  // to release, or E_FAIL and a null pointer.
  static HRESULT Start(QARCommand** started, QARWLXAnnotationCommand* command) {
    *started = QARCommandSelector::Get().StartCommand(command);
    if (*started) (*started)->AddRef();
    return *started ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARWLXCommandServices, QARIWLXCommandServices, TypeOfClass_Implementation, "QARNull", "QARHost")

namespace {
struct ServicesRegistration {
  // Runs while the program's statics are initialised, so the component can be made by name without
  // any call into this file.
  ServicesRegistration() {
    QARFillDictionary::RegisterFunctionCreation("QARWLXCommandServices",
                                                []() -> QARBaseUnknown* { return new QARWLXCommandServices; });
  }
} const servicesRegistration;
}  // namespace

}  // namespace qar_annotations

QARWLXAnnotationCommand::QARWLXAnnotationCommand(QARSO* objects, QARIWLXDimension* annotation)
    : QARStateCommand("QARWLXAnnotationCommand", QARAgentBhvNone, QARCommandModeShared), annotation_(annotation) {
  // The set counts from 1, unlike a path, and may be null, which leaves the command without
  // objects. Its elements are copied here because Annotate runs later, when the caller's set may
  // have changed.
  for (int i = 1; objects && i <= objects->GetSize(); ++i) objects_.emplace_back(objects->GetElement(i));
}

QARWLXAnnotationCommand::~QARWLXAnnotationCommand() {
  // The agent exists only once BuildGraph has run, hence the test.
  if (finished_) finished_->RequestDelayedDestruction();
}

void QARWLXAnnotationCommand::BuildGraph() {
  finished_ = new QARDialogAgent("AnnotationFinished");
  QARDialogState* state = GetInitialState("Annotation");
  state->AddDialogAgent(finished_);
  // The transition has no next state: its condition is the output of finished_, which Finish sets,
  // and its action is Annotate.
  AddTransition(state, nullptr, IsOutputSetCondition(finished_), Action(&QARWLXAnnotationCommand::Annotate));
}

void QARWLXAnnotationCommand::Finish() {
  if (!finished_) return;
  // Must be declared before Accept: the event's scope then holds the whole change, and its end,
  // when it is the outermost, runs the transaction end after the agent was accepted.
  QARUserEvent event;
  finished_->Accept();
}

// Objects that are not paths are skipped, and the answer is true even when nothing was annotated.
bool QARWLXAnnotationCommand::Annotate(void*) {
  for (const QARBaseUnknown_var& object : objects_)
    if (const auto* path = dynamic_cast<const QARPathElement*>(object.get()))
      qar_annotations::AnnotateParameterOf(*path);
  return true;
}
