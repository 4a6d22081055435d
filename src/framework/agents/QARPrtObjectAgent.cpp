// The 3D object agent base: its manipulator and the manipulator's events, its placed bag of
// representations, and the sending of its notifications through the transaction-end cleaner.
#include "framework/agents/QARPrtObjectAgent.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/editor.h"
#include "qar/features/part.h"
#include "qar/path.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtObjectAgent, QARBaseUnknown, TypeOfClass_Implementation, "QARNull")

QARPrtObjectAgent::QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle style,
                                     QAR3DManipulator::ManipulationStyle secondStyle, const QARString& name)
    : QARDialogAgent(name.CastToCharPtr(), QARAgentBhvNone, QARCommandModeUndefined),
      manipulator_(new QAR3DManipulator(this, "Manip", nullptr, style, secondStyle)) {}

QARPrtObjectAgent::QARPrtObjectAgent()
    : QARPrtObjectAgent(QAR3DManipulator::DirectManipulation, QAR3DManipulator::NotManipulable,
                        QARString("QARPrtObjectAgent")) {}

QARPrtObjectAgent::~QARPrtObjectAgent() {
  manipulator_->Release();
  bagRep_ = nullptr;
  for (QARCallbackId id : callbacks_)
    if (id != 0) RemoveAnalyseNotificationCB(id);
}

void QARPrtObjectAgent::Send(QARNotification* notification) {
  if (!notification) return;
  // The cleaner takes the notification in every case, so that one nobody receives is not lost.
  QARCleaner::DeleteOnTransactionEnd(notification);
  if (QARCommand* father = GetFather()) SendNotification(father, notification);
}

void QARPrtObjectAgent::AddManip(QAR3DRep* rep) {
  if (!associationPending_ || !manipulator_) return;
  associationPending_ = 0;
  manipulator_->AssociateToRep(rep);
  using Callback = void (QARPrtObjectAgent::*)(QARCommand*, QARNotification*, void*);
  const struct {
    const char* event;
    Callback callback;
  } events[kEventCount] = {
      {QARManipulator::GetQARPreactivate(), &QARPrtObjectAgent::Preactivate},
      {QARManipulator::GetQAREndPreactivate(), &QARPrtObjectAgent::EndPreactivate},
      {QARManipulator::GetQARActivate(), &QARPrtObjectAgent::ActivateMan},
      {QARManipulator::GetQARBeginManipulate(), &QARPrtObjectAgent::BeginManipulate},
      {QARManipulator::GetQARManipulate(), &QARPrtObjectAgent::Manipulate},
      {QARManipulator::GetQAREndManipulate(), &QARPrtObjectAgent::EndManipulate},
      {QARManipulator::GetQARContext(), &QARPrtObjectAgent::Context},
      {QARManipulator::GetQAREndContext(), &QARPrtObjectAgent::EndContext},
      {QARManipulator::GetQAREdit(), &QARPrtObjectAgent::Edit},
      {QARManipulator::GetQAREndEdit(), &QARPrtObjectAgent::EndEdit},
      {QARManipulator::GetQARMove(), &QARPrtObjectAgent::Move},
  };
  for (int i = 0; i < kEventCount; ++i)
    callbacks_[i] = AddAnalyseNotificationCB(manipulator_, events[i].event, events[i].callback, nullptr);
}

namespace {

// Where the agent's drawing lies in model space: the editor's placement of the model, or, in an
// assembly, the position of the product that places the part being edited.
QARMathTransformation AgentPlacement() {
  QARMathTransformation placement;
  if (QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor()) placement = editor->GetModelMatrix();
  QARPrtModifyCmd* command = QARPrtModifyCmd::GetCurrent();
  auto path = QARHandle<QARPathElement>::Adopt(command ? command->GetWorkingPath() : nullptr);
  QARIMovable_var movable(path ? path->FindElement(QARIProduct::ClassId()) : nullptr);
  QARMathTransformation position;
  if (movable && SUCCEEDED(movable->GetPosition(position))) placement = position;
  return placement;
}

}  // namespace

QAR3DBagRep* QARPrtObjectAgent::BuildSpec3DBagRep() {
  // Held by handles until it is returned, so that an error of the host leaves nothing behind.
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  bagRep_ = bag.get();
  if (auto rep = QARHandle<QAR3DRep>::Adopt(BuildSpec3DRep())) bag->AddChild(rep);
  if (auto ornament = QARHandle<QAR3DRep>::Adopt(BuildSpec3DOrnamentRep())) bag->AddChild(ornament);
  bag->SetMatrix(QAR4x4Matrix(AgentPlacement()));
  AddManip(bag);
  return bag.Detach();
}

void QARPrtObjectAgent::SetVisibility(int visible) {
  visible_ = visible != 0;
  if (!visible_) shown_ = nullptr;
}

void QARPrtObjectAgent::OnModify() {
  if (visible_) shown_ = QARHandle<QAR3DBagRep>::Adopt(BuildSpec3DBagRep());
}
