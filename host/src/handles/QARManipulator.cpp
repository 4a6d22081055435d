// Manipulators: the events of the user's actions on a representation, sent to the owning agent.
#include "qar/manipulators.h"

#define QAR_MANIPULATOR_IMPLEMENT_EVENT(Class) \
  QAR_IMPLEMENT_CLASS(Class, QARNotification, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_MANIPULATOR_EVENTS(QAR_MANIPULATOR_IMPLEMENT_EVENT)
QAR_MANIPULATOR_IMPLEMENT_EVENT(QARContext)
QAR_MANIPULATOR_IMPLEMENT_EVENT(QARTransformationNotification)

QAR_IMPLEMENT_CLASS(QARManipulator, QARCommand, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DManipulator, QARManipulator, TypeOfClass_Implementation, "QARNull", "QARHost")

bool QARManipulator::Drag(const std::vector<QARMathTransformation>& steps) {
  if (!Send<QARBeginManipulate>()) return false;
  for (const QARMathTransformation& step : steps) {
    transformation_ = step;
    Send<QARManipulate>();
  }
  Send<QAREndManipulate>();
  transformation_ = QARMathTransformation();
  return true;
}

bool QARManipulator::MoveTo(const QARMathPoint& position) {
  if (!rep_) return false;
  mouse_ = position;
  return Send<QARMove>();
}

QAR3DManipulator::QAR3DManipulator(QARCommand* father, const char* name, QARRep* rep, ManipulationStyle style,
                                   ManipulationStyle secondStyle)
    : QARManipulator(father, name), style_(style), secondStyle_(secondStyle) {
  AssociateToRep(rep);
}
